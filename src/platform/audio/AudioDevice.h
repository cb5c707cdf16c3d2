#pragma once
// What drains a mixer: the speakers, or nothing at all.
namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Called once a frame with the real time that passed; a device with its own clock ignores it.
    virtual void Advance(float realSeconds) = 0;
};

}  // namespace engine
