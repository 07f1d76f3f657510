#pragma once

#include <QtCore/QtGlobal>

namespace Vtl15 {

class OqtMeterRecordingConfiguration;
class Vtl15CpsCurrentTransducer;
class Vtl15CpsGeneral;
class Vtl15CpsVoltageTransducer;

// How the general section's mains system, clamps and transducers reach the point records of the
// R35 family and of the R26, and come back from them. The records know no Aron mains systems: a
// point measured with two clamps (I2 not connected) carries the three-clamp code, and reading
// gives the Aron code back from the clamps.
namespace GeneralWiring {

// A transducer that is switched off goes out with equal ratings, so that it transforms nothing.
constexpr float kUnusedVoltageTransducerV = 100.0f;
constexpr float kUnusedCurrentTransducerA = 1.0f;

// The record's code for a mains system of the document, and whether I2 is left unconnected.
struct MainsWiring
{
    int recordCode = 0;
    bool twoClamps = false;
};

struct TransducerRatings
{
    float primary = 0.0f;
    float secondary = 0.0f;
};

// A code the record does not know goes as it is, with three clamps (logged "invalid mains type").
MainsWiring mainsWiringOf(int documentCode);

// The document's mains code for the record's code and the clamps read back: the Aron form where
// I1 and I3 are connected and I2 and N are not.
int documentMainsOf(int recordCode, quint8 clampsI1, quint8 clampsI2, quint8 clampsI3,
                    quint8 clampsN);

// The ratings to write; those of an unused transducer when it is switched off.
TransducerRatings voltageRatingsOf(const Vtl15CpsVoltageTransducer& transducer);
TransducerRatings currentRatingsOf(const Vtl15CpsCurrentTransducer& transducer);

// Switches the section's transducers on where the ratings read back transform anything and takes
// the ratings over; without a voltage transducer the nominal voltage is the record's.
void setTransducers(Vtl15CpsGeneral& general, const TransducerRatings& voltage, bool voltageRatio,
                    const TransducerRatings& current, bool currentRatio, float nominalVoltage);

// The general, voltage and current averaging times of an R35-family record, and back with the
// harmonics order.
void writeAveraging(OqtMeterRecordingConfiguration& record, const Vtl15CpsGeneral& general);
void readAveraging(Vtl15CpsGeneral& general, const OqtMeterRecordingConfiguration& record);

// The transducers of every voltage and current input of an R35-family record, and back from its
// first inputs; equal ratings (two missing ratings included) mean no transducer.
void writeTransducers(OqtMeterRecordingConfiguration& record, const Vtl15CpsGeneral& general);
void readTransducers(Vtl15CpsGeneral& general, const OqtMeterRecordingConfiguration& record);

} // namespace GeneralWiring

} // namespace Vtl15
