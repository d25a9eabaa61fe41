// The simulated robot's user records: the paged list and the writing of one user.
#include "simulatedrobot.h"

#include "simulatedrobotrules.h"

#include <QJsonArray>

using namespace SimulatedRobotRules;

// One reply per page of users, numbered from 1; no users is one empty page.
// The page-order knob sends pages in its order, repeats included, and leaves
// out the pages it does not name, as a robot on a poor link does.
void SimulatedRobot::getAllUsers(const Command &command)
{
    const int pageSize = qMax(1, m_usersPageSize);
    const int count = m_users.size();
    const int pages = qMax(1, (count + pageSize - 1) / pageSize);
    QVariantList order = m_usersPageOrder;
    if (order.isEmpty()) {
        for (int page = 1; page <= pages; ++page)
            order.append(page);
    }
    for (const QVariant &number : order) {
        const int page = number.toInt();
        if (page < 1 || page > pages)
            continue;
        reply(command, success,
              {{QStringLiteral("msg_num"), page},
               {QStringLiteral("user_list"),
                QJsonArray::fromVariantList(m_users.mid((page - 1) * pageSize, pageSize))},
               {QStringLiteral("user_count"), count}});
    }
}

// A known user is replaced (keeping the size the robot measured); a new one is added.
void SimulatedRobot::setUser(const Command &command)
{
    const QJsonObject user = command.content.value(QLatin1String("user")).toObject();
    const QString id = user.value(QLatin1String("id")).toString();
    if (id.isEmpty() || !user.value(QLatin1String("name")).isString()) {
        reply(command, invalidData);
        return;
    }
    QVariantMap record = user.toVariantMap();
    for (QVariant &entry : m_users) {
        if (entry.toMap().value(QStringLiteral("id")).toString() == id) {
            if (!record.contains(QStringLiteral("size")))
                record.insert(QStringLiteral("size"), entry.toMap().value(QStringLiteral("size")));
            entry = record;
            keepState();
            reply(command, success);
            return;
        }
    }
    m_users.append(record);
    keepState();
    reply(command, success);
}
