/*
 * Chooses the built-in file for the current language, and reads or writes whole text files,
 * logging failures instead of returning them. The functions chain through the empty path:
 * userFilePath yields it without an editor directory, readText then gives empty text and writeText
 * stops at once.
 */
#include "contentfile.h"

#include "dataroot.h"
#include "movratranslator.h"
#include "ownerfile.h"

#include <QFile>
#include <QLoggingCategory>

namespace ContentFile {

QString languagePath(const QString &zhCN, const QString &zhTW, const QString &en)
{
    const MovraTranslator *translator = MovraTranslator::getInstance();
    if (translator->isSimpleCN())
        return zhCN;
    if (translator->isTraditionCN())
        return zhTW;
    return en;
}

QString readText(const QString &path, const QLoggingCategory &category)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A user file that was never written is the normal case, not a fault.
        if (file.exists())
            qCWarning(category) << "readText: cannot open" << path << file.errorString();
        else
            qCDebug(category) << "readText: no file" << path;
        // To the caller an unreadable file looks the same as an empty one; the log alone tells
        // them apart.
        return QString();
    }
    // fromUtf8 drops a leading byte-order mark.
    return QString::fromUtf8(file.readAll());
}

void writeText(const QString &path, const QString &text, const QLoggingCategory &category)
{
    // Stops before OwnerFile::write is handed an empty path.
    if (path.isEmpty()) {
        qCWarning(category) << "writeText: no data root";
        return;
    }
    if (!OwnerFile::write(path, text.toUtf8()))
        qCWarning(category) << "writeText: cannot write" << path;
}

QString userFilePath(const QString &fileName)
{
    const QString editor = DataRoot::userEditor();
    return editor.isEmpty() ? QString() : editor + QLatin1Char('/') + fileName;
}

}
