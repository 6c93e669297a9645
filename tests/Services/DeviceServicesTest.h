#pragma once

#include "Pevra.Contracts/IChimeService.h"
#include "Pevra.Contracts/IDingService.h"
#include "Pevra.Contracts/IPevraDeviceService.h"
#include "Pevra.Contracts/ISessionService.h"
#include "Pevra.Toolkit/Collections.h"
#include "Support/CloudTest.h"
#include "sandbox/Devices/Devices.h"

namespace Pevra::Testing {

namespace DemoDevice = Sandbox::DemoDevice;

/// The device, event and chime services, signed in to the demo account with the token "hush".
class DeviceServicesTest : public CloudTest
{
protected:
    DeviceServicesTest()
    {
        Demo.Tokens << "hush";
        Get<ISessionService>()->Profile(Profile{.AuthenticationToken = "hush"});
    }

    /// Awaits the task and gives its last request as "VERB target" or "VERB target body", below /clients_api/.
    template <typename T>
    QString SentBy(Task<T> task)
    {
        Await(std::move(task));
        const auto request = Cloud.Api.LastRequest();
        return (request.Verb + ' ' + request.Target.section("/clients_api/", 1) + ' ' + request.Body).trimmed();
    }

    void NextAnswerIs(const QString& body) { Cloud.Api.Once("*", Answer::Text(body.toUtf8())); }

    /// Every way in which a request for an object or an array can fail.
    static std::vector<Answer> Failures()
    {
        return {Answer::Error(500), Answer::Text("<html>"), Answer::Text("7"),
                Answer::CutOff(Answer::Text("[{}, {}, {}]"))};
    }

    /// The device as the cloud lists it now, or null.
    std::shared_ptr<PevraDevice> Listed(qint64 id)
    {
        return FindFirst(Await(Devices->List()), [id](const auto& device) { return device->Id == id; })
            .value_or(nullptr);
    }

    const std::shared_ptr<IPevraDeviceService> Devices = Get<IPevraDeviceService>();
    const std::shared_ptr<IDingService> Dings = Get<IDingService>();
    const std::shared_ptr<IChimeService> Chimes = Get<IChimeService>();
};

} // namespace Pevra::Testing
