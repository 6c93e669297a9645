#pragma once

#include <QString>

/// What the computer or phone that runs the application says of itself. A text that it does not give is empty.
namespace Pevra::DeviceInformation {

QString Manufacturer();
QString Model();
/// The host name without its domain.
QString Name();
/// Stable on one machine, and useless to any other application: a keyed hash of the machine id.
QByteArray HardwareId();

/// The deployment's form factor, when it names one, decides these two.
bool IsPhone();
bool HasTouchScreen();

/// "x86", "x64" or "ARM"; for any other processor, its usual name.
QString Architecture();
/// The application's version: major, minor and build.
QString AppVersion();
/// The two-letter ISO 639-1 code of the user's language.
QString Language();

} // namespace Pevra::DeviceInformation
