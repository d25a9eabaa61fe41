// The simulated robot fetching what a sync tells it to: the media files of
// request_transport with download progress per file, the files of a map and
// the schedule packages, from the URLs given (the local object store in tests).
#include "simulatedrobot.h"

#include "simulatedrobotrules.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <memory>

using namespace SimulatedRobotRules;

namespace {
const QString failDownload = QStringLiteral("fail_download");
}

void SimulatedRobot::fetch(const QStringList &urls, const Progress &progress,
                           const std::function<void(const QString &)> &done)
{
    if (urls.isEmpty()) {
        done(QString());
        return;
    }
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    const QString url = urls.first();
    progress(url, 0, QByteArray());
    QNetworkReply *reply = m_network->get(QNetworkRequest(QUrl(url)));
    // Half-way is told once, as robots report a file on its way.
    auto halfTold = std::make_shared<bool>(false);
    connect(reply, &QNetworkReply::downloadProgress, this, [url, progress, halfTold](qint64 received, qint64 total) {
        if (total <= 0 || *halfTold || received * 2 < total || received >= total)
            return;
        *halfTold = true;
        progress(url, int(received * 100 / total), QByteArray());
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, urls, url, progress, done] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError || status != 200) {
            qCDebug(lcRobotSim) << "fetch" << m_sn << "failed" << status;
            done(url);
            return;
        }
        const QByteArray body = reply->readAll();
        m_fetched.insert(url, body.size());
        changed();
        progress(url, 100, body);
        fetch(urls.mid(1), progress, done);
    });
}

// Each file: "downloading" as it starts and half-way, "has_downloaded" once
// it is here; "fail_download" ends the command.
void SimulatedRobot::fetchTransport(const Command &command, const QJsonArray &files)
{
    QStringList urls;
    QMap<QString, QString> names;
    for (const QJsonValue &file : files) {
        const QString url = file.toObject().value(QLatin1String("file_url")).toString();
        urls.append(url);
        names.insert(url, file.toObject().value(QLatin1String("file_name")).toString());
    }
    QPointer<SimulatedRobot> self(this);
    fetch(urls,
          [self, command, names](const QString &url, int percent, const QByteArray &) {
              if (!self)
                  return;
              if (percent >= 100)
                  self->keepMedia(names.value(url), url, self->m_fetched.value(url));
              self->reply(command, percent >= 100 ? QStringLiteral("has_downloaded") : QStringLiteral("downloading"),
                          {{QStringLiteral("file_url"), url}, {QStringLiteral("progress"), percent}});
          },
          [self, command](const QString &failed) {
              if (self && !failed.isEmpty())
                  self->reply(command, failDownload, {{QStringLiteral("file_url"), failed}});
          });
}

// Maps and packages: the command is answered once its files are here, each
// handed to arrived first.
void SimulatedRobot::fetchThenReply(const Command &command, const QStringList &urls, const QJsonObject &fields,
                                    const std::function<void(const QString &, const QByteArray &)> &arrived)
{
    QPointer<SimulatedRobot> self(this);
    const Progress progress = [arrived](const QString &url, int percent, const QByteArray &body) {
        if (percent >= 100 && arrived)
            arrived(url, body);
    };
    fetch(urls, progress, [self, command, fields](const QString &failed) {
        if (self)
            self->reply(command, failed.isEmpty() ? success : failDownload, failed.isEmpty() ? fields : QJsonObject());
    });
}
