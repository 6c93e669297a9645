/*
 * Runs each test against a freshly built application and checks at its end what it left behind.
 * The constructor puts a message handler in place, Launch() builds the App with its bindings and
 * waits for a page, and the test then looks through polling checks such as Sees() and Reaches().
 * TearDown() looks for an error dialog, ends the application and searches its log and files for
 * secrets. The message handler is global to the process, so each test has to give the former one
 * back.
 */
#include "ScreenTest.h"

#include "Pevra.App/IBackgroundTaskRegistrar.h"
#include "Pevra.Contracts/ILiveTileService.h"
#include "Pevra.Platform/DialogQueue.h"

#include <QDesktopServices>
#include <QDirIterator>
#include <QTest>

// The browser engine frees some of its own objects under another size than it made them with. No suppression can
// name a library for this check, so it is off in the programs that may show a web page.
extern "C" const char* __asan_default_options()
{
    // The sanitizer's runtime calls this by its exact name, hence the C linkage.
    return "new_delete_type_mismatch=0";
}

namespace Pevra::Testing {

namespace {

class NoBackgroundWork : public IBackgroundTaskRegistrar, public ILiveTileService, public Owner
{
public:
    Task<> RegisterBackgroundTasks() override { co_return; }
    Task<> ClearItems() override { co_return; }
    Task<> SetLiveTile() override { co_return; }
};

// Kept outside the fixture because a Qt message handler is a plain function without an object.
QtMessageHandler previousHandler = nullptr;

void FailOnMarkupWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool isOurs = message.contains("qrc:/") || message.contains("no text for the key") ||
                        message.startsWith("Qt Quick Layouts") || QByteArray(context.category) == "qml";
    // Debug and info messages pass through even when they match. A message that fails the test is
    // not handed on.
    if (isOurs && type != QtDebugMsg && type != QtInfoMsg)
        ADD_FAILURE() << message.toStdString();
    else
        previousHandler(type, context, message);
}

testing::AssertionResult OnScreen(const std::function<bool()>& condition)
{
    if (Eventually(condition))
        return testing::AssertionSuccess();
    // The texts are read after the wait has run out, so they show the screen as it was at the
    // failure.
    return testing::AssertionFailure() << "The screen shows: " << Texts().join(" | ").toStdString();
}

} // namespace

LaunchedAddresses::LaunchedAddresses()
{
    for (const auto* scheme : {"http", "https", "mailto"})
        Catch(scheme);
}

LaunchedAddresses::~LaunchedAddresses()
{
    // Qt keeps the receiver for each scheme, so the entries must go before this object does.
    for (const auto& scheme : _schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void LaunchedAddresses::Catch(const QString& scheme)
{
    _schemes << scheme;
    // Qt calls the receiver by the method's name, so `_note` has to remain a slot with this
    // spelling.
    QDesktopServices::setUrlHandler(scheme, this, "_note");
}

ScreenTest::ScreenTest()
{
    // Once per test program. The program's own start does it before any thread; here threads already run.
    [[maybe_unused]] static const bool isPrepared = (App::PrepareEnvironment(), true);
    previousHandler = qInstallMessageHandler(FailOnMarkupWarning);
}

// The order matters: the dialog is read while the application still runs, and the secrets are
// searched after Quit(), so that what is written on the way out is covered. The message handler
// stays until then, so warnings during shutdown fail the test too.
void ScreenTest::TearDown()
{
    const auto& dialogs = DialogQueue::Current();
    if (dialogs.IsOpen && (dialogs.Title.Get() == "Unknown error" || dialogs.Title.Get() == "Network error"))
        ADD_FAILURE() << "The error dialog is open: " << dialogs.Content->toStdString();
    Quit();
    _expectNoSecretLeftBehind();
    qInstallMessageHandler(previousHandler);
    CloudTest::TearDown();
}

void ScreenTest::Launch(const QString& arguments)
{
    if (!ReachesBeyondWindow) {
        Cloud.Deployment.erase("pushRelay");
        Redeploy();
    }
    // Call Quit() before a second launch: the new App is built before the assignment destroys the
    // old one.
    Application = std::make_unique<App>([this](Bindings& bindings) {
        if (!ReachesBeyondWindow) {
            bindings.Bind<IBackgroundTaskRegistrar, NoBackgroundWork>();
            bindings.Bind<ILiveTileService, NoBackgroundWork>();
        }
        for (const auto& load : Overrides)
            load(bindings);
    });
    Await(Application->OnLaunched(arguments));
    // An inactive window gives no item active focus, so a page alone is not enough for key
    // presses.
    if (!Eventually([this] { return !_pages().empty() && Window()->isActive(); }))
        throw std::logic_error("The application shows no page");
    Settle();
}

void ScreenTest::LaunchSignedIn()
{
    SignIn();
    Launch();
    // Launch() is content with any page, so the expected one is awaited here. Throwing stops the
    // test at once.
    if (const auto isHome = Reaches(Pages::HistoryPage); !isHome)
        throw std::logic_error(isHome.message());
}

void ScreenTest::Quit()
{
    // Resetting an empty pointer does nothing, so TearDown() can follow a test that has quit
    // already.
    Application.reset();
    Settle();
}

// Does not check that the page shows; Reaches() does.
void ScreenTest::Open(PageType page, std::any parameter)
{
    Frames()->Current()->Navigate(page, std::move(parameter));
    Settle();
}

testing::AssertionResult ScreenTest::Sees(const QString& text) const
{
    return OnScreen([&] { return Shows(text); });
}

// Succeeds at the first moment without the text, so it does not notice one that appears later.
testing::AssertionResult ScreenTest::SeesNo(const QString& text) const
{
    return OnScreen([&] { return !Shows(text); });
}

testing::AssertionResult ScreenTest::Reaches(PageType page) const
{
    return OnScreen([&] {
        // A page's objectName must equal its type's string for this to find it.
        return std::ranges::any_of(_pages(), [&](auto* shown) { return shown->objectName() == page.ToString(); });
    });
}

void ScreenTest::_expectNoSecretLeftBehind()
{
    std::map<QString, QByteArray> written{{"the log", Log.Lines().join('\n').toUtf8()}};
    for (QDirIterator files(Home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); files.hasNext();) {
        // The sandbox's own folder is left out, as are files that cannot be opened.
        if (QFile file(files.next()); !file.fileName().startsWith(Cloud.Folder.path()) && file.open(QFile::ReadOnly))
            written[file.fileName()] = file.readAll();
    }
    // The sum is a new list, so `Secrets` itself stays unchanged. Empty entries must go, because
    // every file contains the empty string and would fail.
    auto secrets = Secrets + Demo.Tokens << Demo.Password << Token;
    secrets.removeAll(QString());
    for (const auto& [place, contents] : written) {
        for (const auto& secret : secrets)
            EXPECT_FALSE(contents.contains(secret.toUtf8()))
                << secret.toStdString() << " is in " << place.toStdString();
    }
}

std::vector<PageBase*> ScreenTest::_pages() const
{
    std::vector<PageBase*> pages;
    // The search is recursive, so frames nested in a page are found too. A frame without a page is
    // skipped.
    for (const auto* frame : Window()->findChildren<Frame*>()) {
        if (auto* page = qobject_cast<PageBase*>(frame->CurrentPage()))
            pages.push_back(page);
    }
    return pages;
}

} // namespace Pevra::Testing

#include "moc_ScreenTest.cpp"
