/*
 * Starts the simulated robot once QML has set its properties, on the loopback backend with m_hub
 * as host and the installation's media credentials.
 */
#include "qmlrobotsim.h"

#include "installationsettings.h"
#include "signalingserver.h"

QmlRobotSim::QmlRobotSim(QObject *parent)
    : SimulatedRobot(QString(), parent)
{
}

void QmlRobotSim::componentComplete()
{
    SignalingServer server;
    server.backend = QStringLiteral("loopback");
    server.host = m_hub;
    const InstallationSettings *settings = InstallationSettings::getInstance();
    start(server, settings->value(InstallationSettings::MediaAppId),
          settings->value(InstallationSettings::MediaAppCertificate));
}
