/*
 * Declares the chime service on top of the signed-in request base. Public calls that change
 * something return a task without a value and report failure by throwing from it. Those that list
 * links delegate to private coroutines, which need the device service to add devices that are not
 * linked yet.
 */
#pragma once

#include "Pevra.Contracts/IChimeService.h"
#include "Pevra.Contracts/IPevraDeviceService.h"
#include "Pevra.Services/SignedInServiceBase.h"

namespace Pevra {

/// The chime and chime-link requests of the clients API.
class ChimeService : public IChimeService, public SignedInServiceBase
{
public:
    ChimeService(std::shared_ptr<IConfigurationService> configurationService,
                 std::shared_ptr<ISessionService> sessionService,
                 std::shared_ptr<IPevraDeviceService> pevraDeviceService);

    Task<> PlaySound(qint64 id) override;
    Task<> Update(qint64 id, QString name, qint64 volume) override;
    Task<> Address(qint64 id, QString address, double longitude, double latitude) override;
    Task<> Remove(qint64 id) override;
    Task<std::vector<LinkedPevraDevice>> LinkedPorchlets(qint64 id) override;
    Task<std::vector<LinkedPevraDevice>> LinkedChimes(qint64 porchletId) override;
    // `kind` is part of the interface, but the request does not use it.
    Task<> Link(qint64 chimeId, qint64 porchletId, bool callAlerts, bool motionAlerts, QString kind) override;
    Task<> UpdateLink(qint64 chimeId, qint64 porchletId, bool callAlerts, bool motionAlerts, QString kind) override;

private:
    // Shared by Link and UpdateLink, which pass "POST" and "PUT".
    Task<> _link(const QByteArray& method, qint64 chimeId, qint64 porchletId, bool callAlerts, bool motionAlerts);
    Task<> _write(HttpRequest request, QString failure);
    Task<std::vector<LinkedPevraDevice>> _linkedPorchlets(qint64 id);
    Task<std::vector<LinkedPevraDevice>> _linkedChimes(qint64 porchletId);

    // Supplies the account's devices, from which the candidates for linking are chosen.
    const std::shared_ptr<IPevraDeviceService> _pevraDeviceService;
};

} // namespace Pevra
