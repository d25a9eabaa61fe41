// movra-try-samples: writes into the folder given what the try-out offers
// to import: the map package "office" (in office/) and a filled
// question-and-answer workbook for each language of the UI.
#include "mappackages.h"
#include "qaworkbook.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: movra-try-samples <output folder>\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "cannot make " << out.path() << '\n';
        return 1;
    }
    if (!QFileInfo::exists(MapPackages::writeSample(out.filePath(QStringLiteral("office"))))) {
        QTextStream(stderr) << "cannot write the map package\n";
        return 1;
    }
    for (const char *language : {"en", "zh_CN", "zh_TW"}) {
        const QString name = QStringLiteral("sample_") + QaWorkbook::templateFileName(QLatin1String(language));
        if (!QaWorkbook::write(out.filePath(name), QLatin1String(language),
                               QaWorkbook::sampleRows(QLatin1String(language)))) {
            QTextStream(stderr) << "cannot write " << name << '\n';
            return 1;
        }
    }
    return 0;
}
