#pragma once

class QMovraCtrlApp;
class QQmlApplicationEngine;
class QQmlEngine;

// Publishes the process-wide service objects to QML in their fixed order and
// registers the native QML types. Shared by the application and the QML tests,
// so that tests see exactly what the pages see.
namespace ServicePublisher {
void registerTypes();
void publish(QQmlEngine *engine, QMovraCtrlApp *app);
}
