/*
 * Imports question-and-answer entries from an Excel sheet into a database table per language, and
 * copies their pictures into a folder per entry. parseExcelFile comes first: it fills m_sourceRows
 * with cleaned rows and forgets earlier replace choices. checkNameDuplicate then lists the names
 * already stored, setCoverSelection records which of them to replace, and saveExcelData writes the
 * rows in one transaction. checkContentDuplicate works apart from those rows, on the lists handed
 * to addEmotionContent. A result has status 0 on success, otherwise the number of the failed step,
 * with the reason in msg.
 */
#include "localqaimport.h"

#include "dataroot.h"
#include "installationsettings.h"
#include "localfiles.h"
#include "localqarules.h"
#include "movradbadm.h"
#include "movrapathadm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QUuid>

#include <cstdio>

// Every cell read is logged at debug level, which is off unless asked for.
Q_LOGGING_CATEGORY(lcQaImport, "movra.content.qaimport", QtInfoMsg)

namespace {

// Ends in "DBQ=" so that parseExcelFile can append the workbook's path directly.
const QString excelConnectionPrefix
    = QStringLiteral("DRIVER={Microsoft Excel Driver (*.xls, *.xlsx, *.xlsm, *.xlsb)};DBQ=");
// A stored row has 33 values: name, face, picture, then ten movements, ten commands and ten
// answers. The sheet has no picture column, so its 32 columns run from 0 to 31, and from column 2
// on a cell lands one place further in the row: the first command is column 12 but row index 13.
const int rowSize = 33;
const int firstMovement = 2;
const int firstCommand = 12;
const int firstAnswer = 22;
const int lastColumn = 31;
// How long BEGIN IMMEDIATE in saveExcelData may wait for another writer before it fails.
const int busyTimeoutMs = 5000;

// The status names the step: 1 for reading the sheet, 2 for the name check, 3 for the content
// check, 4 for saving.
LocalQaImport::Result failure(int status, const QString &reason)
{
    return {status, {reason}};
}

// Quitting asks the task thread to stop: a job ends at its next row, with
// nothing stored.
bool stopRequested()
{
    return QThread::currentThread()->isInterruptionRequested();
}

void logSqlError(const char *function, const QSqlError &error)
{
    // Both texts go into a single arg call, so a "%3" that happens to stand inside the driver's
    // text is not taken for a place marker.
    qCWarning(lcQaImport).noquote() << function
                                    << QStringLiteral("SQl Error Type:%1, driverText: %2, database Text:%3")
                                           .arg(error.type())
                                           .arg(error.driverText(), error.databaseText());
}

// The three statements of a replace and the insert, all with bound values.
QString columnList(const QString &prefix)
{
    // Three columns and three kinds of ten make the 33 of rowSize. The order must stay that of the
    // rows built in parseExcelFile, because saveExcelData binds the values by position. With the
    // prefix ":" the same list becomes the placeholders, from ":name" to ":tts10".
    QStringList columns = {prefix + "name", prefix + "face", prefix + "face_image"};
    for (const char *kind : {"action", "command", "tts"}) {
        for (int i = 1; i <= 10; ++i)
            columns << prefix + QLatin1String(kind) + QString::number(i);
    }
    return columns.join(QLatin1String(", "));
}

// Removes one entry's media folder and nothing else: the folder must sit
// directly in the custom entries' folder once links are resolved.
bool removeMediaFolder(const QString &folder)
{
    const QFileInfo info(folder);
    // A folder that is already gone counts as removed.
    if (!info.exists())
        return true;
    if (!DataRoot::allowsChangeIn(folder, DataRoot::localTalk() + QStringLiteral("/userDefined"))) {
        qCWarning(lcQaImport) << "saveExcelData: refused to remove a folder outside the entry's own";
        return false;
    }
    return QDir(folder).removeRecursively();
}

// The pictures are copied whole into a folder beside the entries' folders
// before the rows are committed, so that a copy that fails (a full disk, a
// folder we may not write) fails the import with nothing stored. Once the
// rows are committed each takes its target's place in one rename. The copy
// of pictures[i] is named i.
bool stagePictures(const QList<QPair<QString, QString>> &pictures, const QString &staging)
{
    // Without pictures no staging folder is made at all.
    if (!pictures.isEmpty() && !DataRoot::makePath(staging)) {
        qCWarning(lcQaImport) << "saveExcelData: cannot make the folder for the pictures' copies";
        return false;
    }
    for (int i = 0; i < pictures.size(); ++i) {
        const QString &source = pictures.at(i).first;
        // A source that is missing, or that is the installation's settings file, is passed over
        // without failing the import. Its number stays unused: if picture 1 of three is passed
        // over, the copies are named 0 and 2.
        if (!QFileInfo::exists(source) || InstallationSettings::getInstance()->isSettingsFile(source))
            continue;
        if (!QFile::copy(source, staging + QLatin1Char('/') + QString::number(i))) {
            qCWarning(lcQaImport) << "saveExcelData: a picture could not be copied";
            return false;
        }
    }
    return true;
}

// Runs when the rows are already committed, so a failure does not end the loop: the remaining
// pictures still get their place, and the return value reports that at least one did not.
bool placePictures(const QList<QPair<QString, QString>> &pictures, const QString &staging)
{
    bool placed = true;
    for (int i = 0; i < pictures.size(); ++i) {
        const QString copy = staging + QLatin1Char('/') + QString::number(i);
        // No copy under this number means that stagePictures passed the source over, which is not
        // a failure here either.
        if (!QFileInfo::exists(copy))
            continue;
        const QString &target = pictures.at(i).second;
        // rename(2) replaces a file of the same name in one step.
        if (!DataRoot::makePath(QFileInfo(target).absolutePath())
            || ::rename(QFile::encodeName(copy).constData(), QFile::encodeName(target).constData()) != 0) {
            qCWarning(lcQaImport) << "saveExcelData: a picture could not be put in place";
            placed = false;
        }
    }
    return placed;
}

} // namespace

// Pairs names and answers by index and ignores the surplus of the longer list: three names with
// two answers record the first two. A later answer for the same name replaces the earlier one.
// Call it after parseExcelFile, which clears the choices.
void LocalQaImport::setCoverSelection(const QStringList &names, const QList<bool> &selections)
{
    const int count = qMin(names.size(), selections.size());
    for (int i = 0; i < count; ++i)
        m_coverChoices.insert(names.at(i), selections.at(i));
}

// The first element is the entry's name and the key; the others are its contents. An empty list or
// a name already held is refused, and the list added first stays as it was.
bool LocalQaImport::addEmotionContent(const QStringList &content)
{
    if (content.isEmpty() || m_contentLists.contains(content.first()))
        return false;
    m_contentLists.insert(content.first(), content);
    return true;
}

// A table name cannot be a bound value, so it is put into the SQL text, and the language is
// therefore checked letter by letter. "zh_CN" gives "local_emotions_zh_CN" in double quotes, while
// "zh-CN" and "EN" give an empty string, which callers must treat as a refusal.
QString LocalQaImport::tableName(const QString &language)
{
    // Language codes only ("en", "zh_CN"): anything else never reaches SQL.
    static const auto lower = [](QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z'); };
    static const auto upper = [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); };
    const bool plain = language.size() == 2 && lower(language.at(0)) && lower(language.at(1));
    const bool regional = language.size() == 5 && lower(language.at(0)) && lower(language.at(1))
                          && language.at(2) == QLatin1Char('_') && upper(language.at(3)) && upper(language.at(4));
    if (!plain && !regional)
        return QString();
    return QStringLiteral("\"local_emotions_%1\"").arg(language);
}

// An empty result means that the entry can have no folder, and saveExcelData then skips the row.
// The check of localTalk keeps a missing data root from turning into a path that starts at
// "/userDefined".
QString LocalQaImport::mediaFolder(const QString &name, const QString &language)
{
    if (!LocalQaRules::acceptName(name, language == QLatin1String("en")) || !MovraPathAdm::isPlainName(name)
        || DataRoot::localTalk().isEmpty())
        return QString();
    return DataRoot::localTalk() + QStringLiteral("/userDefined/") + name;
}

LocalQaImport::Result LocalQaImport::parseExcelFile(const QString &language)
{
    MovraDBAdm *db = MovraDBAdm::getInstance();
    if (!db->excelDatabaseDriverValid())
        return failure(1, QStringLiteral("database driver invalid"));
    db->setExcelDatabaseName(excelConnectionPrefix + m_excelPath);
    if (!db->openExcelDatabase())
        return failure(1, QStringLiteral("open database failed"));

    // Stays at status 0 unless a branch below replaces it. The inner block ends the query's life
    // before the connection is closed.
    Result result;
    {
        QSqlQuery query(db->excelDatabase());
        if (!query.prepare(QStringLiteral("select * from [sheet1$]")) || !query.exec()) {
            logSqlError("parseExcelFile:", query.lastError());
            result = failure(1, QStringLiteral("read data from excel failed"));
        } else {
            const int columns = query.record().count();
            qCDebug(lcQaImport) << "colNum = " << columns;
            // Column 31 must exist, so a sheet of 31 columns is refused and one of 32 passes;
            // columns beyond that are not read.
            if (columns <= lastColumn) {
                result = failure(1, QStringLiteral("invalid column num"));
            } else {
                // Cleared only here, once the sheet has proved readable and wide enough; a failure
                // before this point leaves the rows of the previous import in place.
                m_sourceRows.clear();
                // A new import asks its own replace questions.
                m_coverChoices.clear();
                m_skippedRows = 0;
                m_emptiedCells = 0;
                const bool english = language == QLatin1String("en");
                query.next();   // the title row
                while (query.next()) {
                    if (stopRequested()) {
                        // The rows read so far are dropped, so that a stopped import leaves no
                        // partial set for saveExcelData.
                        m_sourceRows.clear();
                        result = failure(1, QStringLiteral("stopped"));
                        break;
                    }
                    const QString name = query.value(0).toString();
                    // Compares with rows already kept. A name whose earlier row was skipped is not
                    // in the map and does not count as a repeat.
                    if (m_sourceRows.contains(name)) {
                        result = failure(1, QStringLiteral("multiple model name"));
                        break;
                    }
                    QStringList cells;
                    cells.reserve(lastColumn + 1);
                    // Counts filled cells over all 32 columns, so that a wholly blank row is
                    // passed over without raising m_skippedRows.
                    int filled = 0;
                    for (int c = 0; c <= lastColumn; ++c) {
                        cells << query.value(c).toString();
                        filled += cells.last().isEmpty() ? 0 : 1;
                    }
                    qCDebug(lcQaImport) << "name = " << name;
                    if (filled == 0)
                        continue;   // a blank row, or one of the lookup rows beside the data
                    if (!LocalQaRules::acceptName(name, english)) {
                        ++m_skippedRows;
                        continue;
                    }
                    // Held per row and added to m_emptiedCells only when the row is kept, so a
                    // skipped row counts once as a row and not again by its cells.
                    int emptied = 0;
                    // Gives the value, or an empty string when the rule refused it. Only a cell
                    // that held text counts as emptied; a blank cell that a rule refuses changes
                    // nothing.
                    const auto take = [&](const QString &cell, const QString &value, bool accepted) {
                        emptied += (!cell.isEmpty() && !accepted) ? 1 : 0;
                        return accepted ? value : QString();
                    };
                    QStringList row;
                    row.reserve(rowSize);
                    const QString face = LocalQaRules::getInnerString(cells.at(1));
                    // The last value is the empty picture slot at index 2. Leaving it out would
                    // shift the movements, commands and answers by one column in the table.
                    row << name << take(cells.at(1), face, LocalQaRules::acceptFace(face)) << QString();
                    qCDebug(lcQaImport) << "face = " << row.at(1) << "faceImage = ";
                    for (int c = firstMovement; c < firstCommand; ++c) {
                        const QString movement = LocalQaRules::getInnerString(cells.at(c));
                        row << take(cells.at(c), movement, LocalQaRules::acceptMovement(movement));
                        qCDebug(lcQaImport) << "action" << c << " = " << row.last();
                    }
                    bool anyCommand = false;
                    for (int c = firstCommand; c < firstAnswer; ++c) {
                        const QString &cell = cells.at(c);
                        // A command equal to an earlier one of the same row is emptied, so the
                        // first occurrence stays. With "go", "stop", "go" the third is stored
                        // empty and counts as one emptied cell.
                        bool repeated = false;
                        for (int earlier = firstCommand; earlier < c && !repeated; ++earlier)
                            repeated = cells.at(earlier) == cell;
                        row << take(cell, cell, LocalQaRules::acceptCommand(cell, english) && !repeated);
                        anyCommand = anyCommand || !row.last().isEmpty();
                        qCDebug(lcQaImport) << "cmd" << c << " = " << row.last();
                    }
                    bool anyAnswer = false;
                    for (int c = firstAnswer; c <= lastColumn; ++c) {
                        row << take(cells.at(c), cells.at(c), LocalQaRules::acceptAnswer(cells.at(c), english));
                        anyAnswer = anyAnswer || !row.last().isEmpty();
                        qCDebug(lcQaImport) << "tts" << c << " = " << row.last();
                    }
                    // An entry needs at least one command and one answer left after the rules. A
                    // row whose commands were all refused is skipped even if its answers are good.
                    if (!anyCommand || !anyAnswer) {
                        ++m_skippedRows;
                        continue;
                    }
                    m_emptiedCells += emptied;
                    m_sourceRows.insert(name, row);
                }
            }
        }
    }
    db->closeExcelDatabase();
    return result;
}

// Success carries data too: the status stays 0 and msg lists the source names already stored, so
// an empty msg means that there is nothing to ask about.
LocalQaImport::Result LocalQaImport::checkNameDuplicate(const QString &language)
{
    MovraDBAdm *db = MovraDBAdm::getInstance();
    if (!db->openLocalDatabase())
        return failure(2, QStringLiteral("open database failed"));
    const QString table = tableName(language);
    Result result;
    {
        // One pass over the stored names instead of one count per source name.
        QSqlQuery query(db->localDatabase());
        // The names are read once from first to last, so the query need not keep earlier rows for
        // going back.
        query.setForwardOnly(true);
        // The empty check comes first, so that no statement without a table name is run; the
        // branch below then logs the refusal, as there is no SQL error to show.
        if (table.isEmpty() || !query.exec(QStringLiteral("SELECT name FROM %1").arg(table))) {
            if (table.isEmpty())
                qCWarning(lcQaImport) << "checkNameDuplicate: refused, the language is not a language code";
            else
                logSqlError("checkNameDuplicate:", query.lastError());
            result = failure(2, QStringLiteral("read data from table local_emotions_%1 failed").arg(language));
        } else {
            // Counts rows per name, since a name may be stored more than once. A name that is
            // absent reads as 0.
            QHash<QString, int> stored;
            while (query.next())
                ++stored[query.value(0).toString()];
            for (auto it = m_sourceRows.constBegin(); it != m_sourceRows.constEnd(); ++it) {
                const int count = stored.value(it.key());
                qCDebug(lcQaImport) << "emotionName = " << it.key() << "  Multiple Num = " << count;
                if (count > 0)
                    result.msg << it.key();
            }
        }
    }
    db->closeLocalDatabase();
    return result;
}

// Turns the lists round, from entry and contents to content and entries, and keeps the contents
// with two or more entries in m_conflicts. If "a" and "b" both hold "hi" and only "a" holds "bye",
// "hi" stays with a and b, and "bye" is erased.
LocalQaImport::Result LocalQaImport::checkContentDuplicate()
{
    m_conflicts.clear();
    for (const QStringList &content : qAsConst(m_contentLists)) {
        // Starts at 1 because element 0 is the entry's name.
        for (int i = 1; i < content.size(); ++i)
            m_conflicts[content.at(i)].append(content.first());
    }
    // erase returns the next element, so the iterator moves on in either case and none is passed
    // over.
    for (auto it = m_conflicts.begin(); it != m_conflicts.end();)
        it = it.value().size() < 2 ? m_conflicts.erase(it) : it + 1;
    if (m_conflicts.isEmpty())
        return {};
    return failure(3, QStringLiteral("Same command was found in different emotions."));
}

LocalQaImport::Result LocalQaImport::saveExcelData(const QString &language)
{
    MovraDBAdm *db = MovraDBAdm::getInstance();
    if (!db->openLocalDatabase())
        return failure(4, QStringLiteral("open database failed"));
    const QString table = tableName(language);
    const QString readFailed = QStringLiteral("read data from table local_emotions_%1 failed").arg(language);
    const QString deleteFailed = QStringLiteral("delete data from table local_emotions_%1 failed").arg(language);
    const QString writeFailed = QStringLiteral("write data to table local_emotions_%1 failed").arg(language);
    const QString copyFailed = QStringLiteral("copy pictures failed");
    // Lies under the same userDefined folder as the targets because rename(2) does not work across
    // file systems. The fresh UUID gives each run its own folder, which matters because
    // QFile::copy does not overwrite.
    const QString staging = DataRoot::localTalk() + QStringLiteral("/userDefined/.copies-")
                            + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // From here on the counters describe this save and no longer the reading of the sheet.
    m_skippedRows = 0;
    m_emptiedCells = 0;

    // Files change only once the rows are committed: first the folders of
    // replaced entries go, then the new pictures are copied in.
    QStringList foldersToRemove;
    QList<QPair<QString, QString>> picturesToCopy;
    Result result;
    QSqlDatabase local = db->localDatabase();
    {
        QSqlQuery select(local);
        QSqlQuery remove(local);
        QSqlQuery insert(local);
        // Must come before BEGIN IMMEDIATE, which is the statement that may have to wait.
        QSqlQuery(local).exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(busyTimeoutMs));
        if (table.isEmpty()) {
            qCWarning(lcQaImport) << "saveExcelData: refused, the language is not a language code";
            result = failure(4, writeFailed);
        } else if (QSqlQuery begin(local); !begin.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            // Taking the write lock up front makes a busy database wait; a
            // transaction that has read first is refused at once instead.
            logSqlError("saveExcelData:", begin.lastError());
            result = failure(4, writeFailed);
        } else if (!select.prepare(QStringLiteral("SELECT face_image FROM %1 WHERE name = :name").arg(table))
                   || !remove.prepare(QStringLiteral("DELETE FROM %1 WHERE name = :name").arg(table))
                   || !insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                          .arg(table, columnList(QString()), columnList(QStringLiteral(":"))))) {
            // The chain of prepares stops at the first failure. Statements it did not reach have
            // no valid error, so only the one that failed is logged.
            for (const QSqlQuery *statement : {&select, &remove, &insert}) {
                if (statement->lastError().isValid())
                    logSqlError("saveExcelData:", statement->lastError());
            }
            result = failure(4, writeFailed);
        }
        // The status in the condition does two jobs: the loop does not start when the setup above
        // failed, and it ends after a failed insert, which has no break of its own.
        for (auto it = m_sourceRows.constBegin(); result.status == 0 && it != m_sourceRows.constEnd(); ++it) {
            if (stopRequested()) {
                result = failure(4, QStringLiteral("stopped"));
                break;
            }
            const QString &name = it.key();
            QStringList row = it.value();
            // Fills a short row up to 33 values, so that the reads by index below stay in range.
            while (row.size() < rowSize)
                row << QString();
            const QString folder = mediaFolder(name, language);
            if (folder.isEmpty()) {
                qCWarning(lcQaImport) << "saveExcelData: skipped a row whose name cannot name a folder";
                ++m_skippedRows;
                continue;
            }
            // There are three cases. Without a recorded choice the row is simply inserted; with
            // false the stored entry stays and the source row is left out, without counting as
            // skipped; with true the stored rows of that name are deleted first and the new one is
            // inserted.
            if (m_coverChoices.contains(name)) {
                if (!m_coverChoices.value(name))
                    continue;
                select.bindValue(QStringLiteral(":name"), name);
                if (!select.exec()) {
                    qCWarning(lcQaImport) << "emotionName = " << name << "  select data from table local_emotions_" + language + " failed";
                    result = failure(4, readFailed);
                    break;
                }
                // The name may match several stored rows, and one with a picture is enough. It
                // must be read before the delete below, which takes the information away.
                bool hadPicture = false;
                while (select.next())
                    hadPicture = hadPicture || !select.value(0).toString().isEmpty();
                remove.bindValue(QStringLiteral(":name"), name);
                if (!remove.exec()) {
                    qCWarning(lcQaImport) << "emotionName = " << name << "  delete data from table local_emotions_" + language + " failed";
                    result = failure(4, deleteFailed);
                    break;
                }
                // Only noted here: a later row may still fail and roll the delete back, and the
                // old picture must then still be there.
                if (hadPicture)
                    foldersToRemove << folder;
            }

            // Windows separators become slashes so that QFileInfo finds the file name:
            // "C:\pics\a.png" gives "a.png", and the target is a.png in the entry's folder. With
            // no picture, or a name that isPlainName refuses, the target is empty and nothing is
            // copied.
            const QString picture = QString(row.at(2)).replace(QLatin1Char('\\'), QLatin1Char('/'));
            const QString pictureName = QFileInfo(picture).fileName();
            const QString target = (picture.isEmpty() || !MovraPathAdm::isPlainName(pictureName))
                                       ? QString() : folder + QLatin1Char('/') + pictureName;
            qCDebug(lcQaImport) << "faceImage = " << picture << "newFaceImage = " << target;
            if (!target.isEmpty())
                picturesToCopy.append({LocalFiles::canonicalFilePath(picture), target});

            // Index 2 stores the path the picture will have, not the path it came from.
            for (int i = 0; i < rowSize; ++i)
                insert.bindValue(i, i == 2 ? target : row.at(i));
            if (!insert.exec()) {
                logSqlError("saveExcelData:", insert.lastError());
                result = failure(4, writeFailed);
            }
        }
        // The last point at which a stop takes effect, and the one that catches a request made
        // during the last row. After it, staging and commit run through.
        if (result.status == 0 && stopRequested())
            result = failure(4, QStringLiteral("stopped"));
        if (result.status == 0 && !stagePictures(picturesToCopy, staging))
            result = failure(4, copyFailed);
        // Ends the transaction opened by the BEGIN IMMEDIATE statement. It comes after staging, so
        // that a failed copy can still be answered with a rollback.
        if (result.status == 0 && !local.commit()) {
            logSqlError("saveExcelData:", local.lastError());
            result = failure(4, writeFailed);
        }
        // With an empty table name no transaction was begun, so there is nothing to roll back.
        if (result.status != 0 && !table.isEmpty())
            local.rollback();
    }
    db->closeLocalDatabase();
    if (result.status == 0) {
        // Old folders go before the new pictures are placed, because a replaced entry's target
        // lies in the very folder being removed. Copies staged earlier survive even when their
        // source was in that folder.
        for (const QString &folder : qAsConst(foldersToRemove))
            removeMediaFolder(folder);
        // The rows are stored by now, so this failure, unlike the ones above, does not mean that
        // the table is unchanged.
        if (!placePictures(picturesToCopy, staging))
            result = failure(4, copyFailed);
    }
    // Runs on success and failure alike and takes away any copies that were not placed.
    QDir(staging).removeRecursively();
    return result;
}
