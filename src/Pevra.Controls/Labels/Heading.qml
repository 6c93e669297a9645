import QtQuick
import Pevra.Controls

// The largest text of a page. It may hold a name of any length, so it stops after three lines.
BodyText {
    maximumLineCount: 3
    elide: Text.ElideRight
    font.pixelSize: Theme.fontHeading
    font.weight: Font.DemiBold
    font.letterSpacing: -0.3
    heading: true
}
