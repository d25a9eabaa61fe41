#include "xlsreader.h"

#include <QFile>

#include <freexl.h>

XlsReader::XlsReader(const ExcelLimits &limits)
    : m_limits(limits)
{
}

XlsReader::~XlsReader()
{
    if (m_handle)
        freexl_close(m_handle);
}

bool XlsReader::open(const QString &path, QString *error)
{
    if (freexl_open(QFile::encodeName(path).constData(), &m_handle) != FREEXL_OK) {
        *error = QStringLiteral("not a readable .xls workbook");
        return false;
    }
    unsigned int protectedFile = 0;
    unsigned int count = 0;
    if (freexl_get_info(m_handle, FREEXL_BIFF_PASSWORD, &protectedFile) != FREEXL_OK
        || protectedFile != FREEXL_BIFF_PLAIN
        || freexl_get_info(m_handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) {
        *error = QStringLiteral("protected or unreadable .xls workbook");
        return false;
    }
    for (unsigned int i = 0; i < count; ++i) {
        const char *name = nullptr;
        if (freexl_get_worksheet_name(m_handle, static_cast<unsigned short>(i), &name) != FREEXL_OK) {
            *error = QStringLiteral("unreadable sheet name");
            return false;
        }
        m_sheetNames.append(QString::fromUtf8(name));
    }
    return true;
}

QStringList XlsReader::sheetNames() const
{
    return m_sheetNames;
}

bool XlsReader::readSheet(int index, ExcelSheet *sheet, QString *error)
{
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(m_handle, static_cast<unsigned short>(index)) != FREEXL_OK
        || freexl_worksheet_dimensions(m_handle, &rows, &columns) != FREEXL_OK) {
        *error = QStringLiteral("unreadable sheet");
        return false;
    }
    if (rows > static_cast<unsigned int>(m_limits.maxRows) || columns > m_limits.maxColumns
        || qint64(rows) * columns > m_limits.maxCells) {
        *error = QStringLiteral("sheet exceeds the row or column bound");
        return false;
    }
    sheet->columnCount = columns;
    sheet->rows.clear();
    sheet->rows.reserve(static_cast<int>(rows));
    for (unsigned int r = 0; r < rows; ++r) {
        QStringList cells;
        cells.reserve(columns);
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(m_handle, r, c, &value) != FREEXL_OK) {
                *error = QStringLiteral("unreadable cell");
                return false;
            }
            switch (value.type) {
            case FREEXL_CELL_INT:
                cells.append(QString::number(value.value.int_value));
                break;
            case FREEXL_CELL_DOUBLE:
                cells.append(numberText(value.value.double_value));
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                cells.append(QString::fromUtf8(value.value.text_value));
                break;
            default:
                cells.append(QString());
            }
        }
        sheet->rows.append(cells);
    }
    return true;
}
