#pragma once

namespace Pevra {

/// Which of the maker's clouds the application talks to.
enum class PevraEnvironment { Production, Staging, Development };

} // namespace Pevra
