#include "yoxemotion.h"

#include "contentfile.h"
#include "dataroot.h"
#include "installationsettings.h"
#include "localfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcEmotion, "movra.content.emotion")

YoxEmotion *YoxEmotion::getInstance()
{
    static YoxEmotion *instance = new YoxEmotion(QCoreApplication::instance());
    return instance;
}

YoxEmotion::YoxEmotion(QObject *parent)
    : QObject(parent)
    , m_userEmotionPath(ContentFile::userFilePath(QStringLiteral("user_emotion.json")))
{
    if (!m_userEmotionPath.isEmpty() && !QFileInfo::exists(m_userEmotionPath))
        ContentFile::writeText(m_userEmotionPath, QString(), lcEmotion());
}

YoxEmotion::~YoxEmotion()
{
    qCDebug(lcEmotion) << "~YoxEmotion";
}

QString YoxEmotion::getLocalSysEmotionZhTW() const
{
    return QStringLiteral(":/ui/data/sys_emotion_zh_TW.json");
}

QString YoxEmotion::getLocalSysFaceZhTW() const
{
    return QStringLiteral(":/ui/data/sys_face_zh_TW.json");
}

QString YoxEmotion::getLocalSysActionZhTW() const
{
    return QStringLiteral(":/ui/data/sys_action_zh_TW.json");
}

QString YoxEmotion::readSysEmotionJson() const
{
    return ContentFile::readText(
        ContentFile::languagePath(m_localSysEmotionZhCN, getLocalSysEmotionZhTW(), m_localSysEmotionEn),
        lcEmotion());
}

QString YoxEmotion::readFaceJson() const
{
    return ContentFile::readText(
        ContentFile::languagePath(m_localSysFaceZhCN, getLocalSysFaceZhTW(), m_localSysFaceEn), lcEmotion());
}

QString YoxEmotion::readActionJson() const
{
    return ContentFile::readText(
        ContentFile::languagePath(m_localSysActionZhCN, getLocalSysActionZhTW(), m_localSysActionEn),
        lcEmotion());
}

QString YoxEmotion::readUserEmotionJson() const
{
    return ContentFile::readText(m_userEmotionPath, lcEmotion());
}

void YoxEmotion::writeUserEmotionJson(const QString &data)
{
    ContentFile::writeText(m_userEmotionPath, data, lcEmotion());
}

QString YoxEmotion::readRobotEmotionJson(const QString &filePath) const
{
    if (InstallationSettings::getInstance()->isSettingsFile(filePath)) {
        qCWarning(lcEmotion) << "readRobotEmotionJson: refused, the installation settings";
        return QString();
    }
    return ContentFile::readText(filePath, lcEmotion());
}

bool YoxEmotion::removeEmotion(const QStringList &files)
{
    if (files.isEmpty())
        return false;
    // Pages name a file inside a question-and-answer's media folder
    // (LocalTalk/<type>/<name>); that folder goes, with everything in it, and
    // no other: never Databases, the editor files or a whole LocalTalk type.
    const QString dir = QFileInfo(LocalFiles::canonicalFilePath(files.first())).absolutePath();
    const QString real = LocalFiles::realPath(dir);
    const QString localTalk = LocalFiles::realPath(DataRoot::localTalk());
    if (localTalk.isEmpty() || QFileInfo(QFileInfo(real).path()).path() != localTalk
        || !DataRoot::allowsChange(dir)) {
        qCWarning(lcEmotion) << "removeEmotion: refused, not a media folder of a question and answer";
        return false;
    }
    const bool removed = QDir(dir).removeRecursively();
    if (!removed)
        qCWarning(lcEmotion) << "removeEmotion: cannot remove" << dir;
    return removed;
}
