/*
 * Keeps at most one running Janus publisher per simulated robot. A robot's cameraRequested signal
 * leads to request(), which stops and drops the publisher held for that robot and, when the camera
 * is to be on, starts a new one for the named room.
 */
#include "robotcameras.h"

#include "januspublisher.h"
#include "simulatedrobot.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcRobotCameras, "movra.robotsim.camera")

RobotCameras::RobotCameras(const QUrl &server, const QByteArray &tokenSecret, const media::SyntheticVideo &video,
                           QObject *parent)
    : QObject(parent)
    , m_server(server)
    , m_secret(tokenSecret)
    , m_video(video)
{
}

RobotCameras::~RobotCameras() = default;

void RobotCameras::add(SimulatedRobot *robot)
{
    connect(robot, &SimulatedRobot::cameraRequested, this,
            [this, robot](const QString &room, bool on) { request(robot, room, on); });
}

void RobotCameras::request(SimulatedRobot *robot, const QString &room, bool on)
{
    // A new request replaces the running one; a stop ends it cleanly.
    if (auto running = m_publishing.take(robot))
        running->stop();
    if (!on)
        return;
    auto publisher = std::make_shared<media::JanusPublisher>(m_server, m_secret, room, robot->mediaUid(), m_video);
    connect(publisher.get(), &media::JanusPublisher::failed, this, [robot](int code) {
        qCWarning(lcRobotCameras) << "the camera of" << robot->sn() << "stopped:" << code;
    });
    publisher->start();
    // The hash keeps the publisher alive after this function returns, until the next request for
    // this robot takes it out.
    m_publishing.insert(robot, publisher);
}
