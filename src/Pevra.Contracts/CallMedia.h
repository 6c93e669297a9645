#pragma once

namespace Pevra {

/// Where one direction of a call's sound stands, as the owner would tell it.
enum class SoundPath {
    /// Not known before the call has connected.
    Unknown,
    /// A device of this machine carries it now.
    Carried,
    /// A device could carry it, and does not: it is off, or on its way.
    Off,
    /// The machine has no sound server.
    NoServer,
    /// The sound server has no such device.
    NoDevice,
    /// The device at the door neither sends nor takes sound this way.
    NotOffered,
};

/// What a call's media does now.
struct CallMedia
{
    bool IsConnected = false;
    /// The device at the door sends a picture.
    bool HasVideo = false;
    SoundPath Microphone = SoundPath::Unknown;
    SoundPath Speaker = SoundPath::Unknown;

    bool operator==(const CallMedia&) const = default;
};

} // namespace Pevra
