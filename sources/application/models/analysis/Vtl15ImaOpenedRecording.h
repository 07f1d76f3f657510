#pragma once

#include <QtCore/QtGlobal>

namespace Vtl15 {

// What the exported tables ask of the recording opened for analysis: the nominal voltage of its
// current measurement point with the point's voltage transducer, and whether the first point's
// aggregation settings record a quantity. The application core implements it and installs it
// while a recording is open (the tables sit below the core). Without an installed object the
// tables use no nominal-voltage prefix and let every aggregation check pass. GUI thread.
class Vtl15ImaOpenedRecording
{
public:
    virtual ~Vtl15ImaOpenedRecording();

    // Volts of the current measurement point.
    virtual double nominalVoltage() const = 0;
    virtual bool voltageTransducerInUse() const = 0;
    virtual double transducerPrimary() const = 0;
    virtual double transducerSecondary() const = 0;
    // True when the aggregation section of the first measurement point records the quantity code
    // with at least one of the statistics minimum, maximum, average or instantaneous.
    virtual bool recordsAggregation(quint8 quantityCode) const = 0;

    // The voltage whose size chooses the prefix of voltage values: the nominal voltage, or with a
    // transducer in use its primary value times its ratio (so the primary value enters twice, as
    // the analyzers' own reports do).
    double prefixVoltage() const;

    // The installed object, or null. The object stays owned by whoever installs it.
    static Vtl15ImaOpenedRecording* installed();
    static void install(Vtl15ImaOpenedRecording* recording);
};

} // namespace Vtl15
