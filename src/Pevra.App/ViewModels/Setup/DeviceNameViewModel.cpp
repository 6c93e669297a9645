/*
 * Stores the chosen name in the set-up attempt and moves on; a blank name leaves the page as it
 * is.
 */
#include "DeviceNameViewModel.h"

namespace Pevra {

void DeviceNameViewModel::_continue(const QVariant& preset)
{
    const QString name = preset.isNull() ? Name.Get() : preset.toString();
    if (name.trimmed().isEmpty())
        return;
    Model->Name = name;
    Workflow->MoveNext(Pages::DeviceNamePage, Model);
}

} // namespace Pevra

#include "moc_DeviceNameViewModel.cpp"
