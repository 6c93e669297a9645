#pragma once

#include <QRegularExpression>

namespace Pevra {

/// Whether an e-mail address is found anywhere in the text. The cloud has the last word.
inline bool IsEmailAddress(const QString& text)
{
    static const QRegularExpression address(R"(\w+([-+.']\w+)*@\w+([-.]\w+)*\.\w+([-.]\w+)*)",
                                            QRegularExpression::UseUnicodePropertiesOption);
    return text.contains(address);
}

} // namespace Pevra
