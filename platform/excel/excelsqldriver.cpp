/*
 * Lets Qt's SQL classes read a workbook as if each sheet were a table. Opening the driver opens
 * the workbook named in the connection string, and executing a query has the result read one whole
 * sheet into its own copy. Fetching then only moves a position over that copy, without going back
 * to the workbook. The sheet's first row supplies the field names, so record n is sheet row n + 1.
 */
#include "excelsqldriver.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>

#include <mutex>

namespace {

class ExcelSqlResult : public QSqlResult
{
public:
    explicit ExcelSqlResult(const ExcelSqlDriver *driver)
        : QSqlResult(driver)
    {
    }

protected:
    // An empty cell and a column past the sheet's width both give a null of string type.
    QVariant data(int index) override
    {
        const QString text = m_sheet.cell(at() + 1, index);
        return text.isEmpty() ? QVariant(QVariant::String) : QVariant(text);
    }

    bool isNull(int index) override
    {
        return m_sheet.cell(at() + 1, index).isEmpty();
    }

    // State and rows of an earlier query are cleared first, so a failed one leaves the result
    // inactive and empty.
    bool reset(const QString &query) override
    {
        // "select * from [Sales$]" captures "Sales". Column lists, conditions and sheet names that
        // contain "]" or "$" do not match.
        static const QRegularExpression select(
            QStringLiteral("^\\s*select\\s+\\*\\s+from\\s+\\[([^\\]$]+)\\$\\]\\s*$"),
            QRegularExpression::CaseInsensitiveOption);
        setActive(false);
        setAt(QSql::BeforeFirstRow);
        m_sheet = ExcelSheet();
        const QRegularExpressionMatch match = select.match(query);
        if (!match.hasMatch()) {
            setLastError(QSqlError(QString(), QStringLiteral("only whole sheets can be selected"),
                                   QSqlError::StatementError));
            return false;
        }
        // The constructor accepts only an ExcelSqlDriver, so the downcast holds. The const has to
        // go because workbook() is not a const method.
        ExcelWorkbook *workbook = static_cast<ExcelSqlDriver *>(const_cast<QSqlDriver *>(driver()))->workbook();
        if (!workbook->readSheet(match.captured(1), &m_sheet)) {
            setLastError(QSqlError(QString(), workbook->errorString(), QSqlError::StatementError));
            return false;
        }
        setSelect(true);
        setActive(true);
        return true;
    }

    bool fetch(int index) override
    {
        if (index < 0 || index >= size())
            return false;
        setAt(index);
        return true;
    }

    bool fetchFirst() override { return fetch(0); }
    // For a sheet without records the index is -1, which fetch refuses.
    bool fetchLast() override { return fetch(size() - 1); }

    // The first row names the fields; the records are the rows after it.
    int size() override { return qMax(0, m_sheet.rows.size() - 1); }
    int numRowsAffected() override { return -1; }

    // Width comes from the used range, not from the first row, so a column with no heading still
    // gets a field: the third is named "F3".
    QSqlRecord record() const override
    {
        QSqlRecord record;
        for (int i = 0; i < m_sheet.columnCount; ++i) {
            const QString name = m_sheet.cell(0, i);
            record.append(QSqlField(name.isEmpty() ? QStringLiteral("F%1").arg(i + 1) : name, QVariant::String));
        }
        return record;
    }

private:
    ExcelSheet m_sheet;
};

} // namespace

const char *ExcelSqlDriver::driverName()
{
    return "MOVRAEXCEL";
}

void ExcelSqlDriver::registerDriver()
{
    // Repeated calls, from several threads too, register the driver once. QSqlDatabase takes
    // ownership of the creator.
    static std::once_flag once;
    std::call_once(once, [] {
        QSqlDatabase::registerSqlDriver(QLatin1String(driverName()), new QSqlDriverCreator<ExcelSqlDriver>);
    });
}

ExcelSqlDriver::ExcelSqlDriver(QObject *parent)
    : QSqlDriver(parent)
{
}

// QuerySize holds because the whole sheet is in memory once a query has run. Every other feature,
// transactions and prepared queries among them, is reported as absent.
bool ExcelSqlDriver::hasFeature(DriverFeature feature) const
{
    return feature == QuerySize;
}

bool ExcelSqlDriver::open(const QString &db, const QString &, const QString &, const QString &, int,
                          const QString &)
{
    // Everything after "DBQ=" is taken as the path, with no stop at ";", so it has to be the last
    // entry. The marker may be in any case.
    const int key = db.indexOf(QLatin1String("DBQ="), 0, Qt::CaseInsensitive);
    if (key < 0 || !m_workbook.open(db.mid(key + 4))) {
        // A missing marker skips the workbook's open, so the message is chosen by key and not
        // taken from the workbook.
        setLastError(QSqlError(QString(), key < 0 ? QStringLiteral("no DBQ in the connection string") : m_workbook.errorString(),
                               QSqlError::ConnectionError));
        setOpenError(true);
        return false;
    }
    setOpen(true);
    setOpenError(false);
    return true;
}

void ExcelSqlDriver::close()
{
    m_workbook.close();
    setOpen(false);
    setOpenError(false);
}

QSqlResult *ExcelSqlDriver::createResult() const
{
    return new ExcelSqlResult(this);
}

ExcelWorkbook *ExcelSqlDriver::workbook()
{
    return &m_workbook;
}
