#pragma once

#include "Handle.h"
#include "Pevra.Linphone/ICallEngine.h"

#include <linphone/core.h>
#include <mediastreamer2/msfilter.h>
#include <mediastreamer2/msvideo.h>

#include <mutex>
#include <vector>

namespace Pevra {

/// Stands where the library would open a window of its own, and hands each decoded picture to the listener.
/// It must outlive the core that it is installed in.
class DisplayFilter : private MSFilterDesc
{
public:
    explicit DisplayFilter(ICallEngineListener& listener);

    void Install(LinphoneCore* core);

private:
    static void _process(MSFilter* filter);
    void _handOver(MSPicture& picture);

    ICallEngineListener& _listener;
    /// Each call has a media thread of its own.
    std::mutex _mutex;
    Handle<MSScalerContext> _converter{nullptr, ms_scaler_context_free};
    MSVideoSize _size{};
    std::vector<std::uint8_t> _pixels;
};

} // namespace Pevra
