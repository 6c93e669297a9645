/*
 * Supplies certificate authorities in two forms. Refresh joins the system's bundle and the
 * deployment's extra file into one file at a given path, and writes it only when the content
 * differs. ForHttps parses the system's bundle and a given file into a shared list, and parses
 * again only when a path or a file's stamp has changed. Its cache is static and guarded by a
 * mutex.
 */
#include "TrustedAuthorities.h"

#include "Deployment.h"
#include "Files.h"
#include "Pevra.Toolkit/Logger.h"

#include <QFile>

#include <mutex>

#include <sys/stat.h>

namespace Pevra {

namespace {

/// Which version of a file is there: an update replaces the file or writes it anew.
struct Stamp
{
    dev_t Device = 0;
    ino_t Node = 0;
    // No existing file has this size, so a missing file differs from any that is there, while two
    // missing ones compare equal.
    off_t Size = -1;
    timespec Modified{};

    static Stamp Of(const QString& path)
    {
        struct stat status{};
        if (::stat(QFile::encodeName(path).constData(), &status) != 0)
            return {};
        return {status.st_dev, status.st_ino, status.st_size, status.st_mtim};
    }

    bool operator==(const Stamp& other) const
    {
        return Device == other.Device && Node == other.Node && Size == other.Size &&
               Modified.tv_sec == other.Modified.tv_sec && Modified.tv_nsec == other.Modified.tv_nsec;
    }
};

} // namespace

QString TrustedAuthorities::SystemBundle()
{
    // A variable that is set but empty counts as not set.
    const auto chosen = qEnvironmentVariable("SSL_CERT_FILE");
    return chosen.isEmpty() ? "/etc/ssl/certs/ca-certificates.crt" : chosen;
}

QString TrustedAuthorities::Refresh(const QString& path)
{
    const Logger log("TrustedAuthorities");
    auto authorities = Files::Read(SystemBundle()).value_or(QByteArray());
    // The line break matters when the bundle does not end in one: its last END line would run into
    // the next BEGIN line.
    if (const auto& own = Deployment::Current().ExtraCaFile; !own.isEmpty())
        authorities += '\n' + Files::Read(own).value_or(QByteArray());
    if (authorities.trimmed().isEmpty()) {
        // An old copy would go on trusting what the system no longer does.
        QFile::remove(path);
        log.Error("No authorities for calls: {0} cannot be read", SystemBundle());
        return {};
    }
    try {
        // A missing copy also compares unequal and is written.
        if (Files::Read(path) != authorities) {
            Files::Replace(path, authorities);
            log.Info("The authorities for calls are written anew: {0}", path);
        }
    } catch (const std::exception& error) {
        // A call must not fail for it; the engine keeps what it read last.
        log.Error(error, "The authorities for calls are not brought up to date");
    }
    return path;
}

std::shared_ptr<const QList<QSslCertificate>> TrustedAuthorities::ForHttps(const QString& ownAuthority)
{
    static std::mutex mutex;
    static std::vector<std::pair<QString, Stamp>> read;
    static std::shared_ptr<const QList<QSslCertificate>> authorities;

    // The lock is held while files are read, so simultaneous callers wait and share one result.
    const std::lock_guard lock(mutex);
    std::vector<std::pair<QString, Stamp>> now;
    for (const auto& path : {SystemBundle(), ownAuthority}) {
        // Stamps are taken before the contents are read. If a file changes in between, the older
        // stamp is kept and the next call reads again.
        if (!path.isEmpty())
            now.emplace_back(path, Stamp::Of(path));
    }
    if (!authorities || now != read) {
        QList<QSslCertificate> certificates;
        for (const auto& [path, stamp] : now)
            certificates += QSslCertificate::fromData(Files::Read(path).value_or(QByteArray()));
        // A new list is made and the old one left alone, so callers that still hold it are not
        // disturbed.
        authorities = std::make_shared<const QList<QSslCertificate>>(std::move(certificates));
        read = std::move(now);
    }
    return authorities;
}

} // namespace Pevra
