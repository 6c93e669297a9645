import QtQuick
import Pevra.Controls

// Turns while something is under way.
Icon {
    id: spinner

    size: 28
    glyph: Icons.spinner
    color: Theme.accent

    RotationAnimator on rotation {
        running: spinner.visible
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
    }
}
