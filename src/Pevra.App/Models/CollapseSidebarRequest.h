#pragma once

namespace Pevra {

/// The message of a page that needs the whole width: Collapse when it arrives, Resume when it departs.
struct CollapseSidebarRequest
{
    bool Collapse = false;
    bool Resume = false;
};

} // namespace Pevra
