#pragma once

#include <QByteArray>
#include <QString>

namespace Pevra {

/// A downloaded body and its content type, as received.
struct Media
{
    QString ContentType;
    QByteArray Stream;
};

} // namespace Pevra
