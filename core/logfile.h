#pragma once

#include <QString>
#include <QtGlobal>
#include <fstream>

// The log file, appended to for the whole run: the start line, then every
// message of level info and above.
extern std::ofstream gOutputDebug;

// The application's log: Log/log1.txt until it is full, then Log/log2.txt; a
// file that fills up during a run is left as at a new start (choose()).
// Messages go to the terminal and, from info up, to the log file; each one is
// a single line of bounded length written in one piece, so that lines from
// several threads never mix.
namespace LogFile {

constexpr qint64 fullSize = 2097152;
// Longer messages are cut; a flood of robot texts must not fill the disk.
constexpr int maxLineLength = 4096;

// Which file of logDir to append to. When both are full, log2.txt first
// replaces log1.txt and a new log2.txt begins.
QString choose(const QString &logDir);

// Opens the chosen file of logDir, writes two empty lines and the start line
// "<appName> run started at <time>", and sends Qt's messages to it from now on.
void open(const QString &logDir, const QString &appName);

// The line written for one message, without its line feed: time, level,
// category and text, with line breaks escaped and cut to maxLineLength.
QByteArray formatLine(QtMsgType type, const char *category, const QString &message);

// Debug output of our own categories (movra.*, and qml for the pages)
// stays off unless the user chose rules
// (QT_LOGGING_RULES, QT_LOGGING_CONF or a qtlogging.ini of their own);
// warnings of qt.network.ssl stay off unless those rules turn them on.
void applyDefaultRules();

}
