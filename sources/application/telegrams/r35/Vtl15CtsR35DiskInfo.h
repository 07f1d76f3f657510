#pragma once

#include "Vtl15CmsR35DiskInfo.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

// Reads the card geometry of an R35-family analyzer: the 40-byte answer fills the record.
class Vtl15CtsR35DiskInfo final : public Vtl15ItgR35
{
public:
    Vtl15CtsR35DiskInfo();
    ~Vtl15CtsR35DiskInfo() override;

    Vtl15ItgR35* clone() const override;
    // The same class, identifier and operation, and an equal record.
    bool isEqual(const Vtl15ItgR35& other) const override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;

    const Vtl15CmsR35DiskInfo& record() const { return m_record; }
    Vtl15CmsR35DiskInfo& record() { return m_record; }
    void setRecord(const Vtl15CmsR35DiskInfo& record) { m_record = record; }

private:
    Vtl15CmsR35DiskInfo m_record;
};

} // namespace Vtl15
