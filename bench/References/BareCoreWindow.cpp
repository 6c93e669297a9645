// The bare window, holding a started core of the call library with the product's settings, as the product holds one
// ready for a press. The arguments are AUTHORITY-FILE CODEC-FOLDER.

#include "Pevra.Linphone/Engine/Core.h"

#include "BareWindow.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

using namespace Pevra;

namespace {

class Silent final : public ICallEngineListener
{
    void OnCallState(CallId, LinphoneCallCode, const std::string&) override {}
    void OnMetrics(CallId, const CallMetrics&) override {}
    void OnMedia(CallId, const CallMedia&) override {}
    void OnPicture(const PictureView&) override {}
    void OnLog(const std::string&) override {}
};

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(Pevra::Bench::BareWindow);
    Silent listener;
    const Core core({.RootCaPath = argv[1], .CodecFolder = argv[2]}, listener);
    return QGuiApplication::exec();
}
