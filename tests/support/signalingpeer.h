#pragma once

#include "signalingclient.h"
#include "signalingserver.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// A loopback hub of its own for the running test function and data row, so
// that no state crosses from one case to the next.
SignalingServer perTestLoopbackServer();

// One signaling client with a spy on each of its signals, for tests that play
// a robot or a second operator. The client lives in the test's thread.
class SignalingPeer
{
public:
    explicit SignalingPeer(const SignalingServer &server);

    SignalingClient *client() const { return m_client.get(); }
    SignalingClient *operator->() const { return m_client.get(); }

    // Log in (and join) and wait for the answer; false when it does not come.
    bool login(const QString &account, const QString &token, int timeoutMs = 5000);
    bool join(const QString &channel, int timeoutMs = 5000);

    // Waits until the spy (QSignalSpy or QueuedSpy) has more than `count` signals.
    template<typename Spy>
    static bool waitFor(const Spy &spy, int count = 0, int timeoutMs = 5000)
    {
        return QTest::qWaitFor([&spy, count] { return spy.count() > count; }, timeoutMs);
    }

private:
    std::unique_ptr<SignalingClient> m_client;

public:
    QSignalSpy loginSuccess;
    QSignalSpy loginFailed;
    QSignalSpy logouted;
    QSignalSpy channelJoined;
    QSignalSpy channelJoinFailed;
    QSignalSpy channelLeaved;
    QSignalSpy channelUserList;
    QSignalSpy channelUserJoined;
    QSignalSpy channelUserLeaved;
    QSignalSpy messageInstantReceive;
    QSignalSpy messageChannelReceive;
    QSignalSpy messageSendSuccess;
    QSignalSpy messageSendError;
    QSignalSpy error;
};
