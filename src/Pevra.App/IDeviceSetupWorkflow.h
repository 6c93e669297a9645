#pragma once

#include "Pevra.Models/SetupAttempt.h"
#include "Pevra.Platform/Page.h"
#include "Pevra.Toolkit/Task.h"

#include <memory>

namespace Pevra {

/// The order of the set-up wizard's pages. It keeps no state: the attempt travels as every page's parameter.
class IDeviceSetupWorkflow
{
public:
    virtual ~IDeviceSetupWorkflow() = default;

    /// Shows the kind's first page with a new attempt.
    virtual void Start(SetupType setupType) = 0;
    /// These show the page after, or before, `page`; they fail when the attempt's kind has no such place.
    virtual void MoveNext(PageType page, std::shared_ptr<SetupAttempt> attempt) = 0;
    virtual void MoveBack(PageType page, std::shared_ptr<SetupAttempt> attempt) = 0;
    /// The device has taken its settings and left its own network, so the way back leads to where it is put into
    /// set-up mode again, not to pages that would talk to it.
    virtual void SettingsTaken(std::shared_ptr<SetupAttempt> attempt) = 0;
    /// Counts another pass and shows the kind's troubleshooting page.
    virtual void StartOver(std::shared_ptr<SetupAttempt> attempt) = 0;
    /// A page of the attempt has been left. When that left the wizard, whichever way, a user who is not on the
    /// internet is told to rejoin the home Wi-Fi until the internet is back.
    virtual void PageLeft(std::shared_ptr<SetupAttempt> attempt) = 0;
    /// These leave the wizard for the home page.
    virtual void Abort(std::shared_ptr<SetupAttempt> attempt) = 0;
    virtual void Complete(std::shared_ptr<SetupAttempt> attempt) = 0;
    /// Shows the page on which the user puts the device into set-up mode.
    virtual void GoToRestartPoint(std::shared_ptr<SetupAttempt> attempt) = 0;
    virtual void GoToWiFiSetupScreen(std::shared_ptr<SetupAttempt> attempt) = 0;
    /// Whether the current frame shows a page of the wizard.
    virtual Task<bool> IsInSetup() = 0;
    /// How far along its kind's road a page is, up to 1 for the last; 0 for a page off the road.
    virtual double Progress(PageType page, SetupType setupType) const = 0;
};

} // namespace Pevra
