/*
 * Opens the given page on the root frame, then sets that frame's way back to the main page.
 */
#include "SignedInStart.h"

#include "Pevra.App/Pages.h"
#include "Pevra.Platform/Frame.h"

namespace Pevra {

void ShowSignedInStart(IFrameLocator& frame, std::optional<PageType> next)
{
    if (!next) {
        frame.Home();
        return;
    }
    frame.Root()->Navigate(*next);
    frame.Root()->SetWayBack(Pages::MainPage);
}

} // namespace Pevra
