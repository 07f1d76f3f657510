#pragma once

#include "Vtl15CmsR35SimCardPinChange.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

// Changes the SIM PIN of an R35-family analyzer's modem (16 bytes, new PIN first); the
// answer is empty.
class Vtl15CtsR35SimCardPinChange final : public Vtl15ItgR35
{
public:
    Vtl15CtsR35SimCardPinChange();
    ~Vtl15CtsR35SimCardPinChange() override;

    Vtl15ItgR35* clone() const override;
    // The same class, identifier and operation, and an equal record.
    bool isEqual(const Vtl15ItgR35& other) const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;

    const Vtl15CmsR35SimCardPinChange& record() const { return m_record; }
    Vtl15CmsR35SimCardPinChange& record() { return m_record; }
    void setRecord(const Vtl15CmsR35SimCardPinChange& record) { m_record = record; }

private:
    Vtl15CmsR35SimCardPinChange m_record;
};

} // namespace Vtl15
