#pragma once

#include <QObject>

// LoopbackHubControl (module MovraTest 1.0): the fault controls of the
// loopback signaling hub that the application logs in to, for QML tests.
class QmlLoopbackHubControl : public QObject
{
    Q_OBJECT

public:
    explicit QmlLoopbackHubControl(QObject *parent = nullptr);

    // The service ends the account's session with this code (102 a lost
    // connection, 103 a login elsewhere); its channels see it leave.
    Q_INVOKABLE void disconnect(const QString &account, int ecode);
};
