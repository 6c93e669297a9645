/*
 * Runs a baresip process in a temporary folder and steers it over a local TCP connection. The
 * constructor picks the ports, writes the configuration and blocks until the control connection
 * stands. From then on, _readMessages cuts what arrives into messages and _onEvent turns them into
 * the calls, caller and sound levels that the getters show. Commands go out on the same socket and
 * do not wait for a reply, so their effect shows only once a later event has been read.
 */
#include "SipPhone.h"

#include "Pevra.Toolkit/Exception.h"
#include "Pevra.Toolkit/Format.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTimer>

#include <csignal>
#include <sys/prctl.h>

namespace Pevra::Sandbox {

namespace {

using namespace std::chrono_literals;

// {0} is the control port, {1} the plain SIP port, {2} the folder and {3} the audio source. The
// setpts filter stamps frames by their count at 25 a second, so time runs on when the clip loops.
constexpr auto Configuration = R"(
module_path /usr/lib/baresip/modules
net_interface 127.0.0.1
ctrl_tcp_listen 127.0.0.1:{0}
sip_listen 127.0.0.1:{1}
sip_certificate {2}/identity.pem
rtp_timeout 30
audio_source {3}
ausrc_srate 48000
ausrc_channels 2
audio_player aubridge,nowhere
audio_alert aubridge,nowhere
audio_path {2}
vumeter_stderr no
video_source avformat,lavfi,movie={2}/porch.mp4:loop=0,setpts=N/25/TB
video_display fakevideo,nowhere
video_size 1280x720
video_fps 25
video_bitrate 1500000
module opus.so
module g722.so
module g711.so
module g726.so
module vp8.so
module avcodec.so
module avformat.so
module srtp.so
module ausine.so
module aubridge.so
module fakevideo.so
module vumeter.so
module_tmp account.so
module_app menu.so
module_app ctrl_tcp.so
)";

// {1} is either a whole "mediaenc" parameter with its own semicolon or nothing, so it needs no
// separator after it.
constexpr auto Account = "<sip:bell@localhost;transport=tls>;regint=0;answermode={0};{1}"
                         "video_codecs={2};audio_codecs={3}\n";

/// Below the ports that the system hands out by itself, so that nobody takes one before baresip does.
quint16 FindThreeFreePorts()
{
    // The temporary server gives the port back when the expression ends, which leaves it free for
    // baresip to take.
    const auto isFree = [](int port) { return QTcpServer().listen(QHostAddress::LocalHost, port); };
    for (;;) {
        // The upper bound is excluded, so the three ports end at 30001 at most.
        const int first = QRandomGenerator::global()->bounded(20000, 30000);
        if (isFree(first) && isFree(first + 1) && isFree(first + 2))
            return first;
    }
}

void Write(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        throw Exception("Cannot write " + path);
}

} // namespace

SipPhone::SipPhone(const SipPhoneOptions& options) : _firstPort(FindThreeFreePorts()), _earlyMedia(options.EarlyMedia)
{
    _writeConfiguration(options);
    // Connected before the socket opens, so that no message from baresip arrives unheard.
    connect(&_control, &QTcpSocket::readyRead, this, &SipPhone::_readMessages);
    _start();
}

// Waits for the killed process to end, so that it no longer uses the folder when that is removed
// with the members.
SipPhone::~SipPhone()
{
    _control.abort();
    _process.kill();
    _process.waitForFinished();
}

void SipPhone::_start()
{
    // Only names the file here. It is opened when the start fails, to put baresip's output into
    // the exception.
    QFile log(_folder.filePath("log"));
    _process.setProcessChannelMode(QProcess::MergedChannels);
    _process.setStandardOutputFile(log.fileName(), QIODevice::Append);
    // Runs in the child before baresip does: the kernel then kills it when the thread that started
    // it ends, even if a crash skips the destructor.
    _process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    _process.start("baresip", {"-4", "-f", _folder.path()});

    const QDeadlineTimer deadline(std::chrono::seconds(60));
    while (_control.state() != QAbstractSocket::ConnectedState) {
        // The wait of 20 ms is also the pause between two attempts to connect. It returns false
        // for a process that was not running to begin with, hence the look at the state.
        if (_process.waitForFinished(20) || _process.state() == QProcess::NotRunning || deadline.hasExpired())
            throw Exception("baresip did not start: " + (log.open(QIODevice::ReadOnly) ? log.readAll() : ""));
        _control.connectToHost(QHostAddress::LocalHost, _firstPort);
        _control.waitForConnected();
    }
}

CallEndpoint SipPhone::Endpoint() const
{
    const int port = _firstPort + 2;
    // By name: the SIP library does not look at the addresses in a certificate.
    return {Format("sip:bell@localhost:{0};transport=tls", port), port};
}

void SipPhone::HangUp()
{
    _command("hangup");
}

void SipPhone::Reinvite()
{
    _command("reinvite");
}

void SipPhone::_command(const QByteArray& command, const QByteArray& parameters)
{
    // A netstring counts only the JSON: "hangup" without parameters makes 32 bytes and goes out as
    // "32:{...},". Both parts are inserted unescaped, so they must hold no quotes or backslashes.
    const QByteArray message = R"({"command":")" + command + R"(","params":")" + parameters + R"("})";
    _control.write(QByteArray::number(message.size()) + ':' + message + ',');
}

void SipPhone::_writeConfiguration(const SipPhoneOptions& options) const
{
    // A bridge that nothing plays into opens at once and gives no frame, so the sound is agreed and none is sent; a
    // source that fails to open would keep it from answering.
    const QString source = options.SendsSound ? "ausine,440" : "aubridge,mute";
    Write(_folder.filePath("config"),
          Format(Configuration, _firstPort, _firstPort + 1, _folder.path(), source).toUtf8());
    const QString answer = options.EarlyMedia > 0ms ? "early" : "auto";
    const QString encryption = options.Srtp ? "mediaenc=srtp;" : "";
    Write(_folder.filePath("accounts"),
          Format(Account, answer, encryption, options.VideoCodec, options.AudioCodec).toUtf8());
    Write(_folder.filePath("identity.pem"), options.Certificate.Pem());
    // Copied out because a Qt resource exists only inside this program, and baresip needs a real
    // file.
    QFile::copy(":/sandbox/Porch.mp4", _folder.filePath("porch.mp4"));
}

/// Each message is a netstring: its length, a colon, JSON and a comma.
void SipPhone::_readMessages()
{
    // TCP keeps no message boundaries, so a message may come in pieces or with others. An
    // incomplete one stays in _unread for the next call.
    _unread += _control.readAll();
    for (qsizetype colon; (colon = _unread.indexOf(':')) >= 0;) {
        const qsizetype length = _unread.left(colon).toInt();
        // The two extra bytes are the colon and the comma: "5:hello," has its colon at 1 and needs
        // 1 + 5 + 2 = 8 bytes.
        if (_unread.size() < colon + length + 2)
            return;
        _onEvent(Json::parse(_unread.mid(colon + 1, length).toStdString()));
        _unread.remove(0, colon + length + 2);
    }
}

void SipPhone::_onEvent(const Json& event)
{
    const auto type = event.value("type", "");
    // The insertion succeeds once per call id, so a repeated event does not accept the same call
    // twice.
    if (type == "CALL_RTPESTAB" && _earlyMedia > 0ms && _answering.insert(event.value("id", "")).second) {
        // Its media flows before it answers, and it reports no other start of a call that it has not answered.
        QTimer::singleShot(_earlyMedia, this, [this] { _command("accept"); });
    } else if (type == "CALL_ESTABLISHED") {
        // Kept by id, so that IsInCall holds until each established call has closed. The caller's
        // address outlasts the call.
        _calls.insert(event.value("id", ""));
        _caller = event.value("peeruri", QString());
    } else if (type == "CALL_CLOSED") {
        _calls.erase(event.value("id", ""));
    } else if (type == "VU_RX_REPORT") {
        HeardLevels.push_back(event.value("param", QString()).toDouble());
    }
}

} // namespace Pevra::Sandbox
