#include "PartnerJson.h"

#include "JsonReaders.h"

namespace Pevra {

namespace {

/// The member under which the cloud gives the addresses that are meant for a desktop.
constexpr auto Platform = "windows";

} // namespace

PevraPlusPartner ReadPartner(const Json& json)
{
    PevraPlusPartner partner;
    partner.Id = Read::Long(json, "id");
    partner.Name = Read::String(json, "name");
    partner.Code = Read::String(json, "code");
    partner.AuthType = Read::String(json, "authorization_type");
    partner.IconUri = Read::String(json, "icon_url");
    partner.LogoUri = Read::String(json, "logo_url");
    partner.OauthUrl = Read::String(json, "oauth_url");
    partner.IsAuthorized = Read::Bool(json, "authorized");
    partner.AppUri = Read::String(Read::Member(json, "app_uri"), Platform);
    if (const Json& stores = Read::Member(json, "store_uri"); stores.is_array() && !stores.empty())
        partner.StoreUri = Read::String(stores.front(), Platform);
    partner.Slides = Read::Objects(json, "slides_url", [](const Json& slide) {
        return PevraPlusPartnerSlide{Read::Long(slide, "id"), Read::String(slide, "url"), Read::Int(slide, "position")};
    });
    partner.IntegratedDevices = Read::Objects(json, "integrated_devices", [](const Json& device) {
        return PevraPlusPartnerIntegratedDevice{Read::Long(device, "id")};
    });
    return partner;
}

} // namespace Pevra
