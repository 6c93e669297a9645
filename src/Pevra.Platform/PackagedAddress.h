#pragma once

#include <QUrl>

/// Addresses of the files that ship with the application: "ms-appx:///..." and "/Assets/...".
namespace Pevra::PackagedAddress {

/// The Qt resource that a packaged address stands for, a drawing standing in for the bitmap of the same name.
/// Any other address is answered as it is.
QUrl Resolve(const QString& address);

/// The same for QFile; empty when the address is not a packaged one.
QString FilePath(const QString& address);

} // namespace Pevra::PackagedAddress
