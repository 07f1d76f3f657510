#pragma once

#include "Vtl15Status.h"
#include "Vtl15Wire.h"

#include <QtCore/QList>
#include <QtCore/QObject>

namespace Vtl15 {

class Vtl15CmlR35;
class Vtl15CmmR35Harmonics;
class Vtl15CmmR35PhaseValues;
class Vtl15CplHarmonicsData;

// Fills the live harmonics data of the wires the harmonics view shows (their user settings
// active) from the per-wire harmonics records of the R35 live data: in table mode 0 the voltage
// and, where currents are measured, current harmonics with their percentages, THD and K factor;
// in table mode 1 the power harmonics; and the angles of each order. The other wires end with
// cleared data. Stateless; GUI thread. A QObject only so that its texts are translated in its own
// context.
class Vtl15CalR35Harmonics : public QObject
{
    Q_OBJECT

public:
    // Orders 1 to 50 in a record's part, and DC and orders 1 to 50 in a list of the model.
    static constexpr int kOrderCount = 50;
    static constexpr int kListSize = kOrderCount + 1;

    Vtl15CalR35Harmonics() = default;
    ~Vtl15CalR35Harmonics() override = default;

    // The first failing step ends the run with its status (wires handled before keep their new
    // data, later ones stay cleared); Status_ArgumentInvalid for a table mode other than 0 and 1.
    virtual Status adapt(const Vtl15CmlR35& data);

protected:
    // The wires to adapt: L1, L2, L3, N.
    virtual QList<Wire> wireList() const;
    // Whether the family gives voltage harmonics of N.
    virtual bool isNeutralVoltageSupported() const;
    virtual Status adaptVoltage(Vtl15CplHarmonicsData& harmonics,
                                const Vtl15CmmR35Harmonics& record,
                                const Vtl15CmmR35PhaseValues& phase);
    virtual Status adaptCurrent(Vtl15CplHarmonicsData& harmonics,
                                const Vtl15CmmR35Harmonics& record,
                                const Vtl15CmmR35PhaseValues& phase);
    virtual Status adaptPower(Vtl15CplHarmonicsData& harmonics, const Vtl15CmmR35Harmonics& record,
                              const Vtl15CmmR35PhaseValues& phase);
    // The angles between voltage and current of each order, in degrees, and their cosines.
    virtual void adaptAngles(Vtl15CplHarmonicsData& harmonics, const Vtl15CmmR35Harmonics& record);
    // The voltage and current angles of each order, in degrees.
    virtual void adaptVoltageCurrentAngles(Vtl15CplHarmonicsData& harmonics,
                                           const Vtl15CmmR35Harmonics& record);

private:
    void adaptAngleStep(Vtl15CplHarmonicsData& harmonics, const Vtl15CmmR35Harmonics& record);
};

} // namespace Vtl15
