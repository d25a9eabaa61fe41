#pragma once

#include "excelsheet.h"

#include <QString>

#include <memory>

class ExcelReader;

// A workbook opened for reading; the format is chosen by the file's magic
// bytes, never by its suffix. Not thread-safe: one user at a time.
class ExcelWorkbook
{
public:
    explicit ExcelWorkbook(const ExcelLimits &limits = ExcelLimits());
    ~ExcelWorkbook();

    bool open(const QString &path);
    void close();
    bool isOpen() const;

    // The sheet whose name matches case-insensitively; failing that, the one
    // sheet LibreOffice renamed from it ("sheet1 -1" for "sheet1").
    bool readSheet(const QString &name, ExcelSheet *sheet);

    QString errorString() const;

private:
    ExcelLimits                  m_limits;
    std::unique_ptr<ExcelReader> m_reader;
    QString                      m_error;
};

// What each format's reader offers the workbook.
class ExcelReader
{
public:
    virtual ~ExcelReader() = default;
    virtual bool open(const QString &path, QString *error) = 0;
    virtual QStringList sheetNames() const = 0;
    virtual bool readSheet(int index, ExcelSheet *sheet, QString *error) = 0;

    // Integral numbers without decimals, as spreadsheet drivers give them.
    static QString numberText(double value);
    // True, with the reason, once the reading thread was asked to stop
    // (QThread::requestInterruption): readers ask it as they go, so that
    // quitting never waits for a large workbook.
    static bool stopRequested(QString *error);
};
