#pragma once

#include "Pevra.Toolkit/Json.h"
#include "sandbox/Authority.h"
#include "sandbox/Events/Event.h"

#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace Pevra::Sandbox {

struct SipPhoneOptions
{
    Identity Certificate = Authority::Trusted().Localhost();
    /// The codecs that it accepts, in its order of preference: "VP8", "H264"; "opus/48000/2", "G722/16000/1",
    /// "PCMU/8000/1", "PCMA/8000/1", or any other that baresip knows, joined by commas.
    QString VideoCodec = "VP8";
    QString AudioCodec = "opus/48000/2";
    /// Encrypts the media when the caller offers to, or never.
    bool Srtp = true;
    /// Sends its picture and tone before it answers, which it then does after this long.
    std::chrono::milliseconds EarlyMedia{0};
    /// Agrees on a codec for sound and then sends none, as a doorbell whose microphone is broken does.
    bool SendsSound = true;
};

/// A baresip process that answers every call over TLS by itself, with a clip of a porch and a tone.
class SipPhone : public QObject
{
public:
    /// Returns when it can be called, or throws.
    explicit SipPhone(const SipPhoneOptions& options = {});
    ~SipPhone() override;

    CallEndpoint Endpoint() const;

    bool IsInCall() const { return !_calls.empty(); }
    /// The caller's address in the latest call.
    QString Caller() const { return _caller; }
    /// How loud the caller is, in dB below full scale, twice a second; a test may clear it.
    std::vector<double> HeardLevels;

    void HangUp();
    /// Offers the call's media anew, as some devices do when their network changes.
    void Reinvite();

private:
    void _start();
    void _writeConfiguration(const SipPhoneOptions& options) const;
    void _command(const QByteArray& command, const QByteArray& parameters = {});
    void _readMessages();
    void _onEvent(const Json& event);

    const QTemporaryDir _folder;
    /// It takes commands on this port, and listens for plain SIP on the next and for TLS on the one after.
    const quint16 _firstPort;
    const std::chrono::milliseconds _earlyMedia;
    QProcess _process;
    QTcpSocket _control;
    QByteArray _unread;
    std::set<std::string> _calls;
    std::set<std::string> _answering;
    QString _caller;
};

} // namespace Pevra::Sandbox
