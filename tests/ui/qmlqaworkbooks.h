#pragma once

#include "qaworkbook.h"

#include <QObject>
#include <QVariantList>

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
};
