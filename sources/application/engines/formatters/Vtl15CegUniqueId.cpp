#include "Vtl15CegUniqueId.h"

#include <atomic>

namespace Vtl15 {

namespace {
// Ids are asked for from the GUI thread and from worker threads alike; an atomic increment keeps
// two callers from ever getting the same id. Constant-initialised, so usable during static
// initialisation of other files.
std::atomic<quint32> g_lastId{0};
} // namespace

quint32 Vtl15CegUniqueId::nextId()
{
    return g_lastId.fetch_add(1, std::memory_order_relaxed) + 1;
}

} // namespace Vtl15
