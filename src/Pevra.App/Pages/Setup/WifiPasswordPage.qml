import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

SetupPage {
    // These outlast the side trip to the advanced settings.
    readonly property var answers: ["WifiPass", "WepIndex1", "WepIndex2", "WepIndex3", "WepIndex4", "WepModeOpen", "WepModeShared"]

    question: vm.IsWep ? Resources.Text("WifiPasswordPage_WepQuestion") : Resources.Text("WifiPasswordPage_Question")
    explanation: vm.NetworkName
    illustration: IconDisc {
        glyph: Icons.key
        size: 64
    }

    onSaveState: state => answers.forEach(name => state.Set(name, vm[name]))
    onLoadState: state => answers.forEach(name => vm[name] = state.Get(name))

    PasswordField {
        label: Resources.Text("WifiPasswordPage_Password")
        hint: Resources.Text("WifiPasswordPage_Hint")
        text: vm.WifiPass
        onTextEdited: vm.WifiPass = text
        submitCommand: vm.Continue

        FocusControl {}
    }
    ComboField {
        visible: vm.IsWep
        label: Resources.Text("WifiPasswordPage_WepIndex")
        model: ["1", "2", "3", "4"]
        value: String([vm.WepIndex1, vm.WepIndex2, vm.WepIndex3, vm.WepIndex4].indexOf(true) + 1)
        onActivated: index => [1, 2, 3, 4].forEach(key => vm["WepIndex" + key] = key === index + 1)
    }
    ComboField {
        visible: vm.IsWep
        label: Resources.Text("WifiPasswordPage_WepMode")
        model: [Resources.Text("WifiPasswordPage_WepOpen"), Resources.Text("WifiPasswordPage_WepShared")]
        value: Resources.Text(vm.WepModeOpen ? "WifiPasswordPage_WepOpen" : "WifiPasswordPage_WepShared")
        onActivated: index => {
            vm.WepModeOpen = index === 0
            vm.WepModeShared = index === 1
        }
    }
    PrimaryButton {
        text: Resources.Text("PevraCodeString_Continue")
        command: vm.Continue
    }
    LinkButton {
        Layout.alignment: Qt.AlignHCenter
        text: Resources.Text("WifiPasswordPage_Advanced")
        command: vm.AdvancedSettings
    }
}
