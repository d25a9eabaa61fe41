#include "logfile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <cstdio>

std::ofstream gOutputDebug;

namespace {
QMutex s_writeLock;

const char *levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return "debug";
    case QtInfoMsg: return "info";
    case QtWarningMsg: return "warning";
    case QtCriticalMsg: return "critical";
    case QtFatalMsg: return "fatal";
    }
    return "?";
}

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QByteArray line = LogFile::formatLine(type, context.category, message);
    line += '\n';
    QMutexLocker lock(&s_writeLock);
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
    if (type != QtDebugMsg && gOutputDebug.is_open()) {
        gOutputDebug.write(line.constData(), line.size());
        gOutputDebug.flush();
    }
}
}

namespace LogFile {

QString choose(const QString &logDir)
{
    const QString first = logDir + QStringLiteral("/log1.txt");
    const QString second = logDir + QStringLiteral("/log2.txt");
    const QFileInfo firstInfo(first);
    const QFileInfo secondInfo(second);
    if (!firstInfo.exists() || firstInfo.size() < fullSize)
        return first;
    if (secondInfo.exists() && secondInfo.size() >= fullSize) {
        QFile::remove(first);
        QFile::rename(second, first);
    }
    return second;
}

void open(const QString &logDir, const QString &appName)
{
    const QString chosen = choose(logDir);
    gOutputDebug.open(QFile::encodeName(chosen).constData(), std::ios::out | std::ios::app);
    const QString line = QStringLiteral("%1 run started at %2")
                             .arg(appName, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    {
        QMutexLocker lock(&s_writeLock);
        gOutputDebug << "\n\n" << line.toLocal8Bit().constData() << "\n";
        gOutputDebug.flush();
    }
    qInstallMessageHandler(handleMessage);
}

QByteArray formatLine(QtMsgType type, const char *category, const QString &message)
{
    QString text = message;
    text.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    QString line = QStringLiteral("%1 %2 %3: %4")
                       .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")),
                            QLatin1String(levelName(type)),
                            QLatin1String(category ? category : "default"), text);
    if (line.size() > maxLineLength) {
        line.truncate(maxLineLength - 3);
        // Never leave half of a surrogate pair behind.
        if (line.at(line.size() - 1).isHighSurrogate())
            line.chop(1);
        line += QLatin1String("...");
    }
    return line.toUtf8();
}

void applyDefaultRules()
{
    if (qEnvironmentVariableIsSet("QT_LOGGING_RULES") || qEnvironmentVariableIsSet("QT_LOGGING_CONF"))
        return;
    if (!QStandardPaths::locate(QStandardPaths::GenericConfigLocation, QStringLiteral("QtProject/qtlogging.ini"))
             .isEmpty())
        return;
    // Ours: the native services and the pages' console.log.
    QLoggingCategory::setFilterRules(QStringLiteral("movra.*.debug=false\nqml.debug=false"));
}

}
