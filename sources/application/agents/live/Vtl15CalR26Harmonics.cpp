/*
 * Fills the harmonics tables of the live-mode model from an R26 data cluster, wire by wire. The
 * settings of the current point decide which wires exist and whether currents are measured; the
 * user's choices in the model decide which wires are active and which table each shows. The series
 * written share one layout: element 0 is the part before the orders and element n belongs to order
 * n. Quantities a record lacks are left as the initial clearing made them.
 */
#include "Vtl15CalR26Harmonics.h"

#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CalR35.h"
#include "Vtl15CclR26DataCluster.h"
#include "Vtl15Cpl.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

#include <cmath>

namespace Vtl15 {

namespace {

// Harmonic vectors of a record, by quantity flag.
constexpr int kVoltage = 1;
// These numbers are single bits that can be combined in quantities(), unlike the plain indexes
// further down.
constexpr int kCurrent = 2;
constexpr int kAngle = 16;
constexpr int kActivePower = 32;
constexpr int kReactivePower = 64;

// Instantaneous quantities and coefficients.
constexpr int kVoltageRms = 0;
constexpr int kVoltageDc = 2;
constexpr int kCurrentRms = 3;
constexpr int kCurrentDc = 4;
// The Rms and Dc numbers above index quantity(), while the Thd numbers and kKFactor index
// coefficient(). The lists overlap, so 2 is kVoltageDc in one and kCurrentThdRms in the other;
// don't swap the calls.
constexpr int kVoltageThdRms = 0;
constexpr int kVoltageThdFundamental = 1;
constexpr int kCurrentThdRms = 2;
constexpr int kCurrentThdFundamental = 3;
constexpr int kKFactor = 11;

// Values of the user's tableMode(), which selects the branch in adapt().
constexpr int kTableVoltageCurrent = 0;
constexpr int kTablePower = 1;

constexpr float kDegreesPerRadian = 57.295776f;

bool has(const Vtl15CmmR26LiveModeHarmonics& record, int quantity)
{
    return (record.quantities() & quantity) != 0;
}

// The element before the orders, then the record's series of the quantity.
QVector<float> withLeading(float leading, const QVector<float>& series)
{
    // The leading element shifts the series by one, so that an order is also its index: the
    // fundamental, first in the record, lands at 1.
    QVector<float> values;
    values.reserve(series.size() + 1);
    values << leading << series;
    return values;
}

// Every value in percent of reference; false (nothing made) for a zero or missing reference,
// which would only give infinities.
bool percentOf(const QVector<float>& values, float reference, QVector<float>& percent)
{
    // On false the output keeps its previous content, so callers must check the result before
    // using it. With a reference of 230, a value of 4.6 becomes 2 percent.
    if (!std::isfinite(reference) || reference == 0.0f)
        return false;
    // Callers pass the same vector for two references in a row, so the earlier percentages have to
    // go first.
    percent.clear();
    percent.reserve(values.size());
    for (float value : values)
        percent << value * 100.0f / reference;
    return true;
}

} // namespace

Status Vtl15CalR26Harmonics::adapt(const Vtl15CclR26DataCluster& cluster)
{
    static const QList<Wire> phases = {Wire_L1, Wire_L2, Wire_L3};
    Vtl15CplHarmonics& model = Vtl15CagPresenterLiveMode::instance()->liveMode()->harmonics();
    // All three phases are cleared before any wire is looked at, so a wire that is inactive or not
    // part of the present mains type shows no old values.
    for (Wire wire : phases)
        model.data(wire).clear();

    const Vtl15CpsGeneral& general = Vtl15CalR35::currentPointSettings().general();
    const bool withCurrents = Vtl15CalR35::isCurrentMeasured(general);
    for (Wire wire : Vtl15CalR35::wires(general.mainsType())) {
        const Vtl15CplHarmonicsUser& user = model.user(wire);
        if (!user.activity())
            continue;
        const Vtl15CmmR26LiveModeHarmonics record = cluster.harmonics(wire);
        Vtl15CplHarmonicsData& data = model.data(wire);
        switch (user.tableMode()) {
        case kTableVoltageCurrent:
            adaptVoltage(record, data);
            // Without measured currents there are no angles or powers either: this table then
            // holds voltages only, and the power table stays empty.
            if (withCurrents) {
                adaptCurrent(record, data);
                adaptAngles(record, data);
            }
            break;
        case kTablePower:
            if (withCurrents) {
                adaptPower(record, data);
                adaptAngles(record, data);
            }
            break;
        default:
            qWarning() << "Invalid measurement identifier argument: " << user.tableMode();
            // An unknown table mode ends the whole adaptation. Wires handled before it keep their
            // new data, and the ones after it stay cleared.
            return Status_ArgumentInvalid;
        }
    }
    return Status_Ok;
}

void Vtl15CalR26Harmonics::adaptVoltage(const Vtl15CmmR26LiveModeHarmonics& record,
                                        Vtl15CplHarmonicsData& data)
{
    const Vtl15CmmR26InstantaneousValues& values = record.instantaneousValues();
    if (has(record, kVoltage)) {
        const QVector<float> series = record.harmonics(kVoltage);
        const QVector<float> voltage = withLeading(values.quantity(kVoltageDc), series);
        data.setVoltageValues(voltage);
        QVector<float> percent;
        // The DC element is converted along with the orders. With a zero or missing RMS only this
        // percentage series is left out; the absolute values are already set.
        if (percentOf(voltage, values.quantity(kVoltageRms), percent))
            data.setVoltagePercentOfRms(percent);
        // The emptiness check must precede first(). The fundamental is the reference here, so
        // element 1 reads 100 percent.
        if (!series.isEmpty() && percentOf(voltage, series.first(), percent))
            data.setVoltagePercentOfFundamental(percent);
    }
    // The distortion values come with the instantaneous values, not the series, so they are set
    // even when the record has no voltage harmonics.
    data.setVoltageThdRms(values.coefficient(kVoltageThdRms));
    data.setVoltageThdFundamental(values.coefficient(kVoltageThdFundamental));
}

void Vtl15CalR26Harmonics::adaptCurrent(const Vtl15CmmR26LiveModeHarmonics& record,
                                        Vtl15CplHarmonicsData& data)
{
    const Vtl15CmmR26InstantaneousValues& values = record.instantaneousValues();
    // Follows the same steps as adaptVoltage(), with the current's DC and RMS values as leading
    // element and reference.
    if (has(record, kCurrent)) {
        const QVector<float> series = record.harmonics(kCurrent);
        const QVector<float> current = withLeading(values.quantity(kCurrentDc), series);
        data.setCurrentValues(current);
        QVector<float> percent;
        if (percentOf(current, values.quantity(kCurrentRms), percent))
            data.setCurrentPercentOfRms(percent);
        if (!series.isEmpty() && percentOf(current, series.first(), percent))
            data.setCurrentPercentOfFundamental(percent);
    }
    data.setKFactor(values.coefficient(kKFactor));
    data.setCurrentThdRms(values.coefficient(kCurrentThdRms));
    data.setCurrentThdFundamental(values.coefficient(kCurrentThdFundamental));
}

void Vtl15CalR26Harmonics::adaptPower(const Vtl15CmmR26LiveModeHarmonics& record,
                                      Vtl15CplHarmonicsData& data)
{
    const Vtl15CmmR26InstantaneousValues& values = record.instantaneousValues();
    if (has(record, kActivePower)) {
        // The DC power is the product of the DC components.
        const float dc = values.quantity(kVoltageDc) * values.quantity(kCurrentDc);
        // For example, 2 V and 0.5 A of DC put 1 W in front of the orders.
        data.setActivePowerValues(withLeading(dc, record.harmonics(kActivePower)));
    }
    // Reactive power has no DC part, but the invalid value must hold element 0 or each order would
    // move down by one.
    if (has(record, kReactivePower))
        data.setReactivePowerValues(withLeading(invalidFloat(), record.harmonics(kReactivePower)));
    // The power table gets the distortion of both voltage and current but not the K factor, which
    // only adaptCurrent() sets.
    data.setVoltageThdRms(values.coefficient(kVoltageThdRms));
    data.setVoltageThdFundamental(values.coefficient(kVoltageThdFundamental));
    data.setCurrentThdRms(values.coefficient(kCurrentThdRms));
    data.setCurrentThdFundamental(values.coefficient(kCurrentThdFundamental));
}

void Vtl15CalR26Harmonics::adaptAngles(const Vtl15CmmR26LiveModeHarmonics& record,
                                       Vtl15CplHarmonicsData& data)
{
    if (!has(record, kAngle))
        return;
    const QVector<float> radians = record.harmonics(kAngle);
    // Both lists start with an invalid value because DC has no angle; it keeps them aligned with
    // the voltage, current and power series.
    QVector<float> degrees{invalidFloat()};
    QVector<float> cosines{invalidFloat()};
    for (float angle : radians) {
        // The record's angles are in radians, which std::cos needs, so the cosine is taken from
        // the unconverted angle. An angle of 1.0472 gives about 60 degrees and a cosine of about
        // 0.5.
        degrees << angle * kDegreesPerRadian;
        cosines << std::cos(angle);
    }
    data.setAngles(degrees);
    data.setAngleCosines(cosines);
}

} // namespace Vtl15
