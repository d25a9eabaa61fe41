/*
 * Hands quick-chat texts between QML and ContentFile without keeping a copy. Reads of built-in
 * texts pick their resource through ContentFile::languagePath on each call, while the operator's
 * texts use one path fixed at construction.
 */
#include "yoxtalk.h"

#include "contentfile.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTalk, "movra.content.talk")

YoxTalk *YoxTalk::getInstance()
{
    // The application object becomes the parent, so the first call must come after
    // QCoreApplication is constructed; before that, instance() is null and nothing would own the
    // object.
    static YoxTalk *instance = new YoxTalk(QCoreApplication::instance());
    return instance;
}

YoxTalk::YoxTalk(QObject *parent)
    : QObject(parent)
    , m_userTalkPath(ContentFile::userFilePath(QStringLiteral("user_talk.json")))
{
}

YoxTalk::~YoxTalk()
{
    qCDebug(lcTalk) << "~YoxTalk";
}

QString YoxTalk::getLocalSysTalkZhTW() const
{
    return QStringLiteral(":/ui/data/sys_talk_zh_TW.json");
}

QString YoxTalk::readSysTalkJson() const
{
    return ContentFile::readText(
        ContentFile::languagePath(m_localSysTalkZhCN, getLocalSysTalkZhTW(), m_localSysTalkEn), lcTalk());
}

QString YoxTalk::readUserTalkJson() const
{
    return ContentFile::readText(m_userTalkPath, lcTalk());
}

void YoxTalk::writeTalkJson(const QString &strType, const QString &data)
{
    if (strType == QLatin1String("system")) {
        qCDebug(lcTalk) << "writeTalkJson: built-in texts are read-only";
        return;
    }
    ContentFile::writeText(m_userTalkPath, data, lcTalk());
}
