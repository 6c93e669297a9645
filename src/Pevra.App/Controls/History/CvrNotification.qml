import QtQuick
import Pevra.App
import Pevra.Controls

// The account's notice about its cloud recording plan.
Banner {
    // A HistoryViewModel.
    required property QtObject vm

    tone: Theme.Warning
    glyph: Icons.cloud
    text: vm.NotificationMessage
    actionText: vm.NotificationLink === "" ? "" : Resources.Text("CvrNotification_Action")
    command: vm.FollowNotification
}
