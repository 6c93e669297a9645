#include "DeviceSettings.h"

#include "Pevra.Toolkit/Format.h"
#include "sandbox/Http/Answer.h"

namespace Pevra::Sandbox {

namespace {

Json UndrawnZones()
{
    Json zones{{"active_motion_filter", 1}, {"sensitivity", 10}};
    for (int number = 1; number <= 3; ++number) {
        Json& zone = zones["zone" + std::to_string(number)];
        zone = {{"name", Format("Zone {0}", number)}, {"state", "0"}};
        for (int vertex = 1; vertex <= 8; ++vertex)
            zone["vertex" + std::to_string(vertex)] = {{"x", 0}, {"y", 0}};
    }
    return zones;
}

Json NumberOf(const QString& name, const QString& text)
{
    const auto number = ParseJson(text);
    if (!number || !number->is_number())
        throw Refusal::Invalid(name, "is not a number");
    return *number;
}

Json RequireNumber(const Request& request, const QString& name)
{
    return NumberOf(name, request.Require(name));
}

/// Replaces a setting, or each one inside it, by the field of its name. The old value tells the type.
void TakeSetting(Json& setting, const QString& name, const Request& request)
{
    const bool isOptional = name.endsWith("[live_view_preset_profile]") || name.endsWith("[enable_vod]");
    if (name.endsWith("[motion_snooze_presets]") || (isOptional && !request.Field(name)))
        return;

    if (setting.is_object()) {
        for (const auto& [key, member] : setting.items())
            TakeSetting(member, Format("{0}[{1}]", name, key), request);
    } else if (setting.is_array()) {
        request.Require(name + "[]");
        setting.clear();
        for (const auto& [key, value] : request.Form()) {
            if (key == name + "[]")
                setting.push_back(NumberOf(key, value));
        }
    } else if (setting.is_boolean()) {
        setting = RequireFlag(request, name);
    } else {
        setting = setting.is_number() ? RequireNumber(request, name) : Json(request.Require(name));
    }
}

} // namespace

Json FactorySettings(const Device& device)
{
    if (device.IsChime())
        return {{"volume", 6}};
    Json settings{{"doorbell_volume", 7},
                  {"pir_sensitivity_1", 5},
                  {"motion_snooze_preset_profile", "standard"},
                  {"motion_snooze_presets", {"frequent", "standard", "light"}},
                  {"motion_zones", {1, 1, 1, 1, 1}},
                  {"enable_vod", true},
                  {"live_view_preset_profile", "middle"}};
    if (device.IsHardWired()) {
        settings["motion_zones"] = UndrawnZones();
        settings["chime_settings"] = {{"type", 0}, {"enable", true}, {"duration", 3}};
    }
    return settings;
}

Device Updated(Device device, const Request& request)
{
    const QString noun = device.IsChime() ? "chime" : "porchlet";
    if (const auto address = request.Field(noun + "[address]")) {
        device.Address = *address;
        device.Latitude = RequireNumber(request, noun + "[latitude]");
        device.Longitude = RequireNumber(request, noun + "[longitude]");
    } else {
        device.Description = request.RequireFilled(noun + "[description]");
        TakeSetting(device.Settings, noun + "[settings]", request);
    }
    return device;
}

bool RequireFlag(const Request& request, const QString& name)
{
    const QString text = request.Require(name);
    if (!QStringList{"true", "1", "false", "0"}.contains(text))
        throw Refusal::Invalid(name, "is neither true nor false");
    return text == "true" || text == "1";
}

} // namespace Pevra::Sandbox
