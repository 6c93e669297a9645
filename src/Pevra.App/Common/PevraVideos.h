#pragma once

#include <QString>
#include <QUrl>

#include <map>

namespace Pevra {

/// A video as the video page plays it, under a title of its own.
struct TitledVideo
{
    QUrl Uri;
    QString Title;
};

/// Every video that the application plays, by key.
class PevraVideos
{
public:
    static constexpr auto MotionTutorialVideoKey = "MotionZones";

    PevraVideos();

    /// Fails for a key that is not in the catalogue.
    QUrl Uri(const QString& key) const;
    /// The same video with the video page's title for it.
    TitledVideo Titled(const QString& key) const;

    const std::map<QString, QUrl> Uris;
};

} // namespace Pevra
