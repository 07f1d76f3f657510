#pragma once

namespace Vtl15 {

// Queue priorities the operation constructors leave (a higher value is served first); the others
// keep the base's 50.
constexpr int kLivePriority = 0;
constexpr int kFilePriority = 75;
constexpr int kControlPriority = 75;
constexpr int kConnectionPriority = 100;

} // namespace Vtl15
