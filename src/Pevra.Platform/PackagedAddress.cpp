/*
 * Maps packaged addresses to Qt resources: FilePath decides whether an address is packaged and
 * finds its file, and Resolve makes a URL of that.
 */
#include "PackagedAddress.h"

#include <QFile>

namespace Pevra {

QString PackagedAddress::FilePath(const QString& address)
{
    const QUrl url(address);
    if (!QStringList{"ms-appx", "ms-appx-web", "qrc"}.contains(url.scheme()) && !address.startsWith("/Assets/"))
        return {};
    const QString path = ':' + url.path();
    return path.endsWith(".png") && !QFile::exists(path) ? path.chopped(3) + "svg" : path;
}

QUrl PackagedAddress::Resolve(const QString& address)
{
    const auto path = FilePath(address);
    if (path.isEmpty())
        return QUrl(address);
    QUrl resource("qrc" + path);
    // The path alone has lost the query, so it is put back.
    resource.setQuery(QUrl(address).query(QUrl::FullyEncoded));
    return resource;
}

} // namespace Pevra
