#pragma once

#include "mediaengine.h"

#include <QByteArray>
#include <QList>

namespace media {

struct DeviceEntry
{
    QByteArray name;
    QByteArray id;
};

// A device collection of a list taken once.
class DeviceList : public DeviceCollection
{
public:
    explicit DeviceList(QList<DeviceEntry> devices) : m_devices(std::move(devices)) {}
    int getCount() const override { return m_devices.size(); }
    int getDevice(int index, char *name, char *id) const override;

private:
    QList<DeviceEntry> m_devices;
};

} // namespace media
