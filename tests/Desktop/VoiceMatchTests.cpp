/*
 * Checks how a spoken sentence is turned into a command and how a device's name is drawn from it.
 * Sentences go through the installed command definitions, whose result depends on the device names
 * in the phrase list as well. SpokenName is tested apart from them, as a plain function on text.
 */
#include "Pevra.App/Activators/SpokenName.h"
#include "Pevra.Platform/Voice/VoiceCommandDefinitionManager.h"
#include "Support/PevraTest.h"

namespace Pevra::Testing {
namespace {

using namespace VoiceCommandDefinitionManager;

constexpr auto CommandSet = "PevraCommandSet_en-us";

class VoiceMatchTest : public PevraTest
{
protected:
    // An unrecognized sentence has an empty rule path, for which value(0) gives an empty string,
    // so "" in the tests stands for no command.
    static QString CommandOf(const QString& sentence) { return Recognize(sentence).RulePath.value(0); }
};

TEST_F(VoiceMatchTest, NaturalSentencesFindTheirCommand)
{
    EXPECT_FALSE(IsInstalled(CommandSet));
    InstallCommandDefinitions(":/CortanaCommands.xml");
    EXPECT_TRUE(IsInstalled(CommandSet));

    // The samples vary capitals, punctuation, a curly apostrophe and the place of the
    // application's name, which may lead, trail or be absent. The name alone is no command.
    const std::pair<QString, QString> cases[]{
        {"Pevra app, show me my recent activity.", "pevraRecentActivity"},
        {"what did I miss", "pevraRecentActivity"},
        {"Pevra app show me the front door", "openLiveView"},
        {"show me the Front Door on my Pevra App", "openLiveView"},
        {"play the live stream from the backyard", "openLiveView"},
        {"Who’s at the side gate?", "openLiveView"},
        {"Pevra app play the last recording from the front door", "openRecording"},
        {"show me the latest front door recording", "openRecording"},
        {"open the recording of the backyard", "openRecording"},
        {"Pevra app order a pizza", ""},
        {"Pevra app", ""},
    };
    for (const auto& [sentence, command] : cases)
        EXPECT_EQ(CommandOf(sentence), command) << sentence.toStdString();
}

TEST_F(VoiceMatchTest, TheNamesInThePhraseListWinOverAGuessAndOutlastAnInstallation)
{
    InstallCommandDefinitions(":/CortanaCommands.xml");
    EXPECT_EQ(CommandOf("show the recording studio"), "openRecording");

    // Set before the second installation, which must not wipe it. The unclosed bracket would break
    // a pattern if the name were used unescaped, and the last name has no letters at all. With
    // "Recording Studio" known as a device, the word "recording" no longer decides the command.
    SetPhraseList(CommandSet, "device", {"Recording Studio", "Gate (.*", "🚪"});
    InstallCommandDefinitions(":/CortanaCommands.xml");
    EXPECT_EQ(CommandOf("show the recording studio"), "openLiveView");
    EXPECT_EQ(CommandOf("Pevra app gate"), "openLiveView");
    EXPECT_EQ(CommandOf("Pevra app garage"), "");
}

TEST(SpokenName, IsTheSentenceWithoutItsFillers)
{
    EXPECT_EQ(SpokenName("Pevra app show me the Front Door"), "front door");
    // At the end only the application's name is taken off, so "on my" stays, whereas "from my"
    // ahead of the name is dropped in the next sentence.
    EXPECT_EQ(SpokenName("show me the front door on my Pevra App"), "front door on my");
    EXPECT_EQ(SpokenName("open pevra app live view from my backyard"), "backyard");
}

} // namespace
} // namespace Pevra::Testing
