#pragma once

#include "Vtl15CmsR35AnalyzerStatus.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

// Asks an R35-family analyzer how it is doing; the 52-byte answer fills the record. The
// R57-line telegrams derive from it with their own status codecs.
class Vtl15CtsR35AnalyzerStatus : public Vtl15ItgR35
{
public:
    Vtl15CtsR35AnalyzerStatus();
    ~Vtl15CtsR35AnalyzerStatus() override;

    Vtl15ItgR35* clone() const override;
    // The same class, identifier and operation, and an equal record.
    bool isEqual(const Vtl15ItgR35& other) const override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;

    const Vtl15CmsR35AnalyzerStatus& record() const { return m_record; }
    Vtl15CmsR35AnalyzerStatus& record() { return m_record; }
    void setRecord(const Vtl15CmsR35AnalyzerStatus& record) { m_record = record; }

protected:
    Vtl15CmsR35AnalyzerStatus m_record;
};

} // namespace Vtl15
