#pragma once

#include "Vtl15ItsR35GsmAlarmList.h"

namespace Vtl15 {

// Reads the record: it travels in the answer, the other direction is empty.
class Vtl15CtsR35GsmAlarmListRead final : public Vtl15ItsR35GsmAlarmList
{
public:
    Vtl15CtsR35GsmAlarmListRead();
    ~Vtl15CtsR35GsmAlarmListRead() override;

    Vtl15ItgR35* clone() const override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
