#pragma once

#include <QStringList>

#include <cstddef>
#include <cstdint>

/// What every fuzz target shares. A target is a harness: it feeds its input down one road of the product, and fails
/// only by crashing, hanging or letting a planted secret into a log line.
namespace Pevra::Fuzzing {

/// The input as a text, decoded as an answer would be.
QString Text(const std::uint8_t* data, std::size_t size);

/// Sends the log nowhere, but aborts as soon as a line holds one of the planted secrets.
void WatchLog(const QStringList& planted = {});

/// Aborts, with the reason and the text that holds the secret, when `text` holds one of `planted`.
void ExpectNoneOf(const QStringList& planted, const QString& text, const char* where);

} // namespace Pevra::Fuzzing
