#pragma once

#include "Vtl15CmfR35CurrentDirectoryChange.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

// Changes the current directory of an R35-family analyzer's card (8 bytes); the answer is
// empty and its error code tells the outcome.
class Vtl15CtfR35CurrentDirectoryChange final : public Vtl15ItgR35
{
public:
    Vtl15CtfR35CurrentDirectoryChange();
    ~Vtl15CtfR35CurrentDirectoryChange() override;

    Vtl15ItgR35* clone() const override;
    // The same class, identifier and operation, and an equal record.
    bool isEqual(const Vtl15ItgR35& other) const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;

    const Vtl15CmfR35CurrentDirectoryChange& record() const { return m_record; }
    Vtl15CmfR35CurrentDirectoryChange& record() { return m_record; }
    void setRecord(const Vtl15CmfR35CurrentDirectoryChange& record) { m_record = record; }

private:
    Vtl15CmfR35CurrentDirectoryChange m_record;
};

} // namespace Vtl15
