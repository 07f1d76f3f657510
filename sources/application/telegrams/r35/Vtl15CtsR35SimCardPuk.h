#pragma once

#include "Vtl15CmsR35UnlockSimCard.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

// Unlocks the SIM card of an R35-family analyzer's modem with its PUK and a new PIN (16
// bytes); the answer is empty.
class Vtl15CtsR35SimCardPuk final : public Vtl15ItgR35
{
public:
    Vtl15CtsR35SimCardPuk();
    ~Vtl15CtsR35SimCardPuk() override;

    Vtl15ItgR35* clone() const override;
    // The same class, identifier and operation, and an equal record.
    bool isEqual(const Vtl15ItgR35& other) const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;

    const Vtl15CmsR35UnlockSimCard& record() const { return m_record; }
    Vtl15CmsR35UnlockSimCard& record() { return m_record; }
    void setRecord(const Vtl15CmsR35UnlockSimCard& record) { m_record = record; }

private:
    Vtl15CmsR35UnlockSimCard m_record;
};

} // namespace Vtl15
