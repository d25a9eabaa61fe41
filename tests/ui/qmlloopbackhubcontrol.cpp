#include "qmlloopbackhubcontrol.h"

#include "loopbackhub.h"
#include "signalingserver.h"

QmlLoopbackHubControl::QmlLoopbackHubControl(QObject *parent)
    : QObject(parent)
{
}

void QmlLoopbackHubControl::disconnect(const QString &account, int ecode)
{
    LoopbackHub::hub(SignalingServer::fromInstallation().host)->disconnect(account, ecode);
}
