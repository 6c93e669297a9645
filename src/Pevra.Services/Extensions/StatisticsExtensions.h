#pragma once

#include "Pevra.Models/Statistics.h"
#include "Pevra.Services/RequestParam.h"

namespace Pevra {

/// The fields of a call's report, which follow the token and the API version in its form.
RequestParams ToDataTransferObject(const Statistics& statistics);

/// Seconds since 1970, rounded half to even; 0 for a null time and for an earlier one.
qint64 ToUnixTime(const QDateTime& time);

} // namespace Pevra
