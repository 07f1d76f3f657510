#pragma once

#include "Vtl15ImtcCapabilities.h"

namespace VtlTest {

// Capabilities of a fake link: its medium; online work unless the test takes it away (as a memory
// card has none), no live wires, no upgrade, blocks of 4096, no switch to mass storage unless the
// test gives one.
class FakeCapabilities final : public Vtl15::Vtl15ImtcCapabilities
{
public:
    explicit FakeCapabilities(Vtl15::Vtl15Imd::Medium medium)
        : m_medium(medium)
    {
    }
    bool allowsOnlineWork() const override { return m_online; }
    void setAllowsOnlineWork(bool allows) { m_online = allows; }
    int liveWaveformPeriods() const override { return 1; }
    Vtl15::Wires liveWires(LiveModeVariant) const override { return Vtl15::Wires(); }
    int accessCodeLength() const override { return 4; }
    int blockSize() const override { return 4096; }
    bool showsEstablishmentProgress() const override { return false; }
    bool supportsFirmwareUpgrade() const override { return false; }
    Vtl15::Vtl15Imd::Medium medium() const override { return m_medium; }
    bool supportsMassStorageSwitch() const override { return m_massStorage; }
    void setSupportsMassStorageSwitch(bool supports) { m_massStorage = supports; }

private:
    Vtl15::Vtl15Imd::Medium m_medium;
    bool m_online = true;
    bool m_massStorage = false;
};

} // namespace VtlTest
