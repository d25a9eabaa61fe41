/*
 * Carries process signals into the Qt event loop. onSignal sends one byte through s_pair,
 * m_notifier fires when it arrives, and readSignal passes the number on in quitRequested: SIGTERM
 * travels as byte 15. The constructor opens the pair before it installs the handlers, and the
 * destructor undoes this in reverse.
 */
#include "quitsignalnotifier.h"

#include <QLoggingCategory>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcQuitSignals, "movra.quitsignals")

namespace {

const int quitSignals[] = {SIGTERM, SIGINT, SIGHUP};

// [0] written by the handler, [1] read on the event loop.
int s_pair[2] = {-1, -1};

// Only async-signal-safe calls here.
void onSignal(int signalNumber)
{
    const int savedErrno = errno;
    const char byte = char(signalNumber);
    // A full pair already holds a request; this one adds nothing.
    [[maybe_unused]] const ssize_t written = ::write(s_pair[0], &byte, 1);
    // write may change errno, which the interrupted code may be about to check.
    errno = savedErrno;
}

void setHandler(void (*handler)(int), int flags)
{
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    for (const int signalNumber : quitSignals)
        sigaction(signalNumber, &action, nullptr);
}

}

QuitSignalNotifier::QuitSignalNotifier(QObject *parent)
    : QObject(parent)
{
    // Non-blocking at both ends: the handler cannot hang on a full pair, and readSignal's loop
    // ends once the pair is empty.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, s_pair) != 0) {
        qCWarning(lcQuitSignals) << "QuitSignalNotifier: no socket pair; these signals end the process at once";
        return;
    }
    m_notifier = new QSocketNotifier(s_pair[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignalNotifier::readSignal);
    setHandler(onSignal, SA_RESTART | SA_RESETHAND);
}

QuitSignalNotifier::~QuitSignalNotifier()
{
    if (!m_notifier)
        return;
    // Default actions come back first, so that a later signal does not write to a closed or reused
    // descriptor.
    setHandler(SIG_DFL, 0);
    ::close(s_pair[0]);
    ::close(s_pair[1]);
    s_pair[0] = s_pair[1] = -1;
}

void QuitSignalNotifier::readSignal()
{
    char byte = 0;
    while (::read(s_pair[1], &byte, 1) == 1) {
        qCInfo(lcQuitSignals) << "readSignal: quit asked by signal" << int(byte);
        emit quitRequested(int(byte));
    }
}
