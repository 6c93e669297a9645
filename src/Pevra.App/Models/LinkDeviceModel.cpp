/*
 * Builds a menu link from a device: its description becomes the label, its kind selects the icon
 * and the way of navigating, and its name is shortened to initials.
 */
#include "LinkDeviceModel.h"

#include "DeviceIcons.h"
#include "Pevra.Models/DeviceKinds.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace Pevra {

namespace {

QString InitialsOf(const QString& name)
{
    static const QRegularExpression separators("[ ,\t\n]");
    QString initials;
    // Runs of separators yield no empty words, so "Front door, back yard" gives "FDB", and a blank
    // name gives no initials.
    for (const auto& part : name.split(separators, Qt::SkipEmptyParts).mid(0, 3)) {
        // A whole character as the reader sees it: half an emoji cannot be drawn.
        const auto word = part.trimmed();
        initials += word.left(QTextBoundaryFinder(QTextBoundaryFinder::Grapheme, word).toNextBoundary());
    }
    return QLocale().toUpper(initials);
}

} // namespace

// The base class reads the device before it is moved into Device. The parameter is null
// afterwards, so the body must use Device.
LinkDeviceModel::LinkDeviceModel(std::shared_ptr<PevraDevice> device)
    : LinkModel(device->Description, DeviceIcons::KeyOf(device->Kind)), Device(std::move(device))
{
    NavigateFromRoot = !DeviceKinds::IsChimeFamily(Device->Kind);
    Abbreviation = InitialsOf(Device->Description);
}

} // namespace Pevra

#include "moc_LinkDeviceModel.cpp"
