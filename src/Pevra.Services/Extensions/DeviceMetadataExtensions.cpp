#include "DeviceMetadataExtensions.h"

#include "Pevra.Platform/DeviceInformation.h"

namespace Pevra {

RequestParams ToDataTransferObject(const DeviceMetadata& metadata)
{
    return {
        {"device[metadata][device_model]", metadata.DeviceModel},
        {"device[metadata][device_name]", metadata.DeviceName},
        {"device[metadata][resolution]", metadata.Resolution},
        {"device[metadata][app_version]", metadata.AppVersion},
        // The cloud spells it this way.
        {"device[metadata][app_instalation_date]", metadata.AppInstallationDate},
        {"device[metadata][manufacturer]", metadata.Manufacturer},
        {"device[metadata][device_type]", metadata.DeviceType},
        {"device[metadata][architecture]", metadata.Architecture},
        {"device[metadata][language]", DeviceInformation::Language()},
    };
}

} // namespace Pevra
