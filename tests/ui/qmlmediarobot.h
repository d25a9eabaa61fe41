#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace media {
class LoopbackPublisher;
}

// MediaRobotSim (module MovraTest 1.0): a simulated robot camera in a channel
// of the loopback media service, with the service's faults, for QML tests.
class QmlMediaRobot : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString channel MEMBER m_channel NOTIFY channelChanged)
    Q_PROPERTY(uint    uid     MEMBER m_uid     NOTIFY uidChanged)
    Q_PROPERTY(bool    running READ running WRITE setRunning NOTIFY runningChanged)

public:
    explicit QmlMediaRobot(QObject *parent = nullptr);
    ~QmlMediaRobot() override;

    bool running() const { return m_publisher != nullptr; }
    void setRunning(bool running);

    Q_INVOKABLE void injectUserOffline(int reason);
    Q_INVOKABLE void injectConnectionLost();
    Q_INVOKABLE void injectNetworkQuality(int txQuality, int rxQuality);

signals:
    void channelChanged();
    void uidChanged();
    void runningChanged();

private:
    QString                                   m_channel;
    uint                                      m_uid = 1;
    std::unique_ptr<media::LoopbackPublisher> m_publisher;
};
