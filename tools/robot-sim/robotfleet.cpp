/*
 * Builds the robots of a run from colon-separated descriptions, starts them with the same server
 * and credentials and tells once when all of them are online together. add() connects a robot's
 * signals before start() logs it in, and checkReady() goes through the whole list again at each
 * change of a robot's online state.
 */
#include "robotfleet.h"

#include "signalingclient.h"
#include "simulatedrobot.h"

bool RobotFleet::parseSpec(const QString &text, Spec *spec)
{
    spec->sn = text.section(QLatin1Char(':'), 0, 0);
    spec->password = text.section(QLatin1Char(':'), 1, 1);
    // Without an end index section() returns all the rest, so "A:pw:x:y" gives the name "x:y";
    // missing parts come out empty.
    spec->name = text.section(QLatin1Char(':'), 2);
    return SignalingClient::isValidAccount(spec->sn);
}

QString RobotFleet::generatedSerial(int n)
{
    // Twelve lowercase hex digits, filled up with zeros: 26 ends in 00000000001a.
    return QStringLiteral("Movra.01.%1").arg(n, 12, 16, QLatin1Char('0'));
}

RobotFleet::RobotFleet(QObject *parent)
    : QObject(parent)
{
}

SimulatedRobot *RobotFleet::add(const Spec &spec, const QString &company)
{
    auto *robot = new SimulatedRobot(spec.sn, this);
    if (!spec.password.isEmpty())
        robot->setProperty("password", spec.password);
    if (!spec.name.isEmpty())
        robot->setProperty("name", spec.name);
    robot->setCompany(company);
    connect(robot, &SimulatedRobot::onlineChanged, this, &RobotFleet::checkReady);
    connect(robot, &SimulatedRobot::loginFailed, this,
            [this, robot](int ecode) { emit loginFailed(robot->sn(), ecode); });
    m_robots.append(robot);
    return robot;
}

void RobotFleet::start(const SignalingServer &server, const QString &appId, const QString &appCertificate)
{
    for (SimulatedRobot *robot : qAsConst(m_robots))
        robot->start(server, appId, appCertificate);
}

// Ready is said once, when the last robot first comes online.
void RobotFleet::checkReady()
{
    if (m_ready)
        return;
    for (const SimulatedRobot *robot : qAsConst(m_robots)) {
        if (!robot->isOnline())
            return;
    }
    m_ready = true;
    emit ready();
}
