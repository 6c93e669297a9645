/*
 * Answers questions about the machine from system files, Qt and the deployment. FirstText does the
 * file reading and takes the first file with text, so the order of the paths is their priority.
 * The deployment's form factor overrides what the hardware says about phone and touch screen.
 */
#include "DeviceInformation.h"

#include "AppFolders.h"
#include "Deployment.h"
#include "Files.h"

#include <QInputDevice>
#include <QMessageAuthenticationCode>
#include <QUuid>

namespace Pevra {

namespace {

/// The text of the first of these files that has one.
QString FirstText(const QStringList& paths)
{
    for (const auto& path : paths) {
        // The device tree ends its texts with a zero byte.
        const auto text = QString::fromUtf8(Files::Read(path).value_or("").constData()).trimmed();
        if (!text.isEmpty())
            return text;
    }
    return {};
}

QString MachineId()
{
    // The application's own file comes first, so an id made here stays in force even if the system
    // gains one later.
    const auto ownFile = AppFolders::Data() + "/machine-id";
    auto id = FirstText({ownFile, "/etc/machine-id", "/var/lib/dbus/machine-id"});
    if (id.isEmpty()) {
        // Gives 32 hexadecimal digits without dashes.
        id = QUuid::createUuid().toString(QUuid::Id128);
        Files::Replace(ownFile, id.toUtf8());
    }
    return id;
}

bool HasHandsetChassis()
{
    // Multiline, since the entry may stand on any line of the file; the value may be quoted or
    // bare.
    const QRegularExpression handset(R"(^CHASSIS="?handset)", QRegularExpression::MultilineOption);
    const auto handHeldInDmi = "11";
    return FirstText({"/etc/machine-info"}).contains(handset) ||
           FirstText({"/sys/class/dmi/id/chassis_type"}) == handHeldInDmi ||
           FirstText({"/proc/device-tree/chassis-type"}) == "handset";
}

} // namespace

QString DeviceInformation::Manufacturer()
{
    return FirstText({"/sys/class/dmi/id/sys_vendor"});
}

QString DeviceInformation::Model()
{
    return FirstText({"/sys/class/dmi/id/product_name", "/proc/device-tree/model"});
}

QString DeviceInformation::Name()
{
    return QSysInfo::machineHostName().section('.', 0, 0);
}

QByteArray DeviceInformation::HardwareId()
{
    // The machine id is the key and the fixed text the message, so the result does not show the
    // id. Half of the 32 bytes are kept.
    return QMessageAuthenticationCode::hash("Pevra hardware id", MachineId().toUtf8(), QCryptographicHash::Sha256)
        .left(16);
}

bool DeviceInformation::IsPhone()
{
    // The chassis is read once per run, but the form factor on each call, because Install may
    // replace the deployment.
    static const bool isHandset = HasHandsetChassis();
    const auto& formFactor = Deployment::Current().FormFactor;
    return formFactor.isEmpty() ? isHandset : formFactor == "phone";
}

bool DeviceInformation::HasTouchScreen()
{
    // "tablet" and "phone" count as touch screens without a look at the input devices.
    if (const auto& formFactor = Deployment::Current().FormFactor; !formFactor.isEmpty())
        return formFactor != "desktop";
    return std::ranges::any_of(QInputDevice::devices(), [](const QInputDevice* device) {
        return device->type() == QInputDevice::DeviceType::TouchScreen;
    });
}

QString DeviceInformation::Architecture()
{
    const auto name = QSysInfo::buildCpuArchitecture();
    // A name outside the table, such as "arm64", is returned unchanged.
    return QHash<QString, QString>{{"i386", "x86"}, {"x86_64", "x64"}, {"arm", "ARM"}}.value(name, name);
}

QString DeviceInformation::AppVersion()
{
    return PEVRA_VERSION;
}

QString DeviceInformation::Language()
{
    // The first interface language decides: "de-AT" gives "de". A language without a two-letter
    // code falls back to "en".
    const QLocale locale(QLocale().uiLanguages().value(0));
    const auto code = QLocale::languageToCode(locale.language(), QLocale::ISO639Part1);
    return code.size() == 2 ? code : "en";
}

} // namespace Pevra
