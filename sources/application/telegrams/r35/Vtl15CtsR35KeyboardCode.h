#pragma once

#include "Vtl15CmsR35Pin.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

// Sets the keyboard code of an R35-family analyzer (three ASCII digits); the answer is empty.
class Vtl15CtsR35KeyboardCode final : public Vtl15ItgR35
{
public:
    Vtl15CtsR35KeyboardCode();
    ~Vtl15CtsR35KeyboardCode() override;

    Vtl15ItgR35* clone() const override;
    // The same class, identifier and operation, and an equal record.
    bool isEqual(const Vtl15ItgR35& other) const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;

    const Vtl15CmsR35Pin& record() const { return m_record; }
    Vtl15CmsR35Pin& record() { return m_record; }
    void setRecord(const Vtl15CmsR35Pin& record) { m_record = record; }

private:
    Vtl15CmsR35Pin m_record;
};

} // namespace Vtl15
