#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Emotions, faces and movements, published to QML as yoxEmotion: the built-in
// files of the content language, the operator's own emotions in
// editor/user_emotion.json, and the question-and-answer file a robot reports.
// Used on the GUI thread only; every call reads the files again.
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

    QString getLocalSysEmotionZhTW() const;
    QString getLocalSysFaceZhTW() const;
    QString getLocalSysActionZhTW() const;

private:
    explicit YoxEmotion(QObject *parent);

    const QString m_localSysEmotionZhCN = QStringLiteral(":/ui/data/sys_emotion_zh_CN.json");
    const QString m_localSysEmotionEn   = QStringLiteral(":/ui/data/sys_emotion_en.json");
    const QString m_localSysFaceZhCN    = QStringLiteral(":/ui/data/sys_face_zh_CN.json");
    const QString m_localSysFaceEn      = QStringLiteral(":/ui/data/sys_face_en.json");
    const QString m_localSysActionZhCN  = QStringLiteral(":/ui/data/sys_action_zh_CN.json");
    const QString m_localSysActionEn    = QStringLiteral(":/ui/data/sys_action_en.json");
    const QString m_userEmotionPath;
};
