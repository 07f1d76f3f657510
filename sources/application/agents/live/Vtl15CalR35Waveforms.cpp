/*
 * Replaces the live waveforms of the four wires with the samples of the latest record. adapt()
 * empties every wire first, settles the frequency and the sampling rate shared by all wires, and
 * only then fills them. A data format missing from samplingRates() ends the call before anything
 * is written.
 */
#include "Vtl15CalR35Waveforms.h"

#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CalR35.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CmlR35.h"
#include "Vtl15Cpl.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

#include <cmath>

namespace Vtl15 {

namespace {

using Waveforms = Vtl15CmmR35Waveforms;

const Vtl15CmgMap<int, double>& samplingRates()
{
    static const Vtl15CmgMap<int, double> table = Vtl15CmgMap<int, double>()
        << qMakePair(int(Waveforms::DataFormat_Char), 10240.0)
        << qMakePair(int(Waveforms::DataFormat_Short), 10240.0)
        << qMakePair(int(Waveforms::DataFormat_CharHalfRate), 5120.0);
    return table;
}

} // namespace

double Vtl15CalR35Waveforms::samplingRate(int dataFormat)
{
    return samplingRates().value(dataFormat, 0.0);
}

Status Vtl15CalR35Waveforms::adapt(const Vtl15CmlR35& data)
{
    static const QList<Wire> kWires = {Wire_L1, Wire_L2, Wire_L3, Wire_N};
    Vtl15CplWaveforms& model = Vtl15CagPresenterLiveMode::instance()->liveMode()->waveforms();
    // Clearing comes before the format check, so a rejected record leaves empty wires and not the
    // samples of the previous one.
    for (Wire wire : kWires)
        model.data(wire).clear();

    const Waveforms& record = data.waveforms();
    const bool withCurrents =
        Vtl15CalR35::isCurrentMeasured(Vtl15CalR35::currentPointSettings().general());
    // The frequency of the latest measurements; while the store holds none (only waveforms
    // polled since a reset), the one the waveforms answer gave.
    const Vtl15CmmR35AggregateValues* aggregate = data.parameters().aggregateValues();
    float frequency = aggregate
        ? aggregate->coefficient(Vtl15CmmR35AggregateValues::CoefficientType_Frequency)
        : invalidFloat();
    // The test covers both a missing aggregate and one whose own frequency is not finite; either
    // way the record's frequency is used.
    if (!std::isfinite(frequency))
        frequency = record.frequencyValue();
    // One format for every wire: an unknown one leaves them all cleared.
    if (!samplingRates().contains(int(record.dataFormat()))) {
        qWarning() << "invalid data format:" << int(record.dataFormat());
        return Status_ArgumentInvalid;
    }
    const double rate = samplingRate(int(record.dataFormat()));
    for (Wire wire : kWires) {
        Vtl15CplWaveformsData& wireData = model.data(wire);
        wireData.setVoltageSamplingRate(rate);
        wireData.setVoltageSamples(record.samples(Waveforms::Quantity_Voltage, wire));
        // Otherwise the current samples and their rate stay as clear() left them.
        if (withCurrents) {
            wireData.setCurrentSamplingRate(rate);
            wireData.setCurrentSamples(record.samples(Waveforms::Quantity_Current, wire));
        }
        // When neither source gave a finite frequency, the wire's frequency is left unset, so no
        // NaN or infinity is passed on as a double.
        if (std::isfinite(frequency))
            wireData.setFrequency(double(frequency));
    }
    return Status_Ok;
}

} // namespace Vtl15
