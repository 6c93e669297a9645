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

using Service = std::shared_ptr<SecretService>;
using Item = std::shared_ptr<SecretItem>;

/// While it lives, GLib's callbacks for this thread come here, and not to the main thread's event loop.
class OwnContext
{
public:
    OwnContext() { g_main_context_push_thread_default(_context); }
    Q_DISABLE_COPY_MOVE(OwnContext)

    ~OwnContext()
    {
        while (g_main_context_iteration(_context, false)) {
        }
        g_main_context_pop_thread_default(_context);
        g_main_context_unref(_context);
    }

private:
    GMainContext* const _context = g_main_context_new();
};

void Check(const GError* error)
{
    if (error)
        throw Exception(QString::fromUtf8(error->message));
}

/// A new connection each time: one that outlived a restart of the service would hold a session that is no more.
Service Open()
{
    // Without a session bus GLib would try to launch one, and hang.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") &&
        !QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus"))
        throw Exception("There is no session bus");

    g_autoptr(GError) error = nullptr;
    auto* service = secret_service_open_sync(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_NONE, nullptr, &error);
    Check(error);
    return {service, g_object_unref};
}

/// The installation's items, unlocked if the user may be asked and agrees.
std::vector<Item> Search(const Service& service, const QString& installation, UnlockPrompt prompt)
{
    g_autoptr(GHashTable) attributes =
        secret_attributes_build(&Schema, "installation", qUtf8Printable(installation), nullptr);
    const auto flags = SECRET_SEARCH_ALL | (prompt == UnlockPrompt::Allowed ? SECRET_SEARCH_UNLOCK : 0);
    g_autoptr(GError) error = nullptr;
    g_autoptr(GList) found =
        secret_service_search_sync(service.get(), &Schema, attributes, SecretSearchFlags(flags), nullptr, &error);
    Check(error);

    std::vector<Item> items;
    for (const auto* link = found; link; link = link->next)
        items.emplace_back(static_cast<SecretItem*>(link->data), g_object_unref);
    return items;
}

bool IsDefaultCollectionLocked(const Service& service)
{
    g_autoptr(SecretCollection) collection = secret_collection_for_alias_sync(service.get(), SECRET_COLLECTION_DEFAULT,
                                                                              SECRET_COLLECTION_NONE, nullptr, nullptr);
    return collection && secret_collection_get_locked(collection);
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

void Store(const Service& service, const QString& installation, const Credential& credential)
{
    g_autoptr(GHashTable) attributes = secret_attributes_build(&Schema, "installation", qUtf8Printable(installation),
                                                               "account", qUtf8Printable(credential.Account), nullptr);
    g_autoptr(SecretValue) secret = secret_value_new(qUtf8Printable(credential.Secret), -1, "text/plain");
    g_autoptr(GError) error = nullptr;
    const bool isStored = secret_service_store_sync(service.get(), &Schema, attributes, SECRET_COLLECTION_DEFAULT,
                                                    "Pevra sign-in", secret, nullptr, &error);
    Check(error);
    if (!isStored)
        throw Exception(Locked);
}

} // namespace

std::optional<Credential> Keyring::Find(const QString& installation, UnlockPrompt prompt)
{
    const OwnContext context;
    const auto service = Open();
    const auto items = Search(service, installation, prompt);
    if (!items.empty())
        return CredentialOf(items.front());
    // Some keyrings list nothing while they are locked.
    if (IsDefaultCollectionLocked(service))
        throw Exception(Locked);
    return std::nullopt;
}

void Keyring::Replace(const QString& installation, const std::optional<Credential>& credential)
{
    const OwnContext context;
    const auto service = Open();
    for (const auto& item : Search(service, installation, UnlockPrompt::Allowed)) {
        // Storing replaces the same account's item in one step, so another process never finds it missing.
        if (credential && CredentialOf(item).Account == credential->Account)
            continue;
        g_autoptr(GError) error = nullptr;
        secret_item_delete_sync(item.get(), nullptr, &error);
        Check(error);
    }
    if (credential)
        Store(service, installation, *credential);
}

} // namespace Pevra
