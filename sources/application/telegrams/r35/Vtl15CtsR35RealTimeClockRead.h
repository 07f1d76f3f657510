#pragma once

#include "Vtl15ItsR35RealTimeClock.h"

namespace Vtl15 {

// Reads the record: it travels in the answer, the other direction is empty.
class Vtl15CtsR35RealTimeClockRead final : public Vtl15ItsR35RealTimeClock
{
public:
    Vtl15CtsR35RealTimeClockRead();
    ~Vtl15CtsR35RealTimeClockRead() override;

    Vtl15ItgR35* clone() const override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
