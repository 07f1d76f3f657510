/*
 * Supplies the default wait and retry tables and looks up a kind in whichever table the caller
 * passes. Each default table is built at its first use and shared as const, so changes need a
 * copy.
 */
#include "TcpLinkTables.h"

namespace Vtl15 {

namespace {

constexpr unsigned int kMissingTimeoutMs = 0;
constexpr unsigned int kMissingRetries = 1;

} // namespace

const Vtl15CmgMap<int, unsigned int>& defaultTcpTimeoutsMs()
{
    static const Vtl15CmgMap<int, unsigned int> table = Vtl15CmgMap<int, unsigned int>()
        << qMakePair(0, 5000u) << qMakePair(1, 5000u) << qMakePair(2, 2000u) << qMakePair(3, 10000u)
        << qMakePair(4, 120000u) << qMakePair(5, 5000u) << qMakePair(6, 500u);
    return table;
}

const Vtl15CmgMap<int, unsigned int>& defaultTcpRetries()
{
    static const Vtl15CmgMap<int, unsigned int> table = Vtl15CmgMap<int, unsigned int>()
        << qMakePair(0, 2u) << qMakePair(1, 2u);
    return table;
}

unsigned int tcpTimeoutMs(const Vtl15CmgMap<int, unsigned int>& table, int kind)
{
    // With the default table, kind 4 gives 120000 ms and kind 7 gives 0.
    return table.value(kind, kMissingTimeoutMs);
}

unsigned int tcpRetries(const Vtl15CmgMap<int, unsigned int>& table, int kind)
{
    // With the default table, kind 0 gives 2 and kind 2 falls back to 1.
    return table.value(kind, kMissingRetries);
}

} // namespace Vtl15
