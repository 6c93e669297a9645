/*
 * Fills a format string through fmt with arguments that are already text, so a numeric
 * specification such as "{0:d}" throws.
 */
#include "Format.h"

#include <fmt/args.h>
#include <fmt/format.h>

namespace Pevra {

QString Detail::Format(const QString& format, std::initializer_list<QString> arguments)
{
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const auto& argument : arguments)
        store.push_back(argument.toStdString());
    return QString::fromStdString(fmt::vformat(format.toStdString(), store));
}

} // namespace Pevra
