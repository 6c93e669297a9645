// A window of the product's size that places one call and draws its picture.

#include "BareCaller.h"
#include "Pevra.Linphone/VideoRenderer.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QTimer>

using namespace Pevra;
using namespace Pevra::Bench;

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        import QtMultimedia

        Window {
            readonly property QtObject sink: output.videoSink

            width: 1180; height: 760; visible: true
            VideoOutput { id: output; anchors.fill: parent; fillMode: VideoOutput.PreserveAspectCrop }
        })");

    VideoRenderer renderer;
    renderer.DrawTo(qobject_cast<QVideoSink*>(engine.rootObjects().first()->property("sink").value<QObject*>()));
    BareCaller caller(argv, [&](const PictureView& picture) { renderer.Push(picture); });
    caller.Dial();

    QTimer pump;
    pump.callOnTimeout([&] { caller.Pump(); });
    pump.start(BareCaller::PumpInterval);
    return QGuiApplication::exec();
}
