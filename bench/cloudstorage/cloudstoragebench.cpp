// Cloud transfer figures, each beside its goal:
//   upload   our resumable upload (4 MiB blocks in 262,144-byte chunks) of one
//            file to the local object-storage server, against `curl -T` of the
//            same file to the same server in the same run; goal >= 80 %.
//   md5      the content digest that names cloud keys, of the same warm file,
//            against `openssl dgst -md5`; goal >= 90 %.
// Usage: bench_cloudstorage [--size-mib N] [--dir FOLDER] [--rounds N]
// Each figure is the best of its rounds; the runs of ours and theirs alternate.
#include "cloudstorageauth.h"
#include "cloudstorageclient.h"
#include "localfiles.h"
#include "objectstoresimulator.h"
#include "objectstorethread.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

namespace {
// The server started in main and the tokens signed there share these values; an upload is accepted
// only while both sides use the same pair.
const QByteArray accessKey = "bench-access-key-0123456789abcdefghijklm";
const QByteArray secretKey = "bench-secret-key-0123456789abcdefghijklm";
const QByteArray bucket = "bench";

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Fills the file block by block with the output of a xorshift generator, so the data hardly
// compresses, and its fixed seed gives the same bytes on each run. The last write is cut to what
// is left of `size`; a size of zero leaves an empty file and still returns true.
bool makeFile(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(1 << 20, Qt::Uninitialized);
    // The state must not be zero, since shifts and XORs of zero stay zero. It carries over from
    // block to block, so the blocks differ.
    quint64 x = 0x9E3779B97F4A7C15ull;
    for (qint64 written = 0; written < size; written += block.size()) {
        auto *words = reinterpret_cast<quint64 *>(block.data());
        for (int i = 0; i < block.size() / 8; ++i) {
            x ^= x << 13; x ^= x >> 7; x ^= x << 17;
            words[i] = x;
        }
        if (file.write(block.constData(), qMin<qint64>(block.size(), size - written)) < 0)
            return false;
    }
    return true;
}

// Seconds of the fastest of `rounds` runs; a negative value when a run failed.
double best(int rounds, const std::function<bool()> &run)
{
    // Stands for "no run yet", so the first time measured is taken whatever its length. With zero
    // rounds it is also the result, which report() prints as failed.
    double fastest = -1;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!run())
            return -1;
        const double seconds = timer.nsecsElapsed() / 1e9;
        if (fastest < 0 || seconds < fastest)
            fastest = seconds;
    }
    return fastest;
}

// Runs a tool to its end without a time limit. As best() times the whole call, the tool's process
// start counts in its figure. Its error text goes straight to our stderr, while its standard
// output is collected and dropped.
bool runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    // The wait also returns false when the program could not be started, so a tool that isn't
    // installed counts as a failed run.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        out() << program << " failed" << Qt::endl;
        return false;
    }
    process.readAllStandardOutput();
    return true;
}

// Takes seconds, not speeds. A value of zero or less means that no run succeeded, and checking it
// first also keeps the divisions below valid.
void report(const char *name, double ours, double theirs, const char *theirName, qint64 size, int goalPercent)
{
    if (ours <= 0 || theirs <= 0) {
        out() << name << ": failed" << Qt::endl;
        return;
    }
    const double mib = size / 1048576.0;
    // Speed is the inverse of time, so theirs is on top: for 1024 MiB, 2.0 s of ours against 1.8 s
    // of theirs is 512 against 569 MiB/s, or 90.0 %. The verdict uses the unrounded ratio, so
    // 79.96 prints as 80.0 and is still below a goal of 80.
    const double ratio = 100.0 * theirs / ours;
    out() << QStringLiteral("%1: %2 MiB/s, %3: %4 MiB/s, %5 % of it (goal >= %6 %) %7")
                 .arg(QString::fromLatin1(name)).arg(mib / ours, 0, 'f', 0)
                 .arg(QString::fromLatin1(theirName)).arg(mib / theirs, 0, 'f', 0)
                 .arg(ratio, 0, 'f', 1).arg(goalPercent)
                 .arg(ratio >= goalPercent ? QStringLiteral("met") : QStringLiteral("NOT MET"))
          << Qt::endl;
}
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption sizeOption(QStringLiteral("size-mib"), QStringLiteral("File size in MiB."),
                                        QStringLiteral("n"), QStringLiteral("1024"));
    const QCommandLineOption dirOption(QStringLiteral("dir"), QStringLiteral("Folder for the file."),
                                       QStringLiteral("folder"));
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("Runs of each side."),
                                          QStringLiteral("n"), QStringLiteral("3"));
    parser.addOptions({sizeOption, dirOption, roundsOption});
    parser.process(app);
    const qint64 size = parser.value(sizeOption).toLongLong() * 1048576;
    // At least one round, also when the text is not a number and toInt() gives 0; with none, both
    // sides would be reported as failed.
    const int rounds = qMax(1, parser.value(roundsOption).toInt());

    // The folder and the large file in it are removed when `work` goes out of scope at the end of
    // main.
    QTemporaryDir work(parser.isSet(dirOption) ? parser.value(dirOption) + QStringLiteral("/bench-XXXXXX")
                                               : QString());
    const QString file = work.filePath(QStringLiteral("large.bin"));
    if (!work.isValid() || !makeFile(file, size)) {
        out() << "cannot write the file" << Qt::endl;
        return 1;
    }
    out() << "file: " << size / 1048576 << " MiB, best of " << rounds << " runs" << Qt::endl;

    // Has to come before the first client, and globalCleanup() after the last one. The block below
    // ends the life of the server and the configuration before that cleanup.
    CloudStorageClient::globalInit();
    {
        ObjectStoreThread server(accessKey, secretKey, bucket);
        const QByteArray base = server->baseUrl();
        // Makes a token for one key, with a deadline an hour ahead. It is called anew for each
        // upload, so a long series of rounds doesn't outlive its token.
        const auto token = [](const QByteArray &key) {
            return CloudStorageAuth::uploadToken(accessKey, secretKey,
                CloudStorageAuth::putPolicy(bucket, key, QDateTime::currentSecsSinceEpoch() + 3600, 0));
        };
        CloudStorageClient::Config config;
        config.uploadHost = base;
        config.managementHost = base;
        config.accessKey = accessKey;
        config.secretKey = secretKey;

        double ours = -1, theirs = -1;
        for (int i = 0; i < rounds; ++i) {
            // A new client for each round, so nothing held by the client object carries over.
            // Signing the token is inside the timed part here and for curl alike.
            const double a = best(1, [&] {
                CloudStorageClient client(config);
                return client.putFile(token("ours.bin"), "ours.bin", file).code == CloudStorageClient::Ok;
            });
            // Without -f, curl would exit with 0 on an HTTP error status and a rejected upload
            // would count as a fast run.
            const double b = best(1, [&] {
                return runTool(QStringLiteral("curl"),
                               {QStringLiteral("-sS"), QStringLiteral("-f"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                                QStringLiteral("-T"), file, QStringLiteral("-H"),
                                QString::fromLatin1("Authorization: UpToken " + token("theirs.bin")),
                                QString::fromLatin1(base + "/theirs.bin")});
            });
            // A failed round gives -1 and is passed over, so one failure doesn't spoil the others:
            // 2.1, -1, 1.9 leaves 1.9. The value stays at -1 only if each round failed.
            ours = (a > 0 && (ours < 0 || a < ours)) ? a : ours;
            theirs = (b > 0 && (theirs < 0 || b < theirs)) ? b : theirs;
        }
        // Compares the length only, after the last round. A difference is printed, but the speed
        // is still reported below it.
        if (server->object("ours.bin").size() != size)
            out() << "upload: the stored object differs in size" << Qt::endl;
        report("upload", ours, theirs, "curl -T", size, 80);
    }
    CloudStorageClient::globalCleanup();

    // Warm: both read the file from the page cache.
    best(1, [&] { return !LocalFiles::fileContentMd5(file).isEmpty(); });
    double ours = -1, theirs = -1;
    for (int i = 0; i < rounds; ++i) {
        const double a = best(1, [&] { return !LocalFiles::fileContentMd5(file).isEmpty(); });
        const double b = best(1, [&] { return runTool(QStringLiteral("openssl"), {QStringLiteral("dgst"), QStringLiteral("-md5"), file}); });
        ours = (a > 0 && (ours < 0 || a < ours)) ? a : ours;
        theirs = (b > 0 && (theirs < 0 || b < theirs)) ? b : theirs;
    }
    report("md5", ours, theirs, "openssl dgst -md5", size, 90);
    // Missed goals and failed runs show only in the printed text; the exit status is 1 only when
    // the file could not be made.
    return 0;
}
