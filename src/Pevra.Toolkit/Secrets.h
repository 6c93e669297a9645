#pragma once

#include <QString>

namespace Pevra {

/// Replaces by "***" every value given to RememberSecret, wherever and however escaped it stands (see QuotedRanges),
/// and the value of every token, password, key, secret and card code that `text` holds by its name: as a JSON member
/// (also in JSON quoted inside JSON or escaped, percent-encoded or written with single quotes), a query or form field,
/// an attribute, an XML element, a header or a bearer's key quoted in a text, also when the text is cut off in the
/// middle of one (see SecretValueRanges). It takes a few passes over the text. Should it fail, nothing of the text is
/// left. Every log line passes through here; so must an answer's text before it becomes a failure's message.
QString MaskSecrets(const QString& text);

/// The most of a text that a log line or a message quotes: masking that much takes a small part of a frame.
constexpr qsizetype QuotedLength = 32 * 1024;

/// The text's first `length` characters masked, followed by how long the text is when it is longer. A secret that the
/// cut divides is masked as it would be in the whole text. Time proportional to `length`, whatever the text's size.
QString MaskedBeginning(QStringView text, qsizetype length = QuotedLength);

/// Whether a member or field of this name holds a secret.
bool IsSecretName(QStringView name);

/// From now on MaskSecrets masks this value wherever it appears, as it is or escaped for JSON, HTML or a query, also
/// broken over lines. A value shorter than four characters is left alone: masking it would blank common words. Any
/// thread may call it.
void RememberSecret(const QString& value);

} // namespace Pevra
