#pragma once

#include <QList>
#include <QObject>
#include <QVariant>

#include <type_traits>

// Records a signal's arguments like QSignalSpy, but as a receiver living in the
// test's thread: emissions from another thread arrive queued, as they reach
// the pages, and the record is only touched by the test's thread.
class QueuedSpy : public QObject, public QList<QList<QVariant>>
{
public:
    template<typename Sender, typename Signal>
    QueuedSpy(const Sender *sender, Signal signal)
    {
        connect(sender, signal, this, [this](const auto &...args) {
            append(QList<QVariant>{QVariant::fromValue(std::decay_t<decltype(args)>(args))...});
        });
    }
};
