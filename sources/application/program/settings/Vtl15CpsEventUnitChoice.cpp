/*
 * Translates a measure code into the list of units its event thresholds may be shown in and into
 * the slot that remembers which of those units is chosen. Both answers start from static tables
 * keyed by the measure. unitOptions() resolves nominal values through the general section at each
 * call, so its factors follow the point's present settings, while unitIndex() and setUnitIndex()
 * work on the stored indices alone. A stored index is a position in the option rows, so reordering
 * the rows of a table changes what an already stored choice means.
 */
#include "Vtl15CpsEventUnitChoice.h"

#include "Vtl15CpsGeneral.h"

#include "Vtl15CmgMap.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>

#include <vector>

namespace Vtl15 {

namespace {

// What the factor of an option is taken from.
enum class Reference {
    // The factor of the row is used as it stands.
    Constant,
    // The factor is read from nominalVoltageOfMains(), so it is phase-to-neutral or phase-to-phase
    // as the mains type requires.
    NominalVoltage,
    NominalCurrent,
    NominalFrequency
};

// One unit a measure offers. The tables give rows with a nominal reference the factor 0, which
// unitOptions() replaces before it builds an option.
struct OptionRow
{
    // Source text and translation key at once: it must be the literal marked with
    // QT_TRANSLATE_NOOP, because it is looked up by content at run time.
    const char* name;
    int kind;
    Reference reference;
    double factor;
};

using OptionRows = std::vector<OptionRow>;

// The context the unit texts are collected under for the catalogues (the table's own, not the
// class's namespaced one that tr() would look in).
constexpr char kTextContext[] = "Vtl15CpsEventUnitChoice";

// Factors of the prefixed units relative to their base unit, so kW carries 1000 and MWh carries
// 1000000.
constexpr double kKilo = 1.0e3;
constexpr double kMega = 1.0e6;
constexpr double kGiga = 1.0e9;
constexpr double kTera = 1.0e12;

// Measure -> position in m_unitIndex. The slots run from 0 to 18 and must stay below
// kUnitSlotCount. Measures 6 and 128 share slot 3, and 8 and 129 share slot 5; the members of each
// pair belong to different passive power methods, so one choice serves both. Sharing needs option
// lists of equal length, here three rows each.
const Vtl15CmgMap<quint8, int>& unitSlots()
{
    static const Vtl15CmgMap<quint8, int> table = Vtl15CmgMap<quint8, int>()
        << qMakePair(quint8(0), 0) << qMakePair(quint8(4), 1) << qMakePair(quint8(5), 2)
        << qMakePair(quint8(6), 3) << qMakePair(quint8(128), 3) << qMakePair(quint8(7), 4)
        << qMakePair(quint8(8), 5) << qMakePair(quint8(129), 5) << qMakePair(quint8(12), 6)
        << qMakePair(quint8(240), 6) << qMakePair(quint8(13), 7) << qMakePair(quint8(241), 7)
        << qMakePair(quint8(14), 8) << qMakePair(quint8(15), 9) << qMakePair(quint8(16), 10)
        << qMakePair(quint8(29), 11) << qMakePair(quint8(30), 12) << qMakePair(quint8(33), 13)
        << qMakePair(quint8(34), 14) << qMakePair(quint8(46), 15) << qMakePair(quint8(206), 16)
        << qMakePair(quint8(207), 17) << qMakePair(quint8(208), 18);
    return table;
}

// The volt row depends on the nominal voltage while the percent row is the constant 1, so the
// percent row stays usable without a general section.
const OptionRows kVoltage{
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "V"), 1, Reference::NominalVoltage, 0},
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "% Un"), 0, Reference::Constant, 1}};
const OptionRows kFrequency{
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "Hz"), 1, Reference::NominalFrequency, 0},
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "% fn"), 0, Reference::Constant, 1}};
const OptionRows kActivePower{
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "W"), 0, Reference::Constant, 1},
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "kW"), 0, Reference::Constant, kKilo},
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "MW"), 0, Reference::Constant, kMega}};
const OptionRows kReactivePower{
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "var"), 0, Reference::Constant, 1},
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "kvar"), 0, Reference::Constant, kKilo},
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "Mvar"), 0, Reference::Constant, kMega}};
const OptionRows kApparentPower{
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "VA"), 0, Reference::Constant, 1},
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "kVA"), 0, Reference::Constant, kKilo},
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "MVA"), 0, Reference::Constant, kMega}};
const OptionRows kActiveEnergy{
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "Wh"), 0, Reference::Constant, 1},
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "kWh"), 0, Reference::Constant, kKilo},
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "MWh"), 0, Reference::Constant, kMega},
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "GWh"), 0, Reference::Constant, kGiga},
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "TWh"), 0, Reference::Constant, kTera}};
const OptionRows kReactiveEnergy{
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "varh"), 0, Reference::Constant, 1},
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "kvarh"), 0, Reference::Constant, kKilo},
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "Mvarh"), 0, Reference::Constant, kMega},
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "Gvarh"), 0, Reference::Constant, kGiga},
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "Tvarh"), 0, Reference::Constant, kTera}};
const OptionRows kApparentEnergy{
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "VAh"), 0, Reference::Constant, 1},
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "kVAh"), 0, Reference::Constant, kKilo},
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "MVAh"), 0, Reference::Constant, kMega},
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "GVAh"), 0, Reference::Constant, kGiga},
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "TVAh"), 0, Reference::Constant, kTera}};
const OptionRows kHarmonicVoltage{
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "V"), 2, Reference::NominalVoltage, 0},
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "%"), 0, Reference::Constant, 1}};
const OptionRows kHarmonicCurrent{
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "A"), 2, Reference::NominalCurrent, 0},
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "%"), 0, Reference::Constant, 1}};
const OptionRows kVoltageOfNominal{
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "V"), 2, Reference::NominalVoltage, 0},
    {QT_TRANSLATE_NOOP("Vtl15CpsEventUnitChoice", "% Un"), 0, Reference::Constant, 1}};

// Measure -> its option rows.
const Vtl15CmgMap<quint8, const OptionRows*>& optionTable()
{
    // The map holds addresses of the row vectors above, which live as long as the program, so
    // nothing is owned here. Its keys must match those of unitSlots(), otherwise a measure would
    // offer units without being able to store a choice, or the reverse.
    static const Vtl15CmgMap<quint8, const OptionRows*> table =
        Vtl15CmgMap<quint8, const OptionRows*>()
        << qMakePair(quint8(0), &kVoltage) << qMakePair(quint8(4), &kFrequency)
        << qMakePair(quint8(5), &kActivePower) << qMakePair(quint8(6), &kReactivePower)
        << qMakePair(quint8(8), &kReactivePower) << qMakePair(quint8(128), &kReactivePower)
        << qMakePair(quint8(7), &kApparentPower) << qMakePair(quint8(129), &kApparentPower)
        << qMakePair(quint8(12), &kActiveEnergy) << qMakePair(quint8(240), &kActiveEnergy)
        << qMakePair(quint8(13), &kReactiveEnergy) << qMakePair(quint8(46), &kReactiveEnergy)
        << qMakePair(quint8(206), &kReactiveEnergy) << qMakePair(quint8(207), &kReactiveEnergy)
        << qMakePair(quint8(208), &kReactiveEnergy) << qMakePair(quint8(241), &kReactiveEnergy)
        << qMakePair(quint8(14), &kApparentEnergy) << qMakePair(quint8(15), &kHarmonicVoltage)
        << qMakePair(quint8(29), &kHarmonicVoltage) << qMakePair(quint8(16), &kHarmonicCurrent)
        << qMakePair(quint8(30), &kHarmonicCurrent) << qMakePair(quint8(33), &kVoltageOfNominal)
        << qMakePair(quint8(34), &kVoltageOfNominal);
    return table;
}

} // namespace

Vtl15CpsEventUnitChoice::Vtl15CpsEventUnitChoice(const Vtl15CpsGeneral* general, QObject* parent)
    : Vtl15Ipg(parent)
    , m_general(general)
{
}

Vtl15CpsEventUnitChoice& Vtl15CpsEventUnitChoice::operator=(const Vtl15CpsEventUnitChoice& other)
{
    // m_general is left alone, so the target keeps reading the nominal values of its own point.
    m_unitIndex = other.m_unitIndex;
    return *this;
}

int Vtl15CpsEventUnitChoice::unitSlot(quint8 measure)
{
    // The -1 for an unknown measure must be tested before the slot is used as an array index.
    return unitSlots().value(measure, -1);
}

QList<Vtl15CpsScaleOption> Vtl15CpsEventUnitChoice::unitOptions(quint8 measure) const
{
    QList<Vtl15CpsScaleOption> options;
    const OptionRows* rows = optionTable().value(measure, nullptr);
    if (rows == nullptr)
        return options;
    for (const OptionRow& row : *rows) {
        // Worked on as a copy, because the rows are constant and shared by every instance.
        double factor = row.factor;
        switch (row.reference) {
        case Reference::Constant: break;
        case Reference::NominalVoltage:
            // With voltage code 230 and no voltage transducer the factor is 230 on a wye with
            // neutral and 400 on a delta.
            factor = m_general != nullptr ? m_general->nominalVoltageOfMains() : invalidDouble();
            break;
        case Reference::NominalCurrent:
            // clampsType() gives 0 for clamps the analyzer does not allow, and type 0 has a
            // nominal current of 0 A, so the stored but disallowed type does not show up in the
            // factor.
            factor = m_general != nullptr ? m_general->clampsNominalCurrent(m_general->clampsType())
                                          : invalidDouble();
            break;
        case Reference::NominalFrequency:
            // DC has no nominal frequency, so the Hz option then carries NaN just as it does
            // without a general section.
            factor =
                m_general != nullptr ? m_general->effectiveNominalFrequency() : invalidDouble();
            break;
        }
        // Translated at each call, so a list built after a language change has the new texts.
        options.append(Vtl15CpsScaleOption(QCoreApplication::translate(kTextContext, row.name),
                                           row.kind, factor));
    }
    return options;
}

int Vtl15CpsEventUnitChoice::unitIndex(quint8 measure) const
{
    const int slot = unitSlot(measure);
    if (slot < 0) {
        qWarning() << "Invalid measure type" << measure;
        return -1;
    }
    return m_unitIndex[std::size_t(slot)];
}

void Vtl15CpsEventUnitChoice::setUnitIndex(quint8 measure, int index)
{
    const int slot = unitSlot(measure);
    if (slot < 0) {
        qWarning() << "Invalid measure type" << measure;
        return;
    }
    int& stored = m_unitIndex[std::size_t(slot)];
    // Storing the same index again stays silent, which keeps listeners from reacting to a choice
    // that did not change.
    if (stored == index)
        return;
    stored = index;
    emit signalDataChanged();
}

} // namespace Vtl15
