#include "SoundGate.h"

#include <mediastreamer2/msfactory.h>
#include <mediastreamer2/msfilter.h>
#include <mediastreamer2/msinterfaces.h>
#include <mediastreamer2/mssndcard.h>
#include <mediastreamer2/msticker.h>

#include <pulse/error.h>
#include <pulse/stream.h>

#include <atomic>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Pevra {

namespace {

constexpr const char* DriverName = "Pevra";
constexpr int ClosedId = 0;
constexpr int OpenId = 1;
/// How long, in the ticker's time, a stream that failed while the server stayed as it was waits to be tried again: the
/// server may end a stream of its own accord, and keep its devices.
constexpr std::uint64_t RetryAfterMs = 1000;

SoundPath PathOf(SoundAvailability availability, bool isCarried)
{
    switch (availability) {
    case SoundAvailability::NoServer:
        return SoundPath::NoServer;
    case SoundAvailability::NoDevice:
        return SoundPath::NoDevice;
    default:
        return isCarried ? SoundPath::Carried : SoundPath::Off;
    }
}

/// The server that the open card passes through. There is one core at a time.
SoundServer* Server = nullptr;
/// How many ends of calls the machine's devices carry now.
std::atomic<int> CarriedReaders = 0;
std::atomic<int> CarriedWriters = 0;

/// One end of a call's sound: silence, or a stream of the sound server behind it.
struct Gate
{
    MSFilter* Self = nullptr;
    bool IsReader = false;
    std::atomic<bool> IsOpen = false;

    int SampleRate = 16000;
    int Channels = 1;
    /// The server's stream while the gate is open and the server has one for it.
    pa_stream* Stream = nullptr;
    /// The server's state, and the ticker's time, when a stream last failed: it is not tried again before the state
    /// changes or a while has passed.
    std::optional<std::uint64_t> FailedAt;
    std::uint64_t FailedTime = 0;
    bool IsCarried = false;
    /// Since when, in the ticker's time, and how many samples of silence the reader has given.
    std::uint64_t SilentSince = 0;
    std::uint64_t SilentSamples = 0;
};

Gate& GateOf(MSFilter* filter)
{
    return *static_cast<Gate*>(filter->data);
}

void Carry(Gate& gate, bool isCarried)
{
    if (std::exchange(gate.IsCarried, isCarried) != isCarried)
        (gate.IsReader ? CarriedReaders : CarriedWriters) += isCarried ? 1 : -1;
}

std::size_t BytesOf(const Gate& gate, int milliseconds)
{
    return std::size_t(gate.SampleRate) * gate.Channels * sizeof(std::int16_t) * milliseconds / 1000;
}

/// Under the server's lock.
void OpenStream(Gate& gate, pa_context* context)
{
    const pa_sample_spec format{PA_SAMPLE_S16LE, std::uint32_t(gate.SampleRate), std::uint8_t(gate.Channels)};
    if (!pa_sample_spec_valid(&format))
        return;
    gate.Stream = pa_stream_new(context, gate.IsReader ? "Doorbell microphone" : "Doorbell speaker", &format, nullptr);
    if (!gate.Stream)
        return;
    // Latency is what a conversation cannot afford: small buffers, and what does not fit is dropped.
    pa_buffer_attr buffer{};
    buffer.maxlength = std::uint32_t(-1);
    buffer.prebuf = std::uint32_t(-1);
    buffer.minreq = std::uint32_t(-1);
    buffer.tlength = std::uint32_t(BytesOf(gate, 80));
    buffer.fragsize = std::uint32_t(BytesOf(gate, 20));
    const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY);
    const int result = gate.IsReader
                           ? pa_stream_connect_record(gate.Stream, nullptr, &buffer, flags)
                           : pa_stream_connect_playback(gate.Stream, nullptr, &buffer, flags, nullptr, nullptr);
    if (result < 0) {
        pa_stream_unref(gate.Stream);
        gate.Stream = nullptr;
    }
}

/// Under the server's lock.
void CloseStream(Gate& gate)
{
    if (!gate.Stream)
        return;
    pa_stream_disconnect(gate.Stream);
    pa_stream_unref(gate.Stream);
    gate.Stream = nullptr;
    Carry(gate, false);
    // Silence is counted again from now; a filter that is being destroyed has left its ticker.
    gate.SilentSince = gate.Self->ticker ? gate.Self->ticker->time : 0;
    gate.SilentSamples = 0;
}

/// Under the server's lock: whether the stream can carry sound now. A stream that the server has ended, or that
/// belongs to a connection that has gone, is let go.
bool KeepStream(Gate& gate, bool isWanted)
{
    pa_context* context = Server ? Server->Ready() : nullptr;
    if (gate.Stream) {
        const auto state = pa_stream_get_state(gate.Stream);
        const bool hasFailed = !PA_STREAM_IS_GOOD(state) || pa_stream_get_context(gate.Stream) != context;
        if (hasFailed) {
            // A stream that is tried again and again and never carries sound is told of once.
            const bool isTold = gate.FailedAt.has_value();
            gate.FailedAt = Server ? Server->Generation() : 0;
            gate.FailedTime = gate.Self->ticker ? gate.Self->ticker->time : 0;
            // A device that went between being listed and being opened, or a server that went away.
            if (Server && !isTold)
                Server->Log(std::string(gate.IsReader ? "The microphone's" : "The speaker's") +
                            " stream has ended: " + pa_strerror(pa_context_errno(pa_stream_get_context(gate.Stream))));
        }
        if (hasFailed || !isWanted)
            CloseStream(gate);
    }
    const auto mayRetry = [&gate] {
        return gate.FailedAt != Server->Generation() ||
               (gate.Self->ticker && gate.Self->ticker->time >= gate.FailedTime + RetryAfterMs);
    };
    if (isWanted && !gate.Stream && context && mayRetry())
        OpenStream(gate, context);
    if (gate.Stream && pa_stream_get_state(gate.Stream) == PA_STREAM_READY)
        gate.FailedAt.reset();
    Carry(gate, gate.Stream && pa_stream_get_state(gate.Stream) == PA_STREAM_READY);
    return gate.IsCarried;
}

bool IsWanted(const Gate& gate)
{
    if (!gate.IsOpen || !Server)
        return false;
    return (gate.IsReader ? Server->Microphone() : Server->Speaker()) == SoundAvailability::Available;
}

void Record(Gate& gate, MSQueue* output)
{
    const void* data = nullptr;
    std::size_t length = 0;
    while (pa_stream_peek(gate.Stream, &data, &length) == 0 && length > 0) {
        // A hole in the recording is silence.
        mblk_t* block = allocb(length, 0);
        if (data)
            std::memcpy(block->b_wptr, data, length);
        else
            std::memset(block->b_wptr, 0, length);
        block->b_wptr += length;
        ms_queue_put(output, block);
        pa_stream_drop(gate.Stream);
    }
}

void Play(Gate& gate, MSQueue* input)
{
    while (mblk_t* block = ms_queue_get(input)) {
        const auto length = std::size_t(block->b_wptr - block->b_rptr);
        if (length > 0 && pa_stream_writable_size(gate.Stream) >= length)
            pa_stream_write(gate.Stream, block->b_rptr, length, nullptr, 0, PA_SEEK_RELATIVE);
        freemsg(block);
    }
}

void GiveSilence(Gate& gate, MSQueue* output)
{
    const std::uint64_t due = (gate.Self->ticker->time - gate.SilentSince) * gate.SampleRate / 1000;
    if (due <= gate.SilentSamples)
        return;
    const auto bytes = std::size_t(due - gate.SilentSamples) * gate.Channels * sizeof(std::int16_t);
    mblk_t* block = allocb(bytes, 0);
    std::memset(block->b_wptr, 0, bytes);
    block->b_wptr += bytes;
    ms_queue_put(output, block);
    gate.SilentSamples = due;
}

void Preprocess(MSFilter* filter)
{
    auto& gate = GateOf(filter);
    gate.SilentSince = filter->ticker->time;
    gate.SilentSamples = 0;
}

void Process(MSFilter* filter)
{
    auto& gate = GateOf(filter);
    const bool isWanted = IsWanted(gate);
    if (!isWanted && !gate.Stream)
        return gate.IsReader ? GiveSilence(gate, filter->outputs[0]) : ms_queue_flush(filter->inputs[0]);

    const SoundServer::Lock lock(*Server);
    const bool isCarried = KeepStream(gate, isWanted);
    if (gate.IsReader)
        isCarried ? Record(gate, filter->outputs[0]) : GiveSilence(gate, filter->outputs[0]);
    else if (isCarried)
        Play(gate, filter->inputs[0]);
    else
        ms_queue_flush(filter->inputs[0]);
}

void Postprocess(MSFilter* filter)
{
    auto& gate = GateOf(filter);
    if (gate.Stream) {
        const SoundServer::Lock lock(*Server);
        CloseStream(gate);
    }
}

void Uninit(MSFilter* filter)
{
    auto& gate = GateOf(filter);
    if (gate.Stream && Server) {
        const SoundServer::Lock lock(*Server);
        CloseStream(gate);
    }
    delete &gate;
}

int SetSampleRate(MSFilter* filter, void* value)
{
    GateOf(filter).SampleRate = *static_cast<int*>(value);
    return 0;
}

int GetSampleRate(MSFilter* filter, void* value)
{
    *static_cast<int*>(value) = GateOf(filter).SampleRate;
    return 0;
}

int SetChannels(MSFilter* filter, void* value)
{
    GateOf(filter).Channels = *static_cast<int*>(value);
    return 0;
}

int GetChannels(MSFilter* filter, void* value)
{
    *static_cast<int*>(value) = GateOf(filter).Channels;
    return 0;
}

/// How the library moves a running stream to another card of the same driver. It hands over the card itself.
int SetCard(MSFilter* filter, void* value)
{
    const auto* card = static_cast<MSSndCard*>(value);
    if (!card || std::strcmp(card->desc->driver_type, DriverName) != 0)
        return -1;
    GateOf(filter).IsOpen = card->internal_id == OpenId;
    return 0;
}

MSFilterMethod ReaderMethods[] = {
    {MS_FILTER_SET_SAMPLE_RATE, SetSampleRate},  {MS_FILTER_GET_SAMPLE_RATE, GetSampleRate},
    {MS_FILTER_SET_NCHANNELS, SetChannels},      {MS_FILTER_GET_NCHANNELS, GetChannels},
    {MS_AUDIO_CAPTURE_SET_INTERNAL_ID, SetCard}, {0, nullptr}};

MSFilterMethod WriterMethods[] = {
    {MS_FILTER_SET_SAMPLE_RATE, SetSampleRate},   {MS_FILTER_GET_SAMPLE_RATE, GetSampleRate},
    {MS_FILTER_SET_NCHANNELS, SetChannels},       {MS_FILTER_GET_NCHANNELS, GetChannels},
    {MS_AUDIO_PLAYBACK_SET_INTERNAL_ID, SetCard}, {0, nullptr}};

MSFilterDesc ReaderDescription{.id = MS_FILTER_PLUGIN_ID,
                               .name = "PevraSoundGateRead",
                               .text = "The machine's microphone, or silence",
                               .category = MS_FILTER_OTHER,
                               .noutputs = 1,
                               .preprocess = Preprocess,
                               .process = Process,
                               .postprocess = Postprocess,
                               .uninit = Uninit,
                               .methods = ReaderMethods};

MSFilterDesc WriterDescription{.id = MS_FILTER_PLUGIN_ID,
                               .name = "PevraSoundGateWrite",
                               .text = "The machine's speaker, or nowhere",
                               .category = MS_FILTER_OTHER,
                               .ninputs = 1,
                               .preprocess = Preprocess,
                               .process = Process,
                               .postprocess = Postprocess,
                               .uninit = Uninit,
                               .methods = WriterMethods};

MSFilter* CreateGate(MSSndCard* card, bool isReader)
{
    MSFilter* filter = ms_factory_create_filter_from_desc(ms_snd_card_get_factory(card),
                                                          isReader ? &ReaderDescription : &WriterDescription);
    auto* gate = new Gate;
    gate->Self = filter;
    gate->IsReader = isReader;
    gate->IsOpen = card->internal_id == OpenId;
    filter->data = gate;
    return filter;
}

MSSndCardDesc CardDescription{
    .driver_type = DriverName,
    .detect =
        [](MSSndCardManager* manager) {
            for (const auto& [name, id] : {std::pair{"Silence", ClosedId}, {"Sound", OpenId}}) {
                MSSndCard* card = ms_snd_card_new_with_name(&CardDescription, name);
                card->internal_id = id;
                card->capabilities = MS_SND_CARD_CAP_CAPTURE | MS_SND_CARD_CAP_PLAYBACK;
                ms_snd_card_manager_add_card(manager, card);
            }
        },
    .create_reader = [](MSSndCard* card) { return CreateGate(card, true); },
    .create_writer = [](MSSndCard* card) { return CreateGate(card, false); },
};

} // namespace

SoundGate::SoundGate(ICallEngineListener& listener) : _server(listener)
{
    Server = &_server;
}

SoundGate::~SoundGate()
{
    Server = nullptr;
}

SoundPath SoundGate::Microphone(bool isOn) const
{
    return PathOf(_server.Microphone(), isOn && CarriedReaders > 0);
}

SoundPath SoundGate::Speaker(bool isOn) const
{
    return PathOf(_server.Speaker(), isOn && CarriedWriters > 0);
}

void SoundGate::Install(LinphoneCore* core)
{
    auto* manager = ms_factory_get_snd_card_manager(linphone_core_get_ms_factory(core));
    ms_snd_card_manager_register_desc(manager, &CardDescription);
    // The library learns of new cards by reloading them all.
    linphone_core_reload_sound_devices(core);

    auto* devices = linphone_core_get_extended_audio_devices(core);
    for (auto* item = devices; item; item = item->next) {
        auto* device = static_cast<LinphoneAudioDevice*>(item->data);
        if (std::strcmp(linphone_audio_device_get_driver_name(device), DriverName) != 0)
            continue;
        auto& held = std::strcmp(linphone_audio_device_get_device_name(device), "Silence") == 0 ? _closed : _open;
        if (!held)
            held.reset(linphone_audio_device_ref(device));
    }
    bctbx_list_free_with_data(devices, reinterpret_cast<bctbx_list_free_func>(linphone_audio_device_unref));
    if (!_closed || !_open)
        throw std::runtime_error("The call's sound devices could not be installed");
    linphone_core_set_default_input_audio_device(core, _closed.get());
    linphone_core_set_default_output_audio_device(core, _closed.get());
}

} // namespace Pevra
