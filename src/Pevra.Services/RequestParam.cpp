#include "RequestParam.h"

#include <QStringList>

namespace Pevra {

RequestParams operator+(RequestParams first, const RequestParams& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

QString CoordinateText(double value)
{
    return QString::number(value, 'G', 15);
}

QString FormText(const RequestParams& fields)
{
    QStringList pairs;
    for (const auto& field : fields)
        pairs << field.Key + '=' + QUrl::toPercentEncoding(ToText(field.Value), " !*()", "~").replace(' ', '+');
    return pairs.join('&');
}

} // namespace Pevra
