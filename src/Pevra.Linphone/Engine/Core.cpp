#include "Core.h"

#include <mediastreamer2/msfactory.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <strings.h>

namespace Pevra {

namespace {

constexpr int DefaultJitterBufferMs = 60;

struct Setting
{
    const char* Section;
    const char* Key;
    const char* Value;
};

/// These hold over whatever the configuration files say.
constexpr Setting FixedSettings[] = {
    // TLS alone, from a port that the system chooses.
    {"sip", "sip_port", "0"},
    {"sip", "sip_tcp_port", "0"},
    {"sip", "sip_tls_port", "-1"},
    {"sip", "verify_server_certs", "1"},
    {"sip", "verify_server_cn", "1"},
    // The From address is the event's, and reachability is not the library's to guess.
    {"sip", "guess_hostname", "0"},
    {"sip", "auto_net_state_mon", "0"},
    {"rtp", "audio_rtp_port", "-1"},
    {"rtp", "video_rtp_port", "-1"},
    // The library's own watch on the media looks at the sound alone, and ends a call whose doorbell sends none at
    // once when set to 0; a day leaves the watch to the call, which looks at the picture too.
    {"rtp", "nortp_timeout", "86400"},
    // Tones bypass the speaker's mute.
    {"sound", "tone_indications", "0"},
    {"storage", "uri", "null"},
    {"storage", "call_logs_db_uri", "null"},
    {"storage", "zrtp_secrets_db_uri", "null"},
};

Handle<LinphoneConfig> ReadConfig(const CallEngineSettings& settings)
{
    // A configuration without a file name is never written back.
    auto config = Own(linphone_config_new(nullptr), linphone_config_unref);
    for (const auto& path : {settings.ConfigPath, settings.FactoryConfigPath}) {
        if (std::filesystem::exists(path))
            linphone_config_read_file(config.get(), path.c_str());
    }
    for (const auto& [section, key, value] : FixedSettings)
        linphone_config_set_string(config.get(), section, key, value);
    return config;
}

Handle<LinphoneCore> CreateCore(const CallEngineSettings& settings)
{
    auto* factory = linphone_factory_get();
    linphone_factory_set_msplugins_dir(factory, settings.CodecFolder.c_str());
    // Left to itself, the library makes a folder of its own name in the user's home.
    const auto folder = std::filesystem::path(settings.RootCaPath).parent_path();
    if (!folder.empty()) {
        linphone_factory_set_config_dir(factory, folder.c_str());
        linphone_factory_set_data_dir(factory, folder.c_str());
    }
    auto* core = linphone_factory_create_core_with_config_3(factory, ReadConfig(settings).get(), nullptr);
    if (!core)
        throw std::runtime_error("The SIP library could not be created");
    return {core, linphone_core_unref};
}

/// Enables the payload types with these names and no others, and frees the list.
void OfferOnly(bctbx_list_t* payloadTypes, std::initializer_list<const char*> names)
{
    for (auto* item = payloadTypes; item; item = item->next) {
        auto* type = static_cast<LinphonePayloadType*>(item->data);
        linphone_payload_type_enable(type, std::ranges::any_of(names, [type](const char* name) {
                                         return strcasecmp(name, linphone_payload_type_get_mime_type(type)) == 0;
                                     }));
        linphone_payload_type_unref(type);
    }
    bctbx_list_free(payloadTypes);
}

Handle<LinphoneAddress> ParseAddress(const std::string& text)
{
    auto address = Own(linphone_factory_create_address(linphone_factory_get(), text.c_str()), linphone_address_unref);
    const char* host =
        address && linphone_address_is_sip(address.get()) ? linphone_address_get_domain(address.get()) : nullptr;
    if (!host || !*host)
        address.reset();
    return address;
}

} // namespace

Core::Core(const CallEngineSettings& settings, ICallEngineListener& listener)
    : _log(settings.EnableLogs, listener), _display(listener), _core(CreateCore(settings))
{
    linphone_core_set_user_agent(Get(), "Pevra", settings.AppVersion.c_str());
    if (linphone_core_start(Get()) != 0)
        throw std::runtime_error("The SIP library could not be started");
    if (!settings.RootCaPath.empty())
        linphone_core_set_root_ca(Get(), settings.RootCaPath.c_str());
    linphone_core_set_network_reachable(Get(), true);
    _configureMedia(settings);
}

Core::~Core()
{
    linphone_core_stop(Get());
}

void Core::_configureMedia(const CallEngineSettings& settings)
{
    // With more than one, the VP8 decoder's threads spin.
    ms_factory_set_cpu_count(linphone_core_get_ms_factory(Get()), 1);

    OfferOnly(linphone_core_get_audio_payload_types(Get()), {"opus", "G722", "PCMU", "PCMA"});
    OfferOnly(linphone_core_get_video_payload_types(Get()), {"VP8", "H264"});
    linphone_core_set_media_encryption(Get(), LinphoneMediaEncryptionSRTP);
    linphone_core_set_media_encryption_mandatory(Get(), false);

    linphone_core_enable_echo_cancellation(Get(), settings.CancelEcho);
    linphone_core_set_ringback(Get(), nullptr);
    linphone_core_set_play_file(Get(), nullptr);
    linphone_core_set_tone(Get(), LinphoneToneCallOnHold, "/dev/null");

    linphone_core_enable_video_capture(Get(), true);
    linphone_core_enable_video_display(Get(), true);
    linphone_core_enable_video_preview(Get(), false);
    linphone_core_enable_self_view(Get(), false);
    // Never the machine's camera.
    linphone_core_set_video_device(Get(), "StaticImage: Static picture");
    // The picture that is sent in its place is as large as this: sent larger, it is only scaled up, and encoded at
    // the normal rate it would cost as much as decoding the doorbell's picture.
    linphone_core_set_preferred_video_definition_by_name(Get(), "qvga");
    _display.Install(Get());
}

void Core::CloseConnections()
{
    linphone_core_set_network_reachable(Get(), false);
    linphone_core_set_network_reachable(Get(), true);
}

Handle<LinphoneCall> Core::Invite(const DialRequest& request)
{
    const auto to = ParseAddress(request.To);
    if (!to)
        throw std::runtime_error("Not a SIP address: " + request.To);
    linphone_address_set_transport(to.get(), LinphoneTransportTls);
    linphone_core_set_primary_contact(Get(), ParseAddress(request.From) ? request.From.c_str() : "sip:pevra@localhost");

    if (!request.PicturePath.empty())
        linphone_core_set_static_picture(Get(), request.PicturePath.c_str());
    const auto orDefault = [](int milliseconds) { return milliseconds > 0 ? milliseconds : DefaultJitterBufferMs; };
    linphone_core_set_audio_jittcomp(Get(), orDefault(request.AudioJitterBufferMs));
    linphone_core_set_video_jittcomp(Get(), orDefault(request.VideoJitterBufferMs));

    const auto parameters = Own(linphone_core_create_call_params(Get(), nullptr), linphone_call_params_unref);
    linphone_call_params_enable_video(parameters.get(), true);
    auto* call = linphone_core_invite_address_with_params(Get(), to.get(), parameters.get());
    if (!call)
        throw std::runtime_error("The call to " + request.To + " could not be placed");
    // No media flows before the next pass, so nothing is heard at either end in between.
    linphone_call_set_microphone_muted(call, true);
    linphone_call_set_speaker_muted(call, true);
    return {linphone_call_ref(call), linphone_call_unref};
}

} // namespace Pevra
