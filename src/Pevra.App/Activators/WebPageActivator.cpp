/*
 * Opens a web address by navigating the current frame to the web view page.
 */
#include "WebPageActivator.h"

#include "Pevra.App/Pages.h"
#include "Pevra.Platform/Frame.h"

namespace Pevra {

Task<> WebPageActivator::Go(QString uri)
{
    _frame->Current()->Navigate(Pages::WebViewPage, uri);
    co_return;
}

} // namespace Pevra
