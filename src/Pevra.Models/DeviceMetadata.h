#pragma once

#include <QString>

namespace Pevra {

/// How this computer and the application describe themselves to the cloud.
struct DeviceMetadata
{
    QString OS;
    QString HardwareId;
    QString AppBrand;
    QString DeviceModel;
    QString DeviceName;
    QString Resolution;
    QString AppInstallationDate;
    QString OsVersion;
    QString Manufacturer;
    QString AppVersion;
    QString Architecture;
    /// "phone", "tablet" or "desktop".
    QString DeviceType;
};

} // namespace Pevra
