#pragma once

#include "Vtl15CmmR35TimePlot.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

// Reads the live time-plot values (32 bytes); the request is empty.
class Vtl15CtmR35TimePlot final : public Vtl15ItgR35
{
public:
    Vtl15CtmR35TimePlot();
    ~Vtl15CtmR35TimePlot() override;

    Vtl15ItgR35* clone() const override;
    // The same class, identifier and operation, and an equal record.
    bool isEqual(const Vtl15ItgR35& other) const override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;

    const Vtl15CmmR35TimePlot& record() const { return m_record; }
    Vtl15CmmR35TimePlot& record() { return m_record; }
    void setRecord(const Vtl15CmmR35TimePlot& record) { m_record = record; }

private:
    Vtl15CmmR35TimePlot m_record;
};

} // namespace Vtl15
