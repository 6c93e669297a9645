/*
 * Builds one TLS client configuration with its own random generator, and releases the library's
 * three contexts together, both when set-up fails and when the object dies. The generator is
 * seeded from the entropy source and the configuration points at the generator, so all three have
 * to stay in place while connections use them.
 */
#include "TlsSettings.h"

#include <mbedtls/ecp.h>

#include <stdexcept>

namespace Pevra {

namespace {

/// The library's default puts secp521r1 first, which costs some 4 ms more of each call's key exchange than these.
constexpr mbedtls_ecp_group_id Curves[] = {MBEDTLS_ECP_DP_CURVE25519, MBEDTLS_ECP_DP_SECP256R1,
                                           MBEDTLS_ECP_DP_SECP384R1, MBEDTLS_ECP_DP_SECP521R1, MBEDTLS_ECP_DP_NONE};

void Require(int result, const char* what)
{
    if (result != 0)
        throw std::runtime_error(std::string("TLS could not be set up: ") + what);
}

} // namespace

TlsSettings::TlsSettings()
{
    // All three are initialised before anything can throw, so that _free can take each of them
    // wherever set-up stops.
    mbedtls_entropy_init(&_entropy);
    mbedtls_ctr_drbg_init(&_random);
    mbedtls_ssl_config_init(&_config);
    try {
        Require(mbedtls_ctr_drbg_seed(&_random, mbedtls_entropy_func, &_entropy, nullptr, 0), "no randomness");
        Require(mbedtls_ssl_config_defaults(&_config, MBEDTLS_SSL_IS_CLIENT, MBEDTLS_SSL_TRANSPORT_STREAM,
                                            MBEDTLS_SSL_PRESET_DEFAULT),
                "no defaults");
    } catch (...) {
        // The destructor does not run for an object whose constructor throws.
        _free();
        throw;
    }
    mbedtls_ssl_conf_authmode(&_config, MBEDTLS_SSL_VERIFY_REQUIRED);
    mbedtls_ssl_conf_rng(&_config, mbedtls_ctr_drbg_random, &_random);
    mbedtls_ssl_conf_curves(&_config, Curves);
}

TlsSettings::~TlsSettings()
{
    _free();
}

void TlsSettings::ForgetAuthorities()
{
    mbedtls_ssl_conf_ca_chain(&_config, nullptr, nullptr);
}

void TlsSettings::_free()
{
    mbedtls_ssl_config_free(&_config);
    mbedtls_ctr_drbg_free(&_random);
    mbedtls_entropy_free(&_entropy);
}

} // namespace Pevra
