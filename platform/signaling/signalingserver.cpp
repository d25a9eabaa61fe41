/*
 * Picks the backend class by name and checks an XMPP description for missing settings before
 * anything is constructed. Failures are logged and give nullptr, so callers must test the result.
 */
#include "signalingserver.h"

#include "loopbackbackend.h"
#include "xmppbackend.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSignalingServer, "movra.signaling.server")

SignalingClient *createSignalingClient(const SignalingServer &server, QObject *parent)
{
    // Only host matters here; port, domain and roomService are ignored.
    if (server.backend == QLatin1String("loopback"))
        return new LoopbackBackend(server.host, parent);
    if (server.backend == QLatin1String("xmpp")) {
        if (server.host.isEmpty() || server.port == 0 || server.domain.isEmpty() || server.roomService.isEmpty()) {
            qCCritical(lcSignalingServer) << "createSignalingClient: incomplete messaging server settings";
            return nullptr;
        }
        return new XmppBackend(server, parent);
    }
    qCCritical(lcSignalingServer) << "createSignalingClient: unknown messaging backend" << server.backend;
    return nullptr;
}
