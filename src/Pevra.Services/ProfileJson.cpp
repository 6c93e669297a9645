#include "ProfileJson.h"

#include "JsonReaders.h"
#include "StoredRecord.h"

namespace Pevra {

namespace {

struct Feature
{
    bool Profile::* Flag;
    const char* CloudName;
    const char* StoredName;
};

constexpr Feature Features[]{
    {&Profile::SubscriptionsEnabled, "subscriptions_enabled", "SubscriptionsEnabled"},
    {&Profile::MountoCamEnabled, "mountocam_setup_enabled", "MountoCamEnabled"},
    {&Profile::Hwb_v1Enabled, "hwb_enabled", "Hwb_v1Enabled"},
    {&Profile::VodEnabled, "enable_vod", "VodEnabled"},
    {&Profile::NwEnabled, "nw_enabled", "NwEnabled"},
    {&Profile::PevraPlusEnabled, "pevraplus_enabled", "PevraPlusEnabled"},
};

Json TextOrNull(const QString& text)
{
    return text.isNull() ? Json() : Json(text);
}

} // namespace

Profile ProfileFromAnswer(const Json& answer, const char* key)
{
    const auto& user = Read::Object(answer, key);
    Profile profile{
        .Id = Read::Long(user, "id"),
        .Email = Read::String(user, "email"),
        .FirstName = Read::String(user, "first_name"),
        .LastName = Read::String(user, "last_name"),
        .AuthenticationToken = Read::String(user, "authentication_token"),
    };
    for (const auto& feature : Features)
        profile.*feature.Flag = Read::Bool(Read::Member(user, "features"), feature.CloudName);
    return profile;
}

void to_json(Json& stored, const Profile& profile)
{
    stored = {
        {"Id", profile.Id},
        {"Email", TextOrNull(profile.Email)},
        {"FirstName", TextOrNull(profile.FirstName)},
        {"LastName", TextOrNull(profile.LastName)},
        {"AuthenticationToken", nullptr},
    };
    for (const auto& feature : Features)
        stored[feature.StoredName] = profile.*feature.Flag;
}

void from_json(const Json& stored, Profile& profile)
{
    ReadStoredField(stored, "Id", profile.Id);
    ReadStoredField(stored, "Email", profile.Email);
    ReadStoredField(stored, "FirstName", profile.FirstName);
    ReadStoredField(stored, "LastName", profile.LastName);
    ReadStoredField(stored, "AuthenticationToken", profile.AuthenticationToken);
    for (const auto& feature : Features)
        ReadStoredField(stored, feature.StoredName, profile.*feature.Flag);
}

} // namespace Pevra
