/*
 * Stores the current-harmonic and TDD results of a report by value kind, phase and day, and
 * derives the limits they are compared with from a norm. Keys pass through shared slot helpers
 * before any table is touched, and a refused key reads as NaN or leaves the data unchanged. The
 * limits depend on the Isc/IL ratio: the norm's boundaries form classes, the ratio selects a
 * class, and the class together with the harmonic range selects a limit. Classes and limits
 * therefore have to be loaded before a ratio is looked up.
 */
#include "ReportsDataCurrentHarmonics.h"

#include "NormData.h"
#include "NormParameters.h"
#include "Vtl15CmgMap.h"
#include "Vtl15Wire.h"

#include <QtCore/QtGlobal>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Reports {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The factors are the same dimensions that harmonicCell folds into its index. Adding or resizing
// one has to be done in both places, or the index leaves the vector or cells overlap. The leading
// cast makes the whole product std::size_t.
constexpr std::size_t kHarmonicValues = std::size_t(ReportsDataCurrentHarmonics::kValueSlots)
    * ReportsDataCurrentHarmonics::kHarmonics * ReportsDataCurrentHarmonics::kPhaseSlots
    * ReportsDataCurrentHarmonics::kCheckKinds * kPowerClassSlots
    * ReportsDataCurrentHarmonics::kDays;

// Value kind -> slot; Minimum and every other kind use slot 0.
const Vtl15::Vtl15CmgMap<int, int>& valueSlotTable()
{
    static const Vtl15::Vtl15CmgMap<int, int> table = Vtl15::Vtl15CmgMap<int, int>()
        << qMakePair(int(InTolerance), 0) << qMakePair(int(Maximum), 1) << qMakePair(int(Time), 2);
    return table;
}

// Phase -> slot; the total shares the slot of L1, any other phase uses slot 0.
const Vtl15::Vtl15CmgMap<int, int>& phaseSlotTable()
{
    using namespace Vtl15;
    static const Vtl15CmgMap<int, int> table = Vtl15CmgMap<int, int>()
        << qMakePair(int(Wire_None), 0) << qMakePair(int(Wire_L1), 0) << qMakePair(int(Wire_L2), 1)
        << qMakePair(int(Wire_L3), 2);
    return table;
}

// A range of harmonic indices, closed below; the last range of a table is closed above too.
struct HarmonicRange
{
    // With first 10 and last 16 the range holds 10 to 15, and 16 belongs to the next range.
    // Neighbouring ranges share their boundary number without overlapping.
    int first;
    int last;
    bool closedAbove;
    bool contains(int harmonic) const
    {
        return harmonic >= first && (harmonic < last || (closedAbove && harmonic == last));
    }
};

// Harmonic-range key -> range of harmonic indices of the odd-table norms (five ranges) and of
// IEEE 519 (six ranges).
const Vtl15::Vtl15CmgMap<int, HarmonicRange>& fiveRanges()
{
    // The ranges follow each other without gaps from 1 to 49. Index 0 lies in none of them and so
    // gets no limit.
    static const Vtl15::Vtl15CmgMap<int, HarmonicRange> table =
        Vtl15::Vtl15CmgMap<int, HarmonicRange>()
        << qMakePair(0, HarmonicRange{1, 10, false}) << qMakePair(1, HarmonicRange{10, 16, false})
        << qMakePair(2, HarmonicRange{16, 22, false}) << qMakePair(3, HarmonicRange{22, 34, false})
        << qMakePair(4, HarmonicRange{34, 49, true});
    return table;
}

const Vtl15::Vtl15CmgMap<int, HarmonicRange>& sixRanges()
{
    // The first range of the other table is split at 6 here, which shifts the later keys: index 12
    // has key 1 among the five ranges and key 2 among these six. Limits stored with one table's
    // keys must be read back with the same table.
    static const Vtl15::Vtl15CmgMap<int, HarmonicRange> table =
        Vtl15::Vtl15CmgMap<int, HarmonicRange>()
        << qMakePair(0, HarmonicRange{1, 6, false}) << qMakePair(1, HarmonicRange{6, 10, false})
        << qMakePair(2, HarmonicRange{10, 16, false}) << qMakePair(3, HarmonicRange{16, 22, false})
        << qMakePair(4, HarmonicRange{22, 34, false}) << qMakePair(5, HarmonicRange{34, 49, true});
    return table;
}

// Isc/IL class -> number of the class's first limit in the norm's odd and even tables.
const Vtl15::Vtl15CmgMap<int, int>& fiveClassBases()
{
    // A limit number is the class base plus the range key, so class 2 and range 3 give 22 + 3 =
    // 25. The bases are ten apart, so even the sixth range (22 + 5 = 27) stays below the next
    // base, 32.
    static const Vtl15::Vtl15CmgMap<int, int> table = Vtl15::Vtl15CmgMap<int, int>()
        << qMakePair(0, 2) << qMakePair(1, 12) << qMakePair(2, 22) << qMakePair(3, 32)
        << qMakePair(4, 42);
    return table;
}

const Vtl15::Vtl15CmgMap<int, int>& threeClassBases()
{
    static const Vtl15::Vtl15CmgMap<int, int> table = Vtl15::Vtl15CmgMap<int, int>()
        << qMakePair(0, 2) << qMakePair(1, 12) << qMakePair(2, 22);
    return table;
}

// TDD class -> number of its limit in the norm's odd table. Each class row of that table holds
// the TDD limit in its first cell (1, 11, 21, ...) and the limits of the harmonic ranges after
// it, as the norm editor shows them (its "TDD" column first); the Isc/IL bounds of the classes
// are the norm's odd-harmonics intervals.
const Vtl15::Vtl15CmgMap<int, int>& tddLimitNumbers()
{
    static const Vtl15::Vtl15CmgMap<int, int> table = Vtl15::Vtl15CmgMap<int, int>()
        << qMakePair(0, 1) << qMakePair(1, 11) << qMakePair(2, 21) << qMakePair(3, 31)
        << qMakePair(4, 41);
    return table;
}

// The key of the first class, in key order, that contains the value; -1 when none does.
int classKeyOf(const QMap<int, CommonRepresentations::DoubleInterval>& classes, double value)
{
    for (auto it = classes.constBegin(); it != classes.constEnd(); ++it) {
        if (it.value().contains(value))
            return it.key();
    }
    return -1;
}

constexpr char kNoIscIlClass[] = "IscILDivisionValue doesnt match any interval";

// Guards every load from a norm. When the norm does not offer this parameter, the class and limit
// tables keep what they held before.
bool checksCurrentHarmonics(const Norms::NormData& norm)
{
    return norm.availability().isAvailable(Norms::NormParameters::CurrentHarmonicsPartial);
}

// Classes [0, b0), [b0, b1), ... up to [b(n-2), +inf) from the first n - 1 boundaries.
QMap<int, CommonRepresentations::DoubleInterval> classesFromBoundaries(const Norms::NormData& norm,
                                                                       int classCount)
{
    using CommonRepresentations::DoubleInterval;
    QMap<int, DoubleInterval> classes;
    // Each upper boundary becomes the next lower one, so the classes join without gaps as long as
    // the norm's boundaries ascend. With boundaries 20, 50, 100 and 1000 and five classes, 20
    // falls into class 1 and 1500 into class 4.
    double lower = 0.0;
    for (int key = 0; key < classCount - 1; ++key) {
        const double upper = norm.tolerances().oddHarmonicsInterval(key);
        classes.insert(key, DoubleInterval(lower, upper, true, false));
        lower = upper;
    }
    classes.insert(classCount - 1,
                   DoubleInterval(lower, std::numeric_limits<double>::infinity(), true, true));
    return classes;
}

bool dayInTable(int day)
{
    return day >= 0 && day < ReportsDataCurrentHarmonics::kDays;
}

bool harmonicInTable(int harmonic)
{
    return harmonic >= 0 && harmonic < ReportsDataCurrentHarmonics::kHarmonics;
}

} // namespace

ReportsDataCurrentHarmonics::ReportsDataCurrentHarmonics()
{
    for (auto& kind : m_tddValues) {
        for (auto& phase : kind)
            phase.fill(kNaN);
    }
    // Phases and days start with their flags set, so a caller only has to record the exceptions.
    // The large harmonic table is not created here but by the first setHarmonicValue that is
    // accepted.
    for (auto& phase : m_phaseEvaluated)
        phase.fill(true);
    for (auto* flags : {&m_harmonicDayFlags, &m_tddDayFlags}) {
        for (auto& phase : *flags) {
            for (auto& kind : phase)
                kind.fill(true);
        }
    }
}

ReportsDataCurrentHarmonics::~ReportsDataCurrentHarmonics() = default;

int ReportsDataCurrentHarmonics::phaseSlot(int phase)
{
    return phaseSlotTable().value(phase, 0);
}

int ReportsDataCurrentHarmonics::checkSlot(int checkKind)
{
    // A kind outside the table shares the last slot instead of being refused, so it reads and
    // overwrites that slot's data.
    return checkKind >= 0 && checkKind < kCheckKinds ? checkKind : kCheckKinds - 1;
}

// Translates the key parts that harmonic and TDD values have in common. Unknown value kinds and
// phases fall back to slot 0, but a day outside the table is refused. The output slots are meant
// for use only when the result is true, since a refusal can leave them partly filled.
bool ReportsDataCurrentHarmonics::valueKey(int valueType, int phase, int day, int& valueSlot,
                                           int& phaseIndex)
{
    valueSlot = valueSlotTable().value(valueType, 0);
    if (valueSlot >= kValueSlots) {
        qWarning("value type index out of range");
        return false;
    }
    phaseIndex = phaseSlot(phase);
    if (phaseIndex >= kPhaseSlots) {
        qWarning("wire index out of range");
        return false;
    }
    if (!dayInTable(day)) {
        qWarning("days index out of range");
        return false;
    }
    return true;
}

// Turns a full key into a position in the flat value vector, or -1 when the key is refused.
// Reading and writing both go through it, so they agree on the layout and on which keys are
// accepted.
long long ReportsDataCurrentHarmonics::harmonicCell(int valueType, int harmonic, int phase,
                                                    int checkKind, int powerClass, int day) const
{
    int valueSlot = 0;
    int phaseIndex = 0;
    if (!valueKey(valueType, phase, day, valueSlot, phaseIndex))
        return -1;
    if (!harmonicInTable(harmonic)) {
        qWarning("index out of range");
        return -1;
    }
    if (!phaseRuleHolds(valueType, phase))
        return -1;
    // Each step multiplies by the size of the next dimension and adds its slot: value slot 1 and
    // harmonic 3 give 1 * kHarmonics + 3. The day comes last, so the days of one key lie next to
    // each other.
    long long index = valueSlot;
    index = index * kHarmonics + harmonic;
    index = index * kPhaseSlots + phaseIndex;
    index = index * kCheckKinds + checkSlot(checkKind);
    index = index * kPowerClassSlots + powerZeroIndex(powerClass);
    return index * kDays + day;
}

double ReportsDataCurrentHarmonics::harmonicValue(int valueType, int harmonic, int phase,
                                                  int checkKind, int powerClass, int day) const
{
    const long long index = harmonicCell(valueType, harmonic, phase, checkKind, powerClass, day);
    // The key is checked before the storage, so a bad key warns even while nothing has been
    // stored.
    if (index < 0 || !m_harmonicValues)
        return kNaN;
    return (*m_harmonicValues)[std::size_t(index)];
}

void ReportsDataCurrentHarmonics::setHarmonicValue(double value, int valueType, int harmonic,
                                                   int phase, int checkKind, int powerClass,
                                                   int day)
{
    const long long index = harmonicCell(valueType, harmonic, phase, checkKind, powerClass, day);
    // Returning before the allocation keeps a refused key from creating the table.
    if (index < 0)
        return;
    // The new table is filled with NaN, so the cells not written yet still read as having no
    // value.
    if (!m_harmonicValues)
        m_harmonicValues = std::make_unique<std::vector<double>>(kHarmonicValues, kNaN);
    (*m_harmonicValues)[std::size_t(index)] = value;
}

CommonRepresentations::ToleranceRange
ReportsDataCurrentHarmonics::harmonicRange(int harmonic, int checkKind) const
{
    if (!harmonicInTable(harmonic)) {
        qWarning("current harmonics index out of range");
        return {};
    }
    return m_harmonicRanges[harmonic][checkSlot(checkKind)];
}

void ReportsDataCurrentHarmonics::setHarmonicRange(
    int harmonic, const CommonRepresentations::ToleranceRange& range, int checkKind)
{
    if (!harmonicInTable(harmonic)) {
        qWarning("current harmonics index out of range");
        return;
    }
    m_harmonicRanges[harmonic][checkSlot(checkKind)] = range;
}

bool ReportsDataCurrentHarmonics::isHarmonicValid(int valueType, int harmonic, int phase,
                                                  int checkKind, int powerClass, int day) const
{
    switch (valueType) {
    case Maximum:
        // A value equal to the limit passes. NaN on either side fails, which is why
        // allHarmonicsValid looks for NaN separately after a failure.
        return harmonicRange(harmonic, checkKind).upper()
            >= harmonicValue(Maximum, harmonic, phase, checkKind, powerClass, day);
    case Time: return true;
    case InTolerance:
        // The required share is kept for day 0 only.
        return harmonicValue(Time, harmonic, Vtl15::Wire_None, checkKind, powerClass, 0)
            <= harmonicValue(InTolerance, harmonic, phase, checkKind, powerClass, day);
    default: qWarning("invalid value type"); return false;
    }
}

bool ReportsDataCurrentHarmonics::isHarmonicExcluded(int harmonic) const
{
    if (!m_skipHarmonicsWithoutLimit)
        return false;
    // The limit of check kind 0 decides for every check kind, including the one
    // minimumHarmonicValue is asked for. A limit of 0 or NaN counts as no limit.
    const double upper = harmonicRange(harmonic, 0).upper();
    return upper == 0.0 || std::isnan(upper);
}

// Looks for one real violation among the given phases and the indices from firstHarmonic up to,
// but not including, endHarmonic. An empty phase list or index range passes.
bool ReportsDataCurrentHarmonics::allHarmonicsValid(int checkKind, int valueType,
                                                    const QList<int>& phases, int powerClass,
                                                    int day, int firstHarmonic,
                                                    int endHarmonic) const
{
    for (const int phase : phases) {
        for (int harmonic = firstHarmonic; harmonic < endHarmonic; ++harmonic) {
            if (isHarmonicValid(valueType, harmonic, phase, checkKind, powerClass, day)
                || !isPhaseEvaluated(phase, powerClass))
                continue;
            // A failed check counts only if a number was stored. With a limit of 4 and maxima 3.1,
            // NaN and 4.2, the first passes, the second is skipped and the third ends the search
            // with false.
            if (!std::isnan(harmonicValue(valueType, harmonic, phase, checkKind, powerClass, day)))
                return false;
        }
    }
    return true;
}

double ReportsDataCurrentHarmonics::minimumHarmonicValue(int valueType, int phase,
                                                         int harmonicCount, int checkKind,
                                                         int powerClass, int day) const
{
    if (valueType != InTolerance && valueType != Maximum) {
        qWarning("Invalis value type");
        return kNaN;
    }
    // A count of 25 examines indices 1 to 24. Zero, a negative count or one beyond the table
    // examines everything from index 1, and a count of 1 examines nothing.
    const int bound =
        harmonicCount >= 1 && harmonicCount <= kHarmonics - 1 ? harmonicCount : kHarmonics;
    // This start value is returned unchanged when no number was found, so a caller has to
    // recognise the largest double as the absence of a minimum.
    double minimum = std::numeric_limits<double>::max();
    for (int harmonic = 1; harmonic < bound; ++harmonic) {
        if (isHarmonicExcluded(harmonic))
            continue;
        const double v = harmonicValue(valueType, harmonic, phase, checkKind, powerClass, day);
        if (!std::isnan(v) && v < minimum)
            minimum = v;
    }
    return minimum;
}

// Checks the key shared by both sets of day flags. On refusal it also supplies the answer a getter
// returns: false for a bad phase slot, true for a bad day, which equals the flags' initial value.
// The setters ignore that answer and store nothing.
bool ReportsDataCurrentHarmonics::dayFlagKey(int phase, int day, bool& refusedAnswer,
                                             int& phaseIndex)
{
    phaseIndex = phaseSlot(phase);
    if (phaseIndex >= kPhaseSlots) {
        qWarning("index out of range");
        refusedAnswer = false;
        return false;
    }
    if (!dayInTable(day)) {
        qWarning("days index out of range");
        refusedAnswer = true;
        return false;
    }
    return true;
}

bool ReportsDataCurrentHarmonics::harmonicDayFlag(int phase, int checkKind, int day) const
{
    bool refused = false;
    int phaseIndex = 0;
    if (!dayFlagKey(phase, day, refused, phaseIndex))
        return refused;
    return m_harmonicDayFlags[phaseIndex][checkSlot(checkKind)][day];
}

void ReportsDataCurrentHarmonics::setHarmonicDayFlag(bool flag, int phase, int checkKind, int day)
{
    bool refused = false;
    int phaseIndex = 0;
    if (dayFlagKey(phase, day, refused, phaseIndex))
        m_harmonicDayFlags[phaseIndex][checkSlot(checkKind)][day] = flag;
}

// The TDD flags have the same key as the harmonic flags but their own storage, so setting one
// leaves the other alone.
bool ReportsDataCurrentHarmonics::tddDayFlag(int phase, int checkKind, int day) const
{
    bool refused = false;
    int phaseIndex = 0;
    if (!dayFlagKey(phase, day, refused, phaseIndex))
        return refused;
    return m_tddDayFlags[phaseIndex][checkSlot(checkKind)][day];
}

void ReportsDataCurrentHarmonics::setTddDayFlag(bool flag, int phase, int checkKind, int day)
{
    bool refused = false;
    int phaseIndex = 0;
    if (dayFlagKey(phase, day, refused, phaseIndex))
        m_tddDayFlags[phaseIndex][checkSlot(checkKind)][day] = flag;
}

double ReportsDataCurrentHarmonics::tddValue(int valueType, int phase, int day) const
{
    int valueSlot = 0;
    int phaseIndex = 0;
    // valueKey has to run first because it fills the two slots used below. TDD values are kept
    // without check kind or power class, so one number serves all of them.
    if (!valueKey(valueType, phase, day, valueSlot, phaseIndex)
        || !phaseRuleHolds(valueType, phase))
        return kNaN;
    return m_tddValues[valueSlot][phaseIndex][day];
}

void ReportsDataCurrentHarmonics::setTddValue(double value, int valueType, int phase, int day)
{
    int valueSlot = 0;
    int phaseIndex = 0;
    if (valueKey(valueType, phase, day, valueSlot, phaseIndex) && phaseRuleHolds(valueType, phase))
        m_tddValues[valueSlot][phaseIndex][day] = value;
}

bool ReportsDataCurrentHarmonics::isTddValid(int valueType, int phase, int day) const
{
    switch (valueType) {
    case Maximum: return m_tddRange.upper() >= tddValue(Maximum, phase, day);
    case Time: return true;
    case InTolerance:
        // The required share is read from one place, the total's entry for day 0, whatever phase
        // and day are being checked. It has to be stored there, or the comparison with NaN fails.
        return tddValue(Time, Vtl15::Wire_None, 0) <= tddValue(InTolerance, phase, day);
    default: qWarning("invalid value type"); return false;
    }
}

bool ReportsDataCurrentHarmonics::allTddValid(int valueType, const QList<int>& phases,
                                              int powerClass, int day) const
{
    for (const int phase : phases) {
        // The power class only selects the evaluation flag here; the TDD value is the same for
        // each class. Phases that are not evaluated cannot fail the result.
        if (isTddValid(valueType, phase, day) || !isPhaseEvaluated(phase, powerClass))
            continue;
        if (!std::isnan(tddValue(valueType, phase, day)))
            return false;
    }
    return true;
}

bool ReportsDataCurrentHarmonics::isPhaseEvaluated(int phase, int powerClass) const
{
    const int phaseIndex = phaseSlot(phase);
    if (phaseIndex >= kPhaseSlots) {
        qWarning("wire index out of range");
        return false;
    }
    return m_phaseEvaluated[phaseIndex][powerZeroIndex(powerClass)];
}

void ReportsDataCurrentHarmonics::setPhaseEvaluated(bool evaluated, int phase, int powerClass)
{
    const int phaseIndex = phaseSlot(phase);
    if (phaseIndex >= kPhaseSlots) {
        qWarning("wire index out of range");
        return;
    }
    // The total and L1 share slot 0, so setting the flag for one also sets it for the other.
    m_phaseEvaluated[phaseIndex][powerZeroIndex(powerClass)] = evaluated;
}

// Picks the limit of the first TDD class that contains the ratio. setTddClassesFromNorm and
// setTddLimitsFromNorm have to run before it. A ratio in no class keeps the limit selected
// earlier, and a class without a stored limit gives 0.
void ReportsDataCurrentHarmonics::selectTddLimit(double iscIl)
{
    for (auto it = m_tddClasses.constBegin(); it != m_tddClasses.constEnd(); ++it) {
        if (it.value().contains(iscIl)) {
            m_tddLimit = m_tddLimits.value(it.key(), 0.0);
            return;
        }
    }
}

void ReportsDataCurrentHarmonics::setTddClassesFromNorm(const Norms::NormData& norm)
{
    // The five keys 0 to 4 match those of tddLimitNumbers, which is how selectTddLimit gets from a
    // class to its limit.
    if (checksCurrentHarmonics(norm))
        m_tddClasses = classesFromBoundaries(norm, 5);
}

void ReportsDataCurrentHarmonics::setTddLimitsFromNorm(const Norms::NormData& norm)
{
    if (!checksCurrentHarmonics(norm))
        return;
    // The new table is completed first and then replaces the old one as a whole, so no limit of an
    // earlier norm remains.
    QMap<int, double> limits;
    for (auto it = tddLimitNumbers().constBegin(); it != tddLimitNumbers().constEnd(); ++it)
        limits.insert(it.key(), norm.tolerances().oddHarmonicLimit(it.value()));
    m_tddLimits = limits;
}

// Searches the classes that setHarmonicLimits loads, so that call has to come first. Unlike the
// look-up there, a ratio in no class throws std::logic_error, and the caller has to be ready for
// it.
int ReportsDataCurrentHarmonics::iscIlClass(double iscIl) const
{
    const int key = classKeyOf(m_iscIlClasses, iscIl);
    if (key < 0)
        throw std::logic_error(kNoIscIlClass);
    return key;
}

// Loads the classes and limits the flags ask for, then builds one limit vector for each of the two
// ratios. threeClasses decides the number of classes ahead of the other flags, and oddTable takes
// precedence over ieee519 in choosing the harmonic ranges.
void ReportsDataCurrentHarmonics::setHarmonicLimits(bool oddTable, bool ieee519, bool threeClasses,
                                                    const Norms::NormData& norm, double firstIscIl,
                                                    double secondIscIl, double evenFactor)
{
    if (checksCurrentHarmonics(norm)) {
        const Vtl15::Vtl15CmgMap<int, int>* bases = nullptr;
        if (threeClasses) {
            m_iscIlClasses = classesFromBoundaries(norm, 3);
            bases = &threeClassBases();
        } else if (oddTable || ieee519) {
            m_iscIlClasses = classesFromBoundaries(norm, 5);
            bases = &fiveClassBases();
        }
        // The choice between five and six ranges follows the same precedence as in limitVector, so
        // the keys stored here are the ones looked up there. With neither flag the count is 0 and
        // no limit is copied.
        const int rangeKeys = oddTable ? fiveRanges().size() : ieee519 ? sixRanges().size() : 0;
        if (bases) {
            for (auto base = bases->constBegin(); base != bases->constEnd(); ++base) {
                for (int key = 0; key < rangeKeys; ++key) {
                    // Class 1 and range 3 read limit number 12 + 3 = 15.
                    const int number = base.value() + key;
                    m_oddLimits[base.key()][key] = norm.tolerances().oddHarmonicLimit(number);
                    // Even limits are loaded only for IEEE 519; for the odd table, limitFor
                    // derives them from the odd limit and evenFactor.
                    if (ieee519)
                        m_evenLimits[base.key()][key] = norm.tolerances().evenHarmonicLimit(number);
                }
            }
        }
    }
    // A value in no class (negative, or a norm without classes) leaves its vector NaN: the report
    // then shows no limit instead of the generation failing. The look-up does not throw, so the
    // evaluation that calls this on the report thread cannot be ended by it.
    const auto vectorOf = [&](double iscIl, const char* which) {
        if (!oddTable && !ieee519)
            return QVector<double>(kHarmonics, kNaN);
        // An unknown ratio takes class 0, the one with the lowest ratios, without a search. Only
        // an actual number can end up in no class and reach the warning below.
        const int key = std::isnan(iscIl) ? 0 : classKeyOf(m_iscIlClasses, iscIl);
        if (key < 0) {
            qWarning("%s Isc/IL value %g: %s", which, iscIl, kNoIscIlClass);
            return QVector<double>(kHarmonics, kNaN);
        }
        return limitVector(key, oddTable, ieee519, evenFactor);
    };
    // Both vectors come from the same loaded tables and differ only through their ratio, so they
    // have to be built after the loading above.
    m_harmonicLimitsFirst = vectorOf(firstIscIl, "first");
    m_harmonicLimitsSecond = vectorOf(secondIscIl, "second");
}

QVector<double> ReportsDataCurrentHarmonics::limitVector(int iscIlClassKey, bool oddTable,
                                                         bool ieee519, double evenFactor) const
{
    // Indices that lie in no range, such as 0, keep this NaN and so show no limit.
    QVector<double> limits(kHarmonics, kNaN);
    const Vtl15::Vtl15CmgMap<int, HarmonicRange>* ranges = oddTable ? &fiveRanges()
        : ieee519                                                   ? &sixRanges()
                                                                    : nullptr;
    if (!ranges)
        return limits;
    for (int harmonic = 0; harmonic < kHarmonics; ++harmonic) {
        for (auto range = ranges->constBegin(); range != ranges->constEnd(); ++range) {
            // The ranges do not overlap, so at most one of them sets the limit of an index.
            if (range.value().contains(harmonic))
                limits[harmonic] =
                    limitFor(iscIlClassKey, harmonic, range.key(), oddTable, ieee519, evenFactor);
        }
    }
    return limits;
}

double ReportsDataCurrentHarmonics::limitFor(int iscIlClassKey, int harmonic, int rangeKey,
                                             bool oddTable, bool ieee519, double evenFactor) const
{
    // An odd index is an even harmonic order.
    const bool evenOrder = harmonic % 2 == 1;
    // value returns 0 for a missing class or range and does not insert an entry, as operator[]
    // would.
    const double odd = m_oddLimits.value(iscIlClassKey).value(rangeKey, 0.0);
    // With an odd limit of 2.0 and a factor of 0.25, index 11 gets 0.5 and index 12 gets 2.0.
    if (oddTable)
        return evenOrder ? odd * evenFactor : odd;
    // IEEE 519 has its own even limits, so evenFactor plays no part here.
    if (ieee519)
        return evenOrder ? m_evenLimits.value(iscIlClassKey).value(rangeKey, 0.0) : odd;
    return kNaN;
}

double ReportsDataCurrentHarmonics::harmonicLimitFirst(int harmonic) const
{
    // QVector::value returns the given default for an index outside the vector, negative ones
    // included, so no range check is needed.
    return m_harmonicLimitsFirst.value(harmonic, kNaN);
}

double ReportsDataCurrentHarmonics::harmonicLimitSecond(int harmonic) const
{
    return m_harmonicLimitsSecond.value(harmonic, kNaN);
}

} // namespace Reports
