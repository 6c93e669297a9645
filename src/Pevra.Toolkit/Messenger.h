#pragma once

#include "Spawn.h"

#include <QObject>
#include <QPointer>

#include <any>
#include <typeindex>
#include <vector>

namespace Pevra {

/// Carries messages between view models that do not know each other. A message's type is its address.
class Messenger
{
public:
    /// The handler may fail or return a task. The registration ends with the recipient.
    template <typename Message, typename Handler>
    void Register(QObject* recipient, Handler handler)
    {
        _add(typeid(Message), recipient,
             [handler](const std::any& message) { RunHandler(handler, std::any_cast<const Message&>(message)); });
    }

    /// Calls the handlers at once, in the order of their registration.
    template <typename Message>
    void Send(Message message)
    {
        _deliver(std::any(std::move(message)));
    }

    void Unregister(const QObject* recipient);

private:
    struct Registration
    {
        std::type_index Type;
        QPointer<QObject> Recipient;
        std::function<void(const std::any&)> Handle;
    };

    void _add(std::type_index type, QObject* recipient, std::function<void(const std::any&)> handle);
    void _deliver(const std::any& message);

    std::vector<std::shared_ptr<Registration>> _registrations;
};

} // namespace Pevra
