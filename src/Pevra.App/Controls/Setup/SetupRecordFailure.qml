import QtQuick
import Pevra.App
import Pevra.Controls

// Says that the cloud's set-up record could not be opened.
Banner {
    tone: Theme.Danger
    glyph: Icons.offline
    title: Resources.Text("SetupRecordFailure_Title")
    text: Resources.Text("SetupRecordFailure_Text")
    actionText: Resources.Text("SetupRecordFailure_TryAgain")
}
