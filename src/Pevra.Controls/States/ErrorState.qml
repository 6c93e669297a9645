import QtQuick
import Pevra.Controls

// The content could not be had.
EmptyState {
    tone: Theme.Danger
}
