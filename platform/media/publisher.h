#pragma once

namespace media {

// A simulated robot's camera in a media channel, on whichever service: the
// in-process hub (LoopbackPublisher) or a Janus server (JanusPublisher).
class Publisher
{
public:
    virtual ~Publisher() = default;
    virtual void start() = 0;
    // Leaves the channel: the viewers see the robot go (quit).
    virtual void stop() = 0;
};

} // namespace media
