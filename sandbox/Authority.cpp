/*
 * Makes short-lived X.509 identities with OpenSSL. Constructing an Authority creates a self-signed
 * root and has it sign an identity for localhost; Issue signs further ones on request. All of them
 * come from Certify, which generates a new P-256 key each time and throws when an extension or the
 * signature fails.
 */
#include "Authority.h"

#include "Pevra.Toolkit/Exception.h"

#include <QRandomGenerator>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace Pevra::Sandbox {

namespace {

using Extensions = std::initializer_list<std::pair<int, const char*>>;

/// Signed by the issuer, or by itself without one.
Identity Certify(const QByteArray& name, const Identity* issuer, Extensions extensions)
{
    constexpr long Day = 24 * 60 * 60;
    Identity identity{{X509_new(), X509_free}, {EVP_EC_gen("P-256"), EVP_PKEY_free}};
    const Identity& signer = issuer ? *issuer : identity;
    X509* certificate = identity.Certificate.get();

    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), QRandomGenerator::global()->generate64());
    // Starting a day in the past tolerates a peer whose clock runs behind; the end lies 365 days
    // from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -Day);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 365 * Day);
    X509_set_pubkey(certificate, identity.Key.get());
    X509_NAME_add_entry_by_NID(X509_get_subject_name(certificate), NID_commonName, MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(name.data()), -1, -1, 0);
    // A root is its own signer, so its subject must be filled in before this copy, or the issuer
    // name would stay empty.
    X509_set_issuer_name(certificate, X509_get_subject_name(signer.Certificate.get()));

    X509V3_CTX context{};
    // The context is where "hash" finds the certificate's own public key and "keyid" the issuer's
    // key identifier, so the key has to be set by now.
    X509V3_set_ctx(&context, signer.Certificate.get(), certificate, nullptr, nullptr, 0);
    for (const auto& [id, value] : extensions) {
        // X509_add_ext stores a copy, so this one remains ours to free.
        const std::shared_ptr<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, &context, id, value),
                                                        X509_EXTENSION_free);
        if (!extension || !X509_add_ext(certificate, extension.get(), -1))
            throw Exception(QString("Not a certificate extension: ") + value);
    }
    // Signing comes last because the signature covers all the fields above; a later change would
    // make it invalid.
    if (!X509_sign(certificate, signer.Key.get(), EVP_sha256()))
        throw Exception("Cannot sign a certificate for " + name);
    return identity;
}

QByteArray PemOf(X509* certificate, EVP_PKEY* key)
{
    const std::shared_ptr<BIO> memory(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(memory.get(), certificate);
    if (key)
        PEM_write_bio_PrivateKey(memory.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    // The text points into the BIO's own buffer, so it is copied into the result before the BIO is
    // freed.
    return {text, size};
}

} // namespace

QByteArray Identity::Pem() const
{
    return PemOf(Certificate.get(), Key.get());
}

// The localhost identity is signed by the root, so _root must stay declared before _localhost.
Authority::Authority(const QByteArray& name)
    : _root(Certify(name, nullptr,
                    {{NID_basic_constraints, "critical,CA:TRUE"},
                     {NID_key_usage, "critical,keyCertSign"},
                     {NID_subject_key_identifier, "hash"}})),
      _localhost(Issue("DNS:localhost,IP:127.0.0.1"))
{}

const Authority& Authority::Trusted()
{
    static const Authority authority("Pevra sandbox authority");
    return authority;
}

const Authority& Authority::Untrusted()
{
    static const Authority authority("Untrusted authority");
    return authority;
}

QByteArray Authority::CertificatePem() const
{
    return PemOf(_root.Certificate.get(), nullptr);
}

Identity Authority::Issue(const QByteArray& alternativeNames) const
{
    return Certify("Pevra sandbox", &_root,
                   {{NID_basic_constraints, "CA:FALSE"},
                    {NID_authority_key_identifier, "keyid"},
                    {NID_subject_alt_name, alternativeNames.data()}});
}

} // namespace Pevra::Sandbox
