/*
 * Exposes a REST simulator to QML, which starts listening once the element is complete. Companies
 * and fault reach the service as soon as they are set, even before it listens, and dock records
 * are converted between QVariant and JSON lists.
 */
#include "qmlrestsim.h"

#include <QJsonArray>
#include <QQmlInfo>

QmlRestSim::QmlRestSim(QObject *parent)
    : QObject(parent)
{
}

void QmlRestSim::componentComplete()
{
    if (!m_service.listen()) {
        qmlWarning(this) << "componentComplete cannot listen on loopback";
        return;
    }
    // Read only after listen() succeeds, because the port is settled there.
    m_baseUrl = m_service.baseUrl().toString();
    emit baseUrlChanged();
}

void QmlRestSim::setCompanies(const QStringList &companies)
{
    if (companies == m_companies)
        return;
    m_companies = companies;
    m_service.setCompanies(companies);
    emit companiesChanged();
}

// An unknown name is the test's mistake: it keeps the fault it had.
void QmlRestSim::setFault(const QString &fault)
{
    RestSimulator::Fault value = RestSimulator::Fault::None;
    // The service takes the enum value; the name is kept for the property and compared below.
    if (!RestSimulator::faultFromName(fault, &value)) {
        qmlWarning(this) << "setFault unknown fault " << fault;
        return;
    }
    if (fault == m_fault)
        return;
    m_fault = fault;
    m_service.setFault(value);
    emit faultChanged();
}

void QmlRestSim::setDocks(const QString &md5, const QVariantList &docks)
{
    m_service.putDocks(md5, QJsonArray::fromVariantList(docks));
}

QVariantList QmlRestSim::docks(const QString &md5) const
{
    return m_service.docks(md5).toVariantList();
}
