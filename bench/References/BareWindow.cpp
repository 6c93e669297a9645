// A Qt Quick Controls window of the product's size and style, with a label and a button.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        import QtQuick.Controls.Universal

        ApplicationWindow {
            width: 1180; height: 760; visible: true
            Label { text: "A bare window" }
            Button { anchors.centerIn: parent; text: "Button" }
        })");
    return QGuiApplication::exec();
}
