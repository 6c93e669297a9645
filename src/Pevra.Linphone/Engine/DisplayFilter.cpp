/*
 * Turns the newest decoded picture of the far end into RGBA pixels and passes it to the listener.
 * The object is itself the filter's description: Install registers it with the core's factory, and
 * _process finds its way back to the object through the filter it is given. The converter and the
 * pixel buffer are shared between calls, so both are used under the lock.
 */
#include "DisplayFilter.h"

#include <mediastreamer2/msfactory.h>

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
    if (remote && !ms_queue_empty(remote) && ms_yuv_buf_init_from_mblk(&picture, ms_queue_peek_last(remote)) == 0)
        static_cast<DisplayFilter*>(filter->desc)->_handOver(picture);
    // Pictures would pile up if either queue were left filled; an input that is not connected is
    // null.
    for (MSQueue* input : {remote, filter->inputs[1]}) {
        if (input)
            ms_queue_flush(input);
    }
}

void DisplayFilter::_handOver(MSPicture& picture)
{
    // Halved planes need even sizes, and the converter writes sixteen pixels at a time.
    const int width = picture.w & ~1;
    const int height = picture.h & ~1;
    // A width of 638 is rounded up to 640 pixels, so a row takes 2560 bytes.
    const int stride = 4 * ((width + 15) & ~15);

    const std::scoped_lock lock(_mutex);
    if (width != _size.width || height != _size.height) {
        _size = {width, height};
        _pixels.resize(std::size_t(stride) * height);
        _converter.reset(
            ms_scaler_create_context(width, height, MS_YUV420P, width, height, MS_RGBA32, MS_SCALER_METHOD_BILINEAR));
    }
    std::uint8_t* planes[4] = {_pixels.data()};
    int strides[4] = {stride};
    if (_converter && ms_scaler_process(_converter.get(), picture.planes, picture.strides, planes, strides) == 0)
        _listener.OnPicture({width, height, _pixels.data(), stride});
}

} // namespace Pevra
