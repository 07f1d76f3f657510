#include "Vtl15CssR26mmBaseParameters_Entire.h"

#include "R26FloatRows.h"
#include "Vtl15CssR26mmAggregatedValues_Entire.h"
#include "Vtl15CssR26mmPhaseValues_Entire.h"
#include "Vtl15CssR26mmPhasor_Entire.h"
#include "Vtl15CssR26mmShared_Entire.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using Record = Vtl15CmmR26BaseParameters;

constexpr int kValuesBytes = Record::kValueCount * 4;
constexpr int kPhasorBytes = Vtl15CmmR26Phasor::kValueCount * 4;

// Runs Codec on a copy of the block and stores it through set on success.
template <typename Codec, typename Block, typename Setter>
Status decodeBlock(Record& record, const Block& current, const QByteArray& input, Setter set)
{
    Block block = current;
    const Status status = Codec(&block).deserialize(input);
    if (status == Status_Ok)
        (record.*set)(block);
    return status;
}

template <typename Codec, typename Block>
Status encodeBlock(const Block& current, QByteArray& output)
{
    Block block = current;
    QByteArray image;
    const Status status = Codec(&block).serialize(image);
    if (status == Status_Ok)
        output = image;
    return status;
}

bool isValuesFrame(EmgR26FrameType frameType)
{
    return frameType >= 2 && frameType <= 8;
}

} // namespace

Vtl15CssR26mmBaseParameters_Entire::Vtl15CssR26mmBaseParameters_Entire(Record* record)
    : m_record(record)
{
}

Vtl15CssR26mmBaseParameters_Entire::~Vtl15CssR26mmBaseParameters_Entire() = default;

int Vtl15CssR26mmBaseParameters_Entire::payloadBytes(EmgR26FrameType frameType)
{
    switch (frameType) {
    case Record::kFrameAggregated: return Vtl15CssR26mmAggregatedValues_Entire::kSizeBytes;
    case Record::kFramePhase: return Vtl15CssR26mmPhaseValues_Entire::kSizeBytes;
    case Record::kFramePhasor: return kPhasorBytes;
    case Record::kFrameShared: return Vtl15CssR26mmShared_Entire::kSizeBytes;
    default: return isValuesFrame(frameType) ? kValuesBytes : 0;
    }
}

Status Vtl15CssR26mmBaseParameters_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    switch (m_record->frameType()) {
    case Record::kFrameAggregated:
        return encodeBlock<Vtl15CssR26mmAggregatedValues_Entire>(m_record->aggregatedValues(),
                                                                 output);
    case Record::kFramePhase:
        return encodeBlock<Vtl15CssR26mmPhaseValues_Entire>(m_record->phaseValues(), output);
    case Record::kFramePhasor:
        return encodeBlock<Vtl15CssR26mmPhasor_Entire>(m_record->phasor(), output);
    case Record::kFrameShared:
        return encodeBlock<Vtl15CssR26mmShared_Entire>(m_record->shared(), output);
    default:
        if (isValuesFrame(m_record->frameType()))
            return writeR26FloatRow(m_record->values(), output);
        qWarning() << "Value not handled in switch" << m_record->frameType();
        return Status_ArgumentInvalid;
    }
}

Status Vtl15CssR26mmBaseParameters_Entire::deserialize(const QByteArray& input)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    Record& r = *m_record;
    switch (r.frameType()) {
    case Record::kFrameAggregated:
        return decodeBlock<Vtl15CssR26mmAggregatedValues_Entire>(r, r.aggregatedValues(), input,
                                                                 &Record::setAggregatedValues);
    case Record::kFramePhase:
        return decodeBlock<Vtl15CssR26mmPhaseValues_Entire>(r, r.phaseValues(), input,
                                                            &Record::setPhaseValues);
    case Record::kFramePhasor:
        return decodeBlock<Vtl15CssR26mmPhasor_Entire>(r, r.phasor(), input.left(kPhasorBytes),
                                                       &Record::setPhasor);
    case Record::kFrameShared:
        return decodeBlock<Vtl15CssR26mmShared_Entire>(
            r, r.shared(), input.left(Vtl15CssR26mmShared_Entire::kSizeBytes), &Record::setShared);
    default: break;
    }
    if (!isValuesFrame(r.frameType())) {
        qWarning() << "Value not handled in switch" << r.frameType();
        return Status_ArgumentInvalid;
    }
    QVector<float> values = r.values();
    const Status status = readR26FloatRow(values, input.left(kValuesBytes), R26RowLength::AtLeast);
    if (status == Status_Ok)
        r.setValues(values);
    return status;
}

} // namespace Vtl15
