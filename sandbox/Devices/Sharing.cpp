#include "Sharing.h"

#include "sandbox/Accounts/Accounts.h"

namespace Pevra::Sandbox {

namespace {

constexpr auto CreatedAt = "2024-03-09T17:20:00Z";

} // namespace

Sharing::Sharing(World& world) : _accounts(world.Get<Accounts>()), _devices(world.Get<Devices>())
{
    world.Api.Route("GET porchlets/{id}/authorizations", this, &Sharing::_listUsers);
    world.Api.Route("DELETE porchlets/{id}/authorizations/{user}", this, &Sharing::_revokeUser);
    world.Api.Route("GET invitations/pending", this, &Sharing::_listInvitations);
    world.Api.Route("POST invitations", this, &Sharing::_invite);
    world.Api.Route("DELETE invitations/{id}", this, &Sharing::_revokeInvitation);
}

Answer Sharing::_listUsers(const Request& request)
{
    const Device& device = _devices.Visible(request);
    auto ids = device.SharedWith;
    ids.insert(device.OwnerId);
    auto users = Json::array();
    for (const qint64 id : ids) {
        const Account& user = *_accounts.FindById(id);
        users.push_back({{"id", id},
                         {"email", user.Email},
                         {"first_name", user.FirstName},
                         {"last_name", user.LastName},
                         {"owner", id == device.OwnerId},
                         {"created_at", CreatedAt}});
    }
    return Answer::Ok(users);
}

Answer Sharing::_revokeUser(const Request& request)
{
    if (!_devices.Owned(request).SharedWith.erase(qint64(request.Id("user"))))
        throw Refusal::NotFound();
    return Answer::NoContent();
}

Answer Sharing::_listInvitations(const Request& request)
{
    const Account& account = _accounts.Authenticate(request);
    auto open = Json::array();
    for (const auto& [id, invitation] : Invitations) {
        if (invitation.InviterId == account.Id)
            open.push_back({{"id", id}, {"invited_email", invitation.Email}, {"created_at", CreatedAt}});
    }
    return Answer::Ok(open);
}

Answer Sharing::_invite(const Request& request)
{
    const Account& inviter = _accounts.Authenticate(request);
    Device* device = _devices.Find(request.Require("invitation[porchlet_id]").toLongLong());
    if (!device || device->OwnerId != inviter.Id)
        throw Refusal::NotFound();

    const auto email = request.Require("invitation[invited_email]");
    if (const Account* guest = _accounts.FindByEmail(email)) {
        if (device->IsVisibleTo(guest->Id))
            throw Refusal::Invalid("invited_email", "already has access");
        device->SharedWith.insert(guest->Id);
    } else {
        _accounts.CheckEmail(email);
        Invitations[_nextId++] = {inviter.Id, device->Id, email};
    }
    return Answer::Ok(Json::object(), 201);
}

Answer Sharing::_revokeInvitation(const Request& request)
{
    const Account& account = _accounts.Authenticate(request);
    const auto invitation = Invitations.find(qint64(request.Id()));
    if (invitation == Invitations.end() || invitation->second.InviterId != account.Id)
        throw Refusal::NotFound();
    Invitations.erase(invitation);
    return Answer::NoContent();
}

} // namespace Pevra::Sandbox
