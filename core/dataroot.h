#pragma once

#include <QString>

// The data root: the per-user application configuration directory. Empty until
// DataRoot::setLocation sets it; read by every service for its files.
extern const QString &g_writableLocation;

// The one owner of the data root's layout. Every service asks here for its
// folder instead of spelling the names out again. Paths are empty while no
// root is set, so nothing is ever written relative to "/" or the working
// directory.
//
// Two folders are called editor: the operator's own emotions and quick-chat
// texts live in userEditor() (root/editor), made at start; the directory
// service's editor folder is versionEditor() (root/private/<version>/editor),
// which holds nothing.
class DataRoot
{
public:
    // Where the root lies for this user: QStandardPaths::AppConfigLocation.
    static QString standardLocation();
    // Sets g_writableLocation; the only place that does.
    static void setLocation(const QString &root);

    // Creates the root and the folders of the start (Databases, editor, Log,
    // TempData), owner-only; a failure is left to the folder's users.
    static void createStartFolders();
    // mkpath, and every folder it makes (or finds) inside the root owner-only.
    static bool makePath(const QString &path);

    static QString databases();
    static QString userEditor();
    static QString log();
    static QString tempData();
    static QString typicalSetting();
    static QString maps();
    static QString mapMedia();
    // Where a map import gathers its copies before they move into maps().
    static QString mapStaging();
    static QString localTalk();
    static QString privateDir();
    static QString versionEditor();

    // "Core-1-4" for the version "Core.1.4.20180719.21".
    static QString versionDirName();

    // True when a local absolute path may be written or removed by the file
    // functions: it lies strictly inside the root as the kernel would reach it
    // (through links and ".."), its last component is no symbolic link, and it
    // is neither the installation settings file nor a folder that holds it.
    static bool allowsChange(const QString &localPath);
    // allowsChange, and the path names an entry directly in dir once links in
    // its parents are resolved.
    static bool allowsChangeIn(const QString &localPath, const QString &dir);

private:
    static QString folder(const QString &relative);
};
