/*
 * Turns command lines into activations and compares both kind and text. A lone word is a launch
 * unless it is an address of the application, whose scheme may be in capitals.
 */
#include "Pevra.Platform/Lifecycle/Activation.h"
#include "Support/PevraTest.h"

namespace Pevra::Testing {

TEST(Activation, TheCommandLineSaysWhyTheApplicationWasStarted)
{
    using enum ActivationKind;
    // A launch argument stays text, number or not. What follows "--toast=" is taken whole, even
    // when it looks like another option.
    const std::pair<QStringList, Activation> cases[]{
        {{}, {Launch, ""}},
        {{"18446744073709551615"}, {Launch, "18446744073709551615"}},
        {{"no-number"}, {Launch, "no-number"}},
        {{"PEVRA://app/myplan"}, {Protocol, "PEVRA://app/myplan"}},
        {{"--toast", "dismiss"}, {ToastNotification, "dismiss"}},
        {{"--toast=--voice=open"}, {ToastNotification, "--voice=open"}},
        {{"--voice", "show me the front door"}, {VoiceCommand, "show me the front door"}},
    };
    for (const auto& [arguments, expected] : cases)
        EXPECT_EQ(Activation::FromArguments(arguments), expected) << arguments.join(' ').toStdString();

    // An option without its text, an unknown option and a surplus argument are errors.
    for (const QStringList& bad : {QStringList{"--voice"}, {"--frobnicate"}, {"1", "2"}, {"--toast", "view", "1"}})
        EXPECT_THROW(Activation::FromArguments(bad), Exception) << bad.join(' ').toStdString();
}

} // namespace Pevra::Testing
