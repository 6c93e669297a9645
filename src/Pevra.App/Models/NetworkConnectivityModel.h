#pragma once

namespace Pevra {

/// The message that tells whether the internet can be reached.
struct NetworkConnectivityModel
{
    bool HasInternetConnection = false;
};

} // namespace Pevra
