#include "Keyring.h"

#include "Pevra.Toolkit/Exception.h"

#include <QFile>

#include <libsecret/secret.h>

namespace Pevra {

namespace {

const SecretSchema Schema{
    "app.pevra.Session",
    SECRET_SCHEMA_NONE,
    {{"installation", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"account", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

constexpr auto Locked = "The keyring is locked";

using Item = std::shared_ptr<SecretItem>;

void Check(const GError* error)
{
    if (error)
        throw Exception(QString::fromUtf8(error->message));
}

/// Without a session bus GLib would try to launch one, and hang.
void RequireSessionBus()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") &&
        !QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus"))
        throw Exception("There is no session bus");
}

/// The installation's items, unlocked if the user may be asked and agrees.
std::vector<Item> Search(const QString& installation, UnlockPrompt prompt)
{
    RequireSessionBus();
    // A connection that outlived a restart of the service would hold a session that the service no longer knows.
    secret_service_disconnect();

    g_autoptr(GHashTable) attributes =
        secret_attributes_build(&Schema, "installation", qUtf8Printable(installation), nullptr);
    const auto flags = SECRET_SEARCH_ALL | (prompt == UnlockPrompt::Allowed ? SECRET_SEARCH_UNLOCK : 0);
    g_autoptr(GError) error = nullptr;
    g_autoptr(GList) found =
        secret_service_search_sync(nullptr, &Schema, attributes, SecretSearchFlags(flags), nullptr, &error);
    Check(error);

    std::vector<Item> items;
    for (const auto* link = found; link; link = link->next)
        items.emplace_back(static_cast<SecretItem*>(link->data), g_object_unref);
    return items;
}

Credential CredentialOf(const Item& item)
{
    g_autoptr(GError) error = nullptr;
    secret_item_load_secret_sync(item.get(), nullptr, &error);
    Check(error);
    g_autoptr(SecretValue) secret = secret_item_get_secret(item.get());
    g_autoptr(GHashTable) attributes = secret_item_get_attributes(item.get());
    if (!secret)
        throw Exception(Locked);
    return {QString::fromUtf8(static_cast<const char*>(g_hash_table_lookup(attributes, "account"))),
            QString::fromUtf8(secret_value_get_text(secret))};
}

void Store(const QString& installation, const Credential& credential)
{
    g_autoptr(GError) error = nullptr;
    const bool isStored = secret_password_store_sync(
        &Schema, SECRET_COLLECTION_DEFAULT, "Pevra sign-in", qUtf8Printable(credential.Secret), nullptr, &error,
        "installation", qUtf8Printable(installation), "account", qUtf8Printable(credential.Account), nullptr);
    Check(error);
    if (!isStored)
        throw Exception(Locked);
}

} // namespace

std::optional<Credential> Keyring::Find(const QString& installation, UnlockPrompt prompt)
{
    const auto items = Search(installation, prompt);
    if (!items.empty())
        return CredentialOf(items.front());

    // Some keyrings list nothing while they are locked.
    g_autoptr(SecretCollection) collection =
        secret_collection_for_alias_sync(nullptr, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, nullptr);
    if (collection && secret_collection_get_locked(collection))
        throw Exception(Locked);
    return std::nullopt;
}

void Keyring::Replace(const QString& installation, const std::optional<Credential>& credential)
{
    for (const auto& item : Search(installation, UnlockPrompt::Allowed)) {
        // Storing replaces the same account's item in one step, so another process never finds it missing.
        if (credential && CredentialOf(item).Account == credential->Account)
            continue;
        g_autoptr(GError) error = nullptr;
        secret_item_delete_sync(item.get(), nullptr, &error);
        Check(error);
    }
    if (credential)
        Store(installation, *credential);
}

} // namespace Pevra
