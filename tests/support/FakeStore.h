#pragma once

#include "FakeTransport.h"

#include "Vtl15IctR35Storage.h"

namespace VtlTest {

// A model's device store whose transports the test chooses: addTransport before the module is
// installed; installTransfers takes them in that order.
class FakeStore final : public Vtl15::Vtl15IctR35Storage
{
    Q_OBJECT

public:
    explicit FakeStore(Vtl15::Vtl15IcgMainModule* module);
    ~FakeStore() override = default;

    FakeTransport* addTransport(const QString& name, Vtl15::Vtl15Imd::Medium medium);
    void installTransfers() override;
    int installations() const { return m_installations; }

private:
    std::vector<std::unique_ptr<FakeTransport>> m_pending;
    int m_installations = 0;
};

} // namespace VtlTest
