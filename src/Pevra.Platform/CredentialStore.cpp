/*
 * Holds one credential per installation in memory and mirrors it to the keyring through a
 * single-threaded pool. Write and Remove both run Change, which updates memory before it awaits
 * the keyring; Load brings the keyring's credential the other way. Keyring failures are logged and
 * kept as flags instead of being thrown to the caller.
 */
#include "CredentialStore.h"

#include "AppFolders.h"

#include "Pevra.Toolkit/Deferred.h"
#include "Pevra.Toolkit/Logger.h"
#include "Pevra.Toolkit/Spawn.h"

#include <QCoreApplication>

namespace Pevra {

namespace {

struct Memory
{
    std::optional<Credential> Held;
    /// Counts the changes made in this process, so that a slow load cannot undo one.
    int Changes = 0;
    // False while memory holds a change that the keyring failed to take.
    bool IsSaved = true;
    bool IsOutOfReach = false;
};

Memory& CurrentMemory()
{
    static std::map<QString, Memory> installations;
    // References into a std::map survive later insertions, so the coroutines may keep theirs
    // across an await.
    return installations[AppFolders::InstallationId()];
}

QThreadPool& KeyringThread()
{
    // Never destroyed: the program's end waits a moment for a last write, but not for a prompt that nobody answers.
    static auto* const pool = [] {
        qAddPostRoutine([] { KeyringThread().waitForDone(2000); });
        auto* oneThread = new QThreadPool;
        // One thread runs the jobs in the order they were queued, so an older write cannot land
        // after a newer one.
        oneThread->setMaxThreadCount(1);
        return oneThread;
    }();
    return *pool;
}

Task<> Change(std::optional<Credential> credential)
{
    auto& memory = CurrentMemory();
    memory.Held = credential;
    memory.IsOutOfReach = false;
    ++memory.Changes;
    try {
        co_await RunInBackground(std::bind_front(Keyring::Replace, AppFolders::InstallationId(), credential),
                                 KeyringThread());
        memory.IsSaved = true;
    } catch (const std::exception& error) {
        memory.IsSaved = false;
        Logger("CredentialStore").Error(error, "Unable to change the keyring");
    }
}

} // namespace

Task<> CredentialStore::Load(UnlockPrompt prompt)
{
    auto& memory = CurrentMemory();
    const int changes = memory.Changes;
    try {
        const auto found = co_await RunInBackground(
            std::bind_front(Keyring::Find, AppFolders::InstallationId(), prompt), KeyringThread());
        // If Changes was 3 at the start and a Write made it 4, what was found is stale and
        // dropped. After a failed save, memory is newer than the keyring and stays as well.
        if (memory.Changes == changes && memory.IsSaved)
            memory.Held = found;
        memory.IsOutOfReach = false;
    } catch (const std::exception& error) {
        // A credential already in memory remains usable, so a failed read then counts for nothing.
        memory.IsOutOfReach = !memory.Held;
        Logger("CredentialStore").Info(error, "Unable to read the keyring");
    }
}

bool CredentialStore::IsOutOfReach()
{
    return CurrentMemory().IsOutOfReach;
}

std::optional<QString> CredentialStore::Read(const QString& account)
{
    const auto& held = CurrentMemory().Held;
    return held && held->Account == account ? std::optional(held->Secret) : std::nullopt;
}

void CredentialStore::Write(const Credential& credential)
{
    Spawn(Change(credential));
}

void CredentialStore::Remove()
{
    Spawn(Change(std::nullopt));
}

Task<bool> CredentialStore::Flush()
{
    const auto& memory = CurrentMemory();
    // An empty job queues behind the changes made so far, so its end means that their keyring work
    // is over.
    co_await RunInBackground([] {}, KeyringThread());
    co_return memory.IsSaved;
}

} // namespace Pevra
