#pragma once

#include "Vtl15CmsR35SimCardPin.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

// Enters the SIM PIN of an R35-family analyzer's modem (8 bytes); the answer is empty.
class Vtl15CtsR35SimCardPin final : public Vtl15ItgR35
{
public:
    Vtl15CtsR35SimCardPin();
    ~Vtl15CtsR35SimCardPin() override;

    Vtl15ItgR35* clone() const override;
    // The same class, identifier and operation, and an equal record.
    bool isEqual(const Vtl15ItgR35& other) const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;

    const Vtl15CmsR35SimCardPin& record() const { return m_record; }
    Vtl15CmsR35SimCardPin& record() { return m_record; }
    void setRecord(const Vtl15CmsR35SimCardPin& record) { m_record = record; }

private:
    Vtl15CmsR35SimCardPin m_record;
};

} // namespace Vtl15
