/*
 * Gives pages the emotion, face and action texts for the content language, keeps the user's own
 * emotion file, and fronts the workbook import. Import calls pass to m_import: inputs are set
 * first, then jobs 1 to 4 run on the task thread, and each ends by emitting
 * onEmotionOperationStatus, after which the results can be read. Deleting media and exporting the
 * template both resolve the given path and check it before touching the disk. A template export
 * needs an earlier chooseTemplateFolder, which sets the one folder it accepts.
 */
#include "yoxemotion.h"

#include "contentfile.h"
#include "dataroot.h"
#include "installationsettings.h"
#include "localfiles.h"
#include "localqarules.h"
#include "movratranslator.h"
#include "ownerfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcEmotion, "movra.content.emotion")

QMutex YoxEmotion::mutex;

YoxEmotion *YoxEmotion::getInstance()
{
    // The application owns the instance and deletes it at its own end, so the pointer must not be
    // used after that. The first call belongs on the application's thread, since a QObject child
    // must live in its parent's thread.
    static YoxEmotion *instance = new YoxEmotion(QCoreApplication::instance());
    return instance;
}

YoxEmotion::YoxEmotion(QObject *parent)
    : QObject(parent)
    , m_userEmotionPath(ContentFile::userFilePath(QStringLiteral("user_emotion.json")))
{
    // A first run gets an empty file, so later reads have one to open; an existing file is left
    // alone.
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
    // Only the first entry is used; the others do not affect what is removed.
    if (files.isEmpty())
        return false;
    // Pages name a file inside a question-and-answer's media folder
    // (LocalTalk/<type>/<name>); that folder goes, with everything in it, and
    // no other: never Databases, the editor files or a whole LocalTalk type.
    const QString dir = QFileInfo(LocalFiles::canonicalFilePath(files.first())).absolutePath();
    const QString real = LocalFiles::realPath(dir);
    const QString localTalk = LocalFiles::realPath(DataRoot::localTalk());
    // The folder must sit exactly two levels below LocalTalk: LocalTalk/a/b passes, LocalTalk/a
    // and LocalTalk/a/b/c do not. An empty root is refused before it can be compared.
    if (localTalk.isEmpty() || QFileInfo(QFileInfo(real).path()).path() != localTalk
        || !DataRoot::allowsChange(dir)) {
        qCWarning(lcEmotion) << "removeEmotion: refused, not a media folder of a question and answer";
        return false;
    }
    // Qt keeps going after an entry it cannot delete, so false can mean a partly emptied folder.
    const bool removed = QDir(dir).removeRecursively();
    if (!removed)
        qCWarning(lcEmotion) << "removeEmotion: cannot remove" << dir;
    return removed;
}

// These forwarders take no lock; changing inputs while a job runs would race with it.
void YoxEmotion::setExcelFilePath(const QString &path) { m_import.setExcelFilePath(path); }
void YoxEmotion::clearSourceData() { m_import.clearSourceData(); }
void YoxEmotion::addSourceData(const QString &name, const QStringList &emotion) { m_import.addSourceData(name, emotion); }
void YoxEmotion::clearCoverSelection() { m_import.clearCoverSelection(); }
bool YoxEmotion::addEmotionContent(const QStringList &emotion) { return m_import.addEmotionContent(emotion); }
void YoxEmotion::clearEmotionContent() { m_import.clearEmotionContent(); }
QStringList YoxEmotion::getConflictCmds() const { return m_import.getConflictCmds(); }
QString YoxEmotion::getInnerString(const QString &text) { return LocalQaRules::getInnerString(text); }

void YoxEmotion::setCoverSelection(const QStringList &names, const QList<bool> &selections)
{
    m_import.setCoverSelection(names, selections);
}

QStringList YoxEmotion::getConflictEmotionsByCmd(const QString &cmd) const
{
    return m_import.getConflictEmotionsByCmd(cmd);
}

QVariantMap YoxEmotion::lastImportReport() const
{
    return {{QStringLiteral("skippedRows"), m_import.skippedRows()},
            {QStringLiteral("emptiedCells"), m_import.emptiedCells()}};
}

QString YoxEmotion::templateResource() const
{
    const MovraTranslator *translator = MovraTranslator::getInstance();
    if (translator->isSimpleCN())
        return QStringLiteral(":/ui/data/localTalk_zh_CN.xlsx");
    // Languages other than the two Chinese ones get the English template.
    if (translator->getLanguage().compare(QLatin1String("zh_TW"), Qt::CaseInsensitive) == 0)
        return QStringLiteral(":/ui/data/localTalk_zh_TW.xlsx");
    return QStringLiteral(":/ui/data/localTalk_en.xlsx");
}

QString YoxEmotion::chooseTemplateFolder(const QString &title)
{
    const QString start = m_templateFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
                                                     : m_templateFolder;
    const QString folder = QFileDialog::getExistingDirectory(nullptr, title, start);
    // Cancelling returns an empty string and keeps the earlier choice, which also stays valid for
    // exportTemplate.
    if (!folder.isEmpty())
        m_templateFolder = folder;
    return folder;
}

QStringList YoxEmotion::exportTemplate(const QString &folder, bool replace)
{
    const QString real = LocalFiles::realPath(LocalFiles::canonicalFilePath(folder));
    if (m_templateFolder.isEmpty() || real.isEmpty() || real != LocalFiles::realPath(m_templateFolder)) {
        qCWarning(lcEmotion) << "exportTemplate: refused, not the chosen folder";
        return {QStringLiteral("fail_export_path")};
    }
    const QString resource = templateResource();
    const QString target = real + QLatin1Char('/') + QFileInfo(resource).fileName();
    const QFileInfo existing(target);
    // exists() follows links and is false for a broken one, so isSymLink() is needed to catch it.
    // The caller can repeat the call with replace set to true.
    if (!replace && (existing.exists() || existing.isSymLink()))
        return {QStringLiteral("fail_exists"), target};
    // A folder of that name is refused even when replacing.
    if (existing.isDir() || !OwnerFile::copy(resource, target)) {
        qCWarning(lcEmotion) << "exportTemplate: cannot write the template";
        return {QStringLiteral("fail_write"), target};
    }
    return {QStringLiteral("success"), target};
}

void YoxEmotion::report(int type, const LocalQaImport::Result &result)
{
    // value(0) gives an empty string when a failed job left no message.
    if (result.status != 0)
        qCWarning(lcEmotion).noquote() << "job" << type << "failed:" << result.msg.value(0);
    emit onEmotionOperationStatus(type, result.status, result.msg);
}

void YoxEmotion::parseExcelFile()
{
    // The lock is held until the status has been emitted. QMutex is not recursive, so a directly
    // connected slot that calls a locking job here would block for ever.
    QMutexLocker lock(&mutex);
    report(1, m_import.parseExcelFile(MovraTranslator::getInstance()->getLanguage()));
}

void YoxEmotion::checkNameDuplicate()
{
    QMutexLocker lock(&mutex);
    report(2, m_import.checkNameDuplicate(MovraTranslator::getInstance()->getLanguage()));
}

void YoxEmotion::checkContentDuplicate()
{
    report(3, m_import.checkContentDuplicate());
}

void YoxEmotion::saveExcelData()
{
    // The language is read when the job starts, not when it was queued, so a switch in between
    // takes effect.
    QMutexLocker lock(&mutex);
    report(4, m_import.saveExcelData(MovraTranslator::getInstance()->getLanguage()));
}
