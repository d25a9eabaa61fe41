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
// Guards the file and where it stands.
QMutex  s_writeLock;
QString s_logDir;
qint64  s_size = 0;

// Qt Multimedia's PulseAudio client retries its server every 30 s and warns
// each time it finds none: noise for a file that goes to support.
bool isLibraryNoise(const QString &message)
{
    return message.startsWith(QLatin1String("PulseAudioService: "));
}

// With the lock held: the file the next line goes to.
void openChosen()
{
    const QString chosen = LogFile::choose(s_logDir);
    gOutputDebug.open(QFile::encodeName(chosen).constData(), std::ios::out | std::ios::app);
    s_size = QFileInfo(chosen).size();
}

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
    if (type != QtDebugMsg && gOutputDebug.is_open() && !isLibraryNoise(message)) {
        gOutputDebug.write(line.constData(), line.size());
        gOutputDebug.flush();
        // A long run moves on as a new start would, so the two files keep their bound.
        s_size += line.size();
        if (s_size >= LogFile::fullSize) {
            gOutputDebug.close();
            openChosen();
        }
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
    const QString line = QStringLiteral("%1 run started at %2")
                             .arg(appName, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    {
        QMutexLocker lock(&s_writeLock);
        s_logDir = logDir;
        openChosen();
        const QByteArray start = "\n\n" + line.toLocal8Bit() + "\n";
        gOutputDebug << start.constData();
        gOutputDebug.flush();
        s_size += start.size();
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
    // The TLS layer warns about every certificate the system store cannot
    // load. Rules of the user's own come later and win.
    QString rules = QStringLiteral("qt.network.ssl.warning=false");
    const bool userRules = qEnvironmentVariableIsSet("QT_LOGGING_RULES") || qEnvironmentVariableIsSet("QT_LOGGING_CONF")
        || !QStandardPaths::locate(QStandardPaths::GenericConfigLocation, QStringLiteral("QtProject/qtlogging.ini"))
                .isEmpty();
    // Ours: the native services and the pages' console.log.
    if (!userRules)
        rules += QStringLiteral("\nmovra.*.debug=false\nqml.debug=false");
    QLoggingCategory::setFilterRules(rules);
}

}
