/*
 * Answers the requests of an embedded HTTP server from company names and dock records held in
 * memory. Each request enters one dispatcher, which gives way to a configured fault first and
 * otherwise picks a handler by method and path. The handlers read the JSON body or the query,
 * change the records where asked, and wrap their result in one common JSON envelope. Dock ids come
 * from a single counter shared by all maps, which is why a dock can be found by id without naming
 * its map.
 */
#include "restsimulator.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QUrlQuery>

Q_LOGGING_CATEGORY(lcRestSim, "movra.restsim")

namespace {

// Ends in a slash, so that what follows it is a fixed resource name or a map digest.
const QByteArray stubsPrefix = "/cs/charge-stubs/";

HttpTestServer::Response json(const QJsonObject &body, int status = 200)
{
    HttpTestServer::Response response;
    response.status = status;
    response.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    response.contentType = "application/json;charset=UTF-8";
    return response;
}

HttpTestServer::Response ok(const QJsonValue &data)
{
    return json({{QStringLiteral("success"), true}, {QStringLiteral("errCode"), 0},
                 {QStringLiteral("msg"), QStringLiteral("success")}, {QStringLiteral("data"), data}});
}

// The error code in the body and the HTTP status are separate: an unknown company is errCode 1001
// under HTTP 200, while an unknown path is 404 in both.
HttpTestServer::Response refuse(int errCode, const QString &msg, int status = 200)
{
    return json({{QStringLiteral("success"), false}, {QStringLiteral("errCode"), errCode},
                 {QStringLiteral("msg"), msg}, {QStringLiteral("data"), QJsonValue::Null}},
                status);
}

HttpTestServer::Response badRequest(const QString &msg)
{
    return refuse(400, msg, 400);
}

// Stub fields come as JSON strings holding numbers; numbers are taken too.
bool number(const QJsonValue &value, double *out)
{
    // The string "1.5" gives 1.5. A missing field, a boolean or an empty string reads as an empty
    // string, which fails to convert: the result is false and *out is 0.
    bool ok = value.isDouble();
    *out = ok ? value.toDouble() : value.toString().toDouble(&ok);
    return ok;
}

} // namespace

bool RestSimulator::faultFromName(const QString &name, Fault *fault)
{
    static const QMap<QString, Fault> names{
        {QStringLiteral("none"), Fault::None},
        {QStringLiteral("success-false"), Fault::SuccessFalse},
        {QStringLiteral("not-json"), Fault::NotJson},
        {QStringLiteral("truncated-json"), Fault::TruncatedJson},
        {QStringLiteral("http-500"), Fault::Http500},
        {QStringLiteral("http-500-success"), Fault::Http500Success},
        {QStringLiteral("no-answer"), Fault::NoAnswer},
    };
    // An unknown name returns false and leaves *fault as the caller set it.
    const auto found = names.constFind(name);
    if (found == names.cend())
        return false;
    *fault = *found;
    return true;
}

RestSimulator::RestSimulator(QObject *parent)
    : QObject(parent)
{
    m_server.setRecording(false);
    m_server.setHandler([this](const Request &request) { return handle(request); });
}

bool RestSimulator::listen(quint16 port)
{
    return m_server.listen(port);
}

QUrl RestSimulator::baseUrl() const
{
    return m_server.url(QByteArray());
}

// A map without records gives an empty array. Ids and times go out as doubles, which hold whole
// numbers exactly up to 2^53, far above a time in milliseconds.
QJsonArray RestSimulator::docks(const QString &md5) const
{
    QJsonArray list;
    for (const Dock &dock : m_docks.value(md5))
        list.append(QJsonObject{{QStringLiteral("id"), double(dock.id)},
                                {QStringLiteral("md5"), md5},
                                {QStringLiteral("name"), dock.name},
                                {QStringLiteral("x"), dock.x},
                                {QStringLiteral("y"), dock.y},
                                {QStringLiteral("orientate"), dock.orientate},
                                {QStringLiteral("status"), dock.status},
                                {QStringLiteral("deviceId"), dock.deviceId},
                                {QStringLiteral("gmtModified"), double(dock.gmtModified)}});
    return list;
}

void RestSimulator::putDocks(const QString &md5, const QJsonArray &docks)
{
    QList<Dock> list;
    for (const QJsonValue &value : docks) {
        const QJsonObject stub = value.toObject();
        Dock dock;
        dock.id = m_nextId++;
        dock.name = stub.value(QLatin1String("name")).toString();
        dock.x = stub.value(QLatin1String("x")).toDouble();
        dock.y = stub.value(QLatin1String("y")).toDouble();
        dock.orientate = stub.value(QLatin1String("orientate")).toDouble();
        dock.status = stub.value(QLatin1String("status")).toInt();
        dock.deviceId = stub.value(QLatin1String("deviceId")).toString();
        dock.gmtModified = stub.contains(QLatin1String("gmtModified"))
                               ? qint64(stub.value(QLatin1String("gmtModified")).toDouble())
                               : QDateTime::currentMSecsSinceEpoch();
        list.append(dock);
    }
    m_docks.insert(md5, list);
}

RestSimulator::Response RestSimulator::handle(const Request &request)
{
    const QByteArray path = request.path();
    qCDebug(lcRestSim) << "handle" << request.method << path;
    // Tested before any routing, so a fault also hides the 404 of an unknown path and no record
    // changes while it is on.
    if (m_fault != Fault::None)
        return faultResponse();
    if (request.method == "PUT" && path == "/robot")
        return verifyCompany(request);
    if (request.method == "PUT" && path == stubsPrefix + "status")
        return setChargeStatus(request);
    if (request.method == "POST" && path == stubsPrefix + "saveStubs")
        return saveStubs(request);
    // Comes after the fixed resources, which differ by method: a GET of "status" is therefore a
    // lookup of a map with that digest. The digest is decoded before the slash test, so an encoded
    // slash ends in the 404 as a plain one does.
    if (request.method == "GET" && path.startsWith(stubsPrefix)) {
        const QString md5 = QUrl::fromPercentEncoding(path.mid(stubsPrefix.size()));
        if (!md5.isEmpty() && !md5.contains(QLatin1Char('/')))
            return chargeInfo(md5);
    }
    return refuse(404, QStringLiteral("no such resource"), 404);
}

RestSimulator::Response RestSimulator::faultResponse() const
{
    Response response;
    switch (m_fault) {
    case Fault::SuccessFalse:
        // HTTP 200 with a whole envelope; only success and errCode tell of the failure.
        return refuse(500, QStringLiteral("simulated failure"));
    case Fault::NotJson:
        response.body = "<html><body>Service unavailable</body></html>";
        response.contentType = "text/html";
        return response;
    case Fault::TruncatedJson:
        // Ends inside the name of the third member, so the text starts like a success but does not
        // parse.
        response.body = "{\"success\":true,\"errCode\":0,\"ms";
        return response;
    case Fault::Http500:
        response.status = 500;
        response.body = "Internal Server Error";
        response.contentType = "text/plain";
        return response;
    case Fault::Http500Success:
        response.status = 500;
        response.body = "{\"success\":true}";
        return response;
    case Fault::NoAnswer:
        response.stall = true;
        return response;
    // handle() does not come here without a fault; the case lets the switch name every enumerator
    // without a default.
    case Fault::None:
        break;
    }
    return response;
}

RestSimulator::Response RestSimulator::verifyCompany(const Request &request)
{
    // A body that is not a JSON object gives an empty object here, so it ends in the same 400 as a
    // missing enterpriseNum.
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const QJsonValue company = body.value(QLatin1String("enterpriseNum"));
    if (!company.isString())
        return badRequest(QStringLiteral("enterpriseNum missing"));
    if (!m_companies.contains(company.toString()))
        return refuse(1001, QStringLiteral("unknown enterprise"));
    return ok(QJsonObject{{QStringLiteral("enterpriseNum"), company}});
}

RestSimulator::Response RestSimulator::chargeInfo(const QString &md5)
{
    // A map never saved is a success with an empty list, not an error.
    return ok(docks(md5));
}

// Releases or takes a dock; deviceId (our addition) names the robot that takes it.
RestSimulator::Response RestSimulator::setChargeStatus(const Request &request)
{
    const QUrlQuery query(QString::fromUtf8(request.query()));
    bool idOk = false;
    bool statusOk = false;
    const qint64 id = query.queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded).toLongLong(&idOk);
    const int status = query.queryItemValue(QStringLiteral("status"), QUrl::FullyDecoded).toInt(&statusOk);
    // Both must be whole numbers, but any status value is stored as given and the id may belong to
    // any map.
    if (!idOk || !statusOk)
        return badRequest(QStringLiteral("id and status needed"));
    // Ids are unique over all maps, so the first match is the only one and the search can end
    // there.
    for (QList<Dock> &docks : m_docks) {
        for (Dock &dock : docks) {
            if (dock.id != id)
                continue;
            dock.status = status;
            // Status 0 releases the dock and clears its robot, even if the query names one. Any
            // other status stores the deviceId given, which is empty when the query has none.
            dock.deviceId = status == 0 ? QString() : query.queryItemValue(QStringLiteral("deviceId"), QUrl::FullyDecoded);
            dock.gmtModified = QDateTime::currentMSecsSinceEpoch();
            return ok(QJsonObject{{QStringLiteral("id"), double(dock.id)}, {QStringLiteral("status"), dock.status},
                                  {QStringLiteral("deviceId"), dock.deviceId}});
        }
    }
    return refuse(404, QStringLiteral("no such charge stub"));
}

// The docks of a map replace the ones stored for it before.
RestSimulator::Response RestSimulator::saveStubs(const Request &request)
{
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const QString md5 = body.value(QLatin1String("md5")).toString();
    if (md5.isEmpty() || !body.value(QLatin1String("stubs")).isArray())
        return badRequest(QStringLiteral("md5 and stubs needed"));
    QList<Dock> docks;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Stubs are gathered in a local list first: one bad stub refuses the whole request and the
    // docks stored before stay as they were. Status and deviceId are not read, so saved docks
    // start with status 0 and no robot.
    for (const QJsonValue &value : body.value(QLatin1String("stubs")).toArray()) {
        const QJsonObject stub = value.toObject();
        Dock dock;
        dock.name = stub.value(QLatin1String("name")).toString();
        if (dock.name.isEmpty() || !number(stub.value(QLatin1String("x")), &dock.x)
            || !number(stub.value(QLatin1String("y")), &dock.y)
            || !number(stub.value(QLatin1String("orientate")), &dock.orientate))
            return badRequest(QStringLiteral("stub needs name, x, y and orientate"));
        dock.gmtModified = now;
        docks.append(dock);
    }
    // Ids are given only once every stub has passed, so a refused request uses none up. With
    // m_nextId at 4, two stubs get 4 and 5 and the next save starts at 6, even for the same map.
    for (Dock &dock : docks)
        dock.id = m_nextId++;
    m_docks.insert(md5, docks);
    // The reply is read back from the store, so the caller learns the new ids; this-> is needed
    // because the local list hides the method.
    return ok(this->docks(md5));
}
