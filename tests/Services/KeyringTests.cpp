/*
 * Runs the session and credential store against a real Secret Service keyring on the session bus.
 * Helpers lock and unlock the login keyring over D-Bus, or write a sign-in behind the session's
 * back, and the tests then compare what the session reports with what the keyring holds. Writes to
 * the keyring are completed by Flush, and outside changes are picked up by Load, so the order of
 * these calls decides what a test sees. The keyring is shared by all tests here, so a test that
 * locks or stops it has to undo that.
 */
#include "Pevra.Platform/AppFolders.h"
#include "Pevra.Platform/CredentialStore.h"
#include "Pevra.Services/ConfigurationService.h"
#include "Pevra.Services/LiveTileService.h"
#include "Pevra.Services/SessionService.h"
#include "Support/PevraTest.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include <csignal>

namespace Pevra::Testing {
namespace {

constexpr auto SecretsName = "org.freedesktop.secrets";
const QDBusObjectPath LoginKeyring("/org/freedesktop/secrets/collection/login");

QVariantList CallKeyring(const QString& interface, const QString& method, const QVariantList& arguments)
{
    auto call = QDBusMessage::createMethodCall(SecretsName, "/org/freedesktop/secrets", interface, method);
    call.setArguments(arguments);
    const auto reply = QDBusConnection::sessionBus().call(call);
    // A D-Bus error is recorded as a test failure but does not stop the caller, which still gets
    // the reply's arguments.
    EXPECT_EQ(reply.errorMessage(), "");
    return reply.arguments();
}

void Lock()
{
    CallKeyring("org.freedesktop.Secret.Service", "Lock", {QVariant::fromValue(QList{LoginKeyring})});
}

void Unlock()
{
    // OpenSession replies with an output value and then the session's path, which is why the path
    // is taken from index 1. The plain algorithm needs no key exchange, so its input is empty.
    const auto opened =
        CallKeyring("org.freedesktop.Secret.Service", "OpenSession", {"plain", QVariant::fromValue(QDBusVariant(""))});
    QDBusArgument password;
    // The order is that of the Secret Service's secret structure: session, parameters, value,
    // content type. The parameters stay empty for a plain session.
    password.beginStructure();
    password << opened.value(1).value<QDBusObjectPath>() << QByteArray() << QByteArray("throw-away")
             << QString("text/plain");
    password.endStructure();
    CallKeyring("org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface", "UnlockWithMasterPassword",
                {QVariant::fromValue(LoginKeyring), QVariant::fromValue(password)});
}

/// The session over the real keyring of the test's desktop.
class KeyringTest : public PevraTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so a developer's own keyring
        // is not locked by accident.
        ASSERT_TRUE(qEnvironmentVariableIsSet("PEVRA_DESKTOP")) << "These tests lock the keyring: use scripts/desktop";
        // Earlier tests may have left changes on their way.
        Await(CredentialStore::Flush());
    }

    /// Leaves a sign-in of which this process knows nothing.
    void SignInElsewhere(qint64 id, const QString& token)
    {
        // The id goes straight to the settings and the token straight to the keyring, past Session
        // and CredentialStore. A test must call Load before it can see this token.
        Settings->Set("Session", {{"Id", id}});
        Keyring::Replace(AppFolders::InstallationId(), Credential{ToText(id), token});
    }

    static QString InKeyring()
    {
        // Pending writes must finish first, or the lookup could find the previous token.
        EXPECT_TRUE(Await(CredentialStore::Flush()));
        const auto credential = Keyring::Find(AppFolders::InstallationId(), UnlockPrompt::Never);
        return credential ? credential->Secret : "(none)";
    }

    QString Token() const
    {
        // A profile without a token gives an empty text, which differs from having no profile at
        // all.
        const auto profile = Session->Profile();
        return profile ? profile->AuthenticationToken : "(signed out)";
    }

    const std::shared_ptr<ConfigurationService> Settings = std::make_shared<ConfigurationService>();
    const std::shared_ptr<SessionService> Session = std::make_shared<SessionService>(Settings);
};

TEST_F(KeyringTest, ALockedKeyringDoesNotMakeEveryEventUnreadAgain)
{
    SignInElsewhere(1, "token");
    Settings->Set("LiveTitleStatus", {{"LastHistoryItemId", 42}});
    Lock();
    Await(CredentialStore::Load(UnlockPrompt::Never));
    // The clearing happens while the token is out of reach, and must not reset the last seen item
    // from 42.
    Await(std::make_shared<LiveTileService>(Settings, Session, nullptr)->ClearItems());
    Unlock();
    Await(CredentialStore::Load(UnlockPrompt::Never));

    EXPECT_EQ(Settings->Get<Json>("LiveTitleStatus").value()["LastHistoryItemId"], 42);
}

TEST_F(KeyringTest, TheTokenIsKeptForAsLongAsItsSession)
{
    Session->Profile(Profile{.Id = 1, .AuthenticationToken = "first"});
    Session->Profile(Profile{.Id = 2, .AuthenticationToken = "second"});
    EXPECT_EQ(InKeyring(), "second");
    Await(Session->Logout());
    EXPECT_EQ(InKeyring(), "(none)");

    SignInElsewhere(1, "third");
    Settings->Reset();
    EXPECT_EQ(InKeyring(), "(none)");
}

TEST_F(KeyringTest, LoadingFindsAnotherProcessesTokenButLendsItToNoOtherAccount)
{
    for (const auto* token : {"first", "second"}) {
        SignInElsewhere(1, token);
        Await(CredentialStore::Load(UnlockPrompt::Never));
        EXPECT_EQ(Token(), token);
    }
    // The loaded token belongs to account 1, so account 2 gets a profile with an empty token.
    Settings->Set("Session", {{"Id", 2}});
    EXPECT_EQ(Token(), "");
}

TEST_F(KeyringTest, ALockedKeyringDoesNotCostTheStoredSignIn)
{
    SignInElsewhere(1, "kept");
    {
        Lock();
        // Unlocks at the end of the block, before the final load and even if an exception leaves
        // it early.
        const auto unlock = qScopeGuard(Unlock);
        for (const auto prompt : {UnlockPrompt::Never, UnlockPrompt::Allowed}) {
            Await(CredentialStore::Load(prompt));
            EXPECT_TRUE(CredentialStore::IsOutOfReach());
            EXPECT_EQ(Token(), "(signed out)");
            // Validating while apparently signed out must not erase the stored sign-in, which the
            // last check reads back.
            Await(Session->ValidateAuthKey());
        }
    }
    Await(CredentialStore::Load());
    EXPECT_EQ(Token(), "kept");
}

TEST_F(KeyringTest, ASignInThatTheKeyringRefusesLastsForTheRun)
{
    SignInElsewhere(1, "older");
    {
        Lock();
        const auto unlock = qScopeGuard(Unlock);
        Session->Profile(Profile{.Id = 1, .AuthenticationToken = "brief"});
        EXPECT_FALSE(Await(CredentialStore::Flush()));
    }
    // The keyring is open again, but the older token it held must not displace the newer one.
    Await(CredentialStore::Load());
    EXPECT_EQ(Token(), "brief");
}

TEST_F(KeyringTest, WithoutABusTheTokenLastsForTheRun)
{
    const auto bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const auto runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "");
    // Clearing the address is not enough, as D-Bus libraries can fall back to a bus socket in the
    // runtime folder.
    qputenv("XDG_RUNTIME_DIR", Home.path().toLocal8Bit());
    const auto restore = qScopeGuard([&] {
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
        qputenv("XDG_RUNTIME_DIR", runtime);
    });

    Await(CredentialStore::Load());
    Session->Profile(Profile{.Id = 1, .AuthenticationToken = "brief"});
    EXPECT_FALSE(Await(CredentialStore::Flush()));
    EXPECT_EQ(Token(), "brief");
}

TEST_F(KeyringTest, AKeyringThatDoesNotAnswerHoldsUpNobody)
{
    SignInElsewhere(1, "older");
    const auto daemon = static_cast<pid_t>(QDBusConnection::sessionBus().interface()->servicePid(SecretsName).value());
    // Needed before kill, where zero or a negative number would signal whole groups of processes.
    ASSERT_GT(daemon, 0);

    // A stopped daemon keeps its bus name but answers nothing, so calls wait instead of failing.
    // The checks up to SIGCONT are non-fatal, so a failed one cannot leave it stopped.
    kill(daemon, SIGSTOP);
    auto load = CredentialStore::Load();
    Session->Profile(Profile{.Id = 1, .AuthenticationToken = "newer"});
    Settle();
    EXPECT_FALSE(load.IsDone());
    EXPECT_EQ(Token(), "newer");
    kill(daemon, SIGCONT);

    // This load began before the newer profile was set, and its late result must not overwrite it.
    Await(std::move(load));
    EXPECT_EQ(Token(), "newer");
    EXPECT_EQ(InKeyring(), "newer");
}

} // namespace
} // namespace Pevra::Testing
