#pragma once

#include <QString>

#include <optional>

namespace Pevra {

/// A secret and the account that it belongs to.
struct Credential
{
    QString Account;
    QString Secret;
};

/// Whether the desktop may ask the user to unlock the keyring.
enum class UnlockPrompt { Allowed, Never };

/// The desktop's keyring, which holds one credential for each installation. Every call blocks, for as long as the
/// user ignores an unlock prompt, and throws when the keyring is missing or stays locked. CredentialStore is the way
/// to use it.
namespace Keyring {

std::optional<Credential> Find(const QString& installation, UnlockPrompt prompt);
/// None removes the credential.
void Replace(const QString& installation, const std::optional<Credential>& credential);

} // namespace Keyring

} // namespace Pevra
