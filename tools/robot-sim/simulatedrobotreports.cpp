// The simulated robot's status and the messages it starts by itself.
#include "simulatedrobot.h"

#include "signalingclient.h"
#include "simulatedrobotrules.h"

#include <QDateTime>
#include <QJsonDocument>

using namespace SimulatedRobotRules;

// The holder's name is the only record of the lock, so the result cannot disagree with locked_by
// in statusFields().
QString SimulatedRobot::statusResult() const
{
    return m_lockedBy.isEmpty() ? QStringLiteral("unlocked") : QStringLiteral("locked");
}

QJsonObject SimulatedRobot::statusFields() const
{
    return {{QStringLiteral("locked_by"), m_lockedBy}, {QStringLiteral("status"), m_statusCode},
            {QStringLiteral("name"), m_name}, {QStringLiteral("agora_video_uuid"), QString::number(m_mediaUid)}};
}

// Sends the status unasked to the company's channel, and does nothing until there is a client that
// has joined.
void SimulatedRobot::broadcastStatus()
{
    if (!m_client || !m_joined)
        return;
    QJsonObject content = statusFields();
    const QString id = nextId();
    // The same id goes into the content and along as the message id.
    content.insert(QStringLiteral("id"), id);
    content.insert(QStringLiteral("timestamp"), double(QDateTime::currentMSecsSinceEpoch()));
    content.insert(QStringLiteral("account"), m_sn);
    content.insert(QStringLiteral("result"), statusResult());
    broadcast(QStringLiteral("response_robot_status"), content, id);
}

// Uses m_client unchecked, so callers must make sure that it is set and the channel joined, as
// both callers here do.
void SimulatedRobot::broadcast(const QString &title, const QJsonObject &content, const QString &msgID)
{
    const QJsonObject message{{QStringLiteral("title"), title}, {QStringLiteral("content"), content}};
    m_client->messageChannelSend(m_company, QString::fromUtf8(QJsonDocument(message).toJson()), msgID);
}

QVariantMap SimulatedRobot::requestCallVideo(const QString &action, const QString &to)
{
    if (action != QLatin1String("start") && action != QLatin1String("stop")) {
        qCWarning(lcRobotSim) << "requestCallVideo unknown action" << action;
        return {};
    }
    // A call to one receiver needs only the login; an empty receiver means the channel, which must
    // be joined.
    if (!m_client || !m_loggedIn || (to.isEmpty() && !m_joined))
        return {};
    // The id, room and timestamp are made once and kept until a stop, so repeated starts and the
    // stop name the same call.
    if (m_call.isEmpty()) {
        const QString id = nextId();
        m_call = {{QStringLiteral("id"), id},
                  {QStringLiteral("room"), nextId()},
                  {QStringLiteral("timestamp"), double(QDateTime::currentMSecsSinceEpoch())}};
    }
    QJsonObject content = m_call;
    content.insert(QStringLiteral("action"), action);
    content.insert(QStringLiteral("account"), m_sn);
    if (action == QLatin1String("stop")) {
        // The room is read before m_call is emptied. content is a copy taken earlier, so the stop
        // message still carries the call's id and room.
        stopCamera(m_call.value(QLatin1String("room")).toString());
        m_call = QJsonObject();
    }
    const QString title = QStringLiteral("request_call_video");
    if (to.isEmpty())
        broadcast(title, content, nextId());
    else
        send(to, title, content);
    return content.toVariantMap();
}

// An empty receiver falls back to the lock holder. With neither, nothing is sent and the id
// returned is empty.
QString SimulatedRobot::askControllerStatus(const QString &to)
{
    const QString target = to.isEmpty() ? m_lockedBy : to;
    if (target.isEmpty())
        return QString();
    const QString id = nextId();
    send(target, QStringLiteral("request_controler_status"),
         {{QStringLiteral("id"), id}, {QStringLiteral("timestamp"), double(QDateTime::currentMSecsSinceEpoch())},
          {QStringLiteral("account"), m_sn}});
    return id;
}

void SimulatedRobot::finishPlayback()
{
    if (m_playback.title.isEmpty())
        return;
    // A second answer to the command that started the playback, which already got success. It must
    // come before the clearing, as it needs that command.
    reply(m_playback, QStringLiteral("complete"));
    m_playback = Command();
}

void SimulatedRobot::finishNavigation()
{
    if (!m_navigation.title.isEmpty())
        runNavigation({navFinished});
}

// Keeps one entry for each key: "wheel" reported as "stuck" and then as "ok" leaves a single entry
// with "ok", in its old place.
void SimulatedRobot::reportTrouble(const QString &key, const QString &value)
{
    const QVariantMap trouble{{QStringLiteral("key"), key}, {QStringLiteral("value"), value}};
    bool replaced = false;
    // Taken by reference so that the assignment changes the list itself.
    for (QVariant &entry : m_troubles) {
        if (entry.toMap().value(QStringLiteral("key")).toString() == key) {
            entry = trouble;
            replaced = true;
        }
    }
    if (!replaced)
        m_troubles.append(trouble);
    changed();
    // Subscribers get just this trouble, not the whole list.
    pushToSubscribers(QStringLiteral("subscribe_trouble"), QJsonObject::fromVariantMap(trouble));
}

// Only pushed, not stored: with no subscriber at that moment the fault leaves no trace.
void SimulatedRobot::reportChargeFault(const QString &faultCode)
{
    pushToSubscribers(QStringLiteral("subscribe_charge_fault"), {{QStringLiteral("fault_code"), faultCode}});
}

// A push is one more success reply to each stored subscribe command. An unknown subscription gives
// an empty map, so nothing is sent. The loop runs over a copy, which later changes to
// m_subscriptions do not disturb.
void SimulatedRobot::pushToSubscribers(const QString &subscription, const QJsonObject &fields)
{
    for (const Command &command : m_subscriptions.value(subscription))
        reply(command, success, fields);
}
