#pragma once

#include "signalingserver.h"

#include <QList>
#include <QObject>
#include <QString>

class SimulatedRobot;

// The simulated robots of one program run: made from their descriptions on
// the command line, started together, ready once every one is online.
class RobotFleet : public QObject
{
    Q_OBJECT

public:
    struct Spec {
        QString sn;
        QString password;
        QString name;
    };

    // "SN[:PASSWORD[:NAME]]"; the name may hold colons. False for an account the
    // signaling service cannot carry.
    static bool parseSpec(const QString &text, Spec *spec);
    // The n-th generated serial number (from 1), of the form robots are bound by.
    static QString generatedSerial(int n);

    explicit RobotFleet(QObject *parent = nullptr);

    // Empty password or name keep the robot's defaults; an empty company leaves
    // it unbound.
    SimulatedRobot *add(const Spec &spec, const QString &company);
    void start(const SignalingServer &server, const QString &appId, const QString &appCertificate);
    QList<SimulatedRobot *> robots() const { return m_robots; }

signals:
    void ready();
    void loginFailed(const QString &sn, int ecode);

private:
    void checkReady();

    QList<SimulatedRobot *> m_robots;
    bool                    m_ready = false;
};
