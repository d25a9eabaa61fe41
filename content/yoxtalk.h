#pragma once

#include <QObject>
#include <QString>

// Quick-chat texts, published to QML as yoxTalk: the built-in texts of the
// content language and the operator's own texts in editor/user_talk.json.
// Used on the GUI thread only; every call reads the files again.
class YoxTalk : public QObject
{
    Q_OBJECT

public:
    static YoxTalk *getInstance();
    ~YoxTalk() override;

    Q_INVOKABLE QString readSysTalkJson() const;
    Q_INVOKABLE QString readUserTalkJson() const;
    // "system" names the built-in file, which is a read-only resource: such a
    // write stores nothing. Every other type writes user_talk.json.
    Q_INVOKABLE void writeTalkJson(const QString &strType, const QString &data);

    QString getLocalSysTalkZhTW() const;

private:
    explicit YoxTalk(QObject *parent);

    const QString m_localSysTalkZhCN = QStringLiteral(":/ui/data/sys_talk_zh_CN.json");
    const QString m_localSysTalkEn   = QStringLiteral(":/ui/data/sys_talk_en.json");
    const QString m_userTalkPath;
};
