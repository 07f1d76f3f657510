/*
 * Picks the fragment that fills one destination column from a source record. It is a plain copy
 * when source and stored type agree, otherwise one built by a maker found in a rule table by
 * measure type and source type. The caller's lookup supplies the source type and offset, and some
 * makers ask it again for further inputs. Some columns succeed without a fragment, while a
 * combination the table lacks is an error with a message.
 */
#include "PqaFragmentChoice.h"

#include "Vtl15CeimPQAFragment5MinFloatx3To15MinFloatAvg.h"
#include "Vtl15CeimPQAFragment5MinPQx3To15MinTgPhi.h"
#include "Vtl15CeimPQAFragmentCopy.h"
#include "Vtl15CeimPQAFragmentInt16Div100ToFloat.h"
#include "Vtl15CeimPQAFragmentStatus.h"
#include "Vtl15CeimPQAFragmentTimeSpan.h"
#include "Vtl15SmimR26TimeStamp.h"
#include "Vtl15SmimTimeStamp.h"

namespace Vtl15 {

namespace {

constexpr quint8 kSpanMeasure = 230;
constexpr quint8 kCalculatedCurrentThd = 197;
constexpr quint8 kPowerP15Min = 236;
constexpr quint8 kPowerQ15Min = 237;
constexpr quint8 kRecordChannel = 254;
constexpr qint32 kRecordValue = 254;

// What a rule's fragment is made from.
struct RuleInput
{
    // The column and the lookup are held by reference, so an input must not outlive the maker
    // call; the makers pass on offsets, not the input itself.
    const Vtl15SmstColumnDescription& column;
    int destinationOffset;
    PqaSourceColumn source;
    const PqaSourceLookup& lookup;
};

using Maker = std::shared_ptr<Vtl15IeimPQAFragment> (*)(const RuleInput& input);

// The time range of the 10-minute records, which the 15-minute values are cut by.
int timeOffset(const RuleInput& input)
{
    return input
        .lookup(Vtl15CmgValueType(kSpanMeasure, kRecordChannel, kRecordValue, 0), Averaging_10min)
        .offset;
}

std::shared_ptr<Vtl15IeimPQAFragment> tanPhiHundredths(const RuleInput& input)
{
    return std::make_shared<Vtl15CeimPQAFragmentInt16Div100ToFloat>(input.destinationOffset,
                                                                    input.source.offset);
}

std::shared_ptr<Vtl15IeimPQAFragment> spanEarlierForm(const RuleInput& input)
{
    return std::make_shared<Vtl15CeimPQAFragmentTimeSpan<Vtl15SmimR26TimeStamp>>(
        input.destinationOffset, input.source.offset);
}

std::shared_ptr<Vtl15IeimPQAFragment> spanLaterForm(const RuleInput& input)
{
    return std::make_shared<Vtl15CeimPQAFragmentTimeSpan<Vtl15SmimTimeStamp>>(
        input.destinationOffset, input.source.offset);
}

std::shared_ptr<Vtl15IeimPQAFragment> statusByte(const RuleInput& input)
{
    return std::make_shared<Vtl15CeimPQAFragmentStatus>(input.destinationOffset,
                                                        input.source.offset);
}

std::shared_ptr<Vtl15IeimPQAFragment> fifteenMinuteMean(const RuleInput& input)
{
    return std::make_shared<Vtl15CeimPQAFragment5MinFloatx3To15MinFloatAvg>(
        input.destinationOffset, input.source.offset, timeOffset(input));
}

std::shared_ptr<Vtl15IeimPQAFragment> fifteenMinuteTanPhi(const RuleInput& input)
{
    // The copies change only the measure type, so P and Q are looked up for the same channel,
    // value and order as the column. The column's own source offset is not used; its type merely
    // selected this rule.
    Vtl15CmgValueType active = input.column.valueType();
    active.setMeasureType(kPowerP15Min);
    Vtl15CmgValueType reactive = input.column.valueType();
    reactive.setMeasureType(kPowerQ15Min);
    const quint8 averaging = input.column.averaging();
    return std::make_shared<Vtl15CeimPQAFragment5MinPQx3To15MinTgPhi>(
        input.destinationOffset, input.lookup(active, averaging).offset,
        input.lookup(reactive, averaging).offset, timeOffset(input));
}

// The conversions of columns whose stored type differs from the records', in table order.
struct RuleRow
{
    quint8 firstMeasure;
    quint8 lastMeasure;
    quint8 sourceType;
    Maker make;
};

// Both measure bounds are inclusive, so 237 from Float32x2 gets the 15-minute mean. A measure may
// have several rows, as 230 does, and then the source type decides between them.
const RuleRow kRules[] = {
    {11, 11, DataType_Int16div100, &tanPhiHundredths},
    {230, 230, DataType_TimeRangeV0, &spanEarlierForm},
    {230, 230, DataType_TimeRangeV2, &spanLaterForm},
    {231, 231, DataType_Int16_Status, &statusByte},
    {236, 238, DataType_Float32x2, &fifteenMinuteMean},
    {239, 239, DataType_Int16x2, &fifteenMinuteTanPhi},
    {254, 254, DataType_Int8_Status, &statusByte},
};

} // namespace

Status choosePqaFragment(const Vtl15SmstColumnDescription& column, int destinationOffset,
                         const PqaSourceLookup& lookup,
                         std::shared_ptr<Vtl15IeimPQAFragment>* fragment, QString* message)
{
    // Reset first, so no fragment of an earlier call survives an error or an early return.
    // Status_Ok with a null fragment is a valid result that callers must expect. The message is
    // written only on an error.
    fragment->reset();
    const quint8 m = quint8(column.valueType().measureType());
    // These columns return before the lookup, so their source need not exist.
    if (isCopyDataType(column.dataType()) || m == kCalculatedCurrentThd)
        return Status_Ok;
    const PqaSourceColumn source = lookup(column.valueType(), column.averaging());
    // Equal types take precedence over the table: a column of measure 236 is copied, not averaged,
    // when its source already has the stored type.
    if (source.dataType == column.dataType()) {
        *fragment = std::make_shared<Vtl15CeimPQAFragmentCopy>(destinationOffset, source.offset,
                                                               storedSizeOf(column.dataType()));
        return Status_Ok;
    }
    // Remembers whether the measure was found at all, to tell the two messages apart: 236 with an
    // unlisted source type gives "Invalid DataType", while 50, which has no row, gives "Invalid
    // MeasureType".
    bool listed = false;
    for (const RuleRow& row : kRules) {
        if (m < row.firstMeasure || m > row.lastMeasure)
            continue;
        listed = true;
        if (row.sourceType == source.dataType) {
            *fragment = row.make(RuleInput{column, destinationOffset, source, lookup});
            return Status_Ok;
        }
    }
    *message = listed ? QStringLiteral("Invalid DataType") : QStringLiteral("Invalid MeasureType");
    return Status_Analysis_DataError;
}

} // namespace Vtl15
