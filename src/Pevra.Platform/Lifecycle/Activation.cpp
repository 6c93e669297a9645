#include "Activation.h"

#include "Pevra.Platform/DeviceInformation.h"
#include "Pevra.Toolkit/Exception.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace Pevra {

namespace {

constexpr auto Help = R"(Usage: pevra [EVENT-ID | URI | --toast ARGUMENT | --voice TEXT | --diagnostics]

Opens Pevra. When it is already running, its window answers.

  EVENT-ID          open the recording of this event
  URI               open a link, such as pevra://app/myplan
  --toast ARGUMENT  carry out a notification's action: "view" or "dismiss"
  --voice TEXT      carry out a spoken sentence, such as "Pevra app show me the front door"
  --diagnostics     open the settings for support and development
  -h, --help        show this help
  --version         show the version)";

bool Parse(QCommandLineParser& parser, const QStringList& arguments)
{
    parser.addOptions(
        {{"toast", {}, "ARGUMENT"}, {"voice", {}, "TEXT"}, {"diagnostics", {}}, {{"h", "help"}, {}}, {"version", {}}});
    return parser.parse(QStringList{"pevra"} + arguments);
}

} // namespace

Activation Activation::FromArguments(const QStringList& arguments)
{
    QCommandLineParser parser;
    if (!Parse(parser, arguments))
        throw Exception(parser.errorText());
    if (parser.optionNames().size() + parser.positionalArguments().size() > 1)
        throw Exception("Too many arguments.");

    if (parser.isSet("toast"))
        return {ActivationKind::ToastNotification, parser.value("toast")};
    if (parser.isSet("voice"))
        return {ActivationKind::VoiceCommand, parser.value("voice")};
    if (parser.isSet("diagnostics"))
        return {ActivationKind::Diagnostics};

    static const QRegularExpression scheme("^[A-Za-z][A-Za-z0-9+.-]*:");
    const auto argument = parser.positionalArguments().value(0);
    return {argument.contains(scheme) ? ActivationKind::Protocol : ActivationKind::Launch, argument};
}

std::optional<QString> Activation::InformationAskedFor(const QStringList& arguments)
{
    QCommandLineParser parser;
    Parse(parser, arguments);
    if (parser.isSet("help"))
        return Help;
    if (parser.isSet("version"))
        return "Pevra " + DeviceInformation::AppVersion();
    return std::nullopt;
}

} // namespace Pevra
