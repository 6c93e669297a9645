#include "SoundGate.h"

#include <mediastreamer2/msfactory.h>
#include <mediastreamer2/msfilter.h>
#include <mediastreamer2/msinterfaces.h>
#include <mediastreamer2/mssndcard.h>
#include <mediastreamer2/msticker.h>

#include <atomic>
#include <cstring>
#include <stdexcept>
#include <string>

namespace Pevra {

namespace {

constexpr const char* DriverName = "Pevra";
constexpr int ClosedId = 0;
constexpr int OpenId = 1;

/// The cards of the machine that the open card passes through, which the library chose before it knew of ours.
/// There is one core at a time.
struct
{
    std::string Capture;
    std::string Playback;
} MachineCards;

/// One end of a call's sound: silence, or the machine's card behind it.
struct Gate
{
    MSFilter* Self = nullptr;
    bool IsReader = false;
    MSSndCardManager* Manager = nullptr;
    std::atomic<bool> IsOpen = false;

    int SampleRate = 16000;
    int Channels = 1;
    bool IsRunning = false;
    /// The machine's filter while the gate is open, with the queue between it and this one.
    MSFilter* Inner = nullptr;
    MSQueue Queue{};
    /// Since when, in the ticker's time, and how many samples of silence the reader has given.
    std::uint64_t SilentSince = 0;
    std::uint64_t SilentSamples = 0;
};

Gate& GateOf(MSFilter* filter)
{
    return *static_cast<Gate*>(filter->data);
}

void OpenInner(Gate& gate)
{
    const auto& id = gate.IsReader ? MachineCards.Capture : MachineCards.Playback;
    MSSndCard* card = id.empty() ? nullptr : ms_snd_card_manager_get_card(gate.Manager, id.c_str());
    if (!card || std::strcmp(card->desc->driver_type, DriverName) == 0)
        return;
    MSFilter* inner = gate.IsReader ? ms_snd_card_create_reader(card) : ms_snd_card_create_writer(card);
    if (!inner)
        return;
    int rate = gate.SampleRate;
    int channels = gate.Channels;
    ms_filter_call_method(inner, MS_FILTER_SET_SAMPLE_RATE, &rate);
    ms_filter_call_method(inner, MS_FILTER_SET_NCHANNELS, &channels);
    ms_filter_call_method(inner, MS_FILTER_GET_SAMPLE_RATE, &rate);
    ms_filter_call_method(inner, MS_FILTER_GET_NCHANNELS, &channels);
    if (rate != gate.SampleRate || channels != gate.Channels) {
        // Sound in another format would be noise; silence is the safe answer.
        ms_filter_destroy(inner);
        return;
    }
    ms_queue_init(&gate.Queue);
    (gate.IsReader ? inner->outputs : inner->inputs)[0] = &gate.Queue;
    inner->ticker = gate.Self->ticker;
    if (inner->desc->preprocess)
        inner->desc->preprocess(inner);
    gate.Inner = inner;
}

void CloseInner(Gate& gate)
{
    if (!gate.Inner)
        return;
    if (gate.Inner->desc->postprocess)
        gate.Inner->desc->postprocess(gate.Inner);
    ms_queue_flush(&gate.Queue);
    (gate.IsReader ? gate.Inner->outputs : gate.Inner->inputs)[0] = nullptr;
    gate.Inner->ticker = nullptr;
    ms_filter_destroy(gate.Inner);
    gate.Inner = nullptr;
    gate.SilentSince = gate.Self->ticker->time;
    gate.SilentSamples = 0;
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
    gate.IsRunning = true;
    gate.SilentSince = filter->ticker->time;
    gate.SilentSamples = 0;
}

void Process(MSFilter* filter)
{
    auto& gate = GateOf(filter);
    const bool isOpen = gate.IsOpen;
    if (isOpen && !gate.Inner)
        OpenInner(gate);
    else if (!isOpen && gate.Inner)
        CloseInner(gate);

    if (gate.IsReader) {
        if (!gate.Inner)
            return GiveSilence(gate, filter->outputs[0]);
        gate.Inner->desc->process(gate.Inner);
        while (mblk_t* block = ms_queue_get(&gate.Queue))
            ms_queue_put(filter->outputs[0], block);
    } else if (gate.Inner) {
        while (mblk_t* block = ms_queue_get(filter->inputs[0]))
            ms_queue_put(&gate.Queue, block);
        gate.Inner->desc->process(gate.Inner);
    } else {
        ms_queue_flush(filter->inputs[0]);
    }
}

void Postprocess(MSFilter* filter)
{
    auto& gate = GateOf(filter);
    CloseInner(gate);
    gate.IsRunning = false;
}

void Uninit(MSFilter* filter)
{
    delete &GateOf(filter);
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
    gate->Manager = card->sndcardmanager;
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

std::string Text(const char* text)
{
    return text ? text : "";
}

} // namespace

void SoundGate::Install(LinphoneCore* core)
{
    MachineCards = {Text(linphone_core_get_capture_device(core)), Text(linphone_core_get_playback_device(core))};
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
