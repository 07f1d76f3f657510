#pragma once

#include "AutomaticAccessoriesInfoDataContainer.h"
#include "Vtl15ItgR35.h"

namespace Vtl {

// Reads the accessories an R35-family analyzer detected by itself (24 bytes).
class AutomaticAccessoriesInfo final : public Vtl15::Vtl15ItgR35
{
public:
    AutomaticAccessoriesInfo();
    ~AutomaticAccessoriesInfo() override;

    Vtl15::Vtl15ItgR35* clone() const override;
    // The same class, identifier and operation, and an equal record.
    bool isEqual(const Vtl15::Vtl15ItgR35& other) const override;
    QByteArray answerPayload() override;
    Vtl15::Status setAnswerPayload(const QByteArray& payload) override;

    const AutomaticAccessoriesInfoDataContainer& record() const { return m_record; }
    AutomaticAccessoriesInfoDataContainer& record() { return m_record; }
    void setRecord(const AutomaticAccessoriesInfoDataContainer& record) { m_record = record; }

private:
    AutomaticAccessoriesInfoDataContainer m_record;
};

} // namespace Vtl
