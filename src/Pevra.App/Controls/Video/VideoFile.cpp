/*
 * Gives the player a local URL for a video. A packaged address is resolved directly; any other is
 * downloaded and written to a temporary file in the background. Each reload takes a new attempt
 * number, and after each wait an older attempt gives up without touching the state.
 */
#include "VideoFile.h"

#include "Pevra.Platform/HttpClient.h"
#include "Pevra.Platform/PackagedAddress.h"
#include "Pevra.Toolkit/Deferred.h"
#include "Pevra.Toolkit/Logger.h"

#include <QDir>
#include <QTemporaryFile>

namespace Pevra {

void VideoFile::SetAddress(const QUrl& address)
{
    // The exchange stores the new address and compares the old one, so setting the same address
    // again starts no second download.
    if (std::exchange(_address, address) == address)
        return;
    Q_EMIT addressChanged();
    Reload.Execute();
}

Task<> VideoFile::_reload()
{
    const int attempt = ++_attempt;
    LocalUrl = QUrl();
    Progress = -1;
    HasFailed = false;
    // Dropping the last reference deletes the temporary file, so LocalUrl is cleared first.
    _file.reset();
    if (_address.isEmpty())
        co_return;
    if (const auto address = _address.toString(); !PackagedAddress::FilePath(address).isEmpty()) {
        LocalUrl = PackagedAddress::Resolve(address);
        co_return;
    }

    try {
        auto file = co_await _fetch(attempt);
        if (attempt != _attempt)
            co_return;
        _file = std::move(file);
        LocalUrl = QUrl::fromLocalFile(_file->fileName());
    } catch (const std::exception& error) {
        if (attempt != _attempt)
            co_return;
        Logger("VideoFile").Error(error, "Unable to fetch the video {0}", _address.adjusted(QUrl::RemoveQuery));
        HasFailed = true;
    }
}

Task<std::shared_ptr<QTemporaryFile>> VideoFile::_fetch(int attempt)
{
    // The download may outlast this object or its attempt, so both are checked before Progress is
    // touched.
    const auto showProgress = [self = QPointer(this), attempt](qint64 received, qint64 total) {
        if (self && attempt == self->_attempt && total > 0)
            self->Progress = static_cast<double>(received) / static_cast<double>(total);
    };
    const auto response = co_await HttpClient::Send({"GET", _address}, showProgress, HttpClient::Unbounded);
    if (!response.IsSuccess())
        throw Exception(Format("The server answered {0}", response.Status));

    auto file = std::make_shared<QTemporaryFile>(QDir::temp().filePath("pevra-video-XXXXXX"));
    // Holds its own references to the file and bytes while it runs in the background.
    const auto write = [file, bytes = response.Body] {
        if (!file->open() || file->write(bytes) != bytes.size() || !file->flush())
            throw Exception(file->errorString());
    };
    co_await RunInBackground(write);
    co_return file;
}

} // namespace Pevra

#include "moc_VideoFile.cpp"
