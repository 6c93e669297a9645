/*
 * Gives each page a compile-time constant, so that a page is a value that links, Navigate calls
 * and the view model registration can share. The constants also travel as navigation parameters
 * and are compared with the page that a frame shows. Being constexpr at namespace scope they have
 * internal linkage, so many source files can include this header without clashing definitions. The
 * compiler does not compare a constant's name with its text, so a renaming has to change both.
 */
#pragma once

#include "Pevra.Platform/Page.h"

/// Every page of the application. Its markup is the file of the same name below Pages/, and ViewModelActivator knows
/// its view model.
namespace Pevra::Pages {

// Before signing in, and pages that fill a frame
constexpr PageType WelcomePage{"WelcomePage"};
// The account creation page comes here in the root frame and hands on the page that is to follow,
// or an empty parameter if there is none.
constexpr PageType LoginPage{"LoginPage"};
// Left by going back in the root frame, both on cancelling and after a successful request, so it
// relies on a page beneath it.
constexpr PageType ResetPasswordPage{"ResetPasswordPage"};
// May be given a PageType as its parameter: the page to go on to once the account exists.
constexpr PageType CreateAccountPage{"CreateAccountPage"};
constexpr PageType WaitPage{"WaitPage"};
// Saving returns from here to the page beneath in the root frame, while a reset stays and loads
// the form again.
constexpr PageType DiagnosticsPage{"DiagnosticsPage"};
constexpr PageType WebViewPage{"WebViewPage"};
constexpr PageType VideoPage{"VideoPage"};
constexpr PageType RecordingPage{"RecordingPage"};
// Compared as well as shown: a running call is dismissed once the current frame shows another
// page, and a retired call screen leaves the root frame alone if this page is up for the next
// call.
constexpr PageType DingSessionPage{"DingSessionPage"};

// Home
constexpr PageType MainPage{"MainPage"};
constexpr PageType HistoryPage{"HistoryPage"};

// Devices and chimes
constexpr PageType DevicePage{"DevicePage"};
constexpr PageType DeviceHistoryPage{"DeviceHistoryPage"};
constexpr PageType DeviceSettingsPage{"DeviceSettingsPage"};
constexpr PageType DeviceLocationPage{"DeviceLocationPage"};
constexpr PageType LiveViewSettingsPage{"LiveViewSettingsPage"};
constexpr PageType DoorbellKitPage{"DoorbellKitPage"};
constexpr PageType InstallationPage{"InstallationPage"};
constexpr PageType VideoOnDemandPage{"VideoOnDemandPage"};
constexpr PageType MotionSettingsMenuPage{"MotionSettingsMenuPage"};
constexpr PageType SmartAlertPage{"SmartAlertPage"};
constexpr PageType MotionZonesPage{"MotionZonesPage"};
constexpr PageType MotionZones2Page{"MotionZones2Page"};
constexpr PageType ChimeSettingsPage{"ChimeSettingsPage"};
constexpr PageType ChimeLinkedPorchletsPage{"ChimeLinkedPorchletsPage"};
constexpr PageType PorchletLinkedChimesPage{"PorchletLinkedChimesPage"};

// Account and shared users
constexpr PageType AccountSettingsPage{"AccountSettingsPage"};
// Opened from the account settings in the current frame, to which it goes back after a successful
// change.
constexpr PageType PasswordPage{"PasswordPage"};
constexpr PageType SharedUsersPage{"SharedUsersPage"};
constexpr PageType UserProfilePage{"UserProfilePage"};
constexpr PageType AddUserPage{"AddUserPage"};

// Device set-up
constexpr PageType DeviceSetupStartPage{"DeviceSetupStartPage"};
constexpr PageType DeviceNamePage{"DeviceNamePage"};
constexpr PageType SetupStepOnePage{"SetupStepOnePage"};
constexpr PageType WifiInstructionPage{"WifiInstructionPage"};
constexpr PageType SetupProgressPage{"SetupProgressPage"};
constexpr PageType NetworkSetupPage{"NetworkSetupPage"};
constexpr PageType WifiPasswordPage{"WifiPasswordPage"};
constexpr PageType AdvancedNetworkPage{"AdvancedNetworkPage"};
constexpr PageType ApplyNetworkSettingsPage{"ApplyNetworkSettingsPage"};
constexpr PageType SetupAddUserPage{"SetupAddUserPage"};
constexpr PageType SetupCompletePage{"SetupCompletePage"};
constexpr PageType RetrySetupPage{"RetrySetupPage"};
constexpr PageType ChimeSetupStartPage{"ChimeSetupStartPage"};
constexpr PageType ChimeSetupPulsePage{"ChimeSetupPulsePage"};
constexpr PageType ChimeSetupResetPage{"ChimeSetupResetPage"};
constexpr PageType SelectHwbPowerKitPage{"SelectHwbPowerKitPage"};
constexpr PageType PhysicalInstallPage{"PhysicalInstallPage"};
constexpr PageType SelectChimeTypePage{"SelectChimeTypePage"};

// Plans and payment cards
constexpr PageType BeginSubscriptionPage{"BeginSubscriptionPage"};
constexpr PageType BillingPlanPage{"BillingPlanPage"};
constexpr PageType CloudRecordingPage{"CloudRecordingPage"};
constexpr PageType CreditCardPage{"CreditCardPage"};
constexpr PageType PaymentMethodsPage{"PaymentMethodsPage"};

// Partners
constexpr PageType PevraPlusWelcomePage{"PevraPlusWelcomePage"};
constexpr PageType PevraPlusAddPartnerPage{"PevraPlusAddPartnerPage"};
constexpr PageType PevraPlusPartnerSlidesPage{"PevraPlusPartnerSlidesPage"};
constexpr PageType PevraPlusPartnerAuthPage{"PevraPlusPartnerAuthPage"};
constexpr PageType PevraPlusPartnerSuccessPage{"PevraPlusPartnerSuccessPage"};
constexpr PageType PevraPlusPartnerSettingsPage{"PevraPlusPartnerSettingsPage"};
constexpr PageType PevraPlusPartnerLinkedDevicesPage{"PevraPlusPartnerLinkedDevicesPage"};

} // namespace Pevra::Pages
