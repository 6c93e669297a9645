#pragma once

#include "Pevra.App/App.h"
#include "Pevra.App/Common/PageBase.h"
#include "Pevra.App/Common/PevraRootViewModelBase.h"
#include "Pevra.App/Pages.h"
#include "Pevra.Contracts/IFrameLocator.h"
#include "Pevra.Platform/Frame.h"
#include "Screen.h"
#include "Support/CloudTest.h"

namespace Pevra::Testing {

using namespace Screen;

/// Notes the addresses that the application hands to the desktop.
class LaunchedAddresses : public QObject
{
    Q_OBJECT

public:
    LaunchedAddresses();
    ~LaunchedAddresses() override;

    /// Web and mail addresses are caught from the start.
    void Catch(const QString& scheme);

    QList<QUrl> All;

private:
    Q_SLOT void _note(const QUrl& address) { All << address; }

    QStringList _schemes;
};

/// The real application in its window, against the sandbox. A warning from markup, a missing text, or an error
/// dialog that is left open fails the test.
class ScreenTest : public CloudTest
{
protected:
    ScreenTest();
    void TearDown() override;

    /// Starts the application, with `Overrides` in its container, and waits for its first page.
    void Launch(const QString& arguments = {});
    /// Signs the demo account in, starts the application and waits for the activity page.
    void LaunchSignedIn();
    /// Ends the application; what it stored stays for the next launch.
    void Quit();

    std::shared_ptr<IFrameLocator> Frames() const { return ServiceLocator::Get<IFrameLocator>(); }
    /// Navigates the frame in charge, for a test that need not walk there.
    void Open(PageType page, std::any parameter = {});

    /// These wait: `EXPECT_TRUE(Sees("Saved"))`.
    testing::AssertionResult Sees(const QString& text) const;
    testing::AssertionResult SeesNo(const QString& text) const;
    /// The page shows in the root frame or in one inside it.
    testing::AssertionResult Reaches(PageType page) const;

    /// The view model of a page that shows now.
    template <typename T>
    std::shared_ptr<T> ViewModel() const
    {
        for (const auto* page : _pages()) {
            if (auto viewModel = std::dynamic_pointer_cast<T>(page->ViewModel()))
                return viewModel;
        }
        throw std::logic_error("No page that shows has this view model");
    }

    /// What must be in no log line and no file of the application when the test ends, besides the demo account's
    /// password and tokens.
    QStringList Secrets;
    std::vector<Kernel::Module> Overrides;
    /// Push, the live tile and the task host make requests of their own, so only a test that sets this has them.
    bool ReachesBeyondWindow = false;
    LaunchedAddresses Launched;
    std::unique_ptr<App> Application;

private:
    void _expectNoSecretLeftBehind();
    std::vector<PageBase*> _pages() const;
};

} // namespace Pevra::Testing
