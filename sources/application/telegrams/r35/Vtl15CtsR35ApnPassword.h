#pragma once

#include "Vtl15CmsR35ApnPassword.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

// Sets the APN password of an R35-family analyzer's modem (32 bytes); the answer is empty.
class Vtl15CtsR35ApnPassword final : public Vtl15ItgR35
{
public:
    Vtl15CtsR35ApnPassword();
    ~Vtl15CtsR35ApnPassword() override;

    Vtl15ItgR35* clone() const override;
    // The same class, identifier and operation, and an equal record.
    bool isEqual(const Vtl15ItgR35& other) const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;

    const Vtl15CmsR35ApnPassword& record() const { return m_record; }
    Vtl15CmsR35ApnPassword& record() { return m_record; }
    void setRecord(const Vtl15CmsR35ApnPassword& record) { m_record = record; }

private:
    Vtl15CmsR35ApnPassword m_record;
};

} // namespace Vtl15
