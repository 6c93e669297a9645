/*
 * Asks the user what to do with a link and does it. Show hands a copy of the sheet to Offer, which
 * shows a dialog and then fills the clipboard or passes a mail address to the launcher.
 */
#include "ShareSheet.h"

#include "Launcher.h"
#include "MessageDialog.h"
#include "Resources.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Pevra {

namespace {

// The values are positions in the command list below, so both must change together. Cancel, at 2,
// matches neither and does nothing.
enum Choice { CopyLink, SendByEmail };

Task<> Offer(ShareSheet sheet)
{
    const auto heading = Resources::Text("ShareSheet_Title");
    if (sheet.WebLink.isEmpty())
        co_return co_await ShowMessage(Resources::Text("ShareSheet_Nothing_to_share"), heading);

    const auto link = ToText(sheet.WebLink);
    const QStringList commands{Resources::Text("ShareSheet_Copy_link"), Resources::Text("ShareSheet_Send_by_email"),
                               Resources::Text("PevraCodeString_Cancel")};
    const int choice = co_await MessageDialog{sheet.Title + "\n\n" + link, heading, commands}.Show();
    if (choice == CopyLink) {
        QGuiApplication::clipboard()->setText(link);
    } else if (choice == SendByEmail) {
        // Encoding keeps an "&" in the title or text from starting a new field of the address.
        const auto mail = QUrl::fromEncoded("mailto:?subject=" + QUrl::toPercentEncoding(sheet.Title) +
                                            "&body=" + QUrl::toPercentEncoding(sheet.Text));
        if (!Launcher::Launch(mail))
            co_await ShowMessage(Resources::Text("ShareSheet_No_mail_program"), heading);
    }
}

} // namespace

Task<> ShareSheet::Show() const
{
    // The copy lets the task go on after the caller's sheet is gone.
    return Offer(*this);
}

} // namespace Pevra
