import QtQuick
import Pevra.Controls

// A field that hides what is typed.
FormField {
    echoMode: TextInput.Password
    passwordCharacter: "•"
    // Qt blanks the accessible name of a password field, so the description carries the label first.
    accessibleDescription: _description(label, feedback || hint)
    // Marked here too, whenever assistive tools come on; a marked field shows them only its bullets.
    Accessible.passwordEdit: true
}
