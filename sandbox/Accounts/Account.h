#pragma once

#include "Pevra.Toolkit/Json.h"

#include <QStringList>

namespace Pevra::Sandbox {

/// A user of the cloud. Features keep what else belongs to one under its id.
struct Account
{
    qint64 Id = 0;
    QString Email;
    QString Password;
    QString FirstName;
    QString LastName;
    Json Features = {{"subscriptions_enabled", true},
                     {"mountocam_setup_enabled", true},
                     {"hwb_enabled", true},
                     {"enable_vod", true},
                     {"nw_enabled", true},
                     {"pevraplus_enabled", true}};
    /// One for each sign-in that has not ended, the latest last.
    QStringList Tokens;

    /// The profile as the cloud sends it to the holder of the token.
    Json Profile(const QString& token) const
    {
        return {{"id", Id},
                {"email", Email},
                {"first_name", FirstName},
                {"last_name", LastName},
                {"authentication_token", token},
                {"features", Features}};
    }
};

} // namespace Pevra::Sandbox
