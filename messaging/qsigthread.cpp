/*
 * The thread runs one event loop, which lasts until quit() or exit().
 */
#include "qsigthread.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSigEngine)

QSigThread::QSigThread(QObject *parent)
    : QThread(parent)
{
}

QSigThread::~QSigThread()
{
    qCDebug(lcSigEngine) << "~QSigThread";
}

void QSigThread::run()
{
    exec();
}
