#pragma once

#include <QStringList>

#include <optional>

namespace Pevra {

enum class ActivationKind { Launch, Protocol, VoiceCommand, ToastNotification, Diagnostics };

/// Why the application was started, or started again.
struct Activation
{
    ActivationKind Kind = ActivationKind::Launch;
    /// The launch arguments, the URI, the spoken sentence or the argument of the toast's action.
    QString Argument;

    /// Reads a command line, without the program's name. Fails, with a message for the user, when it is not valid.
    static Activation FromArguments(const QStringList& arguments);

    /// The text to print in place of starting, when the command line asks for help or the version.
    static std::optional<QString> InformationAskedFor(const QStringList& arguments);

    bool operator==(const Activation&) const = default;
};

} // namespace Pevra
