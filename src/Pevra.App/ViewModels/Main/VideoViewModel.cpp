#include "VideoViewModel.h"

#include "Pevra.App/Common/PevraVideos.h"
#include "Pevra.App/Models/CollapseSidebarRequest.h"

namespace Pevra {

void VideoViewModel::Initialize(const std::any& parameter)
{
    const auto video = ParameterAs<TitledVideo>(parameter).value();
    Source = video.Uri;
    Title = video.Title;
    _messenger->Send(CollapseSidebarRequest{.Collapse = true});
}

void VideoViewModel::Cleanup()
{
    _messenger->Send(CollapseSidebarRequest{.Resume = true});
    PevraViewModelBase::Cleanup();
}

} // namespace Pevra

#include "moc_VideoViewModel.cpp"
