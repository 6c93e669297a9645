#pragma once

#include "CallSupport/RealCalls.h"
#include "Pevra.App/ViewModels/Call/DingSessionViewModel.h"
#include "ScreenSupport/ScreenTest.h"

namespace Pevra::Testing {

using Sandbox::EventKind;

/// The application, with events that reach it as a notification would bring them.
class CallScreenTest : public ScreenTest
{
protected:
    /// Raises an event and waits for its call page.
    testing::AssertionResult Rings(EventKind kind = EventKind::Press)
    {
        Spawn(Get<IIncomingDingAgent>()->Handle(Events.Raise(kind).Id));
        return Reaches(Pages::DingSessionPage);
    }

    /// Waits for the call's statistics, and gives one of their fields.
    QString Reported(const QString& field)
    {
        if (!Eventually([this] { return Cloud.Api.Count("PUT dings/{id}/connection") > 0; }))
            return "(no statistics)";
        return Cloud.Api.LastRequest("PUT dings/{id}/connection")
            .Require("[connection][client_device_metadata][" + field + ']');
    }

    Sandbox::Events& Events = Cloud.Get<Sandbox::Events>();
};

} // namespace Pevra::Testing
