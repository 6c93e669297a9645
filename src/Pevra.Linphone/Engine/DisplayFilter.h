#pragma once

#include "Pevra.Linphone/ICallEngine.h"

#include <linphone/core.h>
#include <mediastreamer2/msfilter.h>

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

    ICallEngineListener& _listener;
};

} // namespace Pevra
