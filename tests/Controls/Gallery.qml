import QtQuick
import QtQuick.Layouts
import Pevra.Controls

// Every control and every glyph on one sheet.
Rectangle {
    id: gallery

    readonly property QtObject glyphs: Icons
    readonly property string unruly: "<b>Front door</b> 🏠 " + "of a house with a very long name ".repeat(15)

    component Shelf: ColumnLayout {
        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: 1
        spacing: Theme.spaceM
    }

    color: Theme.background

    FormColumn {
        anchors.fill: parent
        maximumWidth: 1280

        GridLayout {
            columns: gallery.width < Theme.narrowWidth ? 1 : 3
            columnSpacing: Theme.spaceXXL

            Shelf {
                Heading { text: "Welcome home" }
                Title { text: "Front door" }
                BodyText { text: "See who is at the door and speak with them, wherever you are." }
                Caption { text: "Last seen today at 9:41" }
                FormField { label: "E-mail"; text: "ada@example.org"; FocusControl {} }
                PasswordField { label: "Password"; text: "a secret"; feedback: "Use at least eight characters." }
                FormField { label: "Name"; placeholderText: "Front door"; hint: "Shown in every alert." }
                FormField { label: "Serial number"; text: "PV-1042"; enabled: false }
                ComboField { label: "State"; model: ["Alabama", "Alaska"] }
                FeedbackText { text: "The e-mail address or the password is wrong." }
                FeedbackText { text: "Saved."; tone: Theme.Success }
                PrimaryButton { text: "Log in" }

                RowLayout {
                    PrimaryButton { text: "Saving"; busy: true }
                    PrimaryButton { text: "Continue"; enabled: false }
                }

                SecondaryButton { text: gallery.unruly; glyph: Icons.share }
                DangerButton { text: "Remove device"; glyph: Icons.trash }
                LinkButton { text: "Forgot your password?" }

                RowLayout {
                    Chip { text: "All"; selected: true }
                    Chip { text: "Motion"; glyph: Icons.motion }
                    IconButton { text: "Save"; glyph: Icons.save }
                    IconButton { text: "Hang up"; glyph: Icons.hangUp; size: 56; filled: true; color: Theme.stageText; fill: Theme.danger }
                    Badge { text: "Active"; tone: Theme.Success }
                }
            }

            Shelf {
                SectionHeader { text: "Alerts" }

                RowGroup {
                    SwitchRow { text: "Call alerts"; subtitle: "When someone presses the button"; checked: true }
                    Divider {}
                    SwitchRow { text: "Motion alerts"; glyph: Icons.motion }
                    Divider {}
                    CheckRow { text: "Weekdays"; checked: true }
                    CheckRow { text: "I have read the terms of service and I agree to them" }
                }

                RowGroup {
                    ListRow { text: "Missed call"; subtitle: "Front door"; glyph: Icons.missedCall; tone: Theme.Danger; trailingText: "9:41" }
                    ListRow { text: gallery.unruly; subtitle: gallery.unruly; glyph: Icons.doorbell; selected: true }
                    ListRow { text: "Plan"; Badge { text: "Trial"; tone: Theme.Warning } }
                }

                ChoiceCard { text: "Monthly"; subtitle: "$3 a month"; glyph: Icons.calendar; checked: true }
                ChoiceCard { text: "Yearly"; subtitle: "$30 a year"; glyph: Icons.star }

                Card {
                    SliderRow { label: "Range"; valueText: "15 ft"; fromText: "Near"; toText: "Far"; value: 0.4 }
                    ValueRow { label: "Network"; value: gallery.unruly }
                    ProgressLine { value: 0.6 }
                    ProgressLine { indeterminate: true }
                }

                ScrollingList {
                    Layout.preferredHeight: 110
                    Layout.fillHeight: false
                    model: 9
                    delegate: ListRow { width: ListView.view.rowWidth; text: "Live view"; glyph: Icons.liveView }
                }
            }

            Shelf {
                Banner { tone: Theme.Warning; glyph: Icons.offline; title: "You are offline"; text: "Check your connection."; actionText: "Try again" }
                Banner { text: "Your trial ends in 12 days." }
                LoadingState { text: "Loading" }
                EmptyState { glyph: Icons.bell; title: "No activity yet"; text: "Calls and motion at your door will show up here." }
                ErrorState { title: "Something went wrong"; text: "The list could not be loaded."; actionText: "Try again" }
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: Theme.spaceL

            Repeater {
                model: Object.keys(gallery.glyphs).filter(name => /^[a-z]/.test(name) && /^M/.test(Icons[name]))

                Icon {
                    required property string modelData

                    size: 48
                    glyph: Icons[modelData]
                    color: Theme.text
                }
            }
        }
    }
}
