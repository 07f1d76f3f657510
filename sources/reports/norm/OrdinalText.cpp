#include "OrdinalText.h"

#include "ReportTexts.h"
#include "Vtl15CmgMap.h"

namespace Reports {
namespace {

// The suffixes of the last digits outside the teens; every other number takes "th".
const Vtl15::Vtl15CmgMap<int, const char*>& suffixTable()
{
    using Row = QPair<int, const char*>;
    static const Vtl15::Vtl15CmgMap<int, const char*> table = Vtl15::Vtl15CmgMap<int, const char*>()
        << Row(1, "st") << Row(2, "nd") << Row(3, "rd");
    return table;
}

} // namespace

QString ordinalText(int number)
{
    constexpr int kHundred = 100;
    constexpr int kTen = 10;
    constexpr int kFirstTeen = 10;
    constexpr int kLastTeen = 19;
    const int lastTwo = number % kHundred;
    const char* suffix = "th";
    if (lastTwo < kFirstTeen || lastTwo > kLastTeen)
        suffix = suffixTable().value(number % kTen, "th");
    return QString::number(number) + reportText(suffix);
}

} // namespace Reports
