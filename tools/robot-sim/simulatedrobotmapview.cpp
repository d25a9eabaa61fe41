// What the simulated robot tells the map view by itself: where it stands.
#include "simulatedrobot.h"

#include "simulatedrobotrules.h"

using namespace SimulatedRobotRules;

void SimulatedRobot::moveTo(double displayX, double displayY, double displayTheta)
{
    m_position.insert(QStringLiteral("display_x"), displayX);
    m_position.insert(QStringLiteral("display_y"), displayY);
    m_position.insert(QStringLiteral("display_theta"), displayTheta);
    changed();
    // A move reports the place only; the subscription's status came with its reply.
    pushToSubscribers(QStringLiteral("subscribe_position"),
                      {{QStringLiteral("display_x"), displayX}, {QStringLiteral("display_y"), displayY},
                       {QStringLiteral("display_theta"), displayTheta}});
}

void SimulatedRobot::loseLocation()
{
    m_position.clear();
    changed();
    pushToSubscribers(QStringLiteral("subscribe_position"), positionFields());
}

QStringList SimulatedRobot::subscribers(const QString &subscription) const
{
    return m_subscriptions.value(subscription).keys();
}
