#pragma once

#include "CallSupport/ScriptedLinphone.h"
#include "Pevra.Contracts/IAppMetadataService.h"
#include "Pevra.Contracts/IIncomingDingHandler.h"
#include "Pevra.Sip.Linphone/LinphoneSipService.h"
#include "Support/CloudTest.h"
#include "sandbox/Events/Events.h"

namespace Pevra::Testing {

/// Notes the events whose call screen it is asked to open.
class RecordingHandler : public IIncomingDingHandler, public Owner
{
public:
    Task<> Handle(Ding ding, std::shared_ptr<ISipSession>) override
    {
        if (Fails)
            throw Exception("No screen");
        Shown.push_back(ding.Id);
        co_return;
    }

    Task<bool> CanHandle(Ding) override { co_return IsWilling; }

    bool IsWilling = true;
    bool Fails = false;
    std::vector<quint64> Shown;
};

/// The real agent, SIP service and sessions over a scripted component, signed in, with the clock standing still.
class ScriptedCallTest : public CloudTest
{
protected:
    ScriptedCallTest()
        : CloudTest([](Bindings& bindings) {
              bindings.Bind<ILinphoneService, ScriptedLinphone>(Scope::PerContainer);
              bindings.Bind<IIncomingDingHandler, RecordingHandler>(Scope::PerContainer);
              bindings.Bind<ISipService, LinphoneSipService>();
          })
    {
        Time.Freeze();
        Get<IAppMetadataService>()->StartTime(Time.Now());
        Events.Endpoints = {{"sip:bell@door.example"}};
        Events.Lifetime = 1h;
        SignIn();
    }

    Sandbox::Events& Events = Cloud.Get<Sandbox::Events>();
    std::shared_ptr<ISipService> Sip = Get<ISipService>();
    ScriptedLinphone& Component = static_cast<ScriptedLinphone&>(*Get<ILinphoneService>());
};

} // namespace Pevra::Testing
