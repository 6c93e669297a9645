#pragma once

#include <QSslCertificate>
#include <QString>

#include <memory>

/// The authorities that calls trust, gathered in one file for the call engine, and that HTTPS trusts when the
/// deployment names an authority of its own: the system's bundle, which the system's updates change, and the
/// deployment's authority.
namespace Pevra::TrustedAuthorities {

/// Where the system keeps its bundle: $SSL_CERT_FILE, as for every program that uses OpenSSL, else Debian's file.
QString SystemBundle();

/// Rewrites the file at `path` when the bundle or the deployment's authority has changed since it was written, so
/// that an authority that the system drops is not trusted any longer. Empty when there is nothing to trust. It does
/// not fail: what cannot be written is logged.
QString Refresh(const QString& path);

/// The system's bundle and the deployment's authority in `ownAuthority`, for HTTPS. They are read again whenever
/// either file has changed, and the list is then a new one. Safe on any thread.
std::shared_ptr<const QList<QSslCertificate>> ForHttps(const QString& ownAuthority);

} // namespace Pevra::TrustedAuthorities
