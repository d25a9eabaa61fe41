#pragma once

#include "qaworkbook.h"

#include <QObject>
#include <QTemporaryDir>
#include <QVariantList>

#include <memory>
#include <vector>

// qaWorkbooks: question-and-answer workbooks in the template's layout for
// the page tests; rows are arrays of cell texts (name, face, movements,
// questions, answers).
class QmlQaWorkbooks : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE bool write(const QString &path, const QString &language, const QVariantList &rows) const
    {
        QVector<QStringList> cells;
        for (const QVariant &row : rows)
            cells.append(row.toStringList());
        return QaWorkbook::write(path, language, cells);
    }

    // A new empty folder outside the data root, removed when the tests end.
    Q_INVOKABLE QString outsideFolder()
    {
        m_folders.push_back(std::make_unique<QTemporaryDir>());
        return m_folders.back()->path();
    }

private:
    std::vector<std::unique_ptr<QTemporaryDir>> m_folders;
};
