#pragma once

#include "mediaenginebase.h"

#include <QString>

namespace media {

// An engine on the in-process hub. Calls come from the owner's thread; events
// go to the handler on the engine's own event thread; frames reach the
// renderers on the publishers' threads.
class LoopbackMediaEngine : public MediaEngineBase
{
public:
    LoopbackMediaEngine() = default;

    void release(bool sync) override;

    std::unique_ptr<AudioDeviceManager> queryAudioDeviceManager() override;
    std::unique_ptr<VideoDeviceManager> queryVideoDeviceManager() override;

    int joinChannel(const QByteArray &channelKey, const QByteArray &channelName, const char *info,
                    quint32 uid) override;
    int leaveChannel() override;

private:
    ~LoopbackMediaEngine() override = default;
    void sendingChanged() override;

    // Owner's thread only.
    QString  m_channel;
    quint32  m_uid = 0;
};

} // namespace media
