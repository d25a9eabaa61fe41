/*
 * Makes native types and service objects reachable from QML. registerTypes fills the process-wide
 * type registry, while publish prepares one engine and may run again for another. Services come
 * from getInstance, from a search among the application's children or from a static; only the
 * image providers are made anew for each engine. Both functions have to run before the engine
 * loads a document that uses these names.
 */
#include "servicepublisher.h"

#include "agorartcengine.h"
#include "boundedimageprovider.h"
#include "pictureprogress.h"
#include "agorasigengine.h"
#include "avideowidget.h"
#include "filecopieradm.h"
#include "map.h"
#include "mapimageprovider.h"
#include "movradbadm.h"
#include "movrahttpadm.h"
#include "movrapathadm.h"
#include "movrataskmanager.h"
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
    qmlRegisterType<AVideoWidget>("AVideoWidget", 1, 0, "AVideoWidget");
    qmlRegisterType<SortFilterProxyModel>("SortFilterProxyModel", 1, 0, "SortFilterProxyModel");
}

void ServicePublisher::publish(QQmlEngine *engine, QMovraCtrlApp *app)
{
    // LocalStorage databases are kept below this path, so it is set before a document can open
    // one.
    engine->setOfflineStoragePath(g_writableLocation);
    // Owned by the application, like the copier below: it outlives every engine.
    auto *pictureProgress = app->findChild<PictureProgress *>(QString(), Qt::FindDirectChildrenOnly);
    // Only the first call finds no child and makes one; later engines share it.
    if (!pictureProgress)
        pictureProgress = new PictureProgress(app);
    // The engine takes ownership of its providers and deletes them, so two engines cannot share
    // one.
    engine->addImageProvider(BoundedImageProvider::providerId, new BoundedImageProvider(pictureProgress));
    engine->addImageProvider(MapImageProvider::providerId, new MapImageProvider);
    QQmlContext *context = engine->rootContext();
    // A context property does not take ownership of its object, so deleting the engine leaves the
    // services alive for the next one.
    context->setContextProperty(QStringLiteral("pictureProgress"), pictureProgress);
    context->setContextProperty(QStringLiteral("movraApp"), app);
    context->setContextProperty(QStringLiteral("movraPathAdm"), MovraPathAdm::getInstance());
    context->setContextProperty(QStringLiteral("movraMap"), Map::getInstance());
    context->setContextProperty(QStringLiteral("agoraSigEngine"), AgoraSigEngine::getInstance());
    // Made once, a child of the application object: it outlives every engine it is published to.
    static AgoraRtcEngine *const rtcEngine = new AgoraRtcEngine(app);
    context->setContextProperty(QStringLiteral("agoraRtcEngine"), rtcEngine);
    context->setContextProperty(QStringLiteral("transferFile"), TransferFile::getInstance());
    context->setContextProperty(QStringLiteral("yoxTalk"), YoxTalk::getInstance());
    context->setContextProperty(QStringLiteral("yoxDance"), YOXDance::getInstance());
    context->setContextProperty(QStringLiteral("yoxEmotion"), YoxEmotion::getInstance());
    context->setContextProperty(QStringLiteral("storagePath"), QStringLiteral("file:///") + g_writableLocation);
    context->setContextProperty(QStringLiteral("movraHttpAdm"), MovraHttpAdm::getInstance());
    context->setContextProperty(QStringLiteral("movraTranslator"), MovraTranslator::getInstance());
    context->setContextProperty(QStringLiteral("movraDBAdm"), MovraDBAdm::getInstance());
    // One copier per process, owned by the application; the QML tests publish
    // to an engine per test file.
    auto *fileCopier = app->findChild<FileCopierAdm *>(QString(), Qt::FindDirectChildrenOnly);
    if (!fileCopier)
        fileCopier = new FileCopierAdm(app);
    context->setContextProperty(QStringLiteral("fileCopierAdm"), fileCopier);
    // Quitting during an import stops the job in hand; a stopped save stores nothing.
    MovraTaskManager *tasks = MovraTaskManager::getInstance();
    // aboutToQuit is emitted when the event loop is ending, while the application and its children
    // still exist.
    QObject::connect(app, &QCoreApplication::aboutToQuit, tasks, &MovraTaskManager::shutdown);
    context->setContextProperty(QStringLiteral("movraTaskMg"), tasks);
}
