#pragma once

#include "httptestserver.h"

#include <QQmlParserStatus>
#include <QVariantMap>

// FileServerSim (module MovraTest 1.0): the files a simulated robot reports,
// served over loopback HTTP. Paths without a file answer 404; a held file
// sends its head and waits for release().
class QmlFileServer : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)

public:
    explicit QmlFileServer(QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    // Serves `text` as UTF-8 under /name; returns its URL.
    Q_INVOKABLE QString put(const QString &name, const QString &text);
    // A URL under which nothing is served (404) unless put or held.
    Q_INVOKABLE QString url(const QString &name) const;
    Q_INVOKABLE QString hold(const QString &name, const QString &text);
    Q_INVOKABLE void release(const QString &name);

private:
    HttpTestServer m_server;
};
