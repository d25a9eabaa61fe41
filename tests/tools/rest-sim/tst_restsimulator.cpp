// The local REST service, driven by the application's REST client with the
// request forms the pages use: company verification, the charge-dock records
// of a map, and the ways a request fails.
#include "movrahttpadm.h"
#include "restsimulator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QUuid>
#include <QtTest>

Q_DECLARE_METATYPE(RestSimulator::Fault)

namespace {

const QString md5 = QStringLiteral("0cc175b9c0f1b6a831c399e269772661");

// Gives 32 upper-case hex digits without braces or hyphens. request() makes one for each request,
// to tell its own signals from those of any other.
QString newId()
{
    return QUuid::createUuid().toString(QUuid::Id128).toUpper();
}

// Bodies as the pages write them: indented by 4, one key per line.
QString body(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

// Makes one stub for each name, with x at 1.5, 2.5 and so on, so that two stubs differ in position
// too. The numbers are written as text; dockRecordsLifeCycle() reads them back as JSON numbers.
QJsonArray stubs(const QStringList &names)
{
    QJsonArray list;
    double x = 1.5;
    for (const QString &name : names) {
        list.append(QJsonObject{{QStringLiteral("md5"), md5}, {QStringLiteral("name"), name},
                                {QStringLiteral("orientate"), QStringLiteral("0.25")},
                                {QStringLiteral("x"), QString::number(x)}, {QStringLiteral("y"), QStringLiteral("-2")}});
        x += 1;
    }
    return list;
}

} // namespace

// The client is one object for the whole run, while the service is made anew for each test
// function and data row. request() ties them together: it sends through the client and turns its
// signals into an Outcome that a test can compare.
class TestRestSimulator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void verifyCompany_data();
    void verifyCompany();
    void dockRecordsLifeCycle();
    void savingReplacesOnlyThatMap();
    void badRequests_data();
    void badRequests();
    void faults_data();
    void faults();
    void faultNames_data();
    void faultNames();
    void programServesOnItsPort();

private:
    struct Outcome {
        QString     error;    // networkError's text, empty when none
        QString     body;     // the reply body
        QJsonObject reply;    // the body as JSON, when it is
    };

    // Sends like the pages (verb, path under the base URL, body) and waits for the reply.
    Outcome request(const QByteArray &verb, const QString &path, const QString &message = QString());
    QString url(const QString &path) const { return m_base + path; }

    MovraHttpAdm                   *m_http = nullptr;
    // Address that url(), and so request(), puts before each path. init() sets it to the service
    // in this process, and programServesOnItsPort() points it at the started program instead.
    QString                         m_base;
    std::unique_ptr<RestSimulator>  m_service;
};

void TestRestSimulator::initTestCase()
{
    // Read once, when the client is made: an unanswered request ends quickly.
    qputenv("MOVRA_HTTP_TIMEOUT_MS", "500");
    // The 500 ms are well below the 5000 ms that request() waits, so a service that stays silent
    // ends in the client's own error and not in the helper's time-out.
    m_http = MovraHttpAdm::getInstance();
}

void TestRestSimulator::init()
{
    m_service = std::make_unique<RestSimulator>();
    // Initech is not in this list: verifyCompany() needs an unknown name, and
    // programServesOnItsPort() a name that this service does not know.
    m_service->setCompanies({QStringLiteral("AcmeRobotics"), QStringLiteral("Globex_2")});
    QVERIFY(m_service->listen());
    m_base = m_service->baseUrl().toString();
}

// Connects to the client's two signals, sends, then runs the event loop until the reply text with
// this request's id is there. context is destroyed on return, before the variables that the
// handlers refer to, and that ends both connections; without it a late signal from the long-lived
// client would write to variables that no longer exist.
TestRestSimulator::Outcome TestRestSimulator::request(const QByteArray &verb, const QString &path,
                                                      const QString &message)
{
    const QString id = newId();
    Outcome outcome;
    bool done = false;
    QObject context;
    // An error alone does not end the wait: the reply signal sets done, and it follows the error
    // when a request fails. So both texts are kept.
    connect(m_http, &MovraHttpAdm::networkError, &context, [&](const QString &requestId, const QString &text) {
        if (requestId == id)
            outcome.error = text;
    });
    connect(m_http, &MovraHttpAdm::onReceivedHttpMessage, &context,
            [&](const QString &requestId, const QString &text) {
        if (requestId != id)
            return;
        outcome.body = text;
        outcome.reply = QJsonDocument::fromJson(text.toUtf8()).object();
        done = true;
    });
    if (verb == "GET")
        m_http->getHttpMessage(id, url(path), message);
    else if (verb == "PUT")
        m_http->putHttpMessage(id, url(path), message);
    else
        m_http->postHttpMessage(id, url(path), message);
    if (!QTest::qWaitFor([&] { return done; }, 5000))
        qWarning("request: no reply to %s %s", verb.constData(), qPrintable(path));
    return outcome;
}

void TestRestSimulator::verifyCompany_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<bool>("success");

    QTest::newRow("known") << "AcmeRobotics" << true;
    QTest::newRow("known, with underscore") << "Globex_2" << true;
    QTest::newRow("unknown") << "Initech" << false;
    // Differs from a known name in letter case alone, so names have to match exactly.
    QTest::newRow("other letter case") << "acmerobotics" << false;
    QTest::newRow("empty") << QString() << false;
}

void TestRestSimulator::verifyCompany()
{
    QFETCH(QString, company);
    QFETCH(bool, success);
    // The company pages give the name as both numbers.
    const Outcome outcome = request("PUT", QStringLiteral("/robot"),
                                    body({{QStringLiteral("enterpriseNum"), company},
                                          {QStringLiteral("serialNum"), company}}));
    // An unknown company is an ordinary answer and not a failed request: no network error, but
    // success false with a non-zero errCode and a message that is not empty.
    QVERIFY(outcome.error.isEmpty());
    QCOMPARE(outcome.reply.value(QLatin1String("success")).toBool(), success);
    if (!success) {
        QVERIFY(outcome.reply.value(QLatin1String("errCode")).toInt() != 0);
        QVERIFY(!outcome.reply.value(QLatin1String("msg")).toString().isEmpty());
    }
}

void TestRestSimulator::dockRecordsLifeCycle()
{
    const QString records = QStringLiteral("/cs/charge-stubs/") + md5;
    Outcome outcome = request("GET", records, md5);
    QVERIFY(outcome.reply.value(QLatin1String("success")).toBool());
    QCOMPARE(outcome.reply.value(QLatin1String("data")).toArray(), QJsonArray());

    outcome = request("POST", QStringLiteral("/cs/charge-stubs/saveStubs"),
                      body({{QStringLiteral("md5"), md5},
                            {QStringLiteral("stubs"), stubs({QStringLiteral("Dock \"A\""), QStringLiteral("Dock B")})}}));
    QVERIFY(outcome.reply.value(QLatin1String("success")).toBool());

    // The records come back in the order they were saved: index 0 is Dock "A", whose quotes have
    // to survive the JSON escaping both ways, and index 1 is the dock taken and released below.
    const QJsonArray listed = request("GET", records, md5).reply.value(QLatin1String("data")).toArray();
    QCOMPARE(listed.size(), 2);
    const QJsonObject first = listed.at(0).toObject();
    QCOMPARE(first.value(QLatin1String("name")).toString(), QStringLiteral("Dock \"A\""));
    QCOMPARE(first.value(QLatin1String("x")).toDouble(), 1.5);
    QCOMPARE(first.value(QLatin1String("y")).toDouble(), -2.0);
    QCOMPARE(first.value(QLatin1String("orientate")).toDouble(), 0.25);
    QCOMPARE(first.value(QLatin1String("status")).toInt(), 0);
    QVERIFY(first.value(QLatin1String("gmtModified")).toDouble() > 0);
    // Going through QVariant accepts the id as a number or as text; the result is plain digits for
    // the query.
    const QString id = QString::number(listed.at(1).toObject().value(QLatin1String("id")).toVariant().toLongLong());

    // A robot takes the second dock; the operator releases it again.
    outcome = request("PUT", QStringLiteral("/cs/charge-stubs/status?id=%1&status=1&deviceId=Movra.01.000000000001").arg(id));
    QCOMPARE(outcome.reply.value(QLatin1String("data")).toObject().value(QLatin1String("status")).toInt(), 1);
    const QJsonObject taken = request("GET", records, md5).reply.value(QLatin1String("data")).toArray().at(1).toObject();
    QCOMPARE(taken.value(QLatin1String("status")).toInt(), 1);
    QCOMPARE(taken.value(QLatin1String("deviceId")).toString(), QStringLiteral("Movra.01.000000000001"));

    outcome = request("PUT", QStringLiteral("/cs/charge-stubs/status?id=%1&status=0").arg(id));
    QVERIFY(outcome.reply.value(QLatin1String("success")).toBool());
    const QJsonObject released = outcome.reply.value(QLatin1String("data")).toObject();
    QCOMPARE(QString::number(released.value(QLatin1String("id")).toVariant().toLongLong()), id);
    QCOMPARE(released.value(QLatin1String("status")).toInt(), 0);
    QCOMPARE(released.value(QLatin1String("deviceId")).toString(), QString());

    // No saved dock has the id 999. That is answered like an unknown company, with success false
    // and no network error.
    outcome = request("PUT", QStringLiteral("/cs/charge-stubs/status?id=999&status=0"));
    QVERIFY(outcome.error.isEmpty());
    QCOMPARE(outcome.reply.value(QLatin1String("success")).toBool(), false);
}

void TestRestSimulator::savingReplacesOnlyThatMap()
{
    const QString other = QStringLiteral("92eb5ffee6ae2fec3ad71c777531578f");
    const QString save = QStringLiteral("/cs/charge-stubs/saveStubs");
    request("POST", save, body({{QStringLiteral("md5"), md5}, {QStringLiteral("stubs"), stubs({QStringLiteral("A"), QStringLiteral("B")})}}));
    request("POST", save, body({{QStringLiteral("md5"), other}, {QStringLiteral("stubs"), stubs({QStringLiteral("C")})}}));
    // An empty list is a valid save: it clears the two docks of md5, and the one of the other map
    // stays. The results are read from the service object itself, not over HTTP.
    request("POST", save, body({{QStringLiteral("md5"), md5}, {QStringLiteral("stubs"), QJsonArray()}}));
    QCOMPARE(m_service->docks(md5), QJsonArray());
    QCOMPARE(m_service->docks(other).size(), 1);
    QCOMPARE(m_service->docks(other).at(0).toObject().value(QLatin1String("name")).toString(), QStringLiteral("C"));
}

void TestRestSimulator::badRequests_data()
{
    QTest::addColumn<QByteArray>("verb");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");

    // Form text where the service expects JSON; the stub row below is valid JSON but lacks x and
    // y.
    QTest::newRow("verification body not JSON") << QByteArray("PUT") << "/robot" << "enterpriseNum=AcmeRobotics";
    QTest::newRow("status without id") << QByteArray("PUT") << "/cs/charge-stubs/status?status=0" << QString();
    QTest::newRow("stub without position") << QByteArray("POST") << "/cs/charge-stubs/saveStubs"
                                           << R"({"md5": "x", "stubs": [{"name": "A"}]})";
    QTest::newRow("unknown path") << QByteArray("GET") << "/cs/unknown" << QString();
}

// Refused with an HTTP error, which the client reports before the body.
void TestRestSimulator::badRequests()
{
    QFETCH(QByteArray, verb);
    QFETCH(QString, path);
    QFETCH(QString, message);
    const Outcome outcome = request(verb, path, message);
    QVERIFY(!outcome.error.isEmpty());
    // toBool(true) gives true when success is absent or not a boolean, so the body has to say
    // false explicitly.
    QCOMPARE(outcome.reply.value(QLatin1String("success")).toBool(true), false);
}

void TestRestSimulator::faults_data()
{
    QTest::addColumn<RestSimulator::Fault>("fault");
    QTest::addColumn<bool>("networkError");
    QTest::addColumn<bool>("json");
    QTest::addColumn<bool>("bodySaysSuccess");

    QTest::newRow("success false") << RestSimulator::Fault::SuccessFalse << false << true << false;
    QTest::newRow("not JSON") << RestSimulator::Fault::NotJson << false << false << false;
    QTest::newRow("truncated JSON") << RestSimulator::Fault::TruncatedJson << false << false << false;
    QTest::newRow("HTTP 500") << RestSimulator::Fault::Http500 << true << false << false;
    // The body says success although the HTTP status is 500: whoever reads only the body would
    // take the company as confirmed, so the error counts too.
    QTest::newRow("HTTP 500 saying success") << RestSimulator::Fault::Http500Success << true << true << true;
    QTest::newRow("no answer") << RestSimulator::Fault::NoAnswer << true << false << false;
}

// Whatever the fault, a known company is not confirmed: the reply fails, or
// its body does not say success.
void TestRestSimulator::faults()
{
    QFETCH(RestSimulator::Fault, fault);
    QFETCH(bool, networkError);
    QFETCH(bool, json);
    QFETCH(bool, bodySaysSuccess);
    m_service->setFault(fault);
    const Outcome outcome = request("PUT", QStringLiteral("/robot"),
                                    body({{QStringLiteral("enterpriseNum"), QStringLiteral("AcmeRobotics")},
                                          {QStringLiteral("serialNum"), QStringLiteral("AcmeRobotics")}}));
    QCOMPARE(!outcome.error.isEmpty(), networkError);
    // Parsed again from the text, because outcome.reply is an empty object both for broken JSON
    // and for an empty one.
    QCOMPARE(!QJsonDocument::fromJson(outcome.body.toUtf8()).isNull(), json);
    QCOMPARE(outcome.reply.value(QLatin1String("success")).toBool(), bodySaysSuccess);
}

void TestRestSimulator::faultNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("known");
    QTest::addColumn<RestSimulator::Fault>("fault");

    QTest::newRow("none") << "none" << true << RestSimulator::Fault::None;
    QTest::newRow("success-false") << "success-false" << true << RestSimulator::Fault::SuccessFalse;
    QTest::newRow("not-json") << "not-json" << true << RestSimulator::Fault::NotJson;
    QTest::newRow("truncated-json") << "truncated-json" << true << RestSimulator::Fault::TruncatedJson;
    QTest::newRow("http-500") << "http-500" << true << RestSimulator::Fault::Http500;
    QTest::newRow("http-500-success") << "http-500-success" << true << RestSimulator::Fault::Http500Success;
    QTest::newRow("no-answer") << "no-answer" << true << RestSimulator::Fault::NoAnswer;
    QTest::newRow("unknown") << "slow" << false << RestSimulator::Fault::None;
}

void TestRestSimulator::faultNames()
{
    QFETCH(QString, name);
    QFETCH(bool, known);
    QFETCH(RestSimulator::Fault, fault);
    // Starts as None, the value the row with the unknown name slow expects, so a failed lookup
    // must not leave another fault behind.
    RestSimulator::Fault parsed = RestSimulator::Fault::None;
    QCOMPARE(RestSimulator::faultFromName(name, &parsed), known);
    QCOMPARE(parsed, fault);
}

// The program as a script starts it: it says where it listens, and answers there.
void TestRestSimulator::programServesOnItsPort()
{
    QProcess program;
    QSignalSpy output(&program, &QProcess::readyReadStandardOutput);
    // setpriv runs the program with KILL as the signal it gets when its parent dies, so no service
    // is left running if the test ends abruptly.
    program.start(QStringLiteral("setpriv"), {QStringLiteral("--pdeathsig"), QStringLiteral("KILL"), QStringLiteral("--"),
                                              QStringLiteral(MOVRA_REST_SIM), QStringLiteral("--company"),
                                              QStringLiteral("Initech")});
    QVERIFY(program.waitForStarted(5000));
    QByteArray said;
    // Output may come in pieces, so it is gathered up to the first line end; 5 seconds without any
    // more end the loop.
    while (!said.contains('\n') && output.wait(5000))
        said += program.readAllStandardOutput();
    // The line reads ready, a space, and the base address. value() gives an empty item for a
    // missing word, so short output fails the comparison below.
    const QList<QByteArray> words = said.trimmed().split(' ');
    QCOMPARE(words.value(0), QByteArray("ready"));
    // From here request() talks to the program. The service that init() started does not know
    // Initech, so the success below can only come from the program.
    m_base = QString::fromLatin1(words.value(1));
    const Outcome outcome = request("PUT", QStringLiteral("/robot"),
                                    body({{QStringLiteral("enterpriseNum"), QStringLiteral("Initech")},
                                          {QStringLiteral("serialNum"), QStringLiteral("Initech")}}));
    QVERIFY(outcome.reply.value(QLatin1String("success")).toBool());
    program.kill();
    program.waitForFinished(5000);
}

QTEST_GUILESS_MAIN(TestRestSimulator)
#include "tst_restsimulator.moc"
