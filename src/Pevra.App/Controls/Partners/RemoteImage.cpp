#include "RemoteImage.h"

#include "DrawingWords.h"
#include "Pevra.Platform/HttpClient.h"

#include <QMimeDatabase>

namespace Pevra {

RemoteImage::RemoteImage()
{
    Connect(this, &RemoteImage::addressChanged, this, &RemoteImage::_fetch);
}

Task<> RemoteImage::_fetch()
{
    DataUrl = QUrl();
    Words = QString();
    const auto address = _address;
    if (address.isEmpty())
        co_return;
    try {
        const auto response = co_await HttpClient::Send({"GET", QUrl(address)});
        const auto type = QMimeDatabase().mimeTypeForData(response.Body).name();
        if (!response.IsSuccess() || !type.startsWith("image/"))
            throw Exception(Format("Status {0} with {1}", response.Status, type));
        if (address != _address)
            co_return;
        DataUrl = QUrl("data:" + type + ";base64," + response.Body.toBase64());
        if (type == "image/svg+xml")
            Words = DrawingWords(response.Body);
    } catch (const std::exception& error) {
        _log.Error(error, "Unable to load a picture");
    }
}

} // namespace Pevra

#include "moc_RemoteImage.cpp"
