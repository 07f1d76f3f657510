#include "Vtl15CplInterharmonicsData.h"

namespace Vtl15 {

Vtl15CplInterharmonicsData::Vtl15CplInterharmonicsData(QObject* parent)
    : Vtl15CplOrdersData(CommonListCount, CommonValueCount, parent)
{
}

Vtl15CplInterharmonicsData::Vtl15CplInterharmonicsData(const Vtl15CplInterharmonicsData& other)
    : Vtl15CplInterharmonicsData(other.parent())
{
    *this = other;
}

Vtl15CplInterharmonicsData&
Vtl15CplInterharmonicsData::operator=(const Vtl15CplInterharmonicsData& other)
{
    assignValuesFrom(other);
    return *this;
}

} // namespace Vtl15
