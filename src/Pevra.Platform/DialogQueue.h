#pragma once

#include "MessageDialog.h"
#include "Pevra.Toolkit/Deferred.h"
#include "Pevra.Toolkit/ObservableObject.h"

#include <deque>

namespace Pevra {

/// The message dialogs that wait for an answer. The window shows the oldest.
class DialogQueue : public ObservableObject
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(bool, IsOpen)
    PEVRA_PROPERTY(QString, Title)
    PEVRA_PROPERTY(QString, Content)
    PEVRA_PROPERTY(QStringList, Commands)
    /// Takes the index of the chosen command.
    PEVRA_COMMAND(Choose, _choose)

    static DialogQueue& Current();

    /// A message with one button that is already waiting is not shown twice.
    Task<int> Add(MessageDialog dialog);
    /// Takes the dialog away, whether it shows or waits, as if its last command had been chosen.
    void Withdraw(const MessageDialog& dialog);
    /// Drops the dialogs of a window that is gone.
    void Clear();
    /// While the hold lasts, every message waits out of sight, the open one too: a call's page must not be covered.
    /// A question is closed at once, as by Escape.
    [[nodiscard]] std::shared_ptr<void> Hold();

private:
    struct Request
    {
        MessageDialog Dialog;
        Deferred<int> Answer;
    };

    void _choose(int index);
    void _showOldest();

    std::deque<Request> _requests;
    int _holds = 0;
};

} // namespace Pevra
