#include "UserHardwareService.h"

#include "Pevra.Contracts/ConfigurationKeys.h"
#include "Pevra.Platform/ApplicationView.h"
#include "Pevra.Platform/DeviceInformation.h"

namespace Pevra {

namespace {

// The cloud knows the desktop client by these values, whatever it runs on.
constexpr auto OsName = "windows";
constexpr auto OsVersion = "10";
constexpr auto AppBrand = "pevra";

QString UniversalSortable(const QDateTime& time)
{
    return time.isValid() ? time.toUTC().toString("yyyy-MM-dd HH:mm:ss'Z'") : "0001-01-01 00:00:00Z";
}

} // namespace

UserHardwareService::UserHardwareService(std::shared_ptr<IAppMetadataService> appMetadataService,
                                         std::shared_ptr<IConfigurationService> configurationService)
    : _appMetadataService(std::move(appMetadataService)), _configurationService(std::move(configurationService))
{}

Task<DeviceMetadata> UserHardwareService::Metadata()
{
    const auto* largeDevice = IsTablet() ? "tablet" : "desktop";
    co_return DeviceMetadata{
        .OS = _configurationService->GetBoolean(ConfigurationKeys::MasqueradeAsIos) ? "ios" : OsName,
        .HardwareId = DeviceInformation::HardwareId().toHex('-').toUpper(),
        .AppBrand = AppBrand,
        .DeviceModel = DeviceInformation::Model(),
        .DeviceName = DeviceInformation::Name(),
        .Resolution = Resolution(),
        .AppInstallationDate = UniversalSortable(_appMetadataService->AppInstallationDate()),
        .OsVersion = OsVersion,
        .Manufacturer = DeviceInformation::Manufacturer(),
        .AppVersion = _appMetadataService->Version(),
        .Architecture = Architecture(),
        .DeviceType = IsPhone() ? "phone" : largeDevice,
    };
}

bool UserHardwareService::IsTablet()
{
    return DeviceInformation::HasTouchScreen() && !IsPhone();
}

bool UserHardwareService::IsPhone()
{
    return DeviceInformation::IsPhone();
}

bool UserHardwareService::EnableSpeakerphoneIfAvailable()
{
    // A phone's sound server keeps the earpiece for the dialler: all other sound already goes to the loudspeaker.
    _log.Info(IsPhone() ? "Speakerphone is already enabled for this device"
                        : "Speakerphone is not present on this device");
    return IsPhone();
}

QString UserHardwareService::Architecture()
{
    return DeviceInformation::Architecture();
}

QString UserHardwareService::Resolution()
{
    const auto bounds = ApplicationView::Current().Bounds();
    return bounds.isEmpty() ? QString() : Format("{0}x{1}", bounds.width(), bounds.height());
}

} // namespace Pevra
