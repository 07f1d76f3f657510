#pragma once

#include "Vtl15CmsR35RealTimeClock.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

// The clock of an R35-family analyzer with its zone settings (10 bytes). The Read and Write telegrams share the record.
class Vtl15ItsR35RealTimeClock : public Vtl15ItgR35
{
public:
    ~Vtl15ItsR35RealTimeClock() override;

    const Vtl15CmsR35RealTimeClock& record() const { return m_record; }
    Vtl15CmsR35RealTimeClock& record() { return m_record; }
    void setRecord(const Vtl15CmsR35RealTimeClock& record) { m_record = record; }

    // The same class and operation, and an equal record.
    bool isEqual(const Vtl15ItgR35& other) const override;

protected:
    explicit Vtl15ItsR35RealTimeClock(Consts::TelegramOperation operation);

    // The record through its codec, for the direction that carries it.
    QByteArray encodeRecord();
    Status decodeRecord(const QByteArray& payload);

    Vtl15CmsR35RealTimeClock m_record;
};

} // namespace Vtl15
