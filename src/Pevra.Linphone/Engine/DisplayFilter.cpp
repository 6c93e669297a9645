#include "DisplayFilter.h"

#include <mediastreamer2/msfactory.h>
#include <mediastreamer2/msvideo.h>

namespace Pevra {

DisplayFilter::DisplayFilter(ICallEngineListener& listener)
    : MSFilterDesc{.id = MS_FILTER_PLUGIN_ID,
                   .name = "PevraDisplay",
                   .text = "Hands decoded pictures to the application",
                   .category = MS_FILTER_OTHER,
                   .ninputs = 2,
                   .process = _process},
      _listener(listener)
{}

void DisplayFilter::Install(LinphoneCore* core)
{
    ms_factory_register_filter(linphone_core_get_ms_factory(core), this);
    linphone_core_set_video_display_filter(core, name);
}

void DisplayFilter::_process(MSFilter* filter)
{
    // The first input is the far end's video, of which only the newest picture matters; the second is our own.
    MSQueue* remote = filter->inputs[0];
    MSPicture picture;
    if (remote && !ms_queue_empty(remote) && ms_yuv_buf_init_from_mblk(&picture, ms_queue_peek_last(remote)) == 0) {
        static_cast<DisplayFilter*>(filter->desc)
            ->_listener.OnPicture({picture.w,
                                   picture.h,
                                   {picture.planes[0], picture.planes[1], picture.planes[2]},
                                   {picture.strides[0], picture.strides[1], picture.strides[2]}});
    }
    for (MSQueue* input : {remote, filter->inputs[1]}) {
        if (input)
            ms_queue_flush(input);
    }
}

} // namespace Pevra
