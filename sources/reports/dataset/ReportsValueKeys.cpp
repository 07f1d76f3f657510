/*
 * Turns the codes of power classes, wires, averagings and measure channels into slots of the
 * report records, using constant tables built on first use. The look-ups treat an unknown code
 * differently: powerZeroIndex and channelSlot fall back silently, wireSlot falls back with a
 * message, and averagingSlot throws. The phase rule and the fixed power-class lists complete the
 * key handling; the lists are returned as references to statics that last until the program ends.
 */
#include "ReportsValueKeys.h"

#include "Vtl15CmgMap.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15Wire.h"

#include <QtCore/QtGlobal>

#include <cstdio>
#include <map>

namespace Reports {
namespace {

const Vtl15::Vtl15CmgMap<int, int>& powerZeroIndexTable()
{
    // The slots differ from the enum values: standardReport is 3 but takes slot 0, and
    // powerOverZero is 0 but takes slot 1. A power class therefore must pass through
    // powerZeroIndex before it indexes a record.
    static const Vtl15::Vtl15CmgMap<int, int> table = Vtl15::Vtl15CmgMap<int, int>()
        << qMakePair(int(standardReport), 0) << qMakePair(int(powerOverZero), 1)
        << qMakePair(int(powerEqualsZero), 2) << qMakePair(int(powerUnderZero), 3)
        << qMakePair(int(excluded), 4);
    return table;
}

// Wire flag -> slot of the report records.
const Vtl15::Vtl15CmgMap<int, int>& wireSlotTable()
{
    using namespace Vtl15;
    static const Vtl15CmgMap<int, int> table = Vtl15CmgMap<int, int>()
        << qMakePair(int(Wire_None), 0) << qMakePair(int(Wire_L1), 1) << qMakePair(int(Wire_L2), 2)
        << qMakePair(int(Wire_L3), 3) << qMakePair(int(Wire_N), 4);
    return table;
}

constexpr int kWireFallbackSlot = 4;

// Averaging code -> slot: the code itself for the known codes.
const std::map<int, int>& averagingSlotTable()
{
    static const std::map<int, int> table = [] {
        std::map<int, int> rows;
        // Codes 0 and 19 get no row, so averagingSlot throws for them.
        for (int code = 1; code <= 18; ++code)
            rows.emplace(code, code);
        for (const int code : {20, 21, 255})
            rows.emplace(code, code);
        return rows;
    }();
    return table;
}

// The measure-channel index table.
const Vtl15::Vtl15CmgMap<int, int>& channelSlotTable()
{
    using namespace Vtl15;
    // From L3 on, a slot is one more than the row's position in this table, because L2 takes 8 and
    // L3 takes 10.
    static const Vtl15CmgMap<int, int> table = Vtl15CmgMap<int, int>()
        << qMakePair(int(MeasureChannel_L1N), 0) << qMakePair(int(MeasureChannel_L2N), 1)
        << qMakePair(int(MeasureChannel_L3N), 2) << qMakePair(int(MeasureChannel_NPE), 3)
        << qMakePair(int(MeasureChannel_L1L2), 4) << qMakePair(int(MeasureChannel_L2L3), 5)
        << qMakePair(int(MeasureChannel_L3L1), 6) << qMakePair(int(MeasureChannel_L1), 7)
        << qMakePair(int(MeasureChannel_L2), 8) << qMakePair(int(MeasureChannel_L3), 10)
        << qMakePair(int(MeasureChannel_N), 11) << qMakePair(int(MeasureChannel_L1PE), 12)
        << qMakePair(int(MeasureChannel_L2PE), 13) << qMakePair(int(MeasureChannel_L3PE), 14)
        << qMakePair(int(MeasureChannel_Total), 15) << qMakePair(int(MeasureChannel_ACDC), 16)
        << qMakePair(int(MeasureChannel_DC), 17) << qMakePair(int(MeasureChannel_AC), 18)
        << qMakePair(int(MeasureChannel_Any), 19) << qMakePair(int(MeasureChannel_Unknown), 20);
    return table;
}

} // namespace

int wireSlot(int wire)
{
    const auto found = wireSlotTable().constFind(wire);
    if (found != wireSlotTable().constEnd())
        return found.value();
    std::fputs("map::at", stderr);
    return kWireFallbackSlot;
}

int averagingSlot(int averaging)
{
    return averagingSlotTable().at(averaging);
}

int channelSlot(unsigned char channel)
{
    // The fallback is read from the table's own Unknown row, so it follows that row if its slot
    // changes.
    return channelSlotTable().value(channel,
                                    channelSlotTable().value(Vtl15::MeasureChannel_Unknown));
}

int channelSlotCount()
{
    return channelSlotTable().size();
}

bool phaseRuleHolds(int valueType, int phase)
{
    // The rule needs a check in each direction: Time with Wire_L1 fails here, Maximum with
    // Wire_None fails the next one.
    if (valueType == Time && phase != Vtl15::Wire_None) {
        qWarning("for \"ReportsValueType::Time\", enum Phase must be \"Phase_Undefined\"");
        return false;
    }
    if (valueType != Time && phase == Vtl15::Wire_None) {
        qWarning("\"Phase Undefined\" can be chosen only for \"ReportsValueType::Time\"");
        return false;
    }
    return true;
}

int powerZeroIndex(int powerClass)
{
    // The default equals the slot of standardReport, so a stray value such as 7 lands there.
    return powerZeroIndexTable().value(powerClass, 0);
}

const QVector<ReportsPowerZero>& splitPowerClasses()
{
    // Exactly the classes that ReportsPowerZeroLimit::split can return.
    static const QVector<ReportsPowerZero> list{powerOverZero, powerEqualsZero, powerUnderZero};
    return list;
}

const QVector<ReportsPowerZero>& splitPowerClassesWithExcluded()
{
    static const QVector<ReportsPowerZero> list{powerOverZero, powerEqualsZero, powerUnderZero,
                                                excluded};
    return list;
}

const QVector<ReportsPowerZero>& standardPowerClasses()
{
    // A class list equal to this one makes ReportsPowerZeroLimit classify without a split.
    static const QVector<ReportsPowerZero> list{standardReport};
    return list;
}

} // namespace Reports
