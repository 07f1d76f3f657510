#pragma once

#include "Vtl15CmfR35CurrentDirectoryList.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

// Lists the current directory of an R35-family analyzer's card: name, size and time of each
// entry.
class Vtl15CtfR35CurrentDirectoryList final : public Vtl15ItgR35
{
public:
    Vtl15CtfR35CurrentDirectoryList();
    ~Vtl15CtfR35CurrentDirectoryList() override;

    Vtl15ItgR35* clone() const override;
    // The same class, identifier and operation, and an equal record.
    bool isEqual(const Vtl15ItgR35& other) const override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;

    const Vtl15CmfR35CurrentDirectoryList& record() const { return m_record; }
    Vtl15CmfR35CurrentDirectoryList& record() { return m_record; }
    void setRecord(const Vtl15CmfR35CurrentDirectoryList& record) { m_record = record; }

private:
    Vtl15CmfR35CurrentDirectoryList m_record;
};

} // namespace Vtl15
