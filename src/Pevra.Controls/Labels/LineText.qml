import QtQuick
import Pevra.Controls

// One line, cut short where it does not fit.
BodyText {
    wrapMode: Text.NoWrap
    maximumLineCount: 1
    elide: Text.ElideRight
}
