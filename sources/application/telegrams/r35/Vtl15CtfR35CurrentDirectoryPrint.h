#pragma once

#include "Vtl15CmfR35CurrentDirectoryPrint.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

// Asks an R35-family analyzer for its current directory on the card.
class Vtl15CtfR35CurrentDirectoryPrint final : public Vtl15ItgR35
{
public:
    Vtl15CtfR35CurrentDirectoryPrint();
    ~Vtl15CtfR35CurrentDirectoryPrint() override;

    Vtl15ItgR35* clone() const override;
    // The same class, identifier and operation, and an equal record.
    bool isEqual(const Vtl15ItgR35& other) const override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;

    const Vtl15CmfR35CurrentDirectoryPrint& record() const { return m_record; }
    Vtl15CmfR35CurrentDirectoryPrint& record() { return m_record; }
    void setRecord(const Vtl15CmfR35CurrentDirectoryPrint& record) { m_record = record; }

private:
    Vtl15CmfR35CurrentDirectoryPrint m_record;
};

} // namespace Vtl15
