/*
 * Builds empty tile documents and publishes a filled one in two places: as tile.xml in the data
 * folder, and as the comment of the user's launcher entry. Update replaces the document first,
 * then takes the user's entry, or one made from the packaged resource, and saves it with the new
 * comment.
 */
#include "TileUpdater.h"

#include "Pevra.Platform/AppFolders.h"
#include "Pevra.Platform/Files.h"
#include "Pevra.Platform/Lifecycle/DesktopEntry.h"
#include "Pevra.Toolkit/Format.h"

#include <QStandardPaths>

namespace Pevra {

namespace {

QString CommentOf(const QDomDocument& tile)
{
    // Without a binding this is a null node, the loop finds no text and the comment is empty.
    const auto binding = tile.elementsByTagName("binding").at(0);
    QStringList lines;
    for (auto text = binding.firstChildElement("text"); !text.isNull(); text = text.nextSiblingElement("text"))
        lines << text.text().simplified();
    // Blank texts must not leave bare separators: "Anna", "" and "Hi there" give "Anna · Hi
    // there".
    lines.removeAll({});
    return lines.join(" · ");
}

DesktopEntry PackagedEntry()
{
    // The entry is a resource of the program, so value() throws if it is not built in.
    DesktopEntry entry(QString::fromUtf8(Files::Read(":/pevra.desktop").value()));
    entry.SetProgram(Program::Application(), "%u");
    return entry;
}

} // namespace

QDomDocument TileUpdater::TemplateContent(TileTemplateType type)
{
    const bool isSquare = type == TileTemplateType::TileSquarePeekImageAndText01;
    QString texts;
    for (int id = 1; id <= (isSquare ? 4 : 2); ++id)
        texts += Format(R"(<text id="{0}"/>)", id);

    QDomDocument tile;
    tile.setContent(
        Format(R"(<tile><visual><binding template="{0}"><image id="1" src=""/>{1}</binding></visual></tile>)",
               isSquare ? "TileSquarePeekImageAndText01" : "TileWidePeekImage01", texts));
    return tile;
}

void TileUpdater::Update(const QDomDocument& tile)
{
    Files::Replace(AppFolders::Data() + "/tile.xml", tile.toByteArray());

    // The user's own copy of the entry stands before the installed one; whatever else they changed in it stays.
    const auto path = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) + "/pevra.desktop";
    auto entry = DesktopEntry::LoadIfUsable(path).value_or(PackagedEntry());
    entry.Set("Comment", CommentOf(tile));
    entry.Save(path);
}

} // namespace Pevra
