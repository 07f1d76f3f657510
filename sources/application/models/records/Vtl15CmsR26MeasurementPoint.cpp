/*
 * Holds the full configuration of one measurement point and guards access to its lists. Powers,
 * parameters, energies and harmonics groups lie in vectors, and a selector reaches its element
 * through a slot table built from the matching selector list; the constructor sizes the vectors
 * from the same lists, so a slot found in a table always fits. Wires, registration periods and
 * scale factors are indexed directly after a range check. A bad selector or index logs a warning,
 * and the setter then changes nothing. Call setDefaults() before applyEn50160Averaging(), since it
 * sets the averaging time back to 10 seconds.
 */
#include "Vtl15CmsR26MeasurementPoint.h"

#include "Vtl15CmtDateTime.h"
#include "Vtl15ElementwiseEquality.h"
#include "Vtl15NumericUtilities.h"
#include "Vtl15WireIndex.h"

#include <QtCore/QDebug>
#include <QtCore/QStringList>

namespace Vtl15 {

namespace {

constexpr float kDefaultNominalVoltageVolts = 230.0f;
constexpr float kDefaultHysteresisPercent = 1.5f;
constexpr float kDefaultScaleFactor = 1.0f;
constexpr float kDefaultCurrentTransducerRatio = 1.0f;
constexpr float kDefaultVoltageTransducerRatio = 100.0f;
constexpr quint16 kDefaultPeriodYear = 2009;

// Builds the slot table of a selector list: the n-th selector has slot n.
Vtl15CmgMap<int, int> slotsOf(const QList<int>& selectors)
{
    Vtl15CmgMap<int, int> table;
    for (int slot = 0; slot < selectors.size(); ++slot)
        table << qMakePair(selectors.at(slot), slot);
    return table;
}

// The point names of setDefaults, by point index.
const QStringList& defaultPointNames()
{
    static const QStringList names = {QStringLiteral("Point 1"), QStringLiteral("Point 2"),
                                      QStringLiteral("Point 3"), QStringLiteral("Point 4")};
    return names;
}

// Replaces the range of a quantity and keeps its group.
void setRangeOf(Vtl15CmsR26MinMax& minMax, float minimum, float maximum)
{
    minMax.setRange(Vtl15CmsR26ValueRange(minimum, maximum));
}

// Default ranges of the other parameters, (selector, minimum, maximum). The DC components keep
// their ranges.
struct DefaultRange
{
    // A ParameterType selector, not a slot; setDefaults() translates it through parameterSlots(),
    // so the rows may stand in any order.
    int type;
    float minimum;
    float maximum;
};

constexpr DefaultRange kDefaultParameterRanges[] = {
    {Vtl15CmsR26MeasurementPoint::ParameterType_DisplacementPowerFactor, 0.0f, 1.0f},
    {Vtl15CmsR26MeasurementPoint::ParameterType_PowerFactor, 0.0f, 1.0f},
    {Vtl15CmsR26MeasurementPoint::ParameterType_TanPhi, 0.0f, 10.0f},
    {Vtl15CmsR26MeasurementPoint::ParameterType_FlickerPst, 0.0f, 1.0f},
    {Vtl15CmsR26MeasurementPoint::ParameterType_FlickerPlt, 0.0f, 1.0f},
    {Vtl15CmsR26MeasurementPoint::ParameterType_VoltageUnbalance, 0.0f, 5.0f},
    {Vtl15CmsR26MeasurementPoint::ParameterType_CurrentUnbalance, 0.0f, 5.0f},
    {Vtl15CmsR26MeasurementPoint::ParameterType_VoltageThd, 0.0f, 10.0f},
    {Vtl15CmsR26MeasurementPoint::ParameterType_CurrentThd, 0.0f, 10.0f},
    {Vtl15CmsR26MeasurementPoint::ParameterType_CurrentKFactor, 0.0f, 10.0f},
};

// The crest factors have members of their own instead of a slot among the parameters, so their
// range stands apart from the table above.
constexpr float kDefaultCrestFactorMinimum = 1.0f;
constexpr float kDefaultCrestFactorMaximum = 2.5f;

// The aggregation selections of the EN 50160 preset.
const Vtl15CmsR26Averages kAverageOnly(false, false, true, false);
const Vtl15CmsR26Averages kCurrentOnly(false, false, false, true);

// The parameters that get the average alone, and those that get the current value alone.
constexpr int kEn50160AverageParameters[] = {
    Vtl15CmsR26MeasurementPoint::ParameterType_TanPhi,
    Vtl15CmsR26MeasurementPoint::ParameterType_VoltageThd,
    Vtl15CmsR26MeasurementPoint::ParameterType_VoltageUnbalance,
};
constexpr int kEn50160AveragePowers[] = {
    Vtl15CmsR26MeasurementPoint::PowerType_P,
    Vtl15CmsR26MeasurementPoint::PowerType_Q,
    Vtl15CmsR26MeasurementPoint::PowerType_S,
};
constexpr int kEn50160CurrentParameters[] = {
    Vtl15CmsR26MeasurementPoint::ParameterType_FlickerPst,
    Vtl15CmsR26MeasurementPoint::ParameterType_FlickerPlt,
};

// Works for any record with group() and setGroup(), which here means the voltage, the min/max
// records and the harmonics. The group is taken out, changed and put back because a change to the
// copy alone would be lost. The record is passed by value, so the caller must assign the result.
template <typename Record>
Record withAverages(Record record, const Vtl15CmsR26Averages& averages)
{
    Vtl15CmsR26Group group = record.group();
    group.setAverages(averages);
    record.setGroup(group);
    return record;
}

} // namespace

// The position in this list decides the slot in m_powers. Adding a selector lengthens the vector
// of newly built records and the slot table together, as both are derived from here.
const QList<int>& Vtl15CmsR26MeasurementPoint::powerTypes()
{
    static const QList<int> types = {PowerType_P, PowerType_Q, PowerType_S, PowerType_D};
    return types;
}

const QList<int>& Vtl15CmsR26MeasurementPoint::parameterTypes()
{
    static const QList<int> types = {
        ParameterType_DisplacementPowerFactor,
        ParameterType_PowerFactor,
        ParameterType_TanPhi,
        ParameterType_VoltageDc,
        ParameterType_CurrentDc,
        ParameterType_VoltageThd,
        ParameterType_CurrentThd,
        ParameterType_CurrentKFactor,
        ParameterType_VoltageUnbalance,
        ParameterType_CurrentUnbalance,
        ParameterType_FlickerPst,
        ParameterType_FlickerPlt,
    };
    return types;
}

const QList<int>& Vtl15CmsR26MeasurementPoint::energyTypes()
{
    static const QList<int> types = {EnergyType_Active, EnergyType_Reactive, EnergyType_Apparent};
    return types;
}

const QList<int>& Vtl15CmsR26MeasurementPoint::harmonicsGroups()
{
    static const QList<int> groups = {HarmonicsGroup_Angles, HarmonicsGroup_ActivePower,
                                      HarmonicsGroup_ReactivePower};
    return groups;
}

// The table is built on first use and then shared by all records. Returning a reference to one
// object is essential: the lookups compare an iterator from one call with constEnd() from another,
// which is only valid within the same container.
const Vtl15CmgMap<int, int>& Vtl15CmsR26MeasurementPoint::powerSlots()
{
    static const Vtl15CmgMap<int, int> table = slotsOf(powerTypes());
    return table;
}

const Vtl15CmgMap<int, int>& Vtl15CmsR26MeasurementPoint::parameterSlots()
{
    static const Vtl15CmgMap<int, int> table = slotsOf(parameterTypes());
    return table;
}

const Vtl15CmgMap<int, int>& Vtl15CmsR26MeasurementPoint::energySlots()
{
    static const Vtl15CmgMap<int, int> table = slotsOf(energyTypes());
    return table;
}

const Vtl15CmgMap<int, int>& Vtl15CmsR26MeasurementPoint::harmonicsGroupSlots()
{
    static const Vtl15CmgMap<int, int> table = slotsOf(harmonicsGroups());
    return table;
}

// Gives each list its final length, with zeros or default-constructed elements. The later code
// relies on these lengths: fill() keeps them, the setters only overwrite elements, and
// setScaleFactors() refuses another length.
Vtl15CmsR26MeasurementPoint::Vtl15CmsR26MeasurementPoint()
    : m_clamps(kWireCount, Clamps_None)
    , m_voltageTransducers(kWireCount, Transducer(0.0f, 0.0f))
    , m_currentTransducers(kWireCount, Transducer(0.0f, 0.0f))
    , m_registrationPeriods(kRegistrationPeriodCount)
    , m_powers(powerTypes().size())
    , m_parameters(parameterTypes().size())
    , m_energies(energyTypes().size())
    , m_harmonicsGroups(harmonicsGroups().size())
    , m_scaleFactors(kScaleFactorCount, 0.0f)
{
}

Vtl15CmsR26MeasurementPoint::~Vtl15CmsR26MeasurementPoint() = default;

// Loads the factory settings into a new or used record. The current, both harmonics records, the
// harmonics groups, the passive power mode and the THD range are not touched and keep what they
// held.
void Vtl15CmsR26MeasurementPoint::setDefaults(const Vtl15CmgMeasurementPointNumber& pointNumber)
{
    const QStringList& names = defaultPointNames();
    // Index 0 gives "Point 1" and index 3 "Point 4". Any other index only costs the name: the old
    // one stays, a warning is logged and the remaining defaults are still applied.
    if (pointNumber.index() >= 0 && pointNumber.index() < names.size())
        m_name = names.at(pointNumber.index());
    else
        qWarning() << "bad argument, point:" << pointNumber.index();

    // The norm's limits are loaded although the evaluation itself is switched off below, so they
    // are in place when it is enabled later.
    m_en50160.setDefaults();

    m_nominalVoltage = kDefaultNominalVoltageVolts;
    m_nominalFrequency = Frequency_50Hz;
    m_mainsType = Mains_SinglePhase;
    m_averagingTime = Averaging_10s;
    m_borderAvgVoltageTime = Averaging_HalfPeriod;
    m_borderAvgCurrentTime = Averaging_HalfPeriod;
    m_uvHysteresis = kDefaultHysteresisPercent;
    m_eventsHysteresis = kDefaultHysteresisPercent;
    m_startMode = StartMode_Immediately;
    m_en50160Enabled = false;
    m_npeAgregation = false;
    m_voltageInterphaseAgregation = false;

    m_scaleFactors.fill(kDefaultScaleFactor);
    m_clamps.fill(Clamps_V16);

    m_voltage.setDefaults();

    // Both numbers of a pair start out the same, 1.0 and 1.0 for the current and 100.0 and 100.0
    // for the voltage.
    m_currentTransducers.fill(
        Transducer(kDefaultCurrentTransducerRatio, kDefaultCurrentTransducerRatio));
    m_voltageTransducers.fill(
        Transducer(kDefaultVoltageTransducerRatio, kDefaultVoltageTransducerRatio));

    setRangeOf(m_voltageCrestFactor, kDefaultCrestFactorMinimum, kDefaultCrestFactorMaximum);
    setRangeOf(m_currentCrestFactor, kDefaultCrestFactorMinimum, kDefaultCrestFactorMaximum);
    setRangeOf(m_frequency, 0.0f, 0.0f);
    // Looping over the non-const vector detaches it from copies of this record that share its
    // buffer, so their ranges stay as they were.
    for (Vtl15CmsR26MinMax& power : m_powers)
        setRangeOf(power, 0.0f, 0.0f);
    // This lookup has no check like the one in parameterMinMax(), so each selector in the table
    // must also be in parameterTypes().
    for (const DefaultRange& row : kDefaultParameterRanges)
        setRangeOf(m_parameters[parameterSlots().value(row.type)], row.minimum, row.maximum);
    for (Vtl15CmsR26MinMax& energy : m_energies)
        setRangeOf(energy, 0.0f, 0.0f);

    // Start and end are the same moment, 1 January 2009, so each period begins with zero length.
    const Vtl15CmtDateTime periodBoundary = Vtl15CmtDateTime::fromDate(kDefaultPeriodYear, 1, 1);
    for (Vtl15CmsTimeInterval& period : m_registrationPeriods)
        period = Vtl15CmsTimeInterval(periodBoundary, periodBoundary, false, false);
}

// Changes only the averages of the quantities named here and the averaging time. Ranges, the other
// group settings, the power D and the parameters outside the two lists stay as they are, and the
// evaluation is not switched on.
void Vtl15CmsR26MeasurementPoint::applyEn50160Averaging()
{
    m_voltage = withAverages(m_voltage, kAverageOnly);
    for (int type : kEn50160AveragePowers) {
        // The reference points into the vector, so assigning to it stores the result; nothing may
        // resize m_powers while it is in use.
        Vtl15CmsR26MinMax& power = m_powers[powerSlots().value(type)];
        power = withAverages(power, kAverageOnly);
    }
    for (int type : kEn50160AverageParameters) {
        Vtl15CmsR26MinMax& parameter = m_parameters[parameterSlots().value(type)];
        parameter = withAverages(parameter, kAverageOnly);
    }
    m_voltageHarmonics = withAverages(m_voltageHarmonics, kAverageOnly);

    // Frequency and flicker differ from the quantities above: they get the current value instead
    // of the average.
    m_frequency = withAverages(m_frequency, kCurrentOnly);
    for (int type : kEn50160CurrentParameters) {
        Vtl15CmsR26MinMax& parameter = m_parameters[parameterSlots().value(type)];
        parameter = withAverages(parameter, kCurrentOnly);
    }

    m_averagingTime = Averaging(kEn50160AveragingTime);
}

Clamps Vtl15CmsR26MeasurementPoint::clamp(Wire wire) const
{
    if (!isIndexedWire(wire)) {
        qWarning() << "bad argument, eWire:" << int(wire);
        // A new record holds the same value for a valid wire, so only the warning shows that the
        // argument was bad.
        return Clamps_None;
    }
    return m_clamps.at(wireIndex(wire));
}

void Vtl15CmsR26MeasurementPoint::setClamp(Wire wire, Clamps clamps)
{
    if (!isIndexedWire(wire)) {
        qWarning() << "bad argument, eWire:" << int(wire);
        return;
    }
    m_clamps[wireIndex(wire)] = clamps;
}

QPair<float, float> Vtl15CmsR26MeasurementPoint::voltageTransducer(Wire wire) const
{
    if (!isIndexedWire(wire)) {
        qWarning() << "bad argument, eWire:" << int(wire);
        // A pair of invalid floats stands out from the 0.0 and 0.0 that a new record holds for a
        // valid wire.
        return Transducer(invalidFloat(), invalidFloat());
    }
    return m_voltageTransducers.at(wireIndex(wire));
}

void Vtl15CmsR26MeasurementPoint::setVoltageTransducer(Wire wire, float first, float second)
{
    if (!isIndexedWire(wire)) {
        qWarning() << "bad argument, eWire:" << int(wire);
        return;
    }
    m_voltageTransducers[wireIndex(wire)] = Transducer(first, second);
}

QPair<float, float> Vtl15CmsR26MeasurementPoint::currentTransducer(Wire wire) const
{
    if (!isIndexedWire(wire)) {
        qWarning() << "bad argument, eWire:" << int(wire);
        return Transducer(invalidFloat(), invalidFloat());
    }
    return m_currentTransducers.at(wireIndex(wire));
}

void Vtl15CmsR26MeasurementPoint::setCurrentTransducer(Wire wire, float first, float second)
{
    if (!isIndexedWire(wire)) {
        qWarning() << "bad argument, eWire:" << int(wire);
        return;
    }
    m_currentTransducers[wireIndex(wire)] = Transducer(first, second);
}

Vtl15CmsTimeInterval
Vtl15CmsR26MeasurementPoint::registrationPeriod(RegistrationPeriod period) const
{
    // The periods are numbered from RegistrationPeriod_1, which gets slot 0. A smaller value gives
    // a negative slot and is caught by the check below.
    const int slot = int(period) - RegistrationPeriod_1;
    if (slot < 0 || slot >= m_registrationPeriods.size()) {
        qWarning() << "bad argument, ePeriod:" << int(period);
        return Vtl15CmsTimeInterval();
    }
    return m_registrationPeriods.at(slot);
}

void Vtl15CmsR26MeasurementPoint::setRegistrationPeriod(RegistrationPeriod period,
                                                        const Vtl15CmsTimeInterval& interval)
{
    const int slot = int(period) - RegistrationPeriod_1;
    if (slot < 0 || slot >= m_registrationPeriods.size()) {
        qWarning() << "bad argument, ePeriod:" << int(period);
        return;
    }
    m_registrationPeriods[slot] = interval;
}

Vtl15CmsR26MinMax Vtl15CmsR26MeasurementPoint::powerMinMax(int type) const
{
    // The lookup uses constFind() because slot 0 is a real slot: an unknown selector has to be
    // told apart from the first one. PowerType_S, third in powerTypes(), finds slot 2. The
    // parameter, energy and harmonics group accessors work the same way with their own tables.
    const auto row = powerSlots().constFind(type);
    if (row == powerSlots().constEnd()) {
        qWarning() << "bad argument, eType:" << type;
        // An unknown selector yields a default-constructed record, so the caller gets a usable
        // value but can't see the failure in it.
        return Vtl15CmsR26MinMax();
    }
    return m_powers.at(row.value());
}

void Vtl15CmsR26MeasurementPoint::setPowerMinMax(int type, const Vtl15CmsR26MinMax& minMax)
{
    const auto row = powerSlots().constFind(type);
    if (row == powerSlots().constEnd()) {
        qWarning() << "bad argument, eType:" << type;
        return;
    }
    m_powers[row.value()] = minMax;
}

Vtl15CmsR26MinMax Vtl15CmsR26MeasurementPoint::parameterMinMax(int type) const
{
    const auto row = parameterSlots().constFind(type);
    if (row == parameterSlots().constEnd()) {
        qWarning() << "bad argument, eType:" << type;
        return Vtl15CmsR26MinMax();
    }
    return m_parameters.at(row.value());
}

void Vtl15CmsR26MeasurementPoint::setParameterMinMax(int type, const Vtl15CmsR26MinMax& minMax)
{
    const auto row = parameterSlots().constFind(type);
    if (row == parameterSlots().constEnd()) {
        qWarning() << "bad argument, eType:" << type;
        return;
    }
    m_parameters[row.value()] = minMax;
}

Vtl15CmsR26MinMax Vtl15CmsR26MeasurementPoint::energyMinMax(int type) const
{
    const auto row = energySlots().constFind(type);
    if (row == energySlots().constEnd()) {
        qWarning() << "bad argument, eType:" << type;
        return Vtl15CmsR26MinMax();
    }
    return m_energies.at(row.value());
}

void Vtl15CmsR26MeasurementPoint::setEnergyMinMax(int type, const Vtl15CmsR26MinMax& minMax)
{
    const auto row = energySlots().constFind(type);
    if (row == energySlots().constEnd()) {
        qWarning() << "bad argument, eType:" << type;
        return;
    }
    m_energies[row.value()] = minMax;
}

Vtl15CmsR26Group Vtl15CmsR26MeasurementPoint::harmonicsGroup(int group) const
{
    const auto row = harmonicsGroupSlots().constFind(group);
    if (row == harmonicsGroupSlots().constEnd()) {
        qWarning() << "bad argument, eGroup:" << group;
        return Vtl15CmsR26Group();
    }
    return m_harmonicsGroups.at(row.value());
}

void Vtl15CmsR26MeasurementPoint::setHarmonicsGroup(int group, const Vtl15CmsR26Group& value)
{
    const auto row = harmonicsGroupSlots().constFind(group);
    // The check comes before the write because the vector's operator[] needs an index within its
    // length.
    if (row == harmonicsGroupSlots().constEnd()) {
        qWarning() << "bad argument, eGroup:" << group;
        return;
    }
    m_harmonicsGroups[row.value()] = value;
}

float Vtl15CmsR26MeasurementPoint::scaleFactor(int index) const
{
    if (index < 0 || index >= m_scaleFactors.size()) {
        qWarning() << "Value not handled in switch:" << index;
        // Zero would be ambiguous here, since a new record has 0.0 for each scale factor.
        return invalidFloat();
    }
    return m_scaleFactors.at(index);
}

void Vtl15CmsR26MeasurementPoint::setScaleFactor(int index, float factor)
{
    if (index < 0 || index >= m_scaleFactors.size()) {
        qWarning() << "Value not handled in switch:" << index;
        return;
    }
    m_scaleFactors[index] = factor;
}

bool Vtl15CmsR26MeasurementPoint::setScaleFactors(const QVector<float>& factors)
{
    // All or nothing: a list of another length is refused whole, so scaleFactor() keeps accepting
    // the same indexes.
    if (factors.size() != kScaleFactorCount) {
        qWarning() << "Invalid size:" << factors.size();
        return false;
    }
    m_scaleFactors = factors;
    return true;
}

// Compares the complete configuration, including the fields that setDefaults() leaves alone. The
// lists go through elementwiseEqual() and the single floats through exact ==, so a NaN in one of
// those floats makes a record unequal even to its own copy. A new member must be added here,
// otherwise records that differ only in it count as equal.
bool operator==(const Vtl15CmsR26MeasurementPoint& a, const Vtl15CmsR26MeasurementPoint& b)
{
    return a.m_name == b.m_name && a.m_nominalVoltage == b.m_nominalVoltage
        && a.m_nominalFrequency == b.m_nominalFrequency && a.m_mainsType == b.m_mainsType
        && elementwiseEqual(a.m_clamps, b.m_clamps)
        && elementwiseEqual(a.m_voltageTransducers, b.m_voltageTransducers)
        && elementwiseEqual(a.m_currentTransducers, b.m_currentTransducers)
        && a.m_averagingTime == b.m_averagingTime
        && a.m_borderAvgVoltageTime == b.m_borderAvgVoltageTime
        && a.m_borderAvgCurrentTime == b.m_borderAvgCurrentTime
        && a.m_uvHysteresis == b.m_uvHysteresis && a.m_eventsHysteresis == b.m_eventsHysteresis
        && a.m_startMode == b.m_startMode
        && elementwiseEqual(a.m_registrationPeriods, b.m_registrationPeriods)
        && a.m_en50160Enabled == b.m_en50160Enabled && a.m_npeAgregation == b.m_npeAgregation
        && a.m_voltageInterphaseAgregation == b.m_voltageInterphaseAgregation
        && a.m_passivePowerCalculationMode == b.m_passivePowerCalculationMode
        && a.m_thdCalculationRange40 == b.m_thdCalculationRange40 && a.m_en50160 == b.m_en50160
        && a.m_voltage == b.m_voltage && a.m_current == b.m_current
        && a.m_voltageCrestFactor == b.m_voltageCrestFactor
        && a.m_currentCrestFactor == b.m_currentCrestFactor && a.m_frequency == b.m_frequency
        && elementwiseEqual(a.m_powers, b.m_powers) && a.m_voltageHarmonics == b.m_voltageHarmonics
        && a.m_currentHarmonics == b.m_currentHarmonics
        && elementwiseEqual(a.m_parameters, b.m_parameters)
        && elementwiseEqual(a.m_energies, b.m_energies)
        && elementwiseEqual(a.m_harmonicsGroups, b.m_harmonicsGroups)
        && elementwiseEqual(a.m_scaleFactors, b.m_scaleFactors);
}

} // namespace Vtl15
