// A window of the product's size that places one call with sound both ways, and draws its picture.

#include "BareCaller.h"
#include "Pevra.App/Controls/Call/LivePicture.h"
#include "Pevra.Linphone/VideoRenderer.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QTimer>

using namespace Pevra;
using namespace Pevra::Bench;

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    qmlRegisterType<LivePicture>("Bare", 1, 0, "LivePicture");
    QQmlApplicationEngine engine;
    // The width stays 0 until the picture has an implicit width. It then becomes 760 * 16 / 9,
    // about 1351, so roughly 85 pixels on either side fall outside the window of 1180.
    engine.loadData(R"(
        import QtQuick
        import Bare

        Window {
            width: 1180; height: 760; visible: true
            LivePicture { anchors.centerIn: parent; width: implicitWidth ? height * 16 / 9 : 0; height: 760 }
        })");

    VideoRenderer renderer;
    renderer.DrawTo(engine.rootObjects().first()->findChild<LivePicture*>()->Sink());
    BareCaller caller(argv, [&](const PictureView& picture) { renderer.Push(picture); });
    // The order matters: `Dial` sets the call that `Unmute` works on.
    caller.Dial();
    caller.Unmute();

    // The core moves on only while it is iterated, so this timer carries the call once the event
    // loop runs.
    QTimer pump;
    pump.callOnTimeout([&] { caller.Pump(); });
    pump.start(BareCaller::PumpInterval);
    return QGuiApplication::exec();
}
