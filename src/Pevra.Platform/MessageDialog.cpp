/*
 * Builds modal messages and queues them in DialogQueue, whose result is the chosen command's
 * index; the two helpers end in Show.
 */
#include "MessageDialog.h"

#include "DialogQueue.h"
#include "Resources.h"

namespace Pevra {

Task<int> MessageDialog::Show() const
{
    // The copy keeps the added Close label out of the caller's dialog.
    auto dialog = *this;
    if (dialog.Commands.isEmpty())
        dialog.Commands << Resources::Text("PevraCodeString_Close");
    return DialogQueue::Current().Add(std::move(dialog));
}

Task<> ShowMessage(QString content, QString title)
{
    co_await MessageDialog{content, title, {Resources::Text("PevraCodeString_OK")}}.Show();
}

Task<bool> Confirm(QString content, QString yes, QString cancel)
{
    const QStringList commands{yes.isEmpty() ? Resources::Text("PevraCodeString_Yes") : yes,
                               cancel.isEmpty() ? Resources::Text("PevraCodeString_Cancel") : cancel};
    // Escape chooses the last command, index 1, and so counts as a refusal.
    co_return co_await MessageDialog{.Content = content, .Commands = commands}.Show() == 0;
}

} // namespace Pevra
