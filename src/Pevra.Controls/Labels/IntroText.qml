import QtQuick
import Pevra.Controls

// The sentence at the top of a page or under its heading that says what the page is for.
BodyText {
    color: Theme.textMuted
}
