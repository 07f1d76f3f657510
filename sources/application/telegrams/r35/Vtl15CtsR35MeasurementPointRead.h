#pragma once

#include "Vtl15ItsR35MeasurementPoint.h"

namespace Vtl15 {

// Reads one measurement point from analyzers whose firmware predates the layouts: the answer is
// read as a recording-configuration frame (revision 8 or 9) and, when the frame interpreter
// refuses it, in layout 1. The R57-line telegrams derive from it with their own layouts.
class Vtl15CtsR35MeasurementPointRead : public Vtl15ItsR35MeasurementPoint
{
public:
    Vtl15CtsR35MeasurementPointRead();
    ~Vtl15CtsR35MeasurementPointRead() override;

    Vtl15ItgR35* clone() const override;
    // The point's code byte.
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    // The point in layout 1, written and read back, so that only a point the layout carries
    // whole is sent.
    QByteArray answerPayload() override;
    // The frame interpreter; when it refuses the frame, the layout-1 codec.
    Status setAnswerPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
