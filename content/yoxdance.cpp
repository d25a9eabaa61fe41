/*
 * Picks the built-in dance list for the content language from three resource paths and hands its
 * text on unparsed, so callers parse the JSON themselves.
 */
#include "yoxdance.h"

#include "contentfile.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDance, "movra.content.dance")

YOXDance *YOXDance::getInstance()
{
    // Lives until the process ends.
    static YOXDance *instance = new YOXDance;
    return instance;
}

QString YOXDance::filePath() const
{
    return ContentFile::languagePath(QStringLiteral(":/ui/data/sys_dance_zh_CN.json"),
                                     QStringLiteral(":/ui/data/sys_dance_zh_TW.json"),
                                     QStringLiteral(":/ui/data/sys_dance_en.json"));
}

QString YOXDance::readDanceJson() const
{
    return ContentFile::readText(filePath(), lcDance());
}
