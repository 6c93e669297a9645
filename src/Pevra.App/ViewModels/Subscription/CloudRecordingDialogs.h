#pragma once

#include "Pevra.Toolkit/Task.h"

#include <QString>

namespace Pevra::CloudRecordingDialogs {

// Each question gives true for its first button.

Task<bool> WarnOfMissingCard();
Task<bool> RequireCard();
Task<bool> ConfirmActivation(QString deviceName);
Task<bool> ConfirmRemoval(QString deviceName);
Task<bool> ConfirmPlanChange(QString planName, double amount);
Task<> TellChangeNotMade();

} // namespace Pevra::CloudRecordingDialogs
