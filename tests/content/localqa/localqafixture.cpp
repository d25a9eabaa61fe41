/*
 * Prepares the data root that the import tests work on and gives them direct SQL access to it.
 * setUp has to succeed first, because execute and stored look up the named connection it opens.
 * The row helpers need no database: they build the cell lists that the tests feed to the importer
 * and compare with its output.
 */
#include "localqafixture.h"

#include "dataroot.h"
#include "qaworkbook.h"

#include <QDir>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace LocalQaFixture {

namespace {
// A name of its own keeps this connection apart from Qt's default one, so a test can hold a
// transaction here while the importer works.
const QString connection = QStringLiteral("fixture");

QString columns()
{
    QStringList list = {"id INTEGER PRIMARY KEY AUTOINCREMENT", "name TEXT", "face TEXT", "face_image TEXT"};
    for (const char *kind : {"action", "command", "tts"}) {
        for (int i = 1; i <= 10; ++i)
            list << QLatin1String(kind) + QString::number(i) + QStringLiteral(" TEXT");
    }
    return list.join(QLatin1String(", "));
}
}

bool setUp(const QString &root)
{
    DataRoot::setLocation(root);
    const QString dir = root + QStringLiteral("/Databases/");
    // SQLite creates a missing database file but not a missing folder.
    if (!QDir().mkpath(dir))
        return false;
    QSettings ini(dir + QStringLiteral("qa.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Version"), QStringLiteral("1.0.6"));
    ini.sync();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(dir + QStringLiteral("qa.sqlite"));
    return db.open()
           && execute(QStringLiteral("CREATE TABLE \"local_emotions_en\" (%1)").arg(columns()))
           && execute(QStringLiteral("CREATE TABLE \"local_emotions_zh_CN\" (%1)").arg(columns()));
}

bool execute(const QString &statement)
{
    QSqlQuery query(QSqlDatabase::database(connection));
    return query.exec(statement);
}

QStringList stored(const QString &language)
{
    QSqlQuery query(QSqlDatabase::database(connection));
    QStringList rows;
    query.exec(QStringLiteral("SELECT name, face_image, command1 FROM \"local_emotions_%1\" ORDER BY name").arg(language));
    // A NULL column reads as an empty string, so a row without a picture gives "Hello||Old
    // question".
    while (query.next())
        rows << query.value(0).toString() + '|' + query.value(1).toString() + '|' + query.value(2).toString();
    return rows;
}

QStringList row(const QString &name, const QString &face, const QStringList &movements,
                const QStringList &commands, const QStringList &answers)
{
    return QaWorkbook::dataRow(name, face, movements, commands, answers);
}

QStringList sourceRow(const QStringList &sheetRow, const QString &picture)
{
    QStringList cells = sheetRow;
    // Inserting at index 2 shifts the lists: movements start at 3, questions at 13 and answers at
    // 23.
    cells.insert(2, picture);
    return cells;
}

} // namespace LocalQaFixture
