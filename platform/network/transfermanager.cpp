#include "transfermanager.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>

namespace {

// Never stopped: it may be waiting for a network thread a host still holds
// when the process ends, and such a wait is not cut short.
QThread *retiredManagers()
{
    static QThread *thread = [] {
        auto *retired = new QThread;
        retired->setObjectName(QStringLiteral("retired network managers"));
        retired->start();
        return retired;
    }();
    return thread;
}

}

void TransferManager::retire(QNetworkAccessManager *manager)
{
    qDeleteAll(manager->findChildren<QNetworkReply *>(QString(), Qt::FindDirectChildrenOnly));
    manager->setParent(nullptr);
    manager->moveToThread(retiredManagers());
    manager->deleteLater();
}

void TransferManager::retireLater(QNetworkAccessManager *manager)
{
    QMetaObject::invokeMethod(manager, [manager] { retire(manager); }, Qt::QueuedConnection);
}
