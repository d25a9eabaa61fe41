/*
 * Passes each client request to a shared in-process hub and plays back the events the hub sends in
 * return. The hub calls deliver() through this object's event loop; an event runs there at once or
 * waits in its sender's queue until deliverDue() finds it due. One single-shot timer serves all
 * queues, set to the earliest waiting event.
 */
#include "loopbackbackend.h"

#include "loopbackhub.h"

#include <QTimer>

#include <algorithm>

LoopbackBackend::LoopbackBackend(const QString &hubName, QObject *parent)
    : SignalingClient(parent)
    , m_hub(LoopbackHub::hub(hubName))
    , m_timer(new QTimer(this))
{
    m_serial = m_hub->attach(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &LoopbackBackend::deliverDue);
    m_clock.start();
}

LoopbackBackend::~LoopbackBackend()
{
    m_hub->detach(this);
}

// Answers from the hub's present state, which runs ahead of the events: after a login this is true
// before loginSuccess has arrived.
bool LoopbackBackend::isLoggedIn() const
{
    return m_hub->isSession(this);
}

void LoopbackBackend::doLogin(const QString &account, const QString &token)
{
    m_hub->login(this, account, token);
}

void LoopbackBackend::doLogout()
{
    m_hub->logout(this);
}

// The hub is in this process: it is always there.
void LoopbackBackend::doProbeServer()
{
    emit serverProbed(true);
}

void LoopbackBackend::doChannelJoin(const QString &channel)
{
    m_hub->join(this, channel);
}

void LoopbackBackend::doChannelLeave(const QString &channel)
{
    m_hub->leave(this, channel);
}

void LoopbackBackend::doMessageInstantSend(const QString &account, const QString &msg, const QString &msgID)
{
    m_hub->sendPeer(this, account, msg, msgID);
}

void LoopbackBackend::doMessageChannelSend(const QString &channel, const QString &msg, const QString &msgID)
{
    m_hub->sendChannel(this, channel, msg, msgID);
}

// An event waits behind every earlier event from the same sender, so a delay
// never reorders one sender's messages and presence.
void LoopbackBackend::deliver(const QString &from, int delayMs, const std::function<void(LoopbackBackend *)> &event)
{
    QQueue<Pending> &queue = m_inbox[from];
    if (queue.isEmpty() && delayMs <= 0) {
        // Indexing above made an empty queue; it goes before the event runs, because the event may
        // change m_inbox and deliverDue() expects no empty queues.
        m_inbox.remove(from);
        event(this);
        return;
    }
    qint64 due = m_clock.elapsed() + std::max(delayMs, 0);
    // With an event due at 150, one arriving at 110 without delay is also due at 150, not 110.
    if (!queue.isEmpty())
        due = std::max(due, queue.last().due);
    queue.enqueue({due, event});
    deliverDue();
}

void LoopbackBackend::deliverDue()
{
    // Collect first: a receiver may make this client deliver again.
    const qint64 now = m_clock.elapsed();
    QList<std::function<void(LoopbackBackend *)>> due;
    for (auto it = m_inbox.begin(); it != m_inbox.end();) {
        while (!it->isEmpty() && it->head().due <= now)
            due.append(it->dequeue().event);
        it = it->isEmpty() ? m_inbox.erase(it) : std::next(it);
    }
    for (const auto &event : qAsConst(due))
        event(this);

    // Worked out after the events have run, since they may have queued more. Emptied queues were
    // erased above, so head() is valid for each one left.
    qint64 next = -1;
    for (const QQueue<Pending> &queue : qAsConst(m_inbox))
        next = next < 0 ? queue.head().due : std::min(next, queue.head().due);
    if (next >= 0)
        m_timer->start(int(std::max<qint64>(0, next - m_clock.elapsed())));
}
