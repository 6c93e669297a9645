#pragma once

#include <QString>
#include <QUrl>

#include <map>

namespace Pevra {

/// Every video that the application plays, by key.
class PevraVideos
{
public:
    static constexpr auto MotionTutorialVideoKey = "MotionZones";

    PevraVideos();

    /// Fails for a key that is not in the catalogue.
    QUrl Uri(const QString& key) const;

    const std::map<QString, QUrl> Uris;
};

} // namespace Pevra
