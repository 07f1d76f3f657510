#pragma once

#include "Vtl15ImtcCapabilities.h"

namespace VtlTest {

// Capabilities of a fake link: only its medium.
class FakeCapabilities final : public Vtl15::Vtl15ImtcCapabilities
{
public:
    explicit FakeCapabilities(Vtl15::Vtl15Imd::Medium medium)
        : m_medium(medium)
    {
    }
    Vtl15::Vtl15Imd::Medium medium() const override { return m_medium; }

private:
    Vtl15::Vtl15Imd::Medium m_medium;
};

} // namespace VtlTest
