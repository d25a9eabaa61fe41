// The local object-storage server as a program, for trying the application by
// hand: it takes the bucket and keys from the installation settings file (the
// same one the application reads) and prints its address. Point the settings'
// storage/uploadHost and storage/managementHost at that address and
// storage/contentDeliveryBaseUrl at it followed by "/".
#include "installationsettings.h"
#include "objectstoresimulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local object-storage server on 127.0.0.1"));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port (0: any free one)."),
                                  QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption dir(QStringLiteral("dir"), QStringLiteral("Folder of the stored objects (default: a temporary one)."),
                                 QStringLiteral("dir"));
    parser.addOption(port);
    parser.addOption(dir);
    parser.process(app);

    const InstallationSettings *settings = InstallationSettings::getInstance();
    ObjectStoreSimulator server(parser.value(dir));
    server.setCredentials(settings->value(InstallationSettings::StorageAccessKey).toUtf8(),
                          settings->value(InstallationSettings::StorageSecretKey).toUtf8(),
                          settings->value(InstallationSettings::StorageBucket).toUtf8());
    if (!server.listen(quint16(parser.value(port).toUInt()))) {
        QTextStream(stderr) << "cannot listen on the port\n";
        return 1;
    }
    QTextStream(stdout) << server.baseUrl() << Qt::endl;
    return app.exec();
}
