#pragma once

#include <QObject>
#include <QProcess>

// DatabaseLock (module MovraTest 1.0): another program that holds the write
// lock of the pages' local database, as a second process does in the field.
// hold(name) starts a python3 child that takes BEGIN EXCLUSIVE on the
// LocalStorage file of that database name; held turns true once it has the
// lock, and false again after release() (or when the child ends).
class QmlDatabaseLock : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool held READ held NOTIFY heldChanged)

public:
    explicit QmlDatabaseLock(QObject *parent = nullptr);
    ~QmlDatabaseLock() override;

    bool held() const { return m_held; }

    Q_INVOKABLE void hold(const QString &databaseName);
    Q_INVOKABLE void release();

signals:
    void heldChanged();

private:
    void setHeld(bool held);

    QProcess m_child;
    bool     m_held = false;
};
