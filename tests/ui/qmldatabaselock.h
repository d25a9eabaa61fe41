#pragma once

#include <QObject>
#include <QProcess>
#include <QSemaphore>

class QThread;

// DatabaseLock (module MovraTest 1.0): another program that holds a lock on
// the pages' local database, as a second process does in the field.
// hold(name, kind) starts a python3 child that takes BEGIN EXCLUSIVE
// ("write", the default) or an open read transaction ("read") on the
// LocalStorage file of that database name; "own" instead holds the write
// lock of the application's own database from a thread of this process,
// as the content task thread's import does; held turns true once it has the
// lock, and false again after release() (or when the child ends).
class QmlDatabaseLock : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool held READ held NOTIFY heldChanged)

public:
    explicit QmlDatabaseLock(QObject *parent = nullptr);
    ~QmlDatabaseLock() override;

    bool held() const { return m_held; }

    Q_INVOKABLE void hold(const QString &databaseName, const QString &kind = QStringLiteral("write"));
    Q_INVOKABLE void release();

signals:
    void heldChanged();

private:
    void setHeld(bool held);
    void holdAsOwnImport();

    QProcess m_child;
    bool     m_held = false;
    QThread *m_ownWriter = nullptr;
    QSemaphore m_ownRelease;
};
