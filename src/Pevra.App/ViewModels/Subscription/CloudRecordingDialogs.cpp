/*
 * Builds the questions and the one notice of the cloud-recording page from resource texts. The
 * questions go through Ask, which shows a dialog with two buttons and turns the answer into a
 * bool, so the other functions only choose the title, the body and the button labels.
 */
#include "CloudRecordingDialogs.h"

#include "Pevra.App/Common/Currency.h"
#include "Pevra.Platform/MessageDialog.h"
#include "Pevra.Platform/Resources.h"

namespace Pevra::CloudRecordingDialogs {

namespace {

using Resources::Text;

// The texts are taken by value because the functions below return the task without awaiting it.
// References to their temporaries would dangle by the time the dialog is shown.
Task<bool> Ask(QString title, QString content, QString yes, QString no = Text("PevraCodeString_Cancel"))
{
    // Result 0 stands for the first button, yes; any other result gives false.
    co_return co_await MessageDialog{content, title, {yes, no}}.Show() == 0;
}

} // namespace

Task<bool> WarnOfMissingCard()
{
    // The second button is Continue instead of the default Cancel, since the page goes on loading
    // whichever button is pressed.
    return Ask(
        Text("CloudRecordingViewModel_Initialize_PAYMENT_ISSUE"),
        Text("CloudRecordingViewModel_Initialize_You_don_t_have_any_valid_payment_methods_for_your_next_invoice__If_"
             "you_don_t_add_one_before_your_next_billing_cycle_your_subscriptions_will_be_disabled_"),
        Text("CloudRecordingViewModel_Initialize_Manage_Payment"), Text("PevraCodeString_Continue"));
}

Task<bool> RequireCard()
{
    return Ask(Text("CloudRecordingViewModel_Initialize_PAYMENT_ISSUE"),
               Text("CloudRecordingViewModel__deviceAdded_A_valid_payment_method_is_required"),
               Text("CloudRecordingViewModel_Initialize_Manage_Payment"));
}

Task<bool> ConfirmActivation(QString deviceName)
{
    // The raw strings put quotes around the name, so a device called Porch appears as "Porch" in
    // both title and body.
    return Ask(Format(R"({0} "{1}")", Text("CloudRecordingViewModel__deviceAdded_Activate_Device"), deviceName),
               Format(R"({0} "{1}", {2})", Text("CloudRecordingViewModel__deviceAdded_If_you_activate"), deviceName,
                      Text("CloudRecordingViewModel__deviceAdded_new_calls_and_motion_events_will_be_recorded___"
                           "Are_you_sure_you_want_to_activate_the_device_")),
               Text("CloudRecordingViewModel__deviceAdded_Activate_recordings"));
}

Task<bool> ConfirmRemoval(QString deviceName)
{
    // The name is an argument of the title resource itself, while the body is joined from pieces
    // around it.
    return Ask(Text("CloudRecordingViewModel__deviceRemoved_Title", deviceName),
               Format(R"({0} "{1}", {2})", Text("CloudRecordingViewModel__deviceRemoved_If_you_remove"), deviceName,
                      Text("CloudRecordingViewModel__deviceRemoved_once_the_current_billing_cycle_is_over_its_"
                           "recordings_will_be_deleted_and_new_calls_or_motion_events_will_not_be_recorded___"
                           "Are_you_sure_you_want_to_remove_the_device_")),
               Text("CloudRecordingViewModel__deviceRemoved_Remove_this_device"));
}

Task<bool> ConfirmPlanChange(QString planName, double amount)
{
    // The amount is worded as the price per device. It must be passed without multiplying it by
    // the device count.
    return Ask(Text("CloudRecordingViewModel__planSelected_Change_Plan"),
               Format("{0} {1}, {2} {3} {4}",
                      Text("CloudRecordingViewModel__planSelected_You_are_switching_your_billing_plan_to"), planName,
                      Text("CloudRecordingViewModel__planSelected__for"), CurrencyText(amount),
                      Text("CloudRecordingViewModel__planSelected_per_device___Are_you_sure_you_want_to_change_"
                           "your_plan_")),
               Text("HistoryViewModelBase__delete_Yes"));
}

Task<> TellChangeNotMade()
{
    return ShowMessage(Text("CloudRecordingViewModel_Change_not_made"));
}

} // namespace Pevra::CloudRecordingDialogs
