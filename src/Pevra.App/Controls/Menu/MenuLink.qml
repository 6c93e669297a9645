import QtQuick
import QtQuick.Layouts
import Pevra.App
import Pevra.Controls

// One link of a side menu.
CommandButton {
    id: button

    // A LinkModel.
    required property QtObject link
    property bool compact
    // It is an item of a sub-menu.
    property bool nested

    // A page's link is checked while its page shows; a sub-menu's opens and closes.
    readonly property int accessibleRole: link.HasMenu || link.LaunchExternally ? Accessible.Button : Accessible.RadioButton
    readonly property bool selected: !!link.IsSelected
    readonly property bool expandable: !!link.HasMenu
    readonly property bool expanded: !!link.IsOpen
    readonly property color ink: link.IsSelected ? Theme.accentStrong : Theme.textMuted
    // In the rail, devices of one kind would all look alike.
    readonly property bool showsInitials: compact && !!link.Abbreviation

    width: parent?.width ?? 0
    height: Theme.controlHeight
    leftPadding: nested && !compact ? 44 : 11
    rightPadding: 11
    text: link.Name
    commandParameter: link
    // For a link that is no choice, such as the plan that opens outside.
    Accessible.selected: link.IsSelected

    contentItem: RowLayout {
        spacing: Theme.spaceXL - 1

        Icon {
            Layout.rightMargin: button.nested ? -Theme.spaceM : 0
            visible: !button.showsInitials
            size: 22
            glyph: Icons.byKey(button.link.IconKey)
            color: button.ink
        }
        LineText {
            visible: !button.compact || button.showsInitials
            horizontalAlignment: button.compact ? Text.AlignHCenter : Text.AlignLeft
            elide: button.compact ? Text.ElideNone : Text.ElideRight
            text: button.showsInitials ? button.link.Abbreviation : button.text
            color: button.link.IsSelected ? Theme.accentStrong : Theme.text
            font.pixelSize: button.compact ? Theme.fontCaption : Theme.fontBody
            font.weight: button.link.IsSelected ? Font.DemiBold : Font.Medium
            Accessible.ignored: true
        }
        Icon {
            visible: !button.compact && (button.link.HasMenu || button.link.LaunchExternally)
            size: 16
            glyph: !button.link.HasMenu ? Icons.external : button.link.IsOpen ? Icons.chevronUp : Icons.chevronDown
            color: Theme.textDisabled
        }
    }

    background: Highlight {
        control: button
        focusGap: -2
        color: button.link.IsSelected ? Theme.accentSoft : "transparent"
    }

    Loader {
        active: button.compact && (button.hovered || button.visualFocus)
        sourceComponent: Hint {
            parent: button
            x: button.width + Theme.spaceL
            y: (button.height - height) / 2
            text: button.text
            Component.onCompleted: open()
        }
    }
}
