#include "TrustedAuthorities.h"

#include "Deployment.h"
#include "Files.h"
#include "Pevra.Toolkit/Logger.h"

#include <QFile>

namespace Pevra {

QString TrustedAuthorities::SystemBundle()
{
    const auto chosen = qEnvironmentVariable("SSL_CERT_FILE");
    return chosen.isEmpty() ? "/etc/ssl/certs/ca-certificates.crt" : chosen;
}

QString TrustedAuthorities::Refresh(const QString& path)
{
    const Logger log("TrustedAuthorities");
    auto authorities = Files::Read(SystemBundle()).value_or(QByteArray());
    if (const auto& own = Deployment::Current().ExtraCaFile; !own.isEmpty())
        authorities += '\n' + Files::Read(own).value_or(QByteArray());
    if (authorities.trimmed().isEmpty()) {
        // An old copy would go on trusting what the system no longer does.
        QFile::remove(path);
        log.Error("No authorities for calls: {0} cannot be read", SystemBundle());
        return {};
    }
    try {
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

} // namespace Pevra
