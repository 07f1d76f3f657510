#include "Vtl15CssR35mmAggregateValues_Entire.h"

#include "LiveValueBlocks.h"
#include "Vtl15CmmR35AggregateValues.h"

namespace Vtl15 {

namespace {

using Record = Vtl15CmmR35AggregateValues;

using namespace LiveValueBlocks;

const std::vector<Group>& groups()
{
    static const std::vector<Group> wireOrder = {
        {Map_Coefficient, {0}},         {Map_Power, {0, 1, 2, 3}},
        {Map_Energy, {0, 1, 2, 3, 4}},  {Map_Coefficient, {1, 2, 3, 4}},
        {Map_Voltage, {0, 1, 2, 4, 3}}, {Map_Current, {0, 1, 2, 4, 3}}};
    return wireOrder;
}

} // namespace

Vtl15CssR35mmAggregateValues_Entire::Vtl15CssR35mmAggregateValues_Entire(Record* record)
    : m_record(record)
{
}

Vtl15CssR35mmAggregateValues_Entire::~Vtl15CssR35mmAggregateValues_Entire() = default;

Status Vtl15CssR35mmAggregateValues_Entire::serialize(QByteArray& output)
{
    return LiveValueBlocks::writeRecord(groups(), kSizeBytes, m_record, output);
}

Status Vtl15CssR35mmAggregateValues_Entire::deserialize(const QByteArray& input)
{
    return LiveValueBlocks::readRecord(groups(), kSizeBytes, input, m_record);
}

} // namespace Vtl15
