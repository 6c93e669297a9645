/*
 * Gives a test the far end of a real call, control over the desktop's PulseAudio server, and
 * measures of what is heard and shown. The sound state lives in the server, so changes go out
 * through pactl, a signal or the server's command socket, and Eventually then polls until the
 * effect can be seen. Require turns a step that failed into an exception, which ends the test at
 * that step. The microphone source hears a sink's monitor, so the sinks are made before it and it
 * is unloaded before them.
 */
#include "RealCalls.h"

#include "Pevra.Platform/AppFolders.h"
#include "Pevra.Platform/Files.h"
#include "Pevra.Sip.Linphone/LinphoneSipService.h"
#include "Pevra.Toolkit/Exception.h"
#include "Pevra.Toolkit/Format.h"
#include "Support/Waiting.h"

#include <QLocalSocket>
#include <QRegularExpression>

#include <cmath>
#include <csignal>

namespace Pevra::Testing {

QString TrustSandboxForCalls()
{
    const auto path = QDir(AppFolders::Data()).filePath(LinphoneSipService::RootCaPath);
    Files::Replace(path, Sandbox::Authority::Trusted().CertificatePem());
    return path;
}

// The caller gets a reference and owns nothing. Start runs before Phone is dereferenced.
Sandbox::SipPhone& StartDoorbell(Sandbox::World& world, const Sandbox::SipPhoneOptions& options)
{
    // The application trusts the doorbell by the deployment's authority, which is the sandbox's.
    auto& doorbell = world.Get<Sandbox::Doorbell>();
    doorbell.Start(options);
    return *doorbell.Phone;
}

// Records the monitor of the default sink and gives the peak, not the average. The length must
// cover at least one sample, as minmax needs a range that is not empty.
double SpeakerLevel(std::chrono::milliseconds length)
{
    constexpr int rate = 8000;
    // 500 ms give 8000 * 500 / 1000 = 4000 samples, which are 8000 bytes of 16 bits each. If they
    // don't arrive in time the result is NAN, which compares false with any limit, so a check for
    // sound and a check for silence both fail.
    const auto samples = int(rate * length.count() / 1000);
    Background recorder("parec --device=@DEFAULT_MONITOR@ --rate=8000 --channels=1 --format=s16le --latency-msec=50");
    if (!Eventually([&] { return recorder.bytesAvailable() >= 2 * samples; }, length + std::chrono::seconds(10)))
        return NAN;
    std::vector<qint16> sound(samples);
    recorder.read(reinterpret_cast<char*>(sound.data()), 2 * samples);
    const auto [lowest, highest] = std::ranges::minmax(sound);
    // Negating as int keeps -32768 from overflowing, and the plus makes the other peak an int too.
    // The floor of 1 avoids the logarithm of 0: full silence gives about -90 dB.
    return 20 * std::log10(std::max({-lowest, +highest, 1}) / 32768.0);
}

// Counts the property lines that name this process. The closing quote in the pattern keeps process
// 12 from matching 123. No output from pactl counts as 0.
int OwnSoundStreams(const QString& kind)
{
    QProcess list;
    list.start("pactl", {"list", kind});
    list.waitForFinished();
    return QString(list.readAll())
        .count(Format("application.process.id = \"{0}\"", QCoreApplication::applicationPid()));
}

namespace {

// True only if pactl started, ended in time and gave exit code 0, so "info" serves as the test of
// whether a server answers.
bool Pactl(const QStringList& arguments)
{
    QProcess pactl;
    pactl.start("pactl", arguments);
    return pactl.waitForFinished() && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
}

// The text completes the sentence of the exception, as in "The sound server did not stop".
void Require(bool isDone, const QString& what)
{
    if (!isDone)
        throw Exception("The sound server did not " + what);
}

} // namespace

void SoundSystem::Stop()
{
    // The result is ignored, since only the polling below tells whether the server is gone.
    Pactl({"exit"});
    Require(Eventually([] { return !Pactl({"info"}); }), "stop");
}

namespace {

/// Sends a signal to the desktop's own server, which has its environment.
void SignalServer(int signal)
{
    // Entries in environ end with a NUL and are compared whole, so a server of another desktop is
    // left alone. A process that has gone or can't be read gives empty text and is skipped.
    const QByteArray desktop = "PEVRA_DESKTOP=" + qgetenv("PEVRA_DESKTOP");
    for (const auto& process : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs)) {
        const auto read = [&](const char* what) { return Files::Read("/proc/" + process + '/' + what).value_or(""); };
        if (read("comm").trimmed() == "pulseaudio" && read("environ").split('\0').contains(desktop))
            ::kill(process.toInt(), signal);
    }
}

} // namespace

void SoundSystem::Kill()
{
    SignalServer(SIGKILL);
    Require(Eventually([] { return !Pactl({"info"}); }), "die");
}

void SoundSystem::Freeze(std::chrono::milliseconds length)
{
    // A stopped server keeps its connections open but answers nothing. The condition below never
    // holds, so the wait lasts the full length.
    SignalServer(SIGSTOP);
    (void)Eventually([] { return false; }, length);
    SignalServer(SIGCONT);
    Require(Eventually([] { return Pactl({"info"}); }), "wake up");
}

void SoundSystem::Start()
{
    // The module wants the bare path: "unix:/run/x" becomes "/run/x".
    const QString socket = qEnvironmentVariable("PULSE_SERVER").remove(QRegularExpression("^unix:"));
    // With -n the server loads no startup script, so it has only the module given here and no
    // devices yet. A detached start tells only that the process was launched, hence the wait for
    // an answer before AddDevices.
    Require(QProcess::startDetached("pulseaudio", {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                                                   "--realtime=no", "--high-priority=no", "--disable-shm", "-L",
                                                   "module-native-protocol-unix auth-anonymous=1 socket=" + socket}),
            "start");
    Require(Eventually([] { return Pactl({"info"}); }), "answer");
    AddDevices();
}

// Unloading by name takes every instance of a module, so a plugged headset goes too.
void SoundSystem::RemoveDevices()
{
    // The source first, which hears one of the sinks.
    Require(Pactl({"unload-module", "module-remap-source"}) && Pactl({"unload-module", "module-null-sink"}),
            "remove its devices");
}

void SoundSystem::AddDevices()
{
    // A null sink brings a monitor source, and AddMicrophone needs "microphone.monitor" to exist.
    for (const QString sink : {"speaker", "microphone"})
        Require(Pactl({"load-module", "module-null-sink", "sink_name=" + sink, "norewinds=1"}), "add " + sink);
    Require(Pactl({"set-default-sink", "speaker"}), "take its speaker");
    AddMicrophone();
}

// The sink "microphone" stays, so AddMicrophone can attach a new source to it.
void SoundSystem::RemoveMicrophone()
{
    Require(Pactl({"unload-module", "module-remap-source"}), "remove its microphone");
}

void SoundSystem::AddMicrophone()
{
    Require(
        Pactl({"load-module", "module-remap-source", "source_name=microphone.input", "master=microphone.monitor"}) &&
            Pactl({"set-default-source", "microphone.input"}),
        "add a microphone");
}

void SoundSystem::PlugHeadset()
{
    Require(Pactl({"load-module", "module-null-sink", "sink_name=headset", "norewinds=1"}) &&
                Pactl({"load-module", "module-remap-source", "source_name=headset.input", "master=microphone.monitor"}),
            "add a headset");
    Require(Pactl({"set-default-sink", "headset"}) && Pactl({"set-default-source", "headset.input"}),
            "take the headset");
}

void SoundSystem::UnplugHeadset()
{
    // What plays or records on it moves to what the server picks, and the desktop then picks its own devices.
    QProcess modules;
    // The lines are tab-separated, with the index first: one with "27", "module-null-sink" and
    // "sink_name=headset" gives 27. Unloading by index spares the speaker and microphone, which
    // use the same modules.
    modules.start("pactl", {"list", "short", "modules"});
    modules.waitForFinished();
    for (const auto& line : QString(modules.readAll()).split('\n'))
        if (line.contains("headset"))
            Require(Pactl({"unload-module", line.section('\t', 0, 0)}), "remove the headset");
    Require(Pactl({"set-default-sink", "speaker"}) && Pactl({"set-default-source", "microphone.input"}),
            "take its defaults");
}

void SoundSystem::EndOwnStreams()
{
    // The server's command line, the one way to end another client's stream.
    const QString socket = qEnvironmentVariable("XDG_RUNTIME_DIR") + "/sound-commands";
    // The socket outlives this call, so its file tells that the module is already loaded.
    if (!QFile::exists(socket))
        Require(Pactl({"load-module", "module-cli-protocol-unix", "socket=" + socket}), "take commands");
    QLocalSocket commands;
    commands.connectToServer(socket);
    Require(commands.waitForConnected(), "listen to commands");
    // Pairs what pactl lists with the command that ends it. A block that starts "Sink Input #42"
    // becomes "kill-sink-input 42".
    for (const auto& [kind, command] :
         {std::pair{"sink-inputs", "kill-sink-input"}, {"source-outputs", "kill-source-output"}}) {
        QProcess list;
        list.start("pactl", {"list", kind});
        list.waitForFinished();
        // Each stream's block starts with its number, and names the process that made it.
        for (const auto& block : QString(list.readAll()).split(QRegularExpression("\n(?=\\S)")))
            if (block.contains(Format("application.process.id = \"{0}\"", QCoreApplication::applicationPid())))
                commands.write(Format("{0} {1}\n", command, block.section('#', 1).section('\n', 0, 0)).toUtf8());
    }
    commands.flush();
    // No reply is read from the socket, so the streams are counted until none is left.
    Require(Eventually([] { return OwnSoundStreams("source-outputs") + OwnSoundStreams("sink-inputs") == 0; }),
            "end the streams");
}

bool ShowsMovingPicture(VideoSink& sink)
{
    // Holds hashes of the pictures' bytes, so a still picture sent many times counts once.
    std::set<std::size_t> pictures;
    // Destroyed before the set, this ends the connection while what the lambda refers to still
    // exists.
    const QObject listener;
    QObject::connect(&sink, &VideoSink::pictureChanged, &listener,
                     [&] { pictures.insert(qHashBits(sink.Picture().constBits(), sink.Picture().sizeInBytes())); });
    return Eventually([&] { return pictures.size() >= 5; });
}

} // namespace Pevra::Testing
