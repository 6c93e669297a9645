#pragma once

/// What assistive tools are told of the controls, where Qt Quick tells them otherwise than the controls are drawn:
/// a dimmed control is disabled, a button that excludes its siblings is a radio button, a label marked as a heading is
/// one, a password field shows its bullets, not what was typed, and a label's text can be read as text. The role that
/// markup names in `accessibleRole` holds; a radio button drawn as `selected` is checked, one that is `expandable` is
/// `expanded` or not, and a range is read from `from` and `to`.
namespace Pevra::AccessibleControls {

/// Before the first window is made, and after Qt Quick's own accessibility has been set up.
void Install();

} // namespace Pevra::AccessibleControls
