/*
 * Hands the sampled voltage and current curves of the cluster to the waveform view. The
 * oscillogram gives only a nominal frequency code and a frame type, and the two helpers turn these
 * into the sampling rate. The measured frequency comes from the phase record instead, so it can be
 * absent while samples are there.
 */
#include "Vtl15CalR26Waveforms.h"

#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CalR35.h"
#include "Vtl15CclR26DataCluster.h"
#include "Vtl15Cpl.h"
#include "Vtl15CpsMeasurementPoint.h"

#include <QtCore/QDebug>

#include <cmath>

namespace Vtl15 {

namespace {

using Oscillogram = Vtl15CmmR26OscillogramValues;

constexpr int kFrequencyQuantity = 5;

// The base frequency of a nominal-frequency code; 0 for an unknown code.
int baseFrequency(quint8 code)
{
    switch (code) {
    case Oscillogram::Frequency_50Hz: return 50;
    case Oscillogram::Frequency_60Hz: return 60;
    default: return 0;
    }
}

// Samples per mains period of a frame type; 0 for an unknown type.
int samplesPerPeriod(int frameType)
{
    // The two 256-sample types differ in the width of a sample but not in their number, so they
    // give the same rate.
    switch (frameType) {
    case Oscillogram::FrameType_128xUChar: return 128;
    case Oscillogram::FrameType_256xUChar:
    case Oscillogram::FrameType_256xUShort: return 256;
    default: return 0;
    }
}

} // namespace

Status Vtl15CalR26Waveforms::adapt(const Vtl15CclR26DataCluster& cluster)
{
    Vtl15CplWaveforms& model = Vtl15CagPresenterLiveMode::instance()->liveMode()->waveforms();
    for (Wire wire : {Wire_L1, Wire_L2, Wire_L3})
        model.data(wire).clear();

    const Vtl15CpsGeneral& general = Vtl15CalR35::currentPointSettings().general();
    const bool withCurrents = Vtl15CalR35::isCurrentMeasured(general);
    const Oscillogram& oscillogram = cluster.oscillogram();
    const float frequency = cluster.currentPhase().totalValues().quantity(kFrequencyQuantity);
    for (Wire wire : Vtl15CalR35::wires(general.mainsType())) {
        // Checked inside the loop, so a mains type without wires gives Status_Ok whatever the
        // codes are. Zero marks an unknown code and must not reach the rate.
        const int base = baseFrequency(oscillogram.frequency());
        if (base == 0) {
            qWarning() << "invalid frequency setting:" << oscillogram.frequency();
            return Status_ArgumentInvalid;
        }
        const int perPeriod = samplesPerPeriod(oscillogram.frameType());
        if (perPeriod == 0) {
            qWarning() << "invalid frame type:" << oscillogram.frameType();
            return Status_ArgumentInvalid;
        }
        // At 50 Hz with 128 samples per period this is 6400 samples per second; at 60 Hz with 256
        // it is 15360. The nominal frequency is used here, not the measured one.
        const double rate = double(base) * double(perPeriod);
        Vtl15CplWaveformsData& data = model.data(wire);
        data.setVoltageSamplingRate(rate);
        data.setVoltageSamples(oscillogram.samples(Oscillogram::Quantity_Voltage, wire));
        if (withCurrents) {
            data.setCurrentSamplingRate(rate);
            data.setCurrentSamples(oscillogram.samples(Oscillogram::Quantity_Current, wire));
        }
        // No phase answer yet: the frequency stays unset.
        if (std::isfinite(frequency))
            data.setFrequency(double(frequency));
    }
    return Status_Ok;
}

} // namespace Vtl15
