#pragma once

#include "Vtl15CmfR35FileWrite.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

// Writes one block of a file on an R35-family analyzer's card: name, window and the data; the
// answer is empty and its error code tells the outcome.
class Vtl15CtfR35FileWrite final : public Vtl15ItgR35
{
public:
    Vtl15CtfR35FileWrite();
    ~Vtl15CtfR35FileWrite() override;

    Vtl15ItgR35* clone() const override;
    // The same class, identifier and operation, and an equal record.
    bool isEqual(const Vtl15ItgR35& other) const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;

    const Vtl15CmfR35FileWrite& record() const { return m_record; }
    Vtl15CmfR35FileWrite& record() { return m_record; }
    void setRecord(const Vtl15CmfR35FileWrite& record) { m_record = record; }

private:
    Vtl15CmfR35FileWrite m_record;
};

} // namespace Vtl15
