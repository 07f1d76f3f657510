#include "Vtl15CssR35mmPhaseValues_Entire.h"

#include "LiveValueBlocks.h"
#include "Vtl15CmmR35PhaseValues.h"

namespace Vtl15 {

namespace {

using Record = Vtl15CmmR35PhaseValues;

using namespace LiveValueBlocks;

const std::vector<Group>& groups()
{
    static const std::vector<Group> wireOrder = {
        {Map_Voltage, {0, 1, 2}},     {Map_Current, {0, 1}},
        {Map_Power, {0, 1, 2, 3}},    {Map_Energy, {0, 1, 2, 3, 4}},
        {Map_Coefficient, {0, 1, 2}}, {Map_Voltage, {3, 4}},
        {Map_Current, {2, 3}},        {Map_Voltage, {5, 6}},
        {Map_Current, {4, 5}},        {Map_Coefficient, {3, 4, 5, 6, 7}}};
    return wireOrder;
}

} // namespace

Vtl15CssR35mmPhaseValues_Entire::Vtl15CssR35mmPhaseValues_Entire(Record* record)
    : m_record(record)
{
}

Vtl15CssR35mmPhaseValues_Entire::~Vtl15CssR35mmPhaseValues_Entire() = default;

Status Vtl15CssR35mmPhaseValues_Entire::serialize(QByteArray& output)
{
    return LiveValueBlocks::writeRecord(groups(), kSizeBytes, m_record, output);
}

Status Vtl15CssR35mmPhaseValues_Entire::deserialize(const QByteArray& input)
{
    return LiveValueBlocks::readRecord(groups(), kSizeBytes, input, m_record);
}

} // namespace Vtl15
