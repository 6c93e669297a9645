#include "LiveTileContent.h"

#include "Pevra.Platform/Notifications/TileUpdater.h"
#include "Pevra.Platform/Resources.h"
#include "Pevra.Toolkit/Clock.h"

namespace Pevra {

namespace {

constexpr auto LiveTileLogo150x150 = "ms-appx:///Assets/App/pevra_app_icon_150x150.png";
constexpr auto LiveTileLogo310x150 = "ms-appx:///Assets/App/pevra_app_icon_310x150.png";

/// The square tile's lines above the unread count, and the wide tile's line below its heading.
struct Lines
{
    QStringList Square;
    QString Wide;
};

QString EventText(const HistoryEntry& event)
{
    if (event.Kind == "motion")
        return Resources::Text("LiveTileService_Motion");
    return Resources::Text(event.Answered ? "LiveTileService_Call_answered" : "LiveTileService_Missed_Call");
}

Lines LinesOf(const LiveTileContent& content)
{
    const auto heading = Resources::Text("LiveTileService_Recent_Activity");
    if (!content.IsLoggedIn) {
        return {{heading, Resources::Text("LiveTileService_Log_in_to_view"),
                 Resources::Text("LiveTileService_Recent_Activity2")},
                Resources::Text("LiveTileService_Recent_Activity3")};
    }

    const auto& event = content.Newest;
    if (!event || event->Created.addDuration(24h) < Clock::Current().Now()) {
        const auto none = Resources::Text("LiveTileService_None");
        return {{heading, none, {}}, none};
    }

    const auto what = EventText(*event);
    const auto when = "at " + QLocale().toString(event->Created.toLocalTime().time(), QLocale::ShortFormat);
    return {{event->PorchletDescription.isEmpty() ? heading : event->PorchletDescription, what, when},
            what + ' ' + when};
}

QDomDocument Xml(TileTemplateType type, const QString& image, const QStringList& lines)
{
    auto tile = TileUpdater::TemplateContent(type);
    tile.elementsByTagName("image").at(0).toElement().setAttribute("src", image);
    const auto texts = tile.elementsByTagName("text");
    for (int line = 0; line < texts.size(); ++line)
        texts.at(line).appendChild(tile.createTextNode(lines.value(line)));
    return tile;
}

QDomDocument Merge(QDomDocument first, const QDomDocument& second)
{
    const auto binding = first.importNode(second.elementsByTagName("binding").at(0), true);
    first.elementsByTagName("visual").at(0).appendChild(binding);
    return first;
}

} // namespace

QDomDocument LiveTileContent::Document() const
{
    const auto lines = LinesOf(*this);
    const auto unread = NewItems > 0 ? Format("Unread: {0}", NewItems) : QString();
    return Merge(
        Xml(TileTemplateType::TileSquarePeekImageAndText01, LiveTileLogo150x150, lines.Square + QStringList{unread}),
        Xml(TileTemplateType::TileWidePeekImage01, LiveTileLogo310x150, {"Recent Activity", lines.Wide}));
}

} // namespace Pevra
