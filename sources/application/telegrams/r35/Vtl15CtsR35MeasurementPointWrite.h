#pragma once

#include "Vtl15ItsR35MeasurementPoint.h"

namespace Vtl15 {

// Writes one measurement point as a revision-8 recording-configuration frame; the answer is
// empty. The R57-line telegrams derive from it with their own layouts.
class Vtl15CtsR35MeasurementPointWrite : public Vtl15ItsR35MeasurementPoint
{
public:
    Vtl15CtsR35MeasurementPointWrite();
    ~Vtl15CtsR35MeasurementPointWrite() override;

    Vtl15ItgR35* clone() const override;
    // The revision-8 frame; a point the frame cannot carry gives Status_SizeInvalid and nothing
    // is sent.
    QByteArray requestPayload() override;
    // The analyzer's side: the point in layout 1.
    Status setRequestPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
