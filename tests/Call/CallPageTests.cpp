/*
 * Tests the call page with a scripted call engine in place of the real one, so that each test can
 * set sound paths, quality and pictures and read back what the page asked for. A test usually
 * launches signed in, lets an event ring, and waits with ShowsCall until the page has its video.
 * The helpers at the top measure colours in grabbed pictures of the window, to judge whether text
 * and buttons stand out from the video. Tests about time freeze the clock first and then move it
 * by hand, which makes timeouts exact.
 */
#include "CallScreenTest.h"
#include "CallSupport/ScriptedLinphone.h"
#include "Pevra.Contracts/ConfigurationKeys.h"
#include "Pevra.Contracts/IConfigurationService.h"
#include "Pevra.Platform/MessageDialog.h"

#include <QTest>

#include <array>
#include <cmath>
#include <map>

namespace Pevra::Testing {

namespace {

// The test starts this without waiting for it, so both parameters are taken by value and live as
// long as the coroutine. The answer stays unset until the dialog closes.
Task<> Ask(QString question, std::shared_ptr<std::optional<bool>> answer)
{
    *answer = co_await Confirm(question);
}

/// How bright a colour looks, from 0 for black to 1 for white.
double Luminance(const QColor& colour)
{
    // Undoes the sRGB curve, because stored values are not proportional to light: a channel of 0.5
    // gives only about 0.21.
    const auto linear = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white gives exactly 1, and green counts the most.
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

/// The ratio by which the lighter of two colours outshines the darker, from 1 to 21.
double Contrast(const QColor& one, const QColor& other)
{
    const double first = Luminance(one);
    const double second = Luminance(other);
    // The 0.05 keeps black from dividing by zero and sets the range: white on black gives 1.05 /
    // 0.05 = 21, and two equal colours give 1. The order of the arguments does not matter.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

/// The colour that most of a text's box shows, which is the ground that the text lies on.
QColor GroundOf(const QImage& picture, const QQuickItem* text)
{
    // The box is in scene units and must not be empty, as the search below needs at least one
    // count. The last row and column of a QRect belong to it, hence the <= in both loops.
    const QRect box = text->mapRectToScene(text->boundingRect()).toAlignedRect();
    std::map<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        // Takes one sample per scene unit and scales it to the picture: at a pixel ratio of 2,
        // point (10, 5) reads pixel (20, 10).
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[picture.pixel(QPoint(x, y) * picture.devicePixelRatio())];
    }
    // Assumes that the letters cover less of the box than the ground between and around them.
    return std::ranges::max_element(counts, {}, [](const auto& count) { return count.second; })->first;
}

/// The colour of a scene's point in a grabbed picture.
QColor At(const QImage& picture, QPointF point)
{
    return picture.pixel((point * picture.devicePixelRatio()).toPoint());
}

/// A round button's disc lies at the top of it: its centre in the scene, and its radius.
std::pair<QPointF, double> DiscOf(const QQuickItem* button)
{
    // The size is the disc's diameter: 64 gives a radius of 32 and a centre 32 below the top. The
    // button's own height is not used, since the button may reach further down than its disc.
    const double radius = button->property("size").toDouble() / 2;
    return {button->mapToScene({button->width() / 2, radius}), radius};
}

/// The visible text of that content under an item, or null.
QQuickItem* TextUnder(QQuickItem* item, const QString& content)
{
    // Searches depth first and skips a hidden item with everything under it, so a hidden control
    // with the same caption is not found. The item itself is not compared.
    for (auto* child : item->childItems()) {
        if (!child->isVisible())
            continue;
        // Compared by class name, because QQuickText is declared only in Qt's private headers.
        if (child->inherits("QQuickText") && child->property("text") == content)
            return child;
        if (auto* text = TextUnder(child, content))
            return text;
    }
    return nullptr;
}

} // namespace

/// The pages over a scripted component.
class CallPageTest : public CallScreenTest
{
protected:
    CallPageTest()
    {
        Events.Endpoints = {{"sip:bell@door.example:15063"}};
        // Has to be in place before the launch, which is when the application takes its engine.
        // Component already exists here, as members are initialized before this body.
        Overrides.push_back(Component->Binding());
    }

    /// The call page has its video and has applied its rules for the sound.
    testing::AssertionResult ShowsCall(EventKind kind = EventKind::Press)
    {
        // If the call does not even ring, that failure is returned with its own message and
        // nothing more is waited for. Otherwise both the video element and the accepted call must
        // appear.
        auto result = Rings(kind);
        return result && !Eventually([this] { return Component->MediaElement && Component->IsAccepted; })
                   ? testing::AssertionFailure() << "The page does not show the video"
                   : result;
    }

    bool IsOnCallPage() { return Frames()->Root()->CurrentPageType() == Pages::DingSessionPage; }

    /// The hardest ground for the page's white text and discs: a white picture that covers the whole page.
    bool ShowsWhitePicture()
    {
        QImage white(1280, 720, QImage::Format_RGB32);
        white.fill(Qt::white);
        // Needs the video element, so ShowsCall must have succeeded before.
        Component->MediaElement->Show(white);
        return Eventually([] { return Find("mediaElement")->property("isCovered").toBool(); });
    }

    // The application uses this same object, so tests can change its state in the middle of a call
    // and read what the page has set.
    std::shared_ptr<ScriptedLinphone> Component = std::make_shared<ScriptedLinphone>();
};

TEST_F(CallPageTest, ALiveViewOpensWithTheSpeakerOnAndAPressInSilence)
{
    LaunchSignedIn();
    ASSERT_TRUE(ShowsCall());
    // Before an answer, neither side may hear the other.
    EXPECT_FALSE(Component->IsMicOn || Component->IsSpeakerOn);
    Screenshot("call-connecting");
    Click("Decline");
    ASSERT_TRUE(Reaches(Pages::MainPage));
    EXPECT_FALSE(Component->IsInCall());

    // From here on every incoming event is marked as requested by the user. Connecting only after
    // the first call leaves that one an ordinary press.
    QObject::connect(Get<IIncomingDingAgent>().get(), &IIncomingDingAgent::HandlingDing,
                     [](const auto& args) { args->Ding.OnDemand = true; });
    ASSERT_TRUE(ShowsCall(EventKind::LiveView));
    EXPECT_TRUE(Sees("Live view"));
    EXPECT_TRUE(Shows("Talk") && !Shows("Answer")) << "A live view is not a call to answer";
    EXPECT_TRUE(Component->IsSpeakerOn);
    EXPECT_FALSE(Component->IsMicOn);
}

TEST_F(CallPageTest, OnlyAnUnansweredCallThatIsLeftAloneTimesOut)
{
    LaunchSignedIn();
    ASSERT_TRUE(ShowsCall());
    Time.Freeze();
    // A key press counts as activity and starts the wait anew, with the clock already frozen.
    Press(Qt::Key_Shift);
    // Kept to show that the agent does not start another poll while the call is open.
    const int polls = Log.Count("Starting IncomingDingAgent");
    // 39 s, a key press and another 39 s make 78 s in all, yet the call stays. The 2 s that follow
    // make 41 s since the last key, and the call ends, so the limit lies between 39 and 41 s of
    // inactivity.
    Time.Advance(39s);
    Press(Qt::Key_Shift);
    Time.Advance(39s);
    EXPECT_TRUE(Component->IsInCall());
    EXPECT_EQ(Log.Count("Starting IncomingDingAgent"), polls);

    Time.Advance(2s);
    EXPECT_FALSE(Component->IsInCall());
    ASSERT_TRUE(Reaches(Pages::MainPage));
    EXPECT_TRUE(Eventually([this] { return Cloud.Api.Count("POST dings/{id}/hang-up") == 1; }));

    // The clock has to run again for the second call to come up by itself.
    Time.SetSpeed(1);
    ASSERT_TRUE(ShowsCall());
    Click("Answer");
    // Well past the limit and without any key press, but the answered call has no such timeout.
    Time.Advance(60s);
    EXPECT_TRUE(IsOnCallPage() && Component->IsInCall());
}

TEST_F(CallPageTest, AQuickAnswerIsNotMutedAgain)
{
    LaunchSignedIn();
    Time.Freeze();
    // Rings is used instead of ShowsCall, which would wait until the page has applied its sound
    // rules. The answer has to come before that.
    ASSERT_TRUE(Rings());
    Click("Answer");
    ASSERT_TRUE(Eventually([this] { return Component->IsMicOn; }));

    // Lets the delayed steps of opening the page run. They must find the call answered and leave
    // the microphone on.
    Time.Advance(1s);

    EXPECT_TRUE(Component->IsMicOn && Component->IsSpeakerOn && Component->MediaElement);
}

TEST_F(CallPageTest, NoDialogCoversTheCallAMessageWaitsAQuestionIsClosedAndAnswerIsClickedAtOnce)
{
    LaunchSignedIn();
    const auto answer = std::make_shared<std::optional<bool>>();
    Spawn(Ask("Delete the recording?", answer));
    // The end of the test finds the token neither in the log nor in any file.
    ReportUnhandledFailure(Exception(
        R"(The member "id" of the answer is not a whole number within range: {"auth_token": ")" + Token + R"("})"));
    ASSERT_TRUE(Sees("Delete the recording?"));
    EXPECT_TRUE(Log.Contains("error App: Unhandled failure shown in the error dialog: The member"));

    ASSERT_TRUE(Rings());
    // False and not unset: the waiting coroutine was resumed with a refusal, so it does not hang
    // behind the call.
    EXPECT_EQ(*answer, false) << "The question under the call is closed as by Escape";
    Click("Answer");
    EXPECT_TRUE(Eventually([this] { return Component->IsMicOn; }));
    // The error message is held back during the call and appears only once the call page has been
    // left.
    EXPECT_FALSE(Shows("Unknown error"));
    Screenshot("call-over-dialog");

    Press(Qt::Key_Left, Qt::AltModifier);
    ASSERT_TRUE(Reaches(Pages::MainPage));
    EXPECT_TRUE(Sees("Unknown error"));
    EXPECT_FALSE(Shows(Token));
    Click("Close");
}

TEST_F(CallPageTest, TheLowQualityNoticeShowsOnceForOneCheck)
{
    LaunchSignedIn();
    Time.Freeze();
    ASSERT_TRUE(Rings());
    // One check every 2 s: 1.5 counts as weak, 2.0 does not, and -1 means that no quality is
    // known. The first 1.5 stands alone and the 2.0 ends its run. The next two in a row bring up
    // the notice, which is gone at the following check although the quality is still 1.5. All
    // eight checks take 16 s, too short for the unanswered call to time out.
    for (const auto& [quality, isShown] : {std::pair{-1.0F, false},
                                           {1.5F, false},
                                           {2.0F, false},
                                           {1.5F, false},
                                           {1.5F, true},
                                           {1.5F, false},
                                           {-1.0F, false},
                                           {-1.0F, false}}) {
        Component->Quality = quality;
        Time.Advance(2s);
        EXPECT_EQ(Shows("The connection is weak"), isShown) << quality;
        if (isShown)
            Screenshot("call-weak");
    }
    EXPECT_TRUE(IsOnCallPage()) << "A call without a quality is kept for as long as it exists";
}

TEST_F(CallPageTest, TheSwitchesSayWhatTheMachineAndTheDeviceDoAndOfferNoToggleThatCannotWork)
{
    struct Row
    {
        SoundPath Machine;
        /// The microphone's caption and state, then the speaker's.
        std::array<const char*, 4> Texts;
        /// The doorbell sends no sound, and takes the owner's.
        bool IsDoorbellMute = false;
    };
    // The description is not a property of the control but of the accessibility object attached to
    // it, which is one of its children. The placeholder makes a control without one fail with a
    // readable text.
    const auto description = [](const char* control) {
        for (const auto* child : FindAll(control).front()->children()) {
            if (child->inherits("QQuickAccessibleAttached"))
                return child->property("description").toString();
        }
        return QString("(none)");
    };
    LaunchSignedIn();
    for (const auto& row :
         {Row{SoundPath::Carried, {"Microphone", "On", "Speaker", "On"}},
          Row{SoundPath::NoServer,
              {"No microphone", "The sound of this computer is not running", "No speaker",
               "The sound of this computer is not running"}},
          Row{SoundPath::NoDevice,
              {"No microphone", "This computer has no microphone to use", "No speaker",
               "This computer has no speaker to use"}},
          Row{SoundPath::Carried, {"Microphone", "On", "No sound", "The device sends no sound"}, true}}) {
        Component->Microphone = row.Machine;
        // A mute doorbell takes away the speaker only, so the microphone in that row still follows
        // the machine's own sound path.
        Component->Speaker = row.IsDoorbellMute ? SoundPath::NotOffered : row.Machine;
        ASSERT_TRUE(ShowsCall());
        Click("Answer");
        const bool canUse = row.Machine == SoundPath::Carried;
        // The first check waits, as the switches change only after the answer has been handled.
        // The others can then read the state directly.
        EXPECT_TRUE(Eventually([&] { return FindAll("microphone").front()->property("text") == row.Texts[0]; }));
        EXPECT_EQ(description("microphone"), row.Texts[1]);
        EXPECT_EQ(FindAll("microphone").front()->isEnabled(), canUse);
        EXPECT_EQ(FindAll("microphone").front()->property("isOn").toBool(), canUse);
        EXPECT_EQ(FindAll("speaker").front()->property("text"), row.Texts[2]);
        EXPECT_EQ(description("speaker"), row.Texts[3]);
        EXPECT_EQ(FindAll("speaker").front()->isEnabled(), canUse && !row.IsDoorbellMute);
        EXPECT_EQ(FindAll("speaker").front()->property("isOn").toBool(), canUse && !row.IsDoorbellMute);
        // The speaker's description differs in every row, which gives each picture its own name.
        Screenshot(QString("call-sound-") + row.Texts[3]);
        Click("Hang up");
        ASSERT_TRUE(Reaches(Pages::MainPage));
    }
}

TEST_F(CallPageTest, EveryTextOfTheCallCanBeReadOverAWhitePicture)
{
    LaunchSignedIn();
    ASSERT_TRUE(ShowsCall());
    Resize({1280, 800});
    ASSERT_TRUE(ShowsWhitePicture());
    // One picture serves all the texts, so nothing may move between grabbing it and measuring.
    const auto picture = Window()->grabWindow();

    // Text as large as the device's name needs 3:1 against its ground, smaller text 4.5:1.
    for (const auto& [content, needed] : {std::pair{"Front Door", 3.0},
                                          {"Someone is at the door", 4.5},
                                          {"Microphone", 4.5},
                                          {"Speaker", 4.5},
                                          {"Zoom", 4.5},
                                          {"Decline", 4.5},
                                          {"Answer", 4.5}}) {
        // The search starts at the parent of the video, where the page's texts lie, and finds the
        // text item itself, whose colour is needed, rather than the button around it.
        auto* text = TextUnder(Find("mediaElement")->parentItem(), content);
        ASSERT_TRUE(text) << content;
        EXPECT_GE(Contrast(text->property("color").value<QColor>(), GroundOf(picture, text)), needed) << content;
    }
}

TEST_F(CallPageTest, EveryButtonOfTheCallStandsOutFromAWhitePictureWhetherItsSwitchIsOnOrOff)
{
    LaunchSignedIn();
    ASSERT_TRUE(ShowsCall());
    Resize({1280, 800});
    ASSERT_TRUE(ShowsWhitePicture());

    // The edge of each disc needs 3:1 against the picture just beside it. The microphone cannot be used at first.
    const auto zoomed = [] { return Find("mediaElement")->property("zoomedIn").toBool(); };
    // The steps build on one another: the first looks at the unanswered call, the second answers
    // it, which makes the microphone usable, and the third zooms in. Each waits for its own sign
    // that the click took effect before the picture is grabbed.
    const struct
    {
        QString Click;
        std::function<bool()> Done;
        QStringList Buttons;
    } steps[] = {{{}, [] { return true; }, {"Speaker", "Zoom", "Decline", "Answer"}},
                 {"Answer", [] { return !Shows("Answer"); }, {"Microphone", "Speaker", "Hang up"}},
                 {"Zoom", zoomed, {"Zoom"}}};
    for (const auto& step : steps) {
        if (!step.Click.isEmpty())
            Click(step.Click);
        ASSERT_TRUE(Eventually(step.Done)) << step.Click.toStdString();
        const auto picture = Window()->grabWindow();
        for (const auto& name : step.Buttons) {
            const auto [centre, radius] = DiscOf(Find(name));
            // A point 8 units left of the disc, where the white picture shows.
            const QColor beside = At(picture, centre - QPointF(radius + 8, 0));
            double edge = 1;
            // Takes the strongest of four points just inside the edge, since a rim may be thin and
            // its outermost pixels blended. For a radius of 32 these lie 31 to 28 left of the
            // centre and are compared with the point at 40. Starting from 1 means no contrast.
            for (const double inward : {1, 2, 3, 4})
                edge = std::max(edge, Contrast(At(picture, centre - QPointF(radius - inward, 0)), beside));
            EXPECT_GE(edge, 3.0) << name.toStdString() << " after " << step.Click.toStdString();
        }
    }
}

TEST_F(CallPageTest, OnANarrowWindowAZoomedPictureStaysBetweenTheNameAndTheControls)
{
    LaunchSignedIn();
    ASSERT_TRUE(ShowsCall());
    Resize({360, 640});
    QImage white(1280, 720, QImage::Format_RGB32);
    white.fill(Qt::white);
    Component->MediaElement->Show(white);
    Click("Zoom");
    // Waits for the end of the zoom, because a picture grabbed halfway would show less than the
    // full enlargement.
    ASSERT_TRUE(Eventually([] { return Find("mediaElement")->property("_zoom").toDouble() == 2; }));
    Settle();
    const auto picture = Window()->grabWindow();
    Screenshot("call-narrow-zoomed");

    // Beside the lowest line of the name, and beside the top of the first row of controls, the page's own ground shows.
    for (const auto& [control, down] : {std::pair{"Someone is at the door", 0.5}, {"Speaker", 0.1}}) {
        const auto* item = Find(control);
        // Two units from the left border, where no text covers the ground. The height is halfway
        // down the line of text, or a tenth of the way down the speaker button.
        const QPointF beside(2, item->mapToScene({0, item->height() * down}).y());
        EXPECT_NE(At(picture, beside).name(), "#ffffff") << control;
    }
}

TEST_F(CallPageTest, TheAnswerFadesAwayWholeOnceClicked)
{
    LaunchSignedIn();
    ASSERT_TRUE(ShowsCall());
    ASSERT_TRUE(ShowsWhitePicture());
    // Becomes null if the page destroys the button after the fade, which the loop checks before
    // each use.
    const QPointer answer = Find("Answer");
    const QColor fill = answer->property("fill").value<QColor>();

    Click(answer);

    // Over white, the red of a point of the disc tells how much of the disc shows.
    int seen = 0;
    // Gives up after 100 frames at least 10 ms apart, or as soon as the button is hidden or gone.
    for (int frame = 0; answer && answer->isVisible() && frame < 100; ++frame, QTest::qWait(10)) {
        const double opacity = answer->opacity();
        const auto picture = Window()->grabWindow();
        // The fade may go on while the window is grabbed. A frame counts only if the opacity was
        // the same before and after, and below 0.2 too little of the disc is left to measure.
        if (!answer || answer->opacity() != opacity || opacity < 0.2)
            continue;
        const auto [centre, radius] = DiscOf(answer);
        // With a fill of red 55 at opacity 0.5, white shows through as 155, and (255 - 155) / (255
        // - 55) gives 0.5 again. If the parts of the button faded separately, the disc would not
        // match the opacity of the whole.
        const double shown = (255.0 - At(picture, centre - QPointF(radius - 6, 0)).red()) / (255.0 - fill.red());
        EXPECT_NEAR(shown, opacity, 0.15) << "frame " << frame;
        ++seen;
    }
    // Without this, a fade that was never caught would pass with nothing measured.
    EXPECT_GT(seen, 0) << "No frame caught the button as it faded";
}

TEST_F(CallPageTest, GoingBackDeclinesAnUnansweredCallAndHangsUpAnAnsweredOne)
{
    LaunchSignedIn();
    for (const auto& [answers, reason] : {std::pair{false, "declined"}, {true, "local"}}) {
        // The reason must come from this round's request and not from the round before.
        Cloud.Api.ClearJournal();
        ASSERT_TRUE(ShowsCall());
        if (answers) {
            Click("Answer");
            ASSERT_TRUE(Eventually([this] { return Component->IsMicOn; }));
        }
        Press(Qt::Key_Left, Qt::AltModifier);

        EXPECT_EQ(Reported("hang_up_reason"), reason);
        EXPECT_TRUE(Reaches(Pages::MainPage));
        EXPECT_FALSE(Component->IsInCall());
    }
}

TEST_F(CallPageTest, TheLateExitOfAFinishedScreenLeavesANewerCallAlone)
{
    LaunchSignedIn();
    // The report of the first hang-up stays unanswered, so the first screen is still finishing
    // when the second call opens.
    Cloud.Api.Always("POST dings/{id}/hang-up", Answer::Hang());
    ASSERT_TRUE(ShowsCall());
    // Ends the first event, so that it does not count as an active call any more.
    Events.All.rbegin()->second.ActiveUntil = {};
    Click("Decline");
    ASSERT_TRUE(Reaches(Pages::MainPage));
    ASSERT_TRUE(ShowsCall());
    const auto newer = ViewModel<DingSessionViewModel>();
    const int resets = Component->Resets;

    Cloud.Api.Release();
    // The first screen goes on only after this answer. The extra second gives its remaining steps
    // time to run and do their damage, if they did any.
    ASSERT_TRUE(Eventually([this] { return Log.Contains("/hang-up returns"); }));
    Time.Advance(1s);

    EXPECT_TRUE(Component->IsInCall());
    // A reset by the old screen would have ended the newer call.
    EXPECT_EQ(Component->Resets, resets);
    EXPECT_FALSE(newer->IsRetired());
}

TEST_F(CallPageTest, TheFirstPageNeverReplacesACallThatCameWhileTheHistoryWasAwaited)
{
    // Read before the new event is raised, while the last entry is still the recorded one.
    const auto recorded = ToText(Events.All.rbegin()->first);
    SignIn();
    // Launching for a recorded event needs the history. Holding the answer back leaves time for
    // the call to open first.
    Cloud.Api.Once("GET porchlets/history", Answer::Hang());
    Events.Raise(EventKind::Press);
    Launch(recorded);
    ASSERT_TRUE(Reaches(Pages::DingSessionPage));
    ASSERT_TRUE(Eventually([this] { return Cloud.Api.Count("GET porchlets/history") > 0; }));

    Cloud.Api.Release();

    // This line shows that the launch has resumed and seen the call. Checking earlier would pass
    // before the page could have been replaced.
    ASSERT_TRUE(Eventually([this] { return Log.Contains("There is an active sip session"); }));
    EXPECT_TRUE(IsOnCallPage() && Component->IsInCall());
}

/// A component that is still starting when the first page is chosen, or that cannot start at all.
class UnreadyLinphone : public ScriptedLinphone
{
public:
    explicit UnreadyLinphone(bool fails) : _fails(fails) {}

    bool IsInitialized() const override { return false; }
    void Start(const QString& rootCa, const QString& config, const QString& factory) override
    {
        // The base class runs first and takes the arguments, so a failed start can be told from
        // one that was never tried.
        ScriptedLinphone::Start(rootCa, config, factory);
        if (_fails)
            throw Pevra::Exception("No sound device");
    }

private:
    const bool _fails;
};

TEST_F(CallPageTest, TheFirstPageShowsWhetherTheCallEngineIsStillStartingOrNeverStarts)
{
    SignIn();
    for (const bool fails : {false, true}) {
        const auto engine = std::make_shared<UnreadyLinphone>(fails);
        // Replaces the fixture's component instead of adding to it, so the application gets only
        // this engine.
        Overrides = {engine->Binding()};
        Launch();
        EXPECT_TRUE(Reaches(Pages::HistoryPage)) << (fails ? "It never starts" : "It is still starting");
        EXPECT_FALSE(engine->StartedWith.isEmpty());
        // The next round launches again within the same test, so this application has to be gone
        // first.
        Quit();
    }
}

TEST_F(CallPageTest, DiagnosticsWriteOnSaveAndResetTheComponentOnlyForItsOwnSettings)
{
    Launch();
    const auto settings = Get<IConfigurationService>();
    const auto edit = [this](std::initializer_list<const char*> controls) {
        // Opens the diagnostics in the application that is already running, as a second start with
        // this argument would.
        Await(Application->OnActivated(Activation::FromArguments({"--diagnostics"})));
        Settle();
        for (const char* control : controls)
            Click(control);
    };

    edit({"Staging", "Development", "Identify as an iOS client"});
    Screenshot("diagnostics");
    // The clicks have changed the page only, and nothing is stored before Save. Of the two
    // environments clicked, the later one counts.
    EXPECT_EQ(settings->Environment(), PevraEnvironment::Production);
    Click("Save");
    EXPECT_TRUE(Reaches(Pages::WelcomePage));
    EXPECT_EQ(settings->Environment(), PevraEnvironment::Development);
    EXPECT_TRUE(settings->GetBoolean(ConfigurationKeys::MasqueradeAsIos));
    // A field that was left alone stays unset and is not stored as an empty text.
    EXPECT_EQ(settings->Get(ConfigurationKeys::SipServer), std::nullopt);
    EXPECT_EQ(Component->Resets, 0);

    // All three of these settings belong to the engine, and saving them together resets it once.
    edit({"Log the call engine's messages", "Turn echo cancellation off"});
    Type("SIP server", "sip.example");
    Click("Save");
    EXPECT_EQ(settings->Get(ConfigurationKeys::SipServer), "sip.example");
    EXPECT_TRUE(settings->GetBoolean(ConfigurationKeys::DisableEchoCancellation));
    EXPECT_EQ(Component->Resets, 1);

    edit({"Delete all settings and log out"});
    // Deleting takes effect at once, without Save, so the engine is reset here.
    EXPECT_EQ(Component->Resets, 2) << "The engine would go on with the settings that are deleted";
    edit({"Delete all settings and log out"});
    EXPECT_EQ(Component->Resets, 2) << "Its settings were already the defaults";
    // Saving after the deletion must not write back the values that the page showed before.
    Click("Save");
    EXPECT_EQ(settings->Environment(), PevraEnvironment::Production);
    EXPECT_EQ(settings->Get(ConfigurationKeys::SipServer), std::nullopt);
    EXPECT_FALSE(settings->GetBoolean(ConfigurationKeys::EnableLinphoneLogs));
    EXPECT_EQ(Component->Resets, 2);
}

} // namespace Pevra::Testing
