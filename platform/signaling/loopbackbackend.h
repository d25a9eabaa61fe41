#pragma once

#include "signalingclient.h"

#include <QElapsedTimer>
#include <QHash>
#include <QQueue>

#include <functional>

class LoopbackHub;
class QTimer;

// A client of a LoopbackHub. All of its state is in the hub; here are only the
// events waiting for their delivery time, queued per sender to keep order.
class LoopbackBackend : public SignalingClient
{
    Q_OBJECT

public:
    explicit LoopbackBackend(const QString &hubName, QObject *parent = nullptr);
    ~LoopbackBackend() override;

protected:
    bool isLoggedIn() const override;
    void doLogin(const QString &account, const QString &token) override;
    void doLogout() override;
    void doProbeServer() override;
    void doChannelJoin(const QString &channel) override;
    void doChannelLeave(const QString &channel) override;
    void doMessageInstantSend(const QString &account, const QString &msg, const QString &msgID) override;
    void doMessageChannelSend(const QString &channel, const QString &msg, const QString &msgID) override;

private:
    friend class LoopbackHub;
    struct Pending {
        qint64                          due;
        std::function<void(LoopbackBackend *)> event;
    };

    void deliver(const QString &from, int delayMs, const std::function<void(LoopbackBackend *)> &event);
    void deliverDue();

    LoopbackHub                     *m_hub;
    quint64                          m_serial = 0;
    QHash<QString, QQueue<Pending>>  m_inbox;     // sender -> events not yet due
    QTimer                          *m_timer;
    QElapsedTimer                    m_clock;
};
