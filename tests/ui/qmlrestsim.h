#pragma once

#include "restsimulator.h"

#include <QQmlParserStatus>
#include <QStringList>

// RestSim (module MovraTest 1.0): the REST service on a free loopback port,
// for a QML test to point a page's REST base at. It listens once its
// properties are set; baseUrl is empty until then.
class QmlRestSim : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString baseUrl READ baseUrl NOTIFY baseUrlChanged)
    // Companies that verification accepts.
    Q_PROPERTY(QStringList companies READ companies WRITE setCompanies NOTIFY companiesChanged)
    // "none", "success-false", "not-json", "truncated-json", "http-500", "http-500-success"
    // or "no-answer": how every request fails.
    Q_PROPERTY(QString fault READ fault WRITE setFault NOTIFY faultChanged)

public:
    explicit QmlRestSim(QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    QString baseUrl() const { return m_baseUrl; }
    QStringList companies() const { return m_companies; }
    void setCompanies(const QStringList &companies);
    QString fault() const { return m_fault; }
    void setFault(const QString &fault);

    // A map's charge-dock records (see RestSimulator::putDocks), and as listed.
    Q_INVOKABLE void setDocks(const QString &md5, const QVariantList &docks);
    Q_INVOKABLE QVariantList docks(const QString &md5) const;

signals:
    void baseUrlChanged();
    void companiesChanged();
    void faultChanged();

private:
    RestSimulator m_service;
    QString       m_baseUrl;
    QStringList   m_companies;
    QString       m_fault = QStringLiteral("none");
};
