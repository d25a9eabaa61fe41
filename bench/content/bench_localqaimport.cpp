// Times the import of generated question-and-answer workbooks of 1k, 10k and
// 50k rows (or the sizes given as arguments) and prints each figure beside
// its goal at 10k rows. Each size runs in a fresh data root.
#include "localqafixture.h"
#include "localqaimport.h"
#include "movrataskmanager.h"
#include "movratranslator.h"
#include "qaworkbook.h"
#include "yoxemotion.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

namespace {

// Shared by the functions below and buffered; line() flushes it, and what remains is written when
// it is destroyed at exit.
QTextStream out(stdout);

// Kilobytes of a /proc/self/status field (VmHWM: the peak resident size).
qint64 memoryKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Files under /proc report a size of 0, so the text is read whole instead of trusting the
    // size.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field)) + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// The number in each name keeps the names distinct, which the name check relies on when it expects
// one hit per row.
QVector<QStringList> rows(int count)
{
    QVector<QStringList> result;
    result.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString n = QString::number(i);
        result << LocalQaFixture::row(QStringLiteral("Entry ") + n, QStringLiteral("smile#techface_smile"),
                                      {QStringLiteral("salute#pose1"), QStringLiteral("nod#nod")},
                                      {QStringLiteral("Question one ") + n, QStringLiteral("Question two ") + n},
                                      {QStringLiteral("Answer one for ") + n + QStringLiteral(" with a few more words."),
                                       QStringLiteral("Answer two...done")});
    }
    return result;
}

// A negative width aligns to the left. The goal is printed as text beside sizes other than 10k
// too, and nothing here judges the value against it.
void line(const QString &what, double value, const char *unit, const QString &goal)
{
    out << QStringLiteral("  %1 %2 %3").arg(what, -12).arg(value, 9, 'f', 1).arg(QLatin1String(unit), -3)
        << "  (goal at 10k rows: " << goal << ")\n";
    out.flush();
}

// The four jobs directly, each timed on its own.
bool timeJobs(const QString &workbook, int count)
{
    // One importer goes through all the steps, because saving and the name check work on the rows
    // that parsing left in it.
    LocalQaImport import;
    import.setExcelFilePath(workbook);
    QElapsedTimer timer;
    timer.start();
    const LocalQaImport::Result parsed = import.parseExcelFile(QStringLiteral("en"));
    const double parseMs = timer.nsecsElapsed() / 1e6;
    // The row count is compared as well, so that a parse that stops early can't pass as a fast
    // one.
    if (parsed.status != 0 || import.sourceRows().size() != count) {
        out << "  parse failed: " << parsed.msg.join(' ') << '\n';
        return false;
    }
    line(QStringLiteral("parse"), parseMs, "ms", QStringLiteral("<= 250 ms"));
    // The parse again in a process of its own, whose peak is the parse's.
    QProcess child;
    // This process has already built the workbook's rows and parsed them, so its own peak would
    // say little about the parse.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--parse-only"), workbook});
    child.waitForFinished(-1);
    const double peakMb = child.readAllStandardOutput().trimmed().toLongLong() / 1024.0;
    line(QStringLiteral("parse memory"), peakMb, "MB", QStringLiteral("<= 50 MB peak of a parsing process"));

    timer.restart();
    const LocalQaImport::Result saved = import.saveExcelData(QStringLiteral("en"));
    line(QStringLiteral("save"), timer.nsecsElapsed() / 1e6, "ms", QStringLiteral("<= 300 ms"));

    // Against a table that holds every name: the worst case.
    timer.restart();
    // Runs after the save on purpose: each name is now in the table, so the check must return
    // exactly `count` messages, as the return below demands.
    const LocalQaImport::Result checked = import.checkNameDuplicate(QStringLiteral("en"));
    line(QStringLiteral("name check"), timer.nsecsElapsed() / 1e6, "ms", QStringLiteral("<= 30 ms"));
    return saved.status == 0 && checked.msg.size() == count;
}

// The page's chain through the task thread while the GUI thread ticks.
bool timeStall(const QString &workbook)
{
    // Drives parse, name check and save as a chain of signals. The table is emptied first because
    // timeJobs() has just saved the same names, and here they should count as new.
    YoxEmotion *emotion = YoxEmotion::getInstance();
    MovraTaskManager *tasks = MovraTaskManager::getInstance();
    emotion->setExcelFilePath(workbook);
    LocalQaFixture::execute(QStringLiteral("DELETE FROM \"local_emotions_en\""));

    QEventLoop loop;
    bool ok = true;
    // With the loop as context, a signal from another thread is queued and the lambda runs in this
    // one, so `ok` needs no lock. Type 1 starts the name check and type 2 the save; a later type,
    // or a status other than 0 at any point, ends the loop.
    const QMetaObject::Connection chain = QObject::connect(
        emotion, &YoxEmotion::onEmotionOperationStatus, &loop, [&](int type, int status) {
            ok = ok && status == 0;
            if (type == 1 && ok)
                tasks->startCheckNameProcess();
            else if (type == 2 && ok)
                tasks->startSaveDataProcess();
            else
                loop.quit();
        });
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        // restart() returns the time since the last tick and begins the next span. Ticks at 1, 2
        // and 20 ms give a longest gap of 18 ms, the time this thread was held up.
        longestGap = qMax(longestGap, sinceTick.restart());
    });
    // Must run before the ticker, as the first tick already calls restart().
    sinceTick.start();
    ticker.start();
    tasks->startParseExcelProcess();
    loop.exec();
    ticker.stop();
    // Cut before the task is stopped, so that no late status reaches a lambda that refers to local
    // variables.
    QObject::disconnect(chain);
    tasks->stopTask();
    line(QStringLiteral("GUI stall"), double(longestGap), "ms", QStringLiteral("<= 16 ms"));
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList sizes = app.arguments().mid(1);
    if (sizes.isEmpty())
        sizes = QStringList{QStringLiteral("1000"), QStringLiteral("10000"), QStringLiteral("50000")};
    MovraTranslator::getInstance()->installTranslator(QStringLiteral("en"));

    // Handled before the data root is set up, because parsing alone needs no table. The child's
    // exit status is the parse status.
    if (sizes.value(0) == QLatin1String("--parse-only")) {
        LocalQaImport import;
        import.setExcelFilePath(sizes.value(1));
        const int status = import.parseExcelFile(QStringLiteral("en")).status;
        out << memoryKb("VmHWM:") << '\n';
        return status;
    }

    // One root serves all the sizes; the DELETE at the start of each gives it an empty table.
    QTemporaryDir root;
    if (!root.isValid() || !LocalQaFixture::setUp(root.path()))
        return 1;
    bool ok = true;
    for (const QString &size : qAsConst(sizes)) {
        const int count = size.toInt();
        const QString workbook = root.filePath(QStringLiteral("rows%1.xlsx").arg(count));
        // Text that is not a number becomes 0 and ends the run here, as does a size below 1.
        if (count <= 0 || !QaWorkbook::write(workbook, QStringLiteral("en"), rows(count)))
            return 1;
        out << "local Q&A import, " << count << " rows:\n";
        LocalQaFixture::execute(QStringLiteral("DELETE FROM \"local_emotions_en\""));
        // `ok` stands last so that a failed size doesn't keep later ones from running. The stall
        // is measured only if the jobs succeeded.
        ok = timeJobs(workbook, count) && timeStall(workbook) && ok;
    }
    MovraTaskManager::getInstance()->shutdown();
    return ok ? 0 : 1;
}
