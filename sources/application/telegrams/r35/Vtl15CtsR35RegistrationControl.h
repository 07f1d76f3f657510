#pragma once

#include "Vtl15CmsR35RegistrationControl.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

// Starts or stops a recording of an R35-family analyzer, or changes its active point (2
// bytes); the answer is empty and its error code tells the outcome.
class Vtl15CtsR35RegistrationControl final : public Vtl15ItgR35
{
public:
    Vtl15CtsR35RegistrationControl();
    ~Vtl15CtsR35RegistrationControl() override;

    Vtl15ItgR35* clone() const override;
    // The same class, identifier and operation, and an equal record.
    bool isEqual(const Vtl15ItgR35& other) const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;

    const Vtl15CmsR35RegistrationControl& record() const { return m_record; }
    Vtl15CmsR35RegistrationControl& record() { return m_record; }
    void setRecord(const Vtl15CmsR35RegistrationControl& record) { m_record = record; }

private:
    Vtl15CmsR35RegistrationControl m_record;
};

} // namespace Vtl15
