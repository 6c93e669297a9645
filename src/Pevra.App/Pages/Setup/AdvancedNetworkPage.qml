import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

SetupPage {
    id: page

    question: Resources.Text("AdvancedNetworkPage_Question")

    ChoiceCard {
        text: Resources.Text("AdvancedNetworkPage_Dhcp")
        subtitle: Resources.Text("AdvancedNetworkPage_DhcpHint")
        checked: vm.IsDhcp
        onClicked: vm.IsDhcp = true
    }
    ChoiceCard {
        text: Resources.Text("AdvancedNetworkPage_Static")
        subtitle: Resources.Text("AdvancedNetworkPage_StaticHint")
        checked: vm.IsStatic
        onClicked: vm.IsStatic = true
    }
    GridLayout {
        visible: vm.IsStatic
        columns: page.isNarrow ? 1 : 2
        columnSpacing: Theme.spaceM
        rowSpacing: Theme.spaceM

        FormField {
            Layout.alignment: Qt.AlignTop
            label: Resources.Text("AdvancedNetworkPage_IpAddress")
            hint: Resources.Text("AdvancedNetworkPage_Example", "192.168.1.50")
            feedback: vm.MissingFields.includes("IpAddress") ? Resources.Text("AdvancedNetworkPage_Required") : ""
            text: vm.IpAddress
            onTextEdited: vm.IpAddress = text
        }
        FormField {
            Layout.alignment: Qt.AlignTop
            label: Resources.Text("AdvancedNetworkPage_SubnetMask")
            hint: Resources.Text("AdvancedNetworkPage_Example", "255.255.255.0")
            feedback: vm.MissingFields.includes("SubnetMask") ? Resources.Text("AdvancedNetworkPage_Required") : ""
            text: vm.SubnetMask
            onTextEdited: vm.SubnetMask = text
        }
        FormField {
            Layout.alignment: Qt.AlignTop
            label: Resources.Text("AdvancedNetworkPage_Gateway")
            hint: Resources.Text("AdvancedNetworkPage_Example", "192.168.1.1")
            feedback: vm.MissingFields.includes("Gateway") ? Resources.Text("AdvancedNetworkPage_Required") : ""
            text: vm.Gateway
            onTextEdited: vm.Gateway = text
        }
        FormField {
            Layout.alignment: Qt.AlignTop
            label: Resources.Text("AdvancedNetworkPage_DnsServer")
            hint: Resources.Text("AdvancedNetworkPage_Example", "192.168.1.1")
            feedback: vm.MissingFields.includes("DnsServer") ? Resources.Text("AdvancedNetworkPage_Required") : ""
            text: vm.DnsServer
            onTextEdited: vm.DnsServer = text
        }
    }
    PrimaryButton {
        text: Resources.Text("PevraCodeString_Save")
        command: vm.Save
    }
}
