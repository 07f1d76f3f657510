#include "ReportsValueKeys.h"

#include "Vtl15CmgMap.h"

namespace Reports {
namespace {

const Vtl15::Vtl15CmgMap<int, int>& powerZeroIndexTable()
{
    static const Vtl15::Vtl15CmgMap<int, int> table = Vtl15::Vtl15CmgMap<int, int>()
        << qMakePair(int(standardReport), 0) << qMakePair(int(powerOverZero), 1)
        << qMakePair(int(powerEqualsZero), 2) << qMakePair(int(powerUnderZero), 3)
        << qMakePair(int(excluded), 4);
    return table;
}

} // namespace

int powerZeroIndex(int powerClass)
{
    return powerZeroIndexTable().value(powerClass, 0);
}

const QVector<ReportsPowerZero>& splitPowerClasses()
{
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
    static const QVector<ReportsPowerZero> list{standardReport};
    return list;
}

} // namespace Reports
