/*
 * Ends an account's session on the loopback hub named by the host of the installation's signaling
 * server.
 */
#include "qmlloopbackhubcontrol.h"

#include "agorasigengine.h"
#include "loopbackhub.h"

QmlLoopbackHubControl::QmlLoopbackHubControl(QObject *parent)
    : QObject(parent)
{
}

void QmlLoopbackHubControl::disconnect(const QString &account, int ecode)
{
    LoopbackHub::hub(AgoraSigEngine::installationServer().host)->disconnect(account, ecode);
}
