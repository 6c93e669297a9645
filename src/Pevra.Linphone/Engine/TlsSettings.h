#pragma once

#include <mbedtls/ctr_drbg.h>
#include <mbedtls/entropy.h>
#include <mbedtls/ssl.h>

namespace Pevra {

/// How every connection of a core speaks TLS, made once for the core: the key exchange offers the fast curves that
/// every server takes before the slow ones, and the server's certificate is required to check out. The library puts
/// its own chain of authorities into these settings at each connection, decoded then from the file that it was given,
/// and checks that the certificate names the server. It must outlive the core that uses it.
class TlsSettings
{
public:
    TlsSettings();
    ~TlsSettings();

    TlsSettings(const TlsSettings&) = delete;
    TlsSettings& operator=(const TlsSettings&) = delete;

    /// What the library hands to the TLS library.
    void* Get() { return &_config; }

    /// Takes out the chain that the library put in for an earlier connection, before a call may make a new one: when
    /// the library cannot read the file, it leaves that chain in place, the running call's, so that a doorbell that is
    /// no longer trusted passes, or one already freed with its connection. With none, no certificate checks out.
    void ForgetAuthorities();

private:
    void _free();

    mbedtls_entropy_context _entropy;
    mbedtls_ctr_drbg_context _random;
    mbedtls_ssl_config _config;
};

} // namespace Pevra
