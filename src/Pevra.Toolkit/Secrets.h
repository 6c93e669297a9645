#pragma once

#include <QString>

namespace Pevra {

/// Replaces by "***" the value of every token, password, secret key, authorisation code and card code that `text`
/// holds as a JSON member (also in JSON quoted inside JSON), a query or form field or an XML element, also when the
/// text is cut off in the middle of one, and every value given to RememberSecret, wherever and however escaped it
/// stands (see QuotedRanges). It takes one pass over the text for the names and a few for the remembered values. Should
/// it fail, nothing of the text is left. Every log line passes through here; so must an answer's text before it becomes
/// a failure's message.
QString MaskSecrets(const QString& text);

/// Whether a member or field of this name holds a secret.
bool IsSecretName(QStringView name);

/// From now on MaskSecrets masks this value wherever it appears, as it is or escaped for JSON, HTML or a query, also
/// broken over lines. A value
/// shorter than four characters is left alone: masking it would blank common words. Any thread may call it.
void RememberSecret(const QString& value);

} // namespace Pevra
