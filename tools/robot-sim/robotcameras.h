#pragma once

#include "syntheticcamera.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QUrl>

#include <memory>

class SimulatedRobot;

namespace media {
class JanusPublisher;
}

// The simulated robots' cameras on a Janus server: a robot asked to monitor
// publishes its synthetic camera and a test tone into the channel's room
// until it is told to stop (one room at a time per robot).
class RobotCameras : public QObject
{
    Q_OBJECT

public:
    RobotCameras(const QUrl &server, const QByteArray &tokenSecret, const media::SyntheticVideo &video,
                 QObject *parent = nullptr);
    ~RobotCameras() override;

    void add(SimulatedRobot *robot);

private:
    void request(SimulatedRobot *robot, const QString &room, bool on);

    const QUrl            m_server;
    const QByteArray      m_secret;
    const media::SyntheticVideo m_video;
    QHash<SimulatedRobot *, std::shared_ptr<media::JanusPublisher>> m_publishing;
};
