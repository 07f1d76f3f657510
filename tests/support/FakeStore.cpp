/*
 * Holds the transports added by a test until installTransfers() passes on their ownership in the
 * order added.
 */
#include "FakeStore.h"

namespace VtlTest {

FakeStore::FakeStore(Vtl15::Vtl15IcgMainModule* module)
    : Vtl15IctR35Storage(module)
{
}

FakeTransport* FakeStore::addTransport(const QString& name, Vtl15::Vtl15Imd::Medium medium)
{
    m_pending.push_back(std::make_unique<FakeTransport>(name, medium));
    return m_pending.back().get();
}

void FakeStore::installTransfers()
{
    ++m_installations;
    for (auto& transport : m_pending)
        addTransfer(std::move(transport));
    // Drops the emptied pointers, so a second installation does not pass on nulls.
    m_pending.clear();
    installCommon();
}

} // namespace VtlTest
