/*
 * Decides how a column is merged over a longer averaging period and which source columns that
 * merging needs. requiredColumns turns the request into source quantities, replacing a derived
 * measure type by its base and appending the reference columns. calculatorKind then picks a
 * calculator by value kind, and for averages by measure type, unit, mains system and the
 * quantities present in the merged table. Both rest on the same mappings, baseMeasureType and
 * measureTypePair, so a change to a mapping affects the columns fetched as well as the calculators
 * chosen. No state is kept between calls.
 */
#include "CalculatorSelection.h"

#include <algorithm>
#include <iterator>

namespace Vtl15 {

namespace {

// Doubles as the public "none" result of baseMeasureType, so callers must test for it before using
// the result as a measure type.
constexpr quint8 kNoMeasureType = 255;

// Both ends are inclusive: {24, 24} matches just 24, and {2, 5} matches 2, 3, 4 and 5.
struct Range
{
    quint8 first;
    quint8 last;
};

template <size_t N>
bool inRanges(const Range (&ranges)[N], quint8 measureType)
{
    return std::any_of(std::begin(ranges), std::end(ranges), [measureType](const Range& r) {
        return measureType >= r.first && measureType <= r.last;
    });
}

// Base measure types; 237 depends on the reactive-power method and is answered in code.
const QPair<quint8, quint8> kBaseMeasureTypes[] = {
    {15, 0},    {16, 1},    {22, 15},   {23, 16},   {25, 245}, {26, 249},  {31, 29},   {32, 30},
    {112, 5},   {113, 5},   {114, 5},   {115, 5},   {209, 45}, {213, 45},  {210, 203}, {214, 203},
    {211, 204}, {215, 204}, {212, 205}, {216, 205}, {217, 46}, {218, 206}, {219, 207}, {220, 208},
    {221, 12},  {222, 240}, {228, 33},  {229, 34},  {235, 4},  {236, 5},   {242, 5},   {243, 5},
    {238, 7},   {239, 11},  {248, 247}, {252, 251},
};

// Average (value kind 130) calculator kinds by measure type; the rows whose kind depends on the
// table are answered in code.
const Range kRms[] = {{0, 1}, {24, 24}, {29, 30}, {33, 34}, {234, 234}, {245, 247}, {249, 251}};
const Range kMean[] = {{2, 5}, {7, 9}, {17, 21}, {36, 36}, {129, 129}, {196, 196}, {202, 202}};
const Range kInst[] = {{12, 14}, {27, 28}, {46, 46}, {195, 195}, {206, 208}, {240, 241}};
const Range kInstOrMean[] = {{112, 115}, {209, 222}, {228, 229}, {235, 239}, {242, 243}};
const Range kMeanToMean[] = {{10, 11}, {45, 45}, {203, 205}};
const Range kPowerDelta[] = {{6, 6}, {128, 128}};
const Range kHarmonicRms[] = {{15, 16}};
const Range kModifiedRms[] = {{22, 23}, {31, 32}};
const Range kRelativeTo246[] = {{25, 25}, {248, 248}};
const Range kRelativeTo250[] = {{26, 26}, {252, 252}};
const Range kEmpty[] = {{35, 35}};

// Mains systems whose reactive power is recomputed from apparent and active power, and those
// whose reactive power is averaged.
const quint8 kRecomputedReactiveMains[] = {4, 5, 9, 11, 12};
const quint8 kAveragedReactiveMains[] = {1, 2, 3, 6, 7, 8, 10};

// Reference columns kept hidden beside the requested ones.
const Range kReferenceAnyKind[] = {{15, 16}, {29, 30}, {245, 247}, {249, 251}};

template <typename T, size_t N>
bool contains(const T (&values)[N], quint8 value)
{
    return std::find(std::begin(values), std::end(values), value) != std::end(values);
}

// Works on its by-value copy, so the caller's value type keeps its own measure type and the other
// properties carry over.
Vtl15CmgValueType withMeasureType(Vtl15CmgValueType valueType, quint8 measureType)
{
    valueType.setMeasureType(measureType);
    return valueType;
}

// True when both source quantities of a recomputation stand in the merged table with the same
// averaging and unit as the quantity itself. Types without a pair give false, which sends the
// caller to its plain mean.
bool holdsPair(const Vtl15CmgValueTypeWithUnit& quantity, const MergeSettings& settings,
               bool reactivePowerMethod)
{
    const auto pair = measureTypePair(quantity.valueType().measureType(), reactivePowerMethod);
    if (!pair)
        return false;
    auto holds = [&](quint8 measureType) {
        return settings.quantities.contains(
            Vtl15CmgValueTypeWithUnit(withMeasureType(quantity.valueType(), measureType),
                                      quantity.averaging(), quantity.unit()));
    };
    return holds(pair->first) && holds(pair->second);
}

// Looks for harmonic order 1 of the base type at the same averaging. For measure type 22 the base
// is 15, so it searches for type 15 of order 1.
bool holdsFundamentalOfBase(const Vtl15CmgValueTypeWithUnit& quantity,
                            const MergeSettings& settings)
{
    Vtl15CmgValueType fundamental = withMeasureType(
        quantity.valueType(),
        baseMeasureType(quantity.valueType().measureType(), settings.reactivePowerMethod));
    fundamental.setHarmonicOrder(1);
    // The unit of the fundamental need not match that of the quantity: one hit in unit 0, 1 or 2
    // is enough.
    for (qint32 unit : {0, 1, 2}) {
        if (settings.quantities.contains(
                Vtl15CmgValueTypeWithUnit(fundamental, quantity.averaging(), unit)))
            return true;
    }
    return false;
}

// The range tables do not overlap, so the order of the tests does not affect the result. A type
// added to two tables would silently take the kind tested first.
CalculatorKind averageKind(const Vtl15CmgValueTypeWithUnit& quantity, const MergeSettings& settings)
{
    const quint8 m = quantity.valueType().measureType();
    if (inRanges(kRms, m))
        return CalculatorKind_Rms;
    if (inRanges(kMean, m))
        return CalculatorKind_Mean;
    if (inRanges(kInst, m))
        return CalculatorKind_Inst;
    if (inRanges(kInstOrMean, m))
        return CalculatorKind_InstOrMean;
    // Recomputing a ratio needs both of its sources. Type 10 needs types 5 and 7 in the merged
    // table; if one is absent, the stored ratios are averaged instead. Type 45 has no pair and so
    // gets the mean.
    if (inRanges(kMeanToMean, m))
        return holdsPair(quantity, settings, settings.reactivePowerMethod)
            ? CalculatorKind_MeanToMean
            : CalculatorKind_Mean;
    // The mains system decides first, and the pair matters only for the recomputed group. Type 6
    // on mains 4 with types 5 and 7 present gives PowerDelta, without them Mean; on mains 1 it
    // gives Mean in either case.
    if (inRanges(kPowerDelta, m)) {
        if (contains(kRecomputedReactiveMains, settings.mainsType))
            return holdsPair(quantity, settings, settings.reactivePowerMethod)
                ? CalculatorKind_PowerDelta
                : CalculatorKind_Mean;
        if (contains(kAveragedReactiveMains, settings.mainsType))
            return CalculatorKind_Mean;
        // Reached for a mains type in neither list, including the default 0 of MergeSettings.
        return CalculatorKind_None;
    }
    // The unit picks the divisor of the merged value: none for 0, the fundamental for 1, the base
    // quantity for 2.
    if (inRanges(kHarmonicRms, m)) {
        switch (quantity.unit()) {
        case 0: return CalculatorKind_Rms;
        case 1: return CalculatorKind_RmsRelativeToFundamental;
        case 2: return CalculatorKind_RmsRelativeToBase;
        default: return CalculatorKind_None;
        }
    }
    // The modified calculator is chosen only if the fundamental is in the table; otherwise the
    // column is merged as a plain RMS.
    if (inRanges(kModifiedRms, m))
        return holdsFundamentalOfBase(quantity, settings) ? CalculatorKind_ModifiedRms
                                                          : CalculatorKind_Rms;
    if (inRanges(kRelativeTo246, m))
        return CalculatorKind_RmsRelativeTo246;
    if (inRanges(kRelativeTo250, m))
        return CalculatorKind_RmsRelativeTo250;
    if (inRanges(kEmpty, m))
        return CalculatorKind_Empty;
    return CalculatorKind_None;
}

// Selects columns that other calculators draw on: types 5 and 7 recompute 6, 10 and 128, while 0
// and 1 are the bases of 15 and 16. The last group counts only as averages, since recomputation is
// chosen for average columns alone.
bool isReference(const Vtl15CmgValueType& valueType)
{
    const quint8 m = valueType.measureType();
    const qint32 kind = valueType.value();
    if (inRanges(kReferenceAnyKind, m))
        return true;
    if ((m == 0 || m == 1)
        && (kind == Vtl15CmgValueType::kValueAverage
            || kind == Vtl15CmgValueType::kValueInstantaneous))
        return true;
    return (m == 5 || m == 6 || m == 7 || m == 128) && kind == Vtl15CmgValueType::kValueAverage;
}

} // namespace

quint8 baseMeasureType(quint8 measureType, bool reactivePowerMethod)
{
    // The flag selects which reactive power stands behind this type, so it cannot be a fixed table
    // row.
    if (measureType == 237)
        return reactivePowerMethod ? 128 : 6;
    for (const QPair<quint8, quint8>& row : kBaseMeasureTypes) {
        if (row.first == measureType)
            return row.second;
    }
    return kNoMeasureType;
}

// The order within the pair matters. Type 11 with the flag set gives (128, 5), without it (6, 5).
std::optional<QPair<quint8, quint8>> measureTypePair(quint8 measureType, bool reactivePowerMethod)
{
    if (measureType == 6 || measureType == 10 || measureType == 128)
        return QPair<quint8, quint8>(5, 7);
    if (measureType == 11 || measureType == 239)
        return QPair<quint8, quint8>(reactivePowerMethod ? 128 : 6, 5);
    return std::nullopt;
}

CalculatorKind calculatorKind(const Vtl15CmgValueTypeWithUnit& quantity,
                              const MergeSettings& settings)
{
    switch (quantity.valueType().value()) {
    case Vtl15CmgValueType::kValueMinimum: return CalculatorKind_Min;
    case Vtl15CmgValueType::kValueMaximum: return CalculatorKind_Max;
    case Vtl15CmgValueType::kValueAny: return CalculatorKind_Empty;
    case Vtl15CmgValueType::kValueInstantaneous:
        // Units other than 1 and 2 are merged as plain instantaneous values.
        return quantity.unit() == 1 ? CalculatorKind_InstRelativeToFundamental
            : quantity.unit() == 2  ? CalculatorKind_InstRelativeToBase
                                    : CalculatorKind_Inst;
    case Vtl15CmgValueType::kValueAverage: return averageKind(quantity, settings);
    default: return CalculatorKind_None;
    }
}

QVector<Vtl15CmgValueTypeWithUnit>
requiredColumns(const QVector<QPair<Vtl15CmgValueType, quint8>>& available,
                const QVector<Vtl15CmgValueTypeWithUnit>& requested, bool reactivePowerMethod,
                int* hiddenCount)
{
    QVector<QPair<Vtl15CmgValueType, quint8>> references;
    for (const QPair<Vtl15CmgValueType, quint8>& entry : available) {
        // Duplicates are judged by value type and averaging together, so one reference recorded at
        // two averagings is kept twice.
        if (isReference(entry.first) && !references.contains(entry))
            references.append(entry);
    }
    QVector<Vtl15CmgValueTypeWithUnit> required;
    // Appends exactly one entry per request, so entry i of the result serves request i.
    for (const Vtl15CmgValueTypeWithUnit& quantity : requested) {
        const bool wholeRecording =
            available.contains({quantity.valueType(), quint8(Averaging_All)});
        const quint8 base =
            baseMeasureType(quantity.valueType().measureType(), reactivePowerMethod);
        // A quantity that refers to no other is read as it is (a measure type 255 exists in no
        // archive and would leave the merged table without its source).
        const Vtl15CmgValueType asked = wholeRecording || base == kNoMeasureType
            ? quantity.valueType()
            : withMeasureType(quantity.valueType(), base);
        // Unit 0 is asked for whatever unit was requested. A request for type 22 in unit 1 becomes
        // type 15 in unit 0, unless type 22 itself is available for the whole recording.
        required.append(Vtl15CmgValueTypeWithUnit(asked, quantity.averaging(), 0));
    }
    // The references must come last: hiddenCount tells the caller how many entries at the tail
    // were not requested. A reference that was also requested appears in both parts.
    for (const QPair<Vtl15CmgValueType, quint8>& reference : references)
        required.append(Vtl15CmgValueTypeWithUnit(reference.first, Averaging(reference.second), 0));
    if (hiddenCount)
        *hiddenCount = references.size();
    return required;
}

int highestMergedHarmonicOrder(int thdMode)
{
    // A result of 1 leaves no order above the fundamental to merge.
    return thdMode == 0 ? 50 : thdMode == 1 ? 40 : 1;
}

} // namespace Vtl15
