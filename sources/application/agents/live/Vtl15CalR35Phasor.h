#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15CplPhasorData.h"
#include "Vtl15Status.h"

#include <QtCore/QObject>

namespace Vtl15 {

class Vtl15CmlR35;
class Vtl15CmmR26Phasor;

// Writes the latest live phasor record of the R35 family into the live phasor data: magnitude
// and angle of voltage and, where currents are measured, of current and the angle between them,
// for the wires of the current point's mains; the asymmetry ratios of the latest aggregate values;
// and the installation check as the probes-setup block. Angles stay in radians. Stateless; GUI
// thread. A QObject only so that its texts are translated in its own context.
class Vtl15CalR35Phasor : public QObject
{
    Q_OBJECT

public:
    // A quantity of a wire in the phasor record.
    enum Quantity : int {
        Quantity_VoltageMagnitude = 0,
        Quantity_CurrentMagnitude = 1,
        Quantity_VoltageAngle = 2,
        Quantity_CurrentAngle = 3,
        Quantity_RelativeAngle = 4
    };

    Vtl15CalR35Phasor() = default;
    ~Vtl15CalR35Phasor() override = default;

    // Always Status_Ok.
    virtual Status adapt(const Vtl15CmlR35& data);

    // The record's value of a wire (L1, L2, L3) and quantity; another wire logs "Value not
    // handled in switch:" and reads as no value.
    static float value(const Vtl15CmmR26Phasor& record, Wire wire, Quantity quantity);

private:
    // The record's quantity of each measure of the live phasor data.
    static const Vtl15CmgMap<Vtl15CplPhasorData::Measure, Quantity> s_measureToQuantity;
};

} // namespace Vtl15
