#pragma once

#include <QString>

namespace Pevra {

/// Replaces by "***" the value of every token, password, secret key and authorisation code that `text` holds as a
/// JSON member, a query or form field or an XML element, also when the text is cut off in the middle of one.
/// Every log line passes through here; so must an answer's text before it becomes a failure's message.
QString MaskSecrets(QString text);

/// Whether a member or field of this name holds a secret.
bool IsSecretName(const QString& name);

} // namespace Pevra
