/*
 * Keeps a connection to the PulseAudio server and tracks whether its default speaker and
 * microphone can be used. A connection that becomes ready subscribes to changes and asks for the
 * default devices, whose details then set the two availabilities. One that fails is dropped and
 * made again by a timer. The callbacks run on the loop's own thread with the loop's lock held, so
 * other threads need that lock to touch the context. The generation grows with each of these
 * events, which tells a gate that a failed stream may be tried again.
 */
#include "SoundServer.h"

#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/subscribe.h>
#include <pulse/timeval.h>

#include <string>
#include <utility>

namespace Pevra {

namespace {

/// How soon a connection that has failed is made again. It then waits for the server to appear.
constexpr pa_usec_t ReconnectDelay = PA_USEC_PER_SEC;

template <typename Info>
SoundAvailability AvailabilityOf(const Info* info, bool isMonitor)
{
    return info && !isMonitor ? SoundAvailability::Available : SoundAvailability::NoDevice;
}

} // namespace

SoundServer::SoundServer(ICallEngineListener& listener) : _listener(listener), _loop(pa_threaded_mainloop_new())
{
    pa_threaded_mainloop_set_name(_loop, "sound server");
    const Lock lock(*this);
    _connect();
    pa_threaded_mainloop_start(_loop);
}

SoundServer::~SoundServer()
{
    {
        const Lock lock(*this);
        _isStopping = true;
        if (_context) {
            // Disconnecting changes the state, which would call _onState and log a loss during an
            // orderly end.
            pa_context_set_state_callback(_context, nullptr, nullptr);
            pa_context_disconnect(_context);
            pa_context_unref(_context);
            _context = nullptr;
        }
    }
    // Stopping waits for the loop's thread, which needs the lock to finish, so the lock has been
    // released by now.
    pa_threaded_mainloop_stop(_loop);
    pa_threaded_mainloop_free(_loop);
}

pa_context* SoundServer::Ready() const
{
    // Null unless the connection is usable. KeepStream also compares a stream's context with this
    // result to spot a stream left from an earlier connection.
    return _context && pa_context_get_state(_context) == PA_CONTEXT_READY ? _context : nullptr;
}

void SoundServer::_connect()
{
    _context = pa_context_new(pa_threaded_mainloop_get_api(_loop), "Pevra");
    pa_context_set_state_callback(
        _context, [](pa_context*, void* self) { static_cast<SoundServer*>(self)->_onState(); }, this);
    // None is ever started on our behalf.
    // A connection that fails at once may have said so already, and be on its way to be made again.
    if (pa_context_connect(_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 && _context) {
        if (!std::exchange(_wasMissed, true))
            _log("not reached");
        _retryLater();
    }
}

void SoundServer::_onState()
{
    switch (pa_context_get_state(_context)) {
    case PA_CONTEXT_READY:
        _wasReady = true;
        // Cleared so that the next time the server cannot be reached is logged again.
        _wasMissed = false;
        _log("connected");
        pa_context_set_subscribe_callback(
            _context,
            [](pa_context*, pa_subscription_event_type_t, std::uint32_t, void* self) {
                static_cast<SoundServer*>(self)->_onChange();
            },
            this);
        // This only gives up our reference to the operation; the subscription goes ahead.
        pa_operation_unref(
            pa_context_subscribe(_context,
                                 pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SOURCE |
                                                        PA_SUBSCRIPTION_MASK_SERVER),
                                 nullptr, nullptr));
        // The subscription reports later changes only, so the present devices are asked for here.
        _onChange();
        break;
    // After a working connection is lost, the first pass logs "gone" and leaves _wasMissed false.
    // The next failed attempt logs "not reached" and sets it, and those after that are silent.
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        // A server that is not there is looked for again and again, but told of once.
        if (const bool wasReady = std::exchange(_wasReady, false); wasReady || !std::exchange(_wasMissed, true))
            _log(wasReady ? "gone" : "not reached");
        _microphone = _speaker = SoundAvailability::NoServer;
        ++_generation;
        _retryLater();
        break;
    default:
        break;
    }
}

void SoundServer::_retryLater()
{
    if (_isStopping)
        return;
    // The callbacks go first, since disconnecting may report a final state and lead back here
    // through _onState.
    if (_context) {
        pa_context_set_state_callback(_context, nullptr, nullptr);
        pa_context_set_subscribe_callback(_context, nullptr, nullptr);
        pa_context_disconnect(_context);
        pa_context_unref(_context);
        _context = nullptr;
    }
    auto* api = pa_threaded_mainloop_get_api(_loop);
    timeval due{};
    // The timer takes a point in time, not a duration: now plus one second.
    pa_timeval_add(pa_gettimeofday(&due), ReconnectDelay);
    api->time_new(
        api, &due,
        [](pa_mainloop_api* api, pa_time_event* event, const timeval*, void* self) {
            // The event is freed as it fires, so each failure leads to one new attempt.
            api->time_free(event);
            auto& server = *static_cast<SoundServer*>(self);
            if (!server._isStopping && !server._context)
                server._connect();
        },
        this);
}

void SoundServer::_onChange()
{
    if (!Ready())
        return;
    pa_operation_unref(pa_context_get_server_info(
        _context,
        [](pa_context*, const pa_server_info* info, void* self) {
            static_cast<SoundServer*>(self)->_onServerInfo(info);
        },
        this));
}

void SoundServer::_onServerInfo(const pa_server_info* info)
{
    // A failed request gives a null info, which leaves both names empty and both devices marked as
    // missing.
    const std::string sink = info && info->default_sink_name ? info->default_sink_name : "";
    const std::string source = info && info->default_source_name ? info->default_source_name : "";
    if (sink.empty())
        _speaker = SoundAvailability::NoDevice;
    else
        pa_operation_unref(pa_context_get_sink_info_by_name(
            _context, sink.c_str(),
            [](pa_context*, const pa_sink_info* info, int isLast, void* self) {
                // Called with isLast at 0 for the device found and then with a positive value at
                // the end, or with a negative one if the lookup failed, as when the device has
                // just gone. Info may be read only at 0.
                if (!isLast)
                    static_cast<SoundServer*>(self)->_speaker = AvailabilityOf(info, false);
                else if (isLast < 0)
                    static_cast<SoundServer*>(self)->_speaker = SoundAvailability::NoDevice;
                ++static_cast<SoundServer*>(self)->_generation;
            },
            this));
    // What another program plays is no microphone: the doorbell would hear itself.
    if (source.empty())
        _microphone = SoundAvailability::NoDevice;
    else
        pa_operation_unref(pa_context_get_source_info_by_name(
            _context, source.c_str(),
            [](pa_context*, const pa_source_info* info, int isLast, void* self) {
                if (!isLast)
                    static_cast<SoundServer*>(self)->_microphone =
                        AvailabilityOf(info, info->monitor_of_sink != PA_INVALID_INDEX);
                else if (isLast < 0)
                    static_cast<SoundServer*>(self)->_microphone = SoundAvailability::NoDevice;
                ++static_cast<SoundServer*>(self)->_generation;
            },
            this));
    // Counts the change at once, for the devices marked as missing above; the lookups count again
    // when they answer.
    ++_generation;
}

void SoundServer::_log(const char* what) const
{
    // The error belongs to the context, so callers log before _retryLater drops it. Without an
    // error the text ends after the word, as in "Sound server connected".
    const int error = _context ? pa_context_errno(_context) : PA_OK;
    _listener.OnLog(std::string("Sound server ") + what +
                    (error != PA_OK ? std::string(": ") + pa_strerror(error) : ""));
}

} // namespace Pevra
