#pragma once

#include "Pevra.Models/Profile.h"
#include "Pevra.Platform/HttpMessages.h"
#include "Pevra.Services/RequestParam.h"

namespace Pevra {

/// The request with a form body and the user's language.
HttpRequest WithContent(HttpRequest request, const RequestParams& content);

HttpRequest WithBasicAuthentication(HttpRequest request, const QString& login, const QString& password);

/// The request with the headers by which the billing API knows the user, and the user's language.
HttpRequest WithHeaderAuthorization(HttpRequest request, const Profile& profile, const QString& apiVersion);

} // namespace Pevra
