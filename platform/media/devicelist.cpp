/*
 * Copies one device's name and id into the caller's buffers, each of which must hold
 * MaxDeviceIdLength bytes.
 */
#include "devicelist.h"

namespace media {

int DeviceList::getDevice(int index, char *name, char *id) const
{
    if (index < 0 || index >= m_devices.size() || !name || !id)
        return ErrInvalidArgument;
    qstrncpy(name, m_devices.at(index).name.constData(), MaxDeviceIdLength);
    qstrncpy(id, m_devices.at(index).id.constData(), MaxDeviceIdLength);
    return Ok;
}

} // namespace media
