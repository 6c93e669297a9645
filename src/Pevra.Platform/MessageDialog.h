#pragma once

#include "Pevra.Toolkit/Task.h"

#include <QStringList>

namespace Pevra {

/// A modal message over the window. Dialogs wait their turn.
struct MessageDialog
{
    QString Content;
    QString Title;
    /// The buttons' labels: the first is the primary one, and Escape chooses the last. None gives a Close button.
    QStringList Commands;

    /// Completes with the index of the chosen command.
    Task<int> Show() const;

    bool operator==(const MessageDialog&) const = default;
};

/// Shows a message with an OK button.
Task<> ShowMessage(QString content, QString title = {});

/// Asks a question; true for the first button. The buttons read "Yes" and "Cancel" unless they are given.
Task<bool> Confirm(QString content, QString yes = {}, QString cancel = {});

} // namespace Pevra
