#pragma once

#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The import state of local questions and answers and the four jobs that
// read a workbook, check names and commands and store the rows. Its state is
// written on the GUI thread while no job runs; the jobs run on the content
// task thread. YoxEmotion holds one and reports the results.
class LocalQaImport
{
public:
    struct Result
    {
        int         status = 0;
        QStringList msg;
    };

    // Inputs, set on the GUI thread
    void setExcelFilePath(const QString &path) { m_excelPath = path; }
    void clearSourceData() { m_sourceRows.clear(); }
    void addSourceData(const QString &name, const QStringList &row) { m_sourceRows.insert(name, row); }
    void setCoverSelection(const QStringList &names, const QList<bool> &selections);
    void clearCoverSelection() { m_coverChoices.clear(); }
    bool addEmotionContent(const QStringList &content);
    void clearEmotionContent() { m_contentLists.clear(); }

    // Results, read on the GUI thread after the job's status
    QStringList getConflictCmds() const { return m_conflicts.keys(); }
    QStringList getConflictEmotionsByCmd(const QString &cmd) const { return m_conflicts.value(cmd); }
    int skippedRows() const { return m_skippedRows; }
    int emptiedCells() const { return m_emptiedCells; }
    QMap<QString, QStringList> sourceRows() const { return m_sourceRows; }

    // Jobs; `language` is the UI language code
    Result parseExcelFile(const QString &language);
    Result checkNameDuplicate(const QString &language);
    Result checkContentDuplicate();
    Result saveExcelData(const QString &language);

    // The folder of an entry's own media, or empty for a name that must not
    // name a folder. Nothing is created.
    static QString mediaFolder(const QString &name, const QString &language);

private:
    static QString tableName(const QString &language);

    QString                    m_excelPath;
    QMap<QString, QStringList> m_sourceRows;
    QMap<QString, bool>        m_coverChoices;
    QMap<QString, QStringList> m_contentLists;
    QMap<QString, QStringList> m_conflicts;
    int                        m_skippedRows = 0;
    int                        m_emptiedCells = 0;
};
