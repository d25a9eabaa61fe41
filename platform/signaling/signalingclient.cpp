/*
 * Turns calls from any thread into queued work on the client's own thread. Each operation copies
 * its arguments into a lambda, which makes its checks when it runs, against the login state of
 * that moment, and then calls the matching do function of the backend. A failed check ends the
 * operation and, except when leaving a channel, is answered by a signal.
 */
#include "signalingclient.h"

#include <QMetaObject>

SignalingClient::SignalingClient(QObject *parent)
    : QObject(parent)
{
}

SignalingClient::~SignalingClient() = default;

// Callers on other threads (sync workers) must never touch the backend directly,
// and a caller on the client's own thread must not see events inside its call.
template<typename F>
void SignalingClient::later(F &&f)
{
    // With this as the context object, Qt discards calls still queued when the client is
    // destroyed, so no lambda runs on a deleted client.
    QMetaObject::invokeMethod(this, std::forward<F>(f), Qt::QueuedConnection);
}

bool SignalingClient::requireLogin(const char *operation)
{
    if (isLoggedIn())
        return true;
    // Callers add their own failure signal, so one refused send emits both error and
    // messageSendError.
    emit error(QString::fromLatin1(operation), NotLoggedIn, QStringLiteral("not logged in"));
    return false;
}

bool SignalingClient::isValidAccount(const QString &account)
{
    // The size counts UTF-16 units: a character beyond U+FFFF uses two of the 256.
    if (account.isEmpty() || account.size() > 256 || carriableText(account) != account)
        return false;
    for (const QChar c : account) {
        // carriableText lets tab, line feed and U+007F through; the space and category tests
        // refuse them here.
        if (c.isSpace() || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
            || QStringLiteral("\"&'/:<>@\\").contains(c))
            return false;
    }
    return true;
}

QString SignalingClient::carriableText(const QString &text)
{
    QString safe = text;
    const int size = safe.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = safe.at(i);
        // A proper pair is one character beyond U+FFFF. Skipping its low half keeps the next round
        // from replacing it as a lone surrogate.
        if (c.isHighSurrogate() && i + 1 < size && safe.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        const ushort u = c.unicode();
        const bool control = u < 0x20 && u != 0x9 && u != 0xA && u != 0xD;
        if (control || c.isSurrogate() || u == 0xFFFE || u == 0xFFFF)
            safe[i] = QChar::ReplacementCharacter;
    }
    return safe;
}

void SignalingClient::login(const QString &account, const QString &token)
{
    later([this, account, token] {
        if (!isValidAccount(account) || token.isEmpty()) {
            emit loginFailed(WrongParameter);
            return;
        }
        doLogin(account, token);
    });
}

void SignalingClient::logout()
{
    later([this] { doLogout(); });
}

void SignalingClient::probeServer()
{
    later([this] { doProbeServer(); });
}

void SignalingClient::channelJoin(const QString &channel)
{
    later([this, channel] {
        if (channel.isEmpty()) {
            emit channelJoinFailed(channel, WrongParameter);
            return;
        }
        if (!requireLogin("channelJoin")) {
            emit channelJoinFailed(channel, NotLoggedIn);
            return;
        }
        doChannelJoin(channel);
    });
}

void SignalingClient::channelLeave(const QString &channel)
{
    later([this, channel] {
        // Leaving without a login or a channel name is dropped with no signal.
        if (!channel.isEmpty() && isLoggedIn())
            doChannelLeave(channel);
    });
}

void SignalingClient::messageInstantSend(const QString &account, const QString &text, const QString &id)
{
    // Text and id are cleaned before queuing, so results carry the cleaned id: one holding U+0001
    // comes back with U+FFFD in its place.
    later([this, account, msg = carriableText(text), msgID = carriableText(id)] {
        if (!isValidAccount(account)) {
            emit messageSendError(msgID, WrongParameter);
            return;
        }
        if (!requireLogin("messageInstantSend")) {
            emit messageSendError(msgID, NotLoggedIn);
            return;
        }
        doMessageInstantSend(account, msg, msgID);
    });
}

void SignalingClient::messageChannelSend(const QString &channel, const QString &text, const QString &id)
{
    later([this, channel, msg = carriableText(text), msgID = carriableText(id)] {
        if (channel.isEmpty()) {
            emit messageSendError(msgID, WrongParameter);
            return;
        }
        if (!requireLogin("messageChannelSend")) {
            emit messageSendError(msgID, NotLoggedIn);
            return;
        }
        doMessageChannelSend(channel, msg, msgID);
    });
}
