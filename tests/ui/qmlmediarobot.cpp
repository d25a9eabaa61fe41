/*
 * Ties the running property to the life of a publisher, created on start and destroyed on stop.
 * Faults go to the shared hub by channel, whether or not a publisher exists.
 */
#include "qmlmediarobot.h"

#include "loopbackmediahub.h"
#include "loopbackpublisher.h"

QmlMediaRobot::QmlMediaRobot(QObject *parent)
    : QObject(parent)
{
}

// Defined here because unique_ptr needs the complete LoopbackPublisher to delete it, and the
// header only declares it.
QmlMediaRobot::~QmlMediaRobot() = default;

void QmlMediaRobot::setRunning(bool running)
{
    if (running == this->running())
        return;
    if (running) {
        m_publisher = std::make_unique<media::LoopbackPublisher>(m_channel, m_uid);
        m_publisher->start();
    } else {
        m_publisher.reset();
    }
    emit runningChanged();
}

void QmlMediaRobot::injectUserOffline(int reason)
{
    media::LoopbackMediaHub::instance()->injectUserOffline(m_channel, m_uid, reason);
}

void QmlMediaRobot::injectConnectionLost()
{
    media::LoopbackMediaHub::instance()->injectConnectionLost(m_channel);
}

void QmlMediaRobot::injectNetworkQuality(int txQuality, int rxQuality)
{
    media::LoopbackMediaHub::instance()->injectNetworkQuality(m_channel, m_uid, txQuality, rxQuality);
}
