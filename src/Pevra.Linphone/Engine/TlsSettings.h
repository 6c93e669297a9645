#pragma once

#include <mbedtls/ctr_drbg.h>
#include <mbedtls/entropy.h>
#include <mbedtls/ssl.h>
#include <mbedtls/x509_crt.h>

#include <string>

namespace Pevra {

/// How every connection of a core speaks TLS, made once for the core: the authorities are read when it is made, not
/// for each connection, and the key exchange offers the fast curves that every server takes before the slow ones. The
/// server's certificate must come from one of the authorities and name the server, as the library's own settings
/// require. It must outlive the core that uses it.
class TlsSettings
{
public:
    /// Throws when the file holds no authority.
    explicit TlsSettings(const std::string& authoritiesPath);
    ~TlsSettings();

    TlsSettings(const TlsSettings&) = delete;
    TlsSettings& operator=(const TlsSettings&) = delete;

    /// What the library hands to the TLS library.
    void* Get() { return &_config; }

private:
    void _free();

    mbedtls_entropy_context _entropy;
    mbedtls_ctr_drbg_context _random;
    mbedtls_x509_crt _authorities;
    mbedtls_ssl_config _config;
};

} // namespace Pevra
