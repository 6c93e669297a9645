/*
 * Passes each command on to the frame locator, which is looked up anew every time. Back and Home
 * leave the choice of frame to it, while _open resolves the page's name first.
 */
#include "Navigator.h"

#include "Pevra.Contracts/IFrameLocator.h"
#include "Pevra.Platform/Frame.h"
#include "ViewModelActivator.h"

namespace Pevra {

void Navigator::_back()
{
    ServiceLocator::Get<IFrameLocator>()->GoBack();
}

void Navigator::_home()
{
    ServiceLocator::Get<IFrameLocator>()->Home();
}

void Navigator::_open(const QString& pageName)
{
    ServiceLocator::Get<IFrameLocator>()->Root()->Navigate(ViewModelActivator::Instance().PageNamed(pageName));
}

} // namespace Pevra

#include "moc_Navigator.cpp"
