#include "EventJson.h"

#include "Pevra.Services/JsonReaders.h"

namespace Pevra {

namespace {

SipEndpoint ReadEndpoint(const Json& json)
{
    return {.Port = Read::Int(json, "port"),
            .Transport = Read::String(json, "transport"),
            .Timeout = Read::Int(json, "timeout"),
            .Uri = Read::String(json, "uri")};
}

} // namespace

Ding ReadDing(const Json& json)
{
    Ding ding{.Id = Read::ULong(json, "id"),
              .DeviceKind = Read::String(json, "device_kind"),
              .PorchletDescription = Read::String(json, "porchlet_description"),
              .PorchletId = Read::Long(json, "porchlet_id"),
              .Motion = Read::Bool(json, "motion"),
              .Protocol = Read::String(json, "protocol"),
              .SipFrom = Read::String(json, "sip_from"),
              .SipServerIp = Read::String(json, "sip_server_ip"),
              .SipServerPort = Read::Int(json, "sip_server_port"),
              .SipServerTls = Read::Bool(json, "sip_server_tls"),
              .SipSessionId = Read::String(json, "sip_session_id"),
              .SipTo = Read::String(json, "sip_to"),
              .State = Read::String(json, "state"),
              .AudioJitterBufferMs = Read::Int(json, "audio_jitter_buffer_ms"),
              .VideoJitterBufferMs = Read::Int(json, "video_jitter_buffer_ms")};
    if (const auto& endpoints = Read::Member(json, "sip_endpoints"); endpoints.is_array())
        ding.SipEndpoints = Read::Objects(endpoints, ReadEndpoint);
    ding.SipEndpoint = ding.SipTo.section('@', -1);
    return ding;
}

HistoryEntry ReadHistoryEntry(const Json& json)
{
    const auto& porchlet = Read::Member(json, "porchlet");
    const auto& recording = Read::Member(json, "recording");
    return {.Id = Read::ULong(json, "id"),
            .Answered = Read::Bool(json, "answered"),
            .Created = Read::Timestamp(json, "created_at"),
            .PorchletDescription = Read::String(porchlet, "description"),
            .PorchletId = Read::Long(porchlet, "id"),
            .Kind = Read::String(json, "kind"),
            .RecordingStatus = Read::String(recording, "status"),
            .RecordingUrl = Read::String(recording, "url"),
            .RecordingExpiresAt = Read::NullableDateTimeOffset(recording, "url_expires_at"),
            .IsFavorite = Read::Bool(json, "favorite")};
}

} // namespace Pevra
