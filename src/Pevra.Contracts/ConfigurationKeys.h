#pragma once

namespace Pevra {

/// The keys under which settings are stored.
namespace ConfigurationKeys {

inline constexpr auto Session = "Session";
inline constexpr auto Environment = "Environment";
inline constexpr auto AppInstallationDate = "AppInstallationDate";
/// Misspelt, but stored settings rely on it.
inline constexpr auto LiveTileStatus = "LiveTitleStatus";
inline constexpr auto BackgroundTaskAuthorizedVersion = "BackgroundTaskAuthorizedVersion";
inline constexpr auto LastPopupNotificationUrl = "LastPopupNotificationUrl";
inline constexpr auto SipServer = "SipServer";
inline constexpr auto EnableLinphoneLogs = "EnableLinphoneLogs";
inline constexpr auto DisableEchoCancellation = "DisableEchoCancellation";
inline constexpr auto MasqueradeAsIos = "MasqueradeAsIos";
inline constexpr auto SideBarInitialStateClosed = "SideBarInitialStateClosed";

} // namespace ConfigurationKeys

} // namespace Pevra
