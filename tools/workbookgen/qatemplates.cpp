// Writes the three template workbooks into the folder given as the argument.
#include "qaworkbook.h"

#include <QDir>
#include <QTextStream>

int main(int argc, char **argv)
{
    if (argc != 2) {
        QTextStream(stderr) << "usage: movra-qa-templates <output folder>\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral(".")))
        return 1;
    for (const char *language : {"en", "zh_CN", "zh_TW"}) {
        const QString name = QaWorkbook::templateFileName(QLatin1String(language));
        // With no rows passed, sheet1 gets only its rules, titles, lists and validations, while
        // the example sheet still gets its row. The first failure ends the run, so workbooks
        // written before it stay in the folder.
        if (!QaWorkbook::write(out.filePath(name), QLatin1String(language))) {
            QTextStream(stderr) << "cannot write " << name << '\n';
            return 1;
        }
    }
    return 0;
}
