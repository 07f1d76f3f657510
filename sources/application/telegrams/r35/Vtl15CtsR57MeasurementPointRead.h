#pragma once

#include "Vtl15CtsR35MeasurementPointRead.h"

namespace Vtl15 {

// Reads one measurement point of the R57: the answer is read as a recording-configuration frame
// and, when the frame interpreter refuses it, in the R57's 1746-byte layout.
class Vtl15CtsR57MeasurementPointRead final : public Vtl15CtsR35MeasurementPointRead
{
public:
    Vtl15CtsR57MeasurementPointRead();
    ~Vtl15CtsR57MeasurementPointRead() override;

    Vtl15ItgR35* clone() const override;
    // The point in the R57's layout.
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
