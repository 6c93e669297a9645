#pragma once

#include <QByteArray>

#include <memory>

struct evp_pkey_st;
struct x509_st;

namespace Pevra::Sandbox {

/// A certificate and its key.
struct Identity
{
    std::shared_ptr<x509_st> Certificate;
    std::shared_ptr<evp_pkey_st> Key;

    /// Both in one text, as a SIP server reads them.
    QByteArray Pem() const;
};

/// A certificate authority that lasts for this process; its key is never written down.
class Authority
{
public:
    /// The one that the deployment file names.
    static const Authority& Trusted();
    /// One that nobody trusts.
    static const Authority& Untrusted();

    QByteArray CertificatePem() const;
    /// A server identity for "localhost" and 127.0.0.1.
    const Identity& Localhost() const { return _localhost; }
    /// A server identity for alternative names such as "DNS:elsewhere.example".
    Identity Issue(const QByteArray& alternativeNames) const;

private:
    explicit Authority(const QByteArray& name);

    Identity _root;
    Identity _localhost;
};

} // namespace Pevra::Sandbox
