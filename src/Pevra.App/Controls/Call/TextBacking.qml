import QtQuick
import Pevra.Controls

// Keeps text readable over a bright picture: even over white, small white text on it stands out at more than 4.5 to 1.
// It lies behind its text alone, and the controls show through the picture without one: under the software renderer,
// every translucent pixel over the picture is blended again at every frame of a call.
Rectangle {
    radius: height / 2
    color: Qt.alpha(Theme.stage, 0.65)
}
