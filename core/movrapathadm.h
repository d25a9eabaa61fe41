#pragma once

#include <QObject>
#include <QString>

// The fixed directory tree under the data root (its top folders as DataRoot
// lays them out) and the paths of the packages that the schedule pages write
// for a sync. Per-item names are single path
// components; anything else is refused with an empty path.
class MovraPathAdm : public QObject
{
    Q_OBJECT

public:
    static MovraPathAdm *getInstance();

    Q_INVOKABLE QString getPrivateDir() const;
    Q_INVOKABLE QString getDirDatabase() const;
    Q_INVOKABLE QString getDirEditor() const;
    Q_INVOKABLE QString getDirLog() const;
    Q_INVOKABLE QString getDirTempData() const;
    Q_INVOKABLE QString getDirTypicalSetting() const;
    Q_INVOKABLE QString getDirWelcomeMedia() const;
    Q_INVOKABLE QString getDirAdvertise() const;
    Q_INVOKABLE QString getDirTimer() const;

    // Created on every call.
    Q_INVOKABLE QString getDirAdvertiseMedia(const QString &adName) const;
    Q_INVOKABLE QString getDirTimerMedia(const QString &timerId) const;
    Q_INVOKABLE QString getDirTalkMedia(const QString &type, const QString &talkName) const;

    Q_INVOKABLE QString greetJsonFilePath(const QString &name) const;
    Q_INVOKABLE QString adJsonFilePath(const QString &name) const;
    Q_INVOKABLE QString timerJsonFilePath(const QString &name) const;
    Q_INVOKABLE QString talkJsonFilePath(const QString &name) const;
    Q_INVOKABLE QString downloadMapJsonFilePath() const;

    Q_INVOKABLE QString filePath(const QString &path, const QString &name) const;
    Q_INVOKABLE bool removeDir(const QString &path) const;

    // One path component: not empty, not "." or "..", no separator.
    static bool isPlainName(const QString &name);

private:
    MovraPathAdm();

    static QString under(const QString &dir, const char *name);
    QString itemDir(const QString &path) const;
    QString packagePath(const QString &dir, const QString &name) const;
};
