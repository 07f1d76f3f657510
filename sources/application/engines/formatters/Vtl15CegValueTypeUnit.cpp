/*
 * Looks up the unit of a measured quantity by its measure type in tables built on first use. A
 * base table serves value types, and a copy of it with some rows changed serves the unit buttons.
 * A shown-unit code picks between percent and the quantity's own unit, and the latter goes through
 * the base lookup. Lookups of value types and shown-unit codes warn when a row is missing, while
 * the button lookup stays silent.
 */
#include "Vtl15CegValueTypeUnit.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

#include <initializer_list>
#include <utility>

namespace Vtl15 {

namespace {

using Unit = MeasureUnitKey::Unit;
using UnitTable = Vtl15CmgMap<quint8, Unit>;

// Builds a table from groups of measure types that share a unit, so that the table reads unit by
// unit.
UnitTable unitTable(std::initializer_list<std::pair<Unit, std::initializer_list<quint8>>> groups)
{
    // Each type becomes a row of its own. A type should stand in one group, since the table is
    // keyed by type and holds one unit for it.
    UnitTable table;
    for (const auto& group : groups) {
        for (const quint8 measureType : group.second)
            table << qMakePair(measureType, group.first);
    }
    return table;
}

// Types listed under Unit_None are known to have no unit, so unitOf answers them without a
// warning. A type with no row at all, such as 224, also gives no unit but is logged.
const UnitTable& unitOfMeasureType()
{
    static const UnitTable table = unitTable({
        {MeasureUnitKey::Unit_Volt,
         {0, 15, 20, 29, 33, 34, 35, 37, 202, 228, 229, 234, 245, 246, 247}},
        {MeasureUnitKey::Unit_Ampere, {1, 16, 21, 30, 198, 199, 200, 201, 249, 250, 251}},
        {MeasureUnitKey::Unit_Hertz, {4, 235}},
        {MeasureUnitKey::Unit_VoltAmpere, {7, 129, 196, 238}},
        {MeasureUnitKey::Unit_Watt, {5, 18, 112, 113, 114, 115, 236, 242, 243}},
        {MeasureUnitKey::Unit_Var, {6, 8, 19, 128, 237}},
        {MeasureUnitKey::Unit_Degree, {17, 50}},
        {MeasureUnitKey::Unit_Percent, {22, 23, 25, 26, 31, 32, 49, 51, 197, 248, 252}},
        {MeasureUnitKey::Unit_VoltAmpereHour, {14, 195}},
        {MeasureUnitKey::Unit_WattHour, {12, 221, 222, 240}},
        {MeasureUnitKey::Unit_VarHour, {13, 46, 206, 207, 208, 217, 218, 219, 220, 241}},
        {MeasureUnitKey::Unit_DegreeCelsius, {36}},
        {MeasureUnitKey::Unit_None, {2,   3,   9,   10,  11,  24,  27,  28,  45,  203, 204,
                                     205, 209, 210, 211, 212, 213, 214, 215, 216, 239, 255}},
    });
    return table;
}

// The table of unitOf with the rows that the unit buttons show differently.
const UnitTable& unitOfTypeButtons()
{
    // Starts from a copy, so the base table keeps its own rows. The rows added here have to win
    // over copied ones: 37 is in volts in the base table and has no unit here. Types 224 and 225
    // are new rows.
    static const UnitTable table = UnitTable(unitOfMeasureType())
        << qMakePair(quint8(37), MeasureUnitKey::Unit_None)
        << qMakePair(quint8(202), MeasureUnitKey::Unit_None)
        << qMakePair(quint8(221), MeasureUnitKey::Unit_None)
        << qMakePair(quint8(222), MeasureUnitKey::Unit_None)
        << qMakePair(quint8(46), MeasureUnitKey::Unit_None)
        << qMakePair(quint8(206), MeasureUnitKey::Unit_None)
        << qMakePair(quint8(207), MeasureUnitKey::Unit_None)
        << qMakePair(quint8(208), MeasureUnitKey::Unit_None)
        << qMakePair(quint8(217), MeasureUnitKey::Unit_None)
        << qMakePair(quint8(218), MeasureUnitKey::Unit_None)
        << qMakePair(quint8(219), MeasureUnitKey::Unit_None)
        << qMakePair(quint8(220), MeasureUnitKey::Unit_None)
        << qMakePair(quint8(50), MeasureUnitKey::Unit_None)
        << qMakePair(quint8(49), MeasureUnitKey::Unit_None)
        << qMakePair(quint8(224), MeasureUnitKey::Unit_Degree)
        << qMakePair(quint8(225), MeasureUnitKey::Unit_Degree);
    return table;
}

// What a shown-unit code of a series selects.
enum class ShownUnit : quint8 {
    Quantity,
    Percent
};

const Vtl15CmgMap<qint32, ShownUnit>& shownUnits()
{
    static const Vtl15CmgMap<qint32, ShownUnit> table = Vtl15CmgMap<qint32, ShownUnit>()
        << qMakePair(0, ShownUnit::Quantity) << qMakePair(1, ShownUnit::Percent)
        << qMakePair(2, ShownUnit::Percent) << qMakePair(3, ShownUnit::Percent)
        << qMakePair(4, ShownUnit::Percent) << qMakePair(5, ShownUnit::Quantity);
    return table;
}

} // namespace

MeasureUnitKey Vtl15CegValueTypeUnit::unitOf(const Vtl15CmgValueType& valueType, bool percent)
{
    // Percent is decided before the lookup, so a type without a row gives percent and no warning.
    if (percent)
        return MeasureUnitKey::percent();
    const quint8 measureType = valueType.measureType();
    const auto found = unitOfMeasureType().constFind(measureType);
    if (found == unitOfMeasureType().constEnd()) {
        qWarning() << "invalid type:" << int(measureType);
        return MeasureUnitKey::none();
    }
    return MeasureUnitKey(found.value());
}

MeasureUnitKey Vtl15CegValueTypeUnit::unitOfType(quint8 measureType)
{
    // The default covers unknown types, which makes them look the same as types listed without a
    // unit.
    return MeasureUnitKey(unitOfTypeButtons().value(measureType, MeasureUnitKey::Unit_None));
}

MeasureUnitKey Vtl15CegValueTypeUnit::makeValueTypeUnit(const Vtl15CmgValueTypeWithUnit& valueType)
{
    const qint32 code = valueType.unit();
    const auto found = shownUnits().constFind(code);
    if (found == shownUnits().constEnd()) {
        qWarning() << "invalid or unknown MeasureShownUnit:" << code;
        return MeasureUnitKey::none();
    }
    // Code 3 on type 12 gives percent without looking at the type; code 5 on the same type gives
    // watt-hours. The false keeps unitOf from answering percent, but it can still warn about an
    // unknown type.
    return found.value() == ShownUnit::Percent ? MeasureUnitKey::percent()
                                               : unitOf(valueType.valueType(), false);
}

} // namespace Vtl15
