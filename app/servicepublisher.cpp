#include "servicepublisher.h"

#include "agorasigengine.h"
#include "movradbadm.h"
#include "movrahttpadm.h"
#include "movrapathadm.h"
#include "movratranslator.h"
#include "qmovractrlapp.h"
#include "sortfilterproxymodel.h"
#include "transferfile.h"
#include "yoxdance.h"
#include "yoxemotion.h"
#include "yoxtalk.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <qqml.h>

void ServicePublisher::registerTypes()
{
    qmlRegisterType<SortFilterProxyModel>("SortFilterProxyModel", 1, 0, "SortFilterProxyModel");
}

void ServicePublisher::publish(QQmlEngine *engine, QMovraCtrlApp *app)
{
    engine->setOfflineStoragePath(g_writableLocation);
    QQmlContext *context = engine->rootContext();
    context->setContextProperty(QStringLiteral("movraApp"), app);
    context->setContextProperty(QStringLiteral("movraPathAdm"), MovraPathAdm::getInstance());
    context->setContextProperty(QStringLiteral("agoraSigEngine"), AgoraSigEngine::getInstance());
    context->setContextProperty(QStringLiteral("transferFile"), TransferFile::getInstance());
    context->setContextProperty(QStringLiteral("yoxTalk"), YoxTalk::getInstance());
    context->setContextProperty(QStringLiteral("yoxDance"), YOXDance::getInstance());
    context->setContextProperty(QStringLiteral("yoxEmotion"), YoxEmotion::getInstance());
    context->setContextProperty(QStringLiteral("storagePath"), QStringLiteral("file:///") + g_writableLocation);
    context->setContextProperty(QStringLiteral("movraHttpAdm"), MovraHttpAdm::getInstance());
    context->setContextProperty(QStringLiteral("movraTranslator"), MovraTranslator::getInstance());
    context->setContextProperty(QStringLiteral("movraDBAdm"), MovraDBAdm::getInstance());
}
