/*
 * Holds the records and flags of one report and derives from them the norm kind, the evaluation
 * period and the phases to show. The constructor fills the slots with default records, so the
 * getters have something to hand out before the evaluation replaces them through the setters. The
 * setters pass through two helpers that refuse null, except the one for the additional record,
 * which is shared and starts empty. The norm kind is worked out from the flags on each call, and
 * the evaluation period follows from it. The phase queries start from the mains type in the
 * general information, so both flags and general information must be set before these queries are
 * used.
 */
#include "ReportsDataSet.h"

#include "NormReportKind.h"
#include "ReportsDataAdditional.h"
#include "ReportsDataAsymmetry.h"
#include "ReportsDataChannelValues.h"
#include "ReportsDataControlSignalsAll.h"
#include "ReportsDataCurrentHarmonics.h"
#include "ReportsDataCurrentSamplesNEC22087.h"
#include "ReportsDataFrequency.h"
#include "ReportsDataHarmonics.h"
#include "ReportsDataNorm.h"
#include "ReportsDataPltPst.h"
#include "ReportsDataPower.h"
#include "ReportsDataPowerFactor.h"
#include "ReportsDataRvc.h"
#include "ReportsDataTangentPhi.h"
#include "ReportsDataVoltage.h"
#include "ReportsDataVoltagePercentile.h"
#include "ReportsMicroinstallationData.h"
#include "Vtl15CmgMap.h"
#include "Vtl15Wire.h"

#include <QtCore/QtGlobal>

#include <stdexcept>

namespace Reports {
namespace {

// The kind a norm falls back to when its flags match none of the rows.
constexpr NormReportKind kDefaultReportKind = NormKind_Ecuadorian;
// 30 days of 86400 s; the length of the calendar month plays no part.
constexpr int kMonthSeconds = 2592000;
constexpr int kDaySeconds = 86400;
// 7 days of 86400 s; used for the kinds without a row in the period table.
constexpr int kWeekSeconds = 604800;

using Flag = bool (ReportsDataSet::*)() const;

// One norm kind: the flag that selects it and, for kinds with a variant, the flag that picks the
// variant's kind instead.
struct ReportKindRow
{
    // Pointer to a const getter of the set, called through the instance whose kind is asked for.
    Flag flag;
    NormReportKind kind;
    // Null when the kind has no variant, so it must be tested before it is called; such rows
    // repeat their own kind as the variant kind.
    Flag variantFlag;
    NormReportKind variantKind;
};

// Tested in this order; the first row whose flag is set gives the kind.
constexpr ReportKindRow kReportKindRows[] = {
    {&ReportsDataSet::isGost, NormKind_Gost, nullptr, NormKind_Gost},
    {&ReportsDataSet::isMoldovanGost, NormKind_MoldovanGost, nullptr, NormKind_MoldovanGost},
    {&ReportsDataSet::hasVoltagePercentile, NormKind_VoltagePercentile, nullptr,
     NormKind_VoltagePercentile},
    {&ReportsDataSet::hasExtendedVoltageHarmonics, NormKind_ExtendedVoltageHarmonics,
     &ReportsDataSet::hasExtendedVoltageHarmonicsThresholds,
     NormKind_ExtendedVoltageHarmonicsThresholds},
    {&ReportsDataSet::isMicroinstallationsNorm, NormKind_Microinstallations, nullptr,
     NormKind_Microinstallations},
    {&ReportsDataSet::hasFrequencyInterval, NormKind_FrequencyInterval,
     &ReportsDataSet::hasOddHarmonicsLimits, NormKind_OddHarmonicsLimits},
    {&ReportsDataSet::hasFrequencyNoSync, NormKind_FrequencyNoSync,
     &ReportsDataSet::hasLimitsNotSpecified, NormKind_LimitsNotSpecified},
    {&ReportsDataSet::isNec22087, NormKind_Nec22087, nullptr, NormKind_Nec22087},
    {&ReportsDataSet::isEcuadorian, NormKind_Ecuadorian, nullptr, NormKind_Ecuadorian},
    {&ReportsDataSet::isIeee519, NormKind_Ieee519, nullptr, NormKind_Ieee519},
};

// Norm kinds whose evaluation period is not a week.
const Vtl15::Vtl15CmgMap<int, int>& evaluationPeriodTable()
{
    // Built once, on the first call, and shared by all later ones; the int casts match the key
    // type that the report kind is looked up with.
    static const Vtl15::Vtl15CmgMap<int, int> table = Vtl15::Vtl15CmgMap<int, int>()
        << qMakePair(int(NormKind_Nec22087), kMonthSeconds)
        << qMakePair(int(NormKind_MoldovanGost), kDaySeconds);
    return table;
}

// Invalid is the lookup default for unknown codes and has no row in the phases table, so callers
// test for it before they read a row.
enum class MainsClass {
    SinglePhase,
    TwoPhase,
    ThreePhase,
    Invalid
};

// Mains type code -> conductor system; codes without a row are invalid.
const Vtl15::Vtl15CmgMap<int, MainsClass>& mainsClassTable()
{
    static const Vtl15::Vtl15CmgMap<int, MainsClass> table = [] {
        Vtl15::Vtl15CmgMap<int, MainsClass> rows;
        rows << qMakePair(1, MainsClass::SinglePhase) << qMakePair(14, MainsClass::SinglePhase)
             << qMakePair(2, MainsClass::TwoPhase);
        // The upper bound is inclusive: codes 3 to 12 are three-phase, while 13 gets no row here
        // or below and therefore ends up invalid.
        for (int code = 3; code <= 12; ++code)
            rows << qMakePair(code, MainsClass::ThreePhase);
        // The inverters' three-phase systems, without (15) and with (16) the neutral.
        rows << qMakePair(15, MainsClass::ThreePhase) << qMakePair(16, MainsClass::ThreePhase);
        return rows;
    }();
    return table;
}

// The phases of each conductor system, without and with the phase-to-phase view.
struct MainsPhasesRow
{
    // Wire codes as in the class header, so L3 is 4 and not 3.
    QList<int> phases;
    // Phase-to-phase voltages reuse the phase codes: two phases have one such voltage, listed as
    // 1, three phases have three, and a single phase has none.
    QList<int> phaseToPhase;
};

const QMap<MainsClass, MainsPhasesRow>& mainsPhasesTable()
{
    // Looking up a class without a row would quietly give a row with two empty lists, so a new
    // conductor system needs its entry here too.
    static const QMap<MainsClass, MainsPhasesRow> table{
        {MainsClass::SinglePhase, {{1}, {}}},
        {MainsClass::TwoPhase, {{1, 2}, {1}}},
        {MainsClass::ThreePhase, {{1, 2, 4}, {1, 2, 4}}},
    };
    return table;
}

MainsClass mainsClass(int mainsType)
{
    return mainsClassTable().value(mainsType, MainsClass::Invalid);
}

// The null test comes before the swap, so a refused record leaves the current one in place and the
// slot filled. After a successful swap, raw pointers obtained earlier from the matching getter
// dangle, so callers must fetch them again. The name serves the warning only.
template <typename T>
void replaceRecord(std::unique_ptr<T>& slot, std::unique_ptr<T> record, const char* name)
{
    if (!record) {
        qWarning("null report record refused: %s", name);
        return;
    }
    // The replaced record is freed when `record` leaves this scope.
    slot.swap(record);
}

template <typename T>
void replaceKeyed(std::unordered_map<int, std::unique_ptr<T>>& table, std::unique_ptr<T> record,
                  int key, const char* name)
{
    // Must run before the table is indexed: indexing creates a missing key with an empty pointer,
    // which the getter would then return as null instead of throwing.
    if (!record) {
        qWarning("null report record refused: %s", name);
        return;
    }
    // For a new key the swap exchanges the record with the empty pointer just created; for a known
    // key the old record moves into the parameter and is freed on return.
    table[key].swap(record);
}

// Expects an empty table: emplace leaves a key that is already present untouched. The order of the
// keys has no effect, as the map is unordered.
template <typename T>
void fillKeyed(std::unordered_map<int, std::unique_ptr<T>>& table)
{
    for (const int key : ReportsDataSet::kHarmonicsKeys)
        table.emplace(key, std::make_unique<T>());
}

} // namespace

// The additional record is the one pointer left empty here, which is why its getter can throw. A
// new owned record in the class needs its default in this list, or its getter returns null. The
// norm record starts with an empty string and false.
ReportsDataSet::ReportsDataSet()
    : m_norm(std::make_unique<ReportsDataNorm>(QString(), false))
    , m_frequency(std::make_unique<ReportsDataFrequency>())
    , m_currentSamplesNec22087(std::make_unique<ReportsDataCurrentSamplesNEC22087>())
    , m_voltage(std::make_unique<ReportsDataVoltage>())
    , m_voltagePhaseToPhase(std::make_unique<ReportsDataVoltage>())
    , m_voltagePercentile(std::make_unique<ReportsDataVoltagePercentile>())
    , m_plt(std::make_unique<ReportsDataPltPst>())
    , m_pst(std::make_unique<ReportsDataPltPst>())
    , m_unbalanceNegative(std::make_unique<ReportsDataAsymmetry>())
    , m_unbalanceZero(std::make_unique<ReportsDataAsymmetry>())
    , m_measurementStatistics(std::make_unique<ReportsDataPower>())
    , m_channelValues(std::make_unique<ReportsDataChannelValues>())
    , m_pairedValues(std::make_unique<ReportsDataTangentPhi>())
    , m_controlSignals(std::make_unique<ReportsDataControlSignalsAll>())
    , m_currentHarmonicsTotal(std::make_unique<ReportsDataCurrentHarmonics>())
    , m_harmonics(std::make_unique<ReportsDataHarmonics>())
    , m_pltSecondary(std::make_unique<ReportsDataPltPst>())
    , m_pstSecondary(std::make_unique<ReportsDataPltPst>())
    , m_powerFactor(std::make_unique<ReportsDataPowerFactor>())
    , m_eventRanges(std::make_unique<ReportsDataRvc>())
    , m_microinstallationData(std::make_unique<ReportsMicroinstallationData>())
{
    // A failure here unwinds the members built so far through their owners.
    fillKeyed(m_voltageHarmonics);
    fillKeyed(m_currentHarmonics);
}

// Defined here, where the record types are complete; the header only forward-declares them, and
// their owning pointers could not be destroyed there.
ReportsDataSet::~ReportsDataSet() = default;

// Replaces the record only. The norm flags are separate members, so the report kind stays as it
// was until they are set as well.
void ReportsDataSet::setNorm(std::unique_ptr<ReportsDataNorm> norm)
{
    replaceRecord(m_norm, std::move(norm), "norm");
}

void ReportsDataSet::setFrequency(std::unique_ptr<ReportsDataFrequency> record)
{
    replaceRecord(m_frequency, std::move(record), "frequency");
}

void ReportsDataSet::setCurrentSamplesNec22087(
    std::unique_ptr<ReportsDataCurrentSamplesNEC22087> record)
{
    replaceRecord(m_currentSamplesNec22087, std::move(record), "currentSamplesNec22087");
}

void ReportsDataSet::setVoltage(std::unique_ptr<ReportsDataVoltage> record)
{
    replaceRecord(m_voltage, std::move(record), "voltage");
}

void ReportsDataSet::setVoltagePhaseToPhase(std::unique_ptr<ReportsDataVoltage> record)
{
    replaceRecord(m_voltagePhaseToPhase, std::move(record), "voltagePhaseToPhase");
}

void ReportsDataSet::setVoltagePercentile(std::unique_ptr<ReportsDataVoltagePercentile> record)
{
    replaceRecord(m_voltagePercentile, std::move(record), "voltagePercentile");
}

// Uses at() because indexing would insert a missing key and is not possible in a const method; the
// keys 0 to 5 are present from construction on.
ReportsDataHarmonics* ReportsDataSet::voltageHarmonics(int key) const
{
    return m_voltageHarmonics.at(key).get();
}

void ReportsDataSet::setVoltageHarmonics(std::unique_ptr<ReportsDataHarmonics> record, int key)
{
    replaceKeyed(m_voltageHarmonics, std::move(record), key, "voltageHarmonics");
}

void ReportsDataSet::setPlt(std::unique_ptr<ReportsDataPltPst> record)
{
    replaceRecord(m_plt, std::move(record), "plt");
}

void ReportsDataSet::setPst(std::unique_ptr<ReportsDataPltPst> record)
{
    replaceRecord(m_pst, std::move(record), "pst");
}

void ReportsDataSet::setUnbalanceNegative(std::unique_ptr<ReportsDataAsymmetry> record)
{
    replaceRecord(m_unbalanceNegative, std::move(record), "unbalanceNegative");
}

void ReportsDataSet::setUnbalanceZero(std::unique_ptr<ReportsDataAsymmetry> record)
{
    replaceRecord(m_unbalanceZero, std::move(record), "unbalanceZero");
}

ReportsDataAdditional* ReportsDataSet::additional() const
{
    if (!m_additional)
        throw std::runtime_error("ReportsDataAdditional not initialized.");
    return m_additional.get();
}

// Unlike the other setters this hands the record to a shared pointer: whoever still holds the
// previous one through the shared getter keeps it alive, and it is freed with its last holder.
void ReportsDataSet::setAdditional(std::unique_ptr<ReportsDataAdditional> record)
{
    if (!record) {
        qWarning("null report record refused: additional");
        return;
    }
    m_additional = std::move(record);
}

void ReportsDataSet::setMeasurementStatistics(std::unique_ptr<ReportsDataPower> record)
{
    replaceRecord(m_measurementStatistics, std::move(record), "measurementStatistics");
}

void ReportsDataSet::setChannelValues(std::unique_ptr<ReportsDataChannelValues> record)
{
    replaceRecord(m_channelValues, std::move(record), "channelValues");
}

void ReportsDataSet::setPairedValues(std::unique_ptr<ReportsDataTangentPhi> record)
{
    replaceRecord(m_pairedValues, std::move(record), "pairedValues");
}

void ReportsDataSet::setControlSignals(std::unique_ptr<ReportsDataControlSignalsAll> record)
{
    replaceRecord(m_controlSignals, std::move(record), "controlSignals");
}

ReportsDataCurrentHarmonics* ReportsDataSet::currentHarmonics(int key) const
{
    return m_currentHarmonics.at(key).get();
}

void ReportsDataSet::setCurrentHarmonics(std::unique_ptr<ReportsDataCurrentHarmonics> record,
                                         int key)
{
    replaceKeyed(m_currentHarmonics, std::move(record), key, "currentHarmonics");
}

// This record lies outside the keyed table, so setting it changes none of the keyed current
// harmonics.
void ReportsDataSet::setCurrentHarmonicsTotal(std::unique_ptr<ReportsDataCurrentHarmonics> record)
{
    replaceRecord(m_currentHarmonicsTotal, std::move(record), "currentHarmonicsTotal");
}

void ReportsDataSet::setHarmonics(std::unique_ptr<ReportsDataHarmonics> record)
{
    replaceRecord(m_harmonics, std::move(record), "harmonics");
}

void ReportsDataSet::setPltSecondary(std::unique_ptr<ReportsDataPltPst> record)
{
    replaceRecord(m_pltSecondary, std::move(record), "pltSecondary");
}

void ReportsDataSet::setPstSecondary(std::unique_ptr<ReportsDataPltPst> record)
{
    replaceRecord(m_pstSecondary, std::move(record), "pstSecondary");
}

void ReportsDataSet::setPowerFactor(std::unique_ptr<ReportsDataPowerFactor> record)
{
    replaceRecord(m_powerFactor, std::move(record), "powerFactor");
}

// Does not touch the flag for rapid voltage changes, which has its own setter.
void ReportsDataSet::setEventRanges(std::unique_ptr<ReportsDataRvc> record)
{
    replaceRecord(m_eventRanges, std::move(record), "eventRanges");
}

// The new record's settings decide from now on which wires the micro-installation phase list
// contains.
void ReportsDataSet::setMicroinstallationData(std::unique_ptr<ReportsMicroinstallationData> record)
{
    replaceRecord(m_microinstallationData, std::move(record), "microinstallationData");
}

// Follows the kind that wins, not a single flag: with both the GOST and the NEC 220.87 flag set,
// the GOST row comes first, has no entry in the period table, and the result is 604800, not
// 2592000.
int ReportsDataSet::evaluationPeriodSeconds() const
{
    return evaluationPeriodTable().value(reportKind(), kWeekSeconds);
}

int ReportsDataSet::reportKind() const
{
    for (const ReportKindRow& row : kReportKindRows) {
        if (!(this->*row.flag)())
            continue;
        // A variant flag counts only once its row's main flag is set. Frequency interval plus odd
        // harmonics limits gives the odd harmonics kind, whereas the odd harmonics flag alone
        // matches no row and ends in the default.
        if (row.variantFlag && (this->*row.variantFlag)())
            return row.variantKind;
        return row.kind;
    }
    qWarning("Not recognised norm. returning default norm (en50160).");
    return kDefaultReportKind;
}

// Checks the plain phases only, so N (8) and the total (0) give false for any mains type. With
// mains type 2, phase 2 is found and phase 4 is not.
bool ReportsDataSet::isPhaseInMains(int phase) const
{
    const MainsClass mains = mainsClass(m_generalInfo.mainsType());
    if (mains == MainsClass::Invalid) {
        qWarning("invalid mains");
        return false;
    }
    return mainsPhasesTable().value(mains).phases.contains(phase);
}

// An empty list has two meanings: an invalid mains type, which also warns, or the phase-to-phase
// view of a single-phase system, which does not.
QList<int> ReportsDataSet::phases(bool phaseToPhase) const
{
    const MainsClass mains = mainsClass(m_generalInfo.mainsType());
    if (mains == MainsClass::Invalid) {
        qWarning("Invalid mains");
        return {};
    }
    const MainsPhasesRow row = mainsPhasesTable().value(mains);
    return phaseToPhase ? row.phaseToPhase : row.phases;
}

QList<int> ReportsDataSet::microinstallationPhases(int powerState, bool withNeutralAndTotal) const
{
    QList<int> list = phases(false);
    // N and the total go after the phases, and the filter below keeps that order: mains type 2
    // gives the candidates 1, 2, 8, 0. They are added even when an invalid mains type left the
    // list empty.
    if (withNeutralAndTotal)
        list << Vtl15::Wire_N << Vtl15::Wire_None;
    const ReportsMicroinstallationSettings& settings = m_microinstallationData->settings();
    QList<int> enabled;
    for (const int phase : list) {
        // N and the total pass the same test as the phases, so asking for them does not guarantee
        // that they are in the result.
        if (settings.isWireEnabled(powerState, phase))
            enabled << phase;
    }
    return enabled;
}

} // namespace Reports
