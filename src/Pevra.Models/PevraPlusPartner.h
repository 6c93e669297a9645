#pragma once

#include "PevraPlusPartnerCommand.h"

#include <optional>
#include <vector>

namespace Pevra {

/// What is needed to list a partner and to open its app.
struct IPevraPlusPartner
{
    qint64 Id = 0;
    QString Name;
    QString LogoUri;
    QString Kind;
    QString AppUri;
    bool IsApp = false;
};

struct PevraPlusPartnerSlide
{
    qint64 Id = 0;
    QString Url;
    int Position = 0;
};

struct PevraPlusPartnerIntegratedDeviceMetaData
{
    /// The partner's id of the device's location.
    QString Location;
};

struct PevraPlusPartnerIntegratedDevice
{
    qint64 Id = 0;
    std::optional<PevraPlusPartnerIntegratedDeviceMetaData> MetaData;
};

/// A partner service and the account's standing with it.
struct PevraPlusPartner : IPevraPlusPartner
{
    QString Code;
    QString AuthType;
    QString IconUri;
    QString StoreUri;
    bool IsAuthorized = false;
    QString OauthUrl;
    std::vector<PevraPlusPartnerSlide> Slides;
    std::vector<PevraPlusPartnerIntegratedDevice> IntegratedDevices;
    std::vector<PevraPlusPartnerCommand> ApiCommands;
};

} // namespace Pevra
