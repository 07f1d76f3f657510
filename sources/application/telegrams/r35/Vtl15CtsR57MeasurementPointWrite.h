#pragma once

#include "Vtl15CtsR35MeasurementPointWrite.h"

namespace Vtl15 {

// Writes one measurement point of the R57 in its 1746-byte layout; the answer is empty.
class Vtl15CtsR57MeasurementPointWrite final : public Vtl15CtsR35MeasurementPointWrite
{
public:
    Vtl15CtsR57MeasurementPointWrite();
    ~Vtl15CtsR57MeasurementPointWrite() override;

    Vtl15ItgR35* clone() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
