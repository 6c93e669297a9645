#pragma once

#include "Pevra.Models/Profile.h"
#include "Pevra.Toolkit/Task.h"

#include <QObject>

#include <optional>

namespace Pevra {

/// Knows who is signed in, and signs users in and out.
class ISessionService : public QObject
{
    Q_OBJECT

public:
    /// Fails with the cloud's message, and then stores nothing.
    virtual Task<Pevra::Profile> Login(QString login, QString password) = 0;
    /// Never fails: the session ends here even when the cloud cannot be told.
    virtual Task<> Logout() = 0;
    /// None when nobody is signed in.
    virtual std::optional<Pevra::Profile> Profile() = 0;
    /// Replaces the stored profile, or with none removes it, without an event.
    virtual void Profile(const std::optional<Pevra::Profile>& profile) = 0;
    /// Deletes the session, without an event, when the cloud refuses its token. Never fails.
    virtual Task<> ValidateAuthKey() = 0;
    virtual bool IsLoggedIn() = 0;
    /// Also signs the new user in.
    virtual Task<Pevra::Profile> CreateAccount(QString firstName, QString lastName, QString email, QString password,
                                               QString confirmPassword) = 0;

Q_SIGNALS:
    void OnLogin(const Pevra::Profile& profile);
    void OnLogout();
};

} // namespace Pevra
