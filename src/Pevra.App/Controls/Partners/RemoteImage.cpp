/*
 * Turns the picture at an address into a data URL. Each change of address clears both results and
 * starts a fetch, and they are filled only when the answer passes the checks. Any failure is
 * logged and leaves them empty.
 */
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
        // The type comes from the bytes themselves, not from what the server calls them.
        const auto type = QMimeDatabase().mimeTypeForData(response.Body).name();
        if (!response.IsSuccess() || !type.startsWith("image/"))
            throw Exception(Format("Status {0} with {1}", response.Status, type));
        // Qt draws a drawing with the same reader that DrawingWords uses.
        const bool isDrawing = type == "image/svg+xml";
        if (isDrawing && !ReadableDrawing(response.Body))
            throw Exception("The drawing is too large or of a shape that takes too long to read");
        // The address may have changed during the wait; a late answer must not replace the newer
        // picture.
        if (address != _address)
            co_return;
        DataUrl = QUrl("data:" + type + ";base64," + response.Body.toBase64());
        if (isDrawing)
            Words = DrawingWords(response.Body);
    } catch (const std::exception& error) {
        _log.Error(error, "Unable to load a picture");
    }
}

} // namespace Pevra

#include "moc_RemoteImage.cpp"
