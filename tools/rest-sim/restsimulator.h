#pragma once

#include "httptestserver.h"

#include <QJsonArray>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QUrl>

// The maker's REST service as the application uses it, on loopback, for tests
// and for trying the application by hand: company verification against a list
// of known companies, and the charge-dock records of maps, kept in memory.
// Fault knobs make every request fail in one of the ways the pages must bear.
class RestSimulator : public QObject
{
    Q_OBJECT

public:
    enum class Fault {
        None,
        SuccessFalse,  // a JSON reply whose success is false
        NotJson,       // a reply body that is not JSON
        TruncatedJson, // a JSON reply cut short
        Http500,       // HTTP 500
        Http500Success, // HTTP 500 whose JSON body says success
        NoAnswer,      // the request is read and never answered
    };

    // "none", "success-false", "not-json", "truncated-json", "http-500",
    // "http-500-success", "no-answer".
    static bool faultFromName(const QString &name, Fault *fault);

    explicit RestSimulator(QObject *parent = nullptr);

    // On 127.0.0.1; port 0 takes a free one.
    bool listen(quint16 port = 0);
    // The REST base URL to configure: the paths are appended to it.
    QUrl baseUrl() const;

    void setCompanies(const QStringList &companies) { m_companies = companies; }
    void setFault(Fault fault) { m_fault = fault; }
    // A map's dock records as the service lists them.
    QJsonArray docks(const QString &md5) const;
    // Replaces a map's dock records, as a sync would store them and robots
    // would then take them: {name, x, y, orientate, status, deviceId,
    // gmtModified (now when absent)}; ids are given anew.
    void putDocks(const QString &md5, const QJsonArray &docks);

private:
    using Request = HttpTestServer::Request;
    using Response = HttpTestServer::Response;

    struct Dock {
        qint64  id = 0;
        QString name;
        double  x = 0;
        double  y = 0;
        double  orientate = 0;
        int     status = 0;
        QString deviceId;
        qint64  gmtModified = 0;
    };

    Response handle(const Request &request);
    Response faultResponse() const;
    Response verifyCompany(const Request &request);
    Response chargeInfo(const QString &md5);
    Response setChargeStatus(const Request &request);
    Response saveStubs(const Request &request);

    HttpTestServer            m_server;
    QStringList               m_companies;
    Fault                     m_fault = Fault::None;
    QMap<QString, QList<Dock>> m_docks;   // map digest -> its docks, by id
    qint64                    m_nextId = 1;
};
