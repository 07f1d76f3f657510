#include "Vtl15CssR35mmAggregateValues_Entire.h"

#include "LiveValueBlocks.h"
#include "Vtl15CmmR35AggregateValues.h"

namespace Vtl15 {

namespace {

using Record = Vtl15CmmR35AggregateValues;

enum Map : int {
    kVoltage,
    kCurrent,
    kPower,
    kEnergy,
    kCoefficient
};

const std::vector<LiveValueBlocks::Group>& groups()
{
    static const std::vector<LiveValueBlocks::Group> wireOrder = {
        {kCoefficient, {0}},          {kPower, {0, 1, 2, 3}},      {kEnergy, {0, 1, 2, 3, 4}},
        {kCoefficient, {1, 2, 3, 4}}, {kVoltage, {0, 1, 2, 4, 3}}, {kCurrent, {0, 1, 2, 4, 3}}};
    return wireOrder;
}

float valueOf(const Record& record, int map, int key)
{
    switch (map) {
    case kVoltage: return record.voltage(Record::VoltageType(key));
    case kCurrent: return record.current(Record::CurrentType(key));
    case kPower: return record.power(Record::PowerType(key));
    case kEnergy: return record.energy(Record::EnergyType(key));
    default: return record.coefficient(Record::CoefficientType(key));
    }
}

void store(Record& record, int map, int key, float value)
{
    switch (map) {
    case kVoltage: record.setVoltage(Record::VoltageType(key), value); break;
    case kCurrent: record.setCurrent(Record::CurrentType(key), value); break;
    case kPower: record.setPower(Record::PowerType(key), value); break;
    case kEnergy: record.setEnergy(Record::EnergyType(key), value); break;
    default: record.setCoefficient(Record::CoefficientType(key), value); break;
    }
}

} // namespace

Vtl15CssR35mmAggregateValues_Entire::Vtl15CssR35mmAggregateValues_Entire(Record* record)
    : m_record(record)
{
}

Vtl15CssR35mmAggregateValues_Entire::~Vtl15CssR35mmAggregateValues_Entire() = default;

Status Vtl15CssR35mmAggregateValues_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    return LiveValueBlocks::write(
        groups(), kSizeBytes, [this](int map, int key) { return valueOf(*m_record, map, key); },
        output);
}

Status Vtl15CssR35mmAggregateValues_Entire::deserialize(const QByteArray& input)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    return LiveValueBlocks::read(
        groups(), kSizeBytes, input,
        [this](int map, int key, float value) { store(*m_record, map, key, value); });
}

} // namespace Vtl15
