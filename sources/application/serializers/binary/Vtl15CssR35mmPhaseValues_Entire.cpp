#include "Vtl15CssR35mmPhaseValues_Entire.h"

#include "LiveValueBlocks.h"
#include "Vtl15CmmR35PhaseValues.h"

namespace Vtl15 {

namespace {

using Record = Vtl15CmmR35PhaseValues;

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
        {kVoltage, {0, 1, 2}},     {kCurrent, {0, 1}},
        {kPower, {0, 1, 2, 3}},    {kEnergy, {0, 1, 2, 3, 4}},
        {kCoefficient, {0, 1, 2}}, {kVoltage, {3, 4}},
        {kCurrent, {2, 3}},        {kVoltage, {5, 6}},
        {kCurrent, {4, 5}},        {kCoefficient, {3, 4, 5, 6, 7}}};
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

Vtl15CssR35mmPhaseValues_Entire::Vtl15CssR35mmPhaseValues_Entire(Record* record)
    : m_record(record)
{
}

Vtl15CssR35mmPhaseValues_Entire::~Vtl15CssR35mmPhaseValues_Entire() = default;

Status Vtl15CssR35mmPhaseValues_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    return LiveValueBlocks::write(
        groups(), kSizeBytes, [this](int map, int key) { return valueOf(*m_record, map, key); },
        output);
}

Status Vtl15CssR35mmPhaseValues_Entire::deserialize(const QByteArray& input)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    return LiveValueBlocks::read(
        groups(), kSizeBytes, input,
        [this](int map, int key, float value) { store(*m_record, map, key, value); });
}

} // namespace Vtl15
