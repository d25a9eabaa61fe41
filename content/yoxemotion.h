#pragma once

#include "localqaimport.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Emotions, faces and movements, published to QML as yoxEmotion: the built-in
// files of the content language, the operator's own emotions in
// editor/user_emotion.json, and the question-and-answer file a robot reports.
// Every call reads the files again. It also hosts the import jobs of local
// questions and answers: their inputs are set on the GUI thread, the jobs run
// on the content task thread and report through onEmotionOperationStatus.
class YoxEmotion : public QObject
{
    Q_OBJECT

public:
    static YoxEmotion *getInstance();
    ~YoxEmotion() override;

    // Built-in content of the content language
    Q_INVOKABLE QString readSysEmotionJson() const;
    Q_INVOKABLE QString readFaceJson() const;
    Q_INVOKABLE QString readActionJson() const;

    // The operator's emotions
    Q_INVOKABLE QString readUserEmotionJson() const;
    Q_INVOKABLE void writeUserEmotionJson(const QString &data);

    // A robot's question-and-answer file and the media folders of entries
    Q_INVOKABLE QString readRobotEmotionJson(const QString &filePath) const;
    Q_INVOKABLE bool removeEmotion(const QStringList &files);

    // Local questions and answers: inputs of the jobs (GUI thread, no job running)
    Q_INVOKABLE void setExcelFilePath(const QString &path);
    Q_INVOKABLE void clearSourceData();
    Q_INVOKABLE void addSourceData(const QString &name, const QStringList &emotion);
    Q_INVOKABLE void setCoverSelection(const QStringList &names, const QList<bool> &selections);
    Q_INVOKABLE void clearCoverSelection();
    Q_INVOKABLE bool addEmotionContent(const QStringList &emotion);
    Q_INVOKABLE void clearEmotionContent();

    // Results, read after the job's status
    Q_INVOKABLE QStringList getConflictCmds() const;
    Q_INVOKABLE QStringList getConflictEmotionsByCmd(const QString &cmd) const;
    // What the last import or save left out: "skippedRows", "emptiedCells".
    Q_INVOKABLE QVariantMap lastImportReport() const;
    // The template workbook of the UI language; a language without one of its
    // own (zh_HK too) gets the English workbook.
    Q_INVOKABLE QString templateResource() const;
    // Template export. Only the folder picked in chooseTemplateFolder() (empty
    // when the operator cancelled; the page gives the dialog's title) is written: exportTemplate() puts the
    // workbook there atomically and replaces a file of its name only when
    // told to. Gives {"success", file}, {"fail_exists", file},
    // {"fail_export_path"} or {"fail_write", file}.
    Q_INVOKABLE QString chooseTemplateFolder(const QString &title);
    Q_INVOKABLE QStringList exportTemplate(const QString &folder, bool replace);

    // Jobs, run by the content task thread
    void parseExcelFile();
    void checkNameDuplicate();
    void checkContentDuplicate();
    void saveExcelData();
    static QString getInnerString(const QString &text);

    // Held by the parse, name-check and save jobs for their whole run.
    static QMutex mutex;

    QString getLocalSysEmotionZhTW() const;
    QString getLocalSysFaceZhTW() const;
    QString getLocalSysActionZhTW() const;

signals:
    void onEmotionOperationStatus(int type, int status, QStringList msg);

private:
    explicit YoxEmotion(QObject *parent);

    void report(int type, const LocalQaImport::Result &result);

    const QString m_localSysEmotionZhCN = QStringLiteral(":/ui/data/sys_emotion_zh_CN.json");
    const QString m_localSysEmotionEn   = QStringLiteral(":/ui/data/sys_emotion_en.json");
    const QString m_localSysFaceZhCN    = QStringLiteral(":/ui/data/sys_face_zh_CN.json");
    const QString m_localSysFaceEn      = QStringLiteral(":/ui/data/sys_face_en.json");
    const QString m_localSysActionZhCN  = QStringLiteral(":/ui/data/sys_action_zh_CN.json");
    const QString m_localSysActionEn    = QStringLiteral(":/ui/data/sys_action_en.json");
    const QString m_userEmotionPath;
    LocalQaImport m_import;
    QString       m_templateFolder;   // the folder last picked for the template

};
