#pragma once

#include "Pevra.Linphone/Engine/Core.h"

#include <functional>
#include <thread>

namespace Pevra::Bench {

/// liblinphone with nothing around it. The arguments of its program are AUTHORITY-FILE CODEC-FOLDER PICTURE ADDRESS.
class BareCaller final : ICallEngineListener
{
public:
    static constexpr std::chrono::milliseconds PumpInterval{30};

    /// `onPicture` runs on a media thread.
    BareCaller(char** argv, std::function<void(const PictureView&)> onPicture)
        : _onPicture(std::move(onPicture)), _request{.To = argv[4], .PicturePath = argv[3]},
          _core({.RootCaPath = argv[1], .CodecFolder = argv[2]}, *this)
    {}

    void Dial() { _call = _core.Invite(_request); }
    /// As the owner's answer does: sound both ways.
    void Unmute()
    {
        linphone_call_set_microphone_muted(_call.get(), false);
        linphone_call_set_speaker_muted(_call.get(), false);
    }
    /// Says goodbye, so that the doorbell meets the next caller as it met this one.
    void HangUp()
    {
        linphone_call_terminate(_call.get());
        for (int pass = 0; pass < 20 && linphone_call_get_state(_call.get()) != LinphoneCallStateReleased; ++pass) {
            Pump();
            std::this_thread::sleep_for(PumpInterval);
        }
    }
    void Pump() { linphone_core_iterate(_core.Get()); }

private:
    void OnPicture(const PictureView& picture) override { _onPicture(picture); }
    void OnCallState(CallId, LinphoneCallCode, const std::string&) override {}
    void OnMetrics(CallId, const CallMetrics&) override {}
    void OnMedia(CallId, const CallMedia&) override {}
    void OnLog(const std::string&) override {}

    const std::function<void(const PictureView&)> _onPicture;
    const DialRequest _request;
    Core _core;
    Handle<LinphoneCall> _call{nullptr, linphone_call_unref};
};

} // namespace Pevra::Bench
