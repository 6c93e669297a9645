#pragma once

#include "Pevra.Toolkit/Task.h"

#include <QUrl>

namespace Pevra {

/// Offers to copy a link or to send it by e-mail. Without a link it says that there is nothing to share.
struct ShareSheet
{
    /// The subject of the e-mail.
    QString Title;
    /// Its body.
    QString Text;
    QUrl WebLink;

    /// Completes when the sheet has closed.
    Task<> Show() const;
};

} // namespace Pevra
