#pragma once

#include <QtCore/QtGlobal>

namespace Vtl15 {

// Process-wide source of unique numbers (task ids and the like): 1, 2, 3 ... in calling order.
// Safe from any thread: concurrent callers never receive the same number.
class Vtl15CegUniqueId final
{
public:
    Vtl15CegUniqueId() = delete;

    // Increments the counter (0 at program start) and returns the new value. After 2^32 - 1 ids
    // the counter wraps to 0.
    static quint32 nextId();
};

} // namespace Vtl15
