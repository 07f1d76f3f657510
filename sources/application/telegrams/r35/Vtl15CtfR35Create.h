#pragma once

#include "Vtl15CmsR26FileName.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

// Creates an empty file of the given 8.3 name in the current directory of an R35-family
// analyzer's card; the answer is empty and its error code tells the outcome.
class Vtl15CtfR35Create final : public Vtl15ItgR35
{
public:
    Vtl15CtfR35Create();
    ~Vtl15CtfR35Create() override;

    Vtl15ItgR35* clone() const override;
    // The same class, identifier and operation, and an equal record.
    bool isEqual(const Vtl15ItgR35& other) const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;

    const Vtl15CmsR26FileName& record() const { return m_record; }
    Vtl15CmsR26FileName& record() { return m_record; }
    void setRecord(const Vtl15CmsR26FileName& record) { m_record = record; }

private:
    Vtl15CmsR26FileName m_record;
};

} // namespace Vtl15
