#pragma once

#include <QString>

#include <vector>

namespace Pevra {

struct SipEndpoint
{
    int Port = 0;
    QString Transport;
    int Timeout = 0;
    QString Uri;
};

/// An event in progress (a press of the button, a motion or a live view), and how to join its call.
struct Ding
{
    quint64 Id = 0;
    QString DeviceKind;
    QString PorchletDescription;
    qint64 PorchletId = 0;
    bool Motion = false;
    QString Protocol;
    QString SipFrom;
    QString SipServerIp;
    /// What follows the last at-sign of SipTo.
    QString SipEndpoint;
    int SipServerPort = 0;
    bool SipServerTls = false;
    QString SipSessionId;
    QString SipTo;
    QString State;
    int AudioJitterBufferMs = 0;
    int VideoJitterBufferMs = 0;
    /// In the order in which they are tried.
    std::vector<Pevra::SipEndpoint> SipEndpoints;
    /// Never set by the cloud: a live view that the user started sets it when it takes the event over.
    bool OnDemand = false;
};

} // namespace Pevra
