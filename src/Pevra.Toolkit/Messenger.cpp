/*
 * Delivers a message to the live registrations of its exact type, from a copy of the list whose
 * entries are shared.
 */
#include "Messenger.h"

namespace Pevra {

void Messenger::Unregister(const QObject* recipient)
{
    // Clearing the shared entry, not erasing it, also stops a delivery already under way; the next
    // _add sweeps it out.
    for (const auto& registration : _registrations) {
        if (registration->Recipient == recipient)
            registration->Recipient.clear();
    }
}

void Messenger::_add(std::type_index type, QObject* recipient, std::function<void(const std::any&)> handle)
{
    std::erase_if(_registrations, [](const auto& registration) { return !registration->Recipient; });
    _registrations.push_back(std::make_shared<Registration>(type, recipient, std::move(handle)));
}

void Messenger::_deliver(const std::any& message)
{
    // A handler may register and unregister.
    for (const auto& registration : std::vector(_registrations)) {
        if (registration->Recipient && registration->Type == message.type())
            registration->Handle(message);
    }
}

} // namespace Pevra
