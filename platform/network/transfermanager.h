#pragma once

class QNetworkAccessManager;

// Managers of one transfer each, for hosts we do not run. Qt 5.15 reads a
// reply's head on its manager's network thread with no bound on its bytes and
// does not leave that loop while the host keeps sending: a flooded head holds
// every transfer of its manager, and even its abort waits there. A manager of
// its own leaves that to the one transfer. Deleting a manager waits up to 5 s
// for its network thread, so ended ones are deleted on a thread of their own,
// where that wait holds no one.
class TransferManager
{
public:
    // Deletes the manager's replies now, and the manager off this thread. On
    // the manager's thread, outside the signals of its replies.
    static void retire(QNetworkAccessManager *manager);
    // The same, once the signal being handled has returned.
    static void retireLater(QNetworkAccessManager *manager);
};
