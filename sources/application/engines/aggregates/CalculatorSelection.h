#pragma once

#include "Vtl15CmgValueTypeWithUnit.h"

#include <QtCore/QPair>
#include <QtCore/QVector>

#include <optional>

namespace Vtl15 {

// The choice of an averaging calculator for a column shown over a longer averaging period than
// the recorded one, and the measure-type mappings it uses. Plain functions over the recording's
// settings, usable from any thread.

// Calculator kinds: which calculator merges a column.
enum CalculatorKind : int {
    CalculatorKind_Min = 0,
    CalculatorKind_Max = 1,
    CalculatorKind_Inst = 2,
    CalculatorKind_Mean = 3,
    CalculatorKind_Rms = 4,
    CalculatorKind_RmsRelativeToFundamental = 5,
    CalculatorKind_RmsRelativeToBase = 6,
    CalculatorKind_InstRelativeToFundamental = 7,
    CalculatorKind_InstRelativeToBase = 8,
    CalculatorKind_RmsRelativeTo246 = 9,
    CalculatorKind_RmsRelativeTo250 = 10,
    CalculatorKind_ModifiedRms = 11,
    CalculatorKind_MeanToMean = 12,
    CalculatorKind_PowerDelta = 13,
    CalculatorKind_InstOrMean = 14,
    CalculatorKind_Empty = 15,
    CalculatorKind_None = 16
};

// What the choice needs of the recording and of the merged table.
struct MergeSettings
{
    // The merged table's quantities: the requested ones, then the hidden references.
    QVector<Vtl15CmgValueTypeWithUnit> quantities;
    quint8 mainsType = 0;
    // The reactive-power method flag of the recording (IEEE 1459 when set).
    bool reactivePowerMethod = false;
};

// The measure type a relative or derived quantity refers to; 255 for none.
quint8 baseMeasureType(quint8 measureType, bool reactivePowerMethod);
// The (first, second) measure types from which a ratio or a reactive power is recomputed.
std::optional<QPair<quint8, quint8>> measureTypePair(quint8 measureType, bool reactivePowerMethod);
// The calculator kind of a shown quantity.
CalculatorKind calculatorKind(const Vtl15CmgValueTypeWithUnit& quantity,
                              const MergeSettings& settings);
// The quantities the merged table asks of its source: the requested quantities (each unchanged
// when the source holds it with averaging 20, else with its base measure type; averaging of the
// request, unit 0), then the hidden reference columns; hiddenCount receives their number.
QVector<Vtl15CmgValueTypeWithUnit>
requiredColumns(const QVector<QPair<Vtl15CmgValueType, quint8>>& available,
                const QVector<Vtl15CmgValueTypeWithUnit>& requested, bool reactivePowerMethod,
                int* hiddenCount);
// Highest harmonic order merged into a distortion by the THD calculation mode (50 for 0, 40 for
// 1, none for other modes: 1).
int highestMergedHarmonicOrder(int thdMode);

} // namespace Vtl15
