#pragma once

#include "Vtl15CmsR35AnalyzerInfo.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

// Asks an R35-family analyzer who it is; the 23-byte answer fills the record.
class Vtl15CtsR35AnalyzerInfo final : public Vtl15ItgR35
{
public:
    Vtl15CtsR35AnalyzerInfo();
    ~Vtl15CtsR35AnalyzerInfo() override;

    Vtl15ItgR35* clone() const override;
    // The same class, identifier and operation, and an equal record.
    bool isEqual(const Vtl15ItgR35& other) const override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;

    const Vtl15CmsR35AnalyzerInfo& record() const { return m_record; }
    Vtl15CmsR35AnalyzerInfo& record() { return m_record; }
    void setRecord(const Vtl15CmsR35AnalyzerInfo& record) { m_record = record; }

private:
    Vtl15CmsR35AnalyzerInfo m_record;
};

} // namespace Vtl15
