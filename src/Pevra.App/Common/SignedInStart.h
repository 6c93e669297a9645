#pragma once

#include "Pevra.Contracts/IFrameLocator.h"
#include "Pevra.Platform/Page.h"

#include <optional>

namespace Pevra {

/// After a sign-in: the page to continue with, or else home. The way back from that page leads home, never to the
/// forms that signed the user in.
void ShowSignedInStart(IFrameLocator& frame, std::optional<PageType> next);

} // namespace Pevra
