// What a sync left on the simulated robot, kept in a file of its own so that
// a robot started again still has its map, marks and content.
#include "simulatedrobot.h"

#include "simulatedrobotrules.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

namespace {

// A marks file of a few thousand locations and lists of a few thousand files
// take well under a megabyte; a larger file is none this robot wrote.
constexpr qint64 maxStateBytes = 8 * 1024 * 1024;

// The properties a sync sets, by their names in the file.
const char *const keptProperties[] = {"map", "users", "music", "videos", "mediaFiles", "packages", "emotions"};

} // namespace

void SimulatedRobot::setStateFile(const QString &path)
{
    m_stateFile = path;
    QFile file(path);
    if (path.isEmpty() || !file.exists())
        return;
    if (file.size() > maxStateBytes) {
        qCWarning(lcRobotSim) << "setStateFile" << m_sn << "state file above" << maxStateBytes << "bytes, not read";
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcRobotSim) << "setStateFile" << m_sn << "cannot read" << path;
        return;
    }
    const QVariantMap state = QJsonDocument::fromJson(file.read(maxStateBytes)).object().toVariantMap();
    for (const char *name : keptProperties) {
        if (state.contains(QLatin1String(name)))
            setProperty(name, state.value(QLatin1String(name)));
    }
    // Started again, the robot stands at its dock.
    standOnMap();
}

// Written whole after every change a sync makes.
void SimulatedRobot::keepState()
{
    if (m_stateFile.isEmpty())
        return;
    QVariantMap state;
    for (const char *name : keptProperties)
        state.insert(QLatin1String(name), property(name));
    QSaveFile file(m_stateFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument::fromVariant(state).toJson()) < 0
        || !file.commit())
        qCWarning(lcRobotSim) << "keepState" << m_sn << "cannot write" << m_stateFile;
}
