/*
 * Registers the five main view models with the activator, each under its page, so that a caller
 * needs this one function and none of their headers.
 */
#include "HistoryViewModel.h"
#include "MainViewModel.h"
#include "Pevra.App/Common/ViewModelActivator.h"
#include "RecordingViewModel.h"
#include "VideoViewModel.h"
#include "WebViewViewModel.h"

namespace Pevra {

void AddMainPages(ViewModelActivator& pages)
{
    pages.Add<MainViewModel>(Pages::MainPage);
    pages.Add<HistoryViewModel>(Pages::HistoryPage);
    pages.Add<RecordingViewModel>(Pages::RecordingPage);
    pages.Add<VideoViewModel>(Pages::VideoPage);
    pages.Add<WebViewViewModel>(Pages::WebViewPage);
}

} // namespace Pevra
