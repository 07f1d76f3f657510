#include "Vtl15CssR35mmParameters_Results.h"

#include "BinaryLogging.h"
#include "R35GroupBytes.h"
#include "Vtl15CmmR35Parameters.h"
#include "Vtl15CssR35mmAggregateValues_Entire.h"
#include "Vtl15CssR35mmPhaseValues_Entire.h"
#include "Vtl15CssR35mmQuadrantValues_Entire.h"

namespace Vtl15 {

namespace {

constexpr int kTemperatureBytes = 4;

// The phase blocks are in this wire order whatever the map's order.
const QList<Wire>& blockWires()
{
    static const QList<Wire> wires = {Wire_L1, Wire_L2, Wire_L3, Wire_N};
    return wires;
}

// A wire outside L1 to N has no block in the answer.
bool onlyBlockWires(const Vtl15CmmR35Parameters& record)
{
    for (Wire wire : record.wires()) {
        if (!blockWires().contains(wire))
            return false;
    }
    return true;
}

// The answer length the record's parts call for.
int expectedSize(const Vtl15CmmR35Parameters& record)
{
    int size = record.wires().size() * Vtl15CssR35mmPhaseValues_Entire::kSizeBytes;
    if (record.aggregateValues() != nullptr)
        size += Vtl15CssR35mmAggregateValues_Entire::kSizeBytes;
    if (record.temperature() != nullptr)
        size += kTemperatureBytes;
    if (record.quadrantValues() != nullptr)
        size += Vtl15CssR35mmQuadrantValues_Entire::sizeBytes();
    return size;
}

} // namespace

Vtl15CssR35mmParameters_Results::Vtl15CssR35mmParameters_Results(Vtl15CmmR35Parameters* record)
    : Vtl15IssR35mmParameters(record)
{
}

Vtl15CssR35mmParameters_Results::~Vtl15CssR35mmParameters_Results() = default;

Status Vtl15CssR35mmParameters_Results::serialize(QByteArray& output)
{
    if (record() == nullptr || !onlyBlockWires(*record()))
        return Status_ArgumentInvalid;
    QByteArray bytes;
    int expected = 0;
    Status status = Status_Ok;
    if (const Vtl15CmmR35AggregateValues* values = record()->aggregateValues()) {
        Vtl15CmmR35AggregateValues copy = *values;
        status = Vtl15CssR35mmAggregateValues_Entire(&copy).appendTo(bytes);
        expected += Vtl15CssR35mmAggregateValues_Entire::kSizeBytes;
    }
    const QList<Wire> wires = record()->wires();
    for (Wire wire : blockWires()) {
        if (status != Status_Ok || !wires.contains(wire))
            continue;
        Vtl15CmmR35PhaseValues copy = record()->phaseValues(wire);
        status = Vtl15CssR35mmPhaseValues_Entire(&copy).appendTo(bytes);
        expected += Vtl15CssR35mmPhaseValues_Entire::kSizeBytes;
    }
    if (status == Status_Ok && record()->temperature() != nullptr) {
        status = R35GroupBytes::appendFloat(bytes, *record()->temperature());
        expected += kTemperatureBytes;
    }
    if (status == Status_Ok && record()->quadrantValues() != nullptr) {
        Vtl15CmmR35QuadrantValues copy = *record()->quadrantValues();
        status = Vtl15CssR35mmQuadrantValues_Entire(&copy).appendTo(bytes);
        expected += Vtl15CssR35mmQuadrantValues_Entire::sizeBytes();
    }
    if (status != Status_Ok)
        return status;
    if (bytes.size() != expected) {
        qCDebug(lcSerializersBinary) << "measurements answer size:" << bytes.size() << expected;
        return Status_SizeInvalid;
    }
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35mmParameters_Results::deserialize(const QByteArray& input)
{
    if (record() == nullptr)
        return Status_ArgumentInvalid;
    if (!onlyBlockWires(*record()))
        return Status_ArgumentInvalid;
    const int expected = expectedSize(*record());
    if (input.size() != expected) {
        qCDebug(lcSerializersBinary) << "measurements answer size:" << input.size() << expected;
        return Status_SizeInvalid;
    }
    int offset = 0;
    if (record()->aggregateValues() != nullptr) {
        Vtl15CmmR35AggregateValues values;
        const Status status = Vtl15CssR35mmAggregateValues_Entire(&values).deserialize(
            input.mid(offset, Vtl15CssR35mmAggregateValues_Entire::kSizeBytes));
        if (status != Status_Ok)
            return status;
        record()->setAggregateValues(values);
        offset += Vtl15CssR35mmAggregateValues_Entire::kSizeBytes;
    }
    const QList<Wire> wires = record()->wires();
    for (Wire wire : blockWires()) {
        if (!wires.contains(wire))
            continue;
        Vtl15CmmR35PhaseValues values;
        const Status status = Vtl15CssR35mmPhaseValues_Entire(&values).deserialize(
            input.mid(offset, Vtl15CssR35mmPhaseValues_Entire::kSizeBytes));
        if (status != Status_Ok)
            return status;
        record()->setPhaseValues(wire, values);
        offset += Vtl15CssR35mmPhaseValues_Entire::kSizeBytes;
    }
    if (record()->temperature() != nullptr) {
        float temperature = 0.0f;
        const Status status = R35GroupBytes::readFloat(input, offset, temperature);
        if (status != Status_Ok)
            return status;
        record()->setTemperature(temperature);
        offset += kTemperatureBytes;
    }
    if (record()->quadrantValues() != nullptr) {
        Vtl15CmmR35QuadrantValues values;
        const Status status =
            Vtl15CssR35mmQuadrantValues_Entire(&values).deserialize(input.mid(offset));
        if (status != Status_Ok)
            return status;
        record()->setQuadrantValues(values);
    }
    return Status_Ok;
}

} // namespace Vtl15
