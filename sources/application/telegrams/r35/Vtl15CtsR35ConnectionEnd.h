#pragma once

#include "Vtl15CmsR35ConnectionEnd.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

// Ends an R35 session, by logout or into mass-storage mode; the answer is empty.
class Vtl15CtsR35ConnectionEnd final : public Vtl15ItgR35
{
public:
    Vtl15CtsR35ConnectionEnd();
    ~Vtl15CtsR35ConnectionEnd() override;

    Vtl15ItgR35* clone() const override;
    // The same class, identifier and operation, and an equal record.
    bool isEqual(const Vtl15ItgR35& other) const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;

    const Vtl15CmsR35ConnectionEnd& record() const { return m_record; }
    Vtl15CmsR35ConnectionEnd& record() { return m_record; }
    void setRecord(const Vtl15CmsR35ConnectionEnd& record) { m_record = record; }

private:
    Vtl15CmsR35ConnectionEnd m_record;
};

} // namespace Vtl15
