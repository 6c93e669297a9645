#pragma once

namespace Pevra::Bench {

/// A Qt Quick Controls window of the product's size and style, with a label and a button.
constexpr auto BareWindow = R"(
        import QtQuick
        import QtQuick.Controls.Universal

        ApplicationWindow {
            width: 1180; height: 760; visible: true
            Label { text: "A bare window" }
            Button { anchors.centerIn: parent; text: "Button" }
        })";

} // namespace Pevra::Bench
