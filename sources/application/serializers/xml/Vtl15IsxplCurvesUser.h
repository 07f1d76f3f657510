#pragma once

#include "Vtl15IsxElementSerializer.h"

#include "Vtl15Wire.h"

namespace Vtl15 {

class Vtl15CplCurvesUser;

// Base of the codecs of one wire's curve-view settings ("WaveformsUser", "TimePlotUser"): the
// element carries the visibility and scale of the voltage and current curves, the two colour
// channels of its wire, the background and the grid.
class Vtl15IsxplCurvesUser : public Vtl15IsxElementSerializer
{
public:
    // Without a wire (Wire_None) no colour channel is written or read.
    Vtl15IsxplCurvesUser(Vtl15CplCurvesUser* user, Wire wire, QDomElement* parent);
    ~Vtl15IsxplCurvesUser() override = default;

    // Sets every value through the model's setters; absent ones take the file format's defaults.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CplCurvesUser* m_user = nullptr;
    Wire m_wire = Wire_None;
};

} // namespace Vtl15
