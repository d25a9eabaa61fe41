#pragma once

#include "simulatedrobot.h"

#include <QQmlParserStatus>

// RobotSim (module MovraTest 1.0): a simulated robot that a QML test declares
// beside the page it drives. It goes online on the in-process loopback hub of
// the harness once its properties are set, with the installation's credentials.
class QmlRobotSim : public SimulatedRobot, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString hub MEMBER m_hub NOTIFY stateChanged)

public:
    explicit QmlRobotSim(QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

private:
    QString m_hub = QStringLiteral("movra-qml-tests");
};
