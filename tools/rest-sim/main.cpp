// movra-rest-sim: the REST service on loopback, for trying the application by
// hand. Prints "ready" and its base URL once it listens.
#include "restsimulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace {

// Exit codes of the process: 2 when the command line is refused, 1 when the port cannot be taken.
constexpr int badUsage = 2;
constexpr int cannotListen = 1;

int fail(const QString &text, int code)
{
    QTextStream(stderr) << "movra-rest-sim: " << text << Qt::endl;
    return code;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("movra-rest-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The REST service of company verification and charge docks, "
                                                    "on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port (0: any free one)."),
                                        QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption companyOption(QStringLiteral("company"),
                                           QStringLiteral("A company that verification accepts; repeatable."),
                                           QStringLiteral("name"));
    const QCommandLineOption faultOption(
        QStringLiteral("fault"),
        QStringLiteral("Fail every request: none, success-false, not-json, truncated-json, http-500, "
                       "http-500-success or no-answer."),
        QStringLiteral("fault"), QStringLiteral("none"));
    parser.addOptions({portOption, companyOption, faultOption});
    // process() ends the program itself for --help and for unknown options.
    parser.process(app);

    bool portOk = false;
    // toUShort refuses text and anything above 65535, so 70000 leaves portOk false, while the
    // default 0 passes and lets listen() pick a free port.
    const quint16 port = parser.value(portOption).toUShort(&portOk);
    RestSimulator::Fault fault = RestSimulator::Fault::None;
    if (!portOk)
        return fail(QStringLiteral("--port needs a port number"), badUsage);
    // Names must match exactly; the option's default "none" passes and leaves the fault off.
    if (!RestSimulator::faultFromName(parser.value(faultOption), &fault))
        return fail(QStringLiteral("unknown fault ") + parser.value(faultOption), badUsage);

    RestSimulator service;
    // Without --company the list is empty, and verification refuses each name it is asked about.
    service.setCompanies(parser.values(companyOption));
    service.setFault(fault);
    if (!service.listen(port))
        return fail(QStringLiteral("cannot listen on port %1").arg(port), cannotListen);
    // Printed only after listen() succeeded, so the URL carries the port really taken. Qt::endl
    // flushes, so a caller reading through a pipe sees the line at once.
    QTextStream(stdout) << "ready " << service.baseUrl().toString() << Qt::endl;
    return app.exec();
}
