/*
 * Wraps one signaling client with recorders for its signals and turns asynchronous requests into
 * calls that wait for their answer. It also names a separate loopback server for each test case.
 */
#include "signalingpeer.h"

// The client is declared ahead of the spies and so is built first and destroyed last; moving it
// below them would break this list.
SignalingPeer::SignalingPeer(const SignalingServer &server)
    : m_client(createSignalingClient(server))
    , loginSuccess(m_client.get(), &SignalingClient::loginSuccess)
    , loginFailed(m_client.get(), &SignalingClient::loginFailed)
    , logouted(m_client.get(), &SignalingClient::logouted)
    , channelJoined(m_client.get(), &SignalingClient::channelJoined)
    , channelJoinFailed(m_client.get(), &SignalingClient::channelJoinFailed)
    , channelLeaved(m_client.get(), &SignalingClient::channelLeaved)
    , channelUserList(m_client.get(), &SignalingClient::channelUserList)
    , channelUserJoined(m_client.get(), &SignalingClient::channelUserJoined)
    , channelUserLeaved(m_client.get(), &SignalingClient::channelUserLeaved)
    , messageInstantReceive(m_client.get(), &SignalingClient::messageInstantReceive)
    , messageChannelReceive(m_client.get(), &SignalingClient::messageChannelReceive)
    , messageSendSuccess(m_client.get(), &SignalingClient::messageSendSuccess)
    , messageSendError(m_client.get(), &SignalingClient::messageSendError)
    , error(m_client.get(), &SignalingClient::error)
{
}

bool SignalingPeer::login(const QString &account, const QString &token, int timeoutMs)
{
    // Counted before the request, so an answer given inside the call is seen and an earlier login
    // is not: with one recorded, it waits for a second. A refusal is not watched for and returns
    // false after the full time-out.
    const int before = loginSuccess.count();
    m_client->login(account, token);
    return waitFor(loginSuccess, before, timeoutMs);
}

bool SignalingPeer::join(const QString &channel, int timeoutMs)
{
    // The user list, not channelJoined, marks the join as complete.
    const int before = channelUserList.count();
    m_client->channelJoin(channel);
    return waitFor(channelUserList, before, timeoutMs);
}

SignalingServer perTestLoopbackServer()
{
    SignalingServer server;
    server.backend = QStringLiteral("loopback");
    // Row "a" of test "t" gives "t/a"; without a data row it is "t/". Calls within one case get
    // the same name, so their peers can meet.
    server.host = QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('/')
                  + QString::fromLatin1(QTest::currentDataTag());
    return server;
}
