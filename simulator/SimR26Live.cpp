#include "SimR26Live.h"

#include "SimLiveSignal.h"
#include "Vtl15CtmR26BaseParametersGet.h"
#include "Vtl15CtmR26LiveGet.h"
#include "Vtl15CtmR26OscillogramGet.h"

#include <QtCore/QtMath>

namespace Vtl {

using namespace Vtl15;

namespace {

constexpr int kFrequencyQuantity = 5;
constexpr int kHarmonicsPerQuantity = 50;

// One channel of the oscillogram: the live signal's wave over the record's periods.
QVector<float> wave(int quantity, Wire wire, int samplesPerPeriod, int samples)
{
    const bool voltage = quantity == Vtl15CmmR26OscillogramValues::Quantity_Voltage;
    const double peak =
        qSqrt(2.0) * (voltage ? SimLiveSignal::voltageRms(wire) : SimLiveSignal::currentRms(wire));
    const double angle = qDegreesToRadians(voltage ? SimLiveSignal::voltageAngleDegrees(wire)
                                                   : SimLiveSignal::currentAngleDegrees(wire));
    QVector<float> values(samples);
    for (int i = 0; i < samples; ++i)
        values[i] = float(peak * qSin(2.0 * M_PI * i / samplesPerPeriod + angle));
    return values;
}

} // namespace

std::unique_ptr<Vtl15ItgR26> SimR26Live::create(const QByteArray& code)
{
    if (code == "Ob")
        return std::unique_ptr<Vtl15ItgR26>(new Vtl15CtmR26BaseParametersGet);
    if (code == "Od")
        return std::unique_ptr<Vtl15ItgR26>(new Vtl15CtmR26LiveGet);
    if (code == "Oo")
        return std::unique_ptr<Vtl15ItgR26>(new Vtl15CtmR26OscillogramGet);
    return nullptr;
}

Vtl15ItgR26::OperationStatus SimR26Live::handle(Vtl15ItgR26& telegram, float mainsHz)
{
    if (auto* base = dynamic_cast<Vtl15CtmR26BaseParametersGet*>(&telegram)) {
        Vtl15CmmR26BaseParameters record = base->baseParameters();
        if (record.frameType() == Vtl15CmmR26BaseParameters::kFrameShared) {
            Vtl15CmmR26Shared shared;
            shared.setValues(QVector<float>(Vtl15CmmR26Shared::kValueCount, kFillValue));
            record.setShared(shared);
        } else if (record.frameType() == Vtl15CmmR26BaseParameters::kFramePhasor) {
            Vtl15CmmR26Phasor phasor;
            phasor.setValues(QVector<float>(Vtl15CmmR26Phasor::kValueCount, kFillValue));
            record.setPhasor(phasor);
        }
        base->setBaseParameters(record);
    } else if (auto* live = dynamic_cast<Vtl15CtmR26LiveGet*>(&telegram)) {
        Vtl15CmmR26LiveModeHarmonicsPhase record = live->liveValues();
        if (record.frameType() == Vtl15CmmR26LiveModeHarmonicsPhase::kFramePhase) {
            Vtl15CmmR26LiveModePhase phase = record.phase();
            Vtl15CmmR26TotalValues total = phase.totalValues();
            total.setQuantity(kFrequencyQuantity, mainsHz);
            phase.setTotalValues(total);
            record.setPhase(phase);
        } else {
            Vtl15CmmR26LiveModeHarmonics harmonics = record.harmonics();
            for (const int quantity :
                 Vtl15CmmR26LiveModeHarmonics::quantitiesOf(harmonics.quantities()))
                harmonics.setHarmonics(quantity, QVector<float>(kHarmonicsPerQuantity, kFillValue));
            record.setHarmonics(harmonics);
        }
        live->setLiveValues(record);
    } else if (auto* oscillogram = dynamic_cast<Vtl15CtmR26OscillogramGet*>(&telegram)) {
        Vtl15CmmR26OscillogramValues record = oscillogram->oscillogram();
        for (const auto quantity : Vtl15CmmR26OscillogramValues::quantities()) {
            for (const Wire wire : Vtl15CmmR26OscillogramValues::wiresOf(record.channels(quantity)))
                record.setSamples(
                    quantity, wire,
                    wave(quantity, wire, record.samplesPerPeriod(), record.samplesPerChannel()));
        }
        oscillogram->setOscillogram(record);
    } else {
        return Vtl15ItgR26::OperationStatus_OperationError;
    }
    return Vtl15ItgR26::OperationStatus_Ok;
}

} // namespace Vtl
