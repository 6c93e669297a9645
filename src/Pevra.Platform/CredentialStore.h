#pragma once

#include "Keyring.h"

#include "Pevra.Toolkit/Task.h"

/// The application's one credential. It is read from and written to memory at once; the desktop's keyring follows on
/// a thread of its own, in order. Without a usable keyring the credential lasts for the run.
namespace Pevra::CredentialStore {

/// Brings the keyring's credential into memory; it never fails. Start-up awaits this before it asks who is signed in,
/// which takes as long as the user leaves an unlock prompt open. A background task repeats it before each run.
Task<> Load(UnlockPrompt prompt = UnlockPrompt::Allowed);

/// True when memory holds no credential because Load found the keyring locked or missing: there may well be one.
bool IsOutOfReach();

/// None when the stored secret is another account's.
std::optional<QString> Read(const QString& account);
void Write(const Credential& credential);
void Remove();

/// Waits for the changes made so far. False when the keyring did not take the last one: a sign-in then ends with this
/// run, and the user should be told.
Task<bool> Flush();

} // namespace Pevra::CredentialStore
