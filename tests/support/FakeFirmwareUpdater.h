#pragma once

#include "Vtl15IagFirmwareUpdater.h"

#include <atomic>

namespace VtlTest {

// A firmware check that answers at once with a scripted result and decision.
class FakeFirmwareUpdater final : public Vtl15::Vtl15IagFirmwareUpdater
{
public:
    Vtl15::Status checkFirmware(Vtl15::Vtl15IctStorage&, const Vtl15::Vtl15Imd&) override
    {
        ++checks;
        // An accepted upgrade is offered once; the check after the reconnection finds none.
        m_lastAccepted.store(acceptUpgrade.exchange(false));
        return m_lastAccepted.load() ? Vtl15::Status_Terminated : Vtl15::Status(result.load());
    }
    bool upgradeAcceptedInLastCheck() const override { return m_lastAccepted.load(); }
    bool setSuppressed(bool value) override { return suppressed.exchange(value); }

    std::atomic<int> result{Vtl15::Status_Ok};
    std::atomic<bool> acceptUpgrade{false};
    std::atomic<int> checks{0};
    std::atomic<bool> suppressed{false};

private:
    std::atomic<bool> m_lastAccepted{false};
};

} // namespace VtlTest
