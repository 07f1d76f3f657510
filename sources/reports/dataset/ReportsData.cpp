#include "ReportsData.h"

#include "ReportsDataSet.h"
#include "Vtl15CmgMap.h"

#include <QtCore/QtGlobal>

namespace Reports {
namespace {

// Mains type code -> whether it has a neutral conductor; codes without a row are invalid.
const Vtl15::Vtl15CmgMap<int, bool>& mainsNeutralTable()
{
    static const Vtl15::Vtl15CmgMap<int, bool> table = [] {
        Vtl15::Vtl15CmgMap<int, bool> rows;
        for (int code = 1; code <= 16; ++code) {
            if (code != 13)
                rows << qMakePair(code, false);
        }
        for (const int code : {1, 2, 3, 8, 10, 14, 16})
            rows << qMakePair(code, true);
        return rows;
    }();
    return table;
}

} // namespace

ReportsData::ReportsData() = default;

void ReportsData::makeDefaultSet() const
{
    if (!m_dataSet)
        m_dataSet = std::make_unique<ReportsDataSet>();
}

ReportsData::~ReportsData() = default;

void ReportsData::setDataSet(std::shared_ptr<ReportsDataSet> dataSet)
{
    if (!dataSet) {
        qWarning("null report data set refused");
        return;
    }
    // The new set is in place before the previous one (and all its records, unless a report
    // window still shares them) is let go; no default set is made for it to replace.
    std::call_once(m_defaultMade, [] {});
    m_dataSet.swap(dataSet);
}

bool mainsTypeHasNeutral(int mainsType)
{
    const auto found = mainsNeutralTable().constFind(mainsType);
    if (found == mainsNeutralTable().constEnd()) {
        qWarning("invalid mains type %d", mainsType);
        return false;
    }
    return found.value();
}

} // namespace Reports
