#include "RecordingViewModel.h"

#include "Pevra.App/Models/CollapseSidebarRequest.h"
#include "Pevra.Platform/FileSavePicker.h"
#include "Pevra.Platform/Files.h"
#include "Pevra.Platform/Resources.h"
#include "Pevra.Services/Extensions/MediaExtensions.h"
#include "Pevra.Toolkit/Deferred.h"

namespace Pevra {

RecordingViewModel::RecordingViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                                       std::shared_ptr<IDingService> dingService)
    : PevraViewModelBase(std::move(messenger), std::move(frame)), _dingService(std::move(dingService))
{}

void RecordingViewModel::Initialize(const std::any& parameter)
{
    HistoryEntry = ParameterAs<std::shared_ptr<HistoryEntryModel>>(parameter).value();
    Title = HistoryEntry->Description.Get() + " - " + HistoryEntry->RelativeTime.Get();
    Uri = _dingService->RecordingUri(HistoryEntry->Model.Id);
    _messenger->Send(CollapseSidebarRequest{.Collapse = true});
    CantGoBack = !_frame->CanGoBack();
}

void RecordingViewModel::Cleanup()
{
    _messenger->Send(CollapseSidebarRequest{.Resume = true});
    PevraViewModelBase::Cleanup();
}

Task<> RecordingViewModel::_download()
{
    if (IsDownloading)
        co_return;
    const auto downloading = Busy(IsDownloading);
    const auto recording = co_await _dingService->Recording(HistoryEntry->Model.Id);

    // From here on the file is saved even if a call takes the page's place.
    const auto finishing = KeepAlive();
    const auto extension = Extension(recording);
    const FileSavePicker picker{
        .FileTypeLabel = Resources::Text("RecordingViewModel__download_Video", extension),
        .Extension = extension,
        .SuggestedStartLocation = QStandardPaths::DownloadLocation,
        .SuggestedFileName = QLocale::c().toString(HistoryEntry->Model.Created, "yyyyMMddHHmmss") + extension,
    };
    if (const auto path = co_await picker.PickSaveFile())
        co_await RunInBackground([path = *path, bytes = recording.Stream] { Files::Replace(path, bytes); });
}

void RecordingViewModel::_goHome()
{
    _frame->Home();
}

} // namespace Pevra

#include "moc_RecordingViewModel.cpp"
