#pragma once

#include "Pevra.Models/Profile.h"
#include "Pevra.Toolkit/Json.h"

namespace Pevra {

/// The profile in the member `key` of a cloud answer; that member must be an object.
Profile ProfileFromAnswer(const Json& answer, const char* key);

/// The stored form. The token is never written, but one that is found there is read.
void to_json(Json& stored, const Profile& profile);
void from_json(const Json& stored, Profile& profile);

} // namespace Pevra
