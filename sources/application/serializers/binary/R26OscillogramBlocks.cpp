/*
 * Encodes and decodes an oscillogram answer: two scales followed by a block of samples per
 * requested channel. The record's request fields decide which channels appear and how long the
 * answer is, so they must be set before reading. Writing and reading walk the same nested loop
 * over quantities and wires, and that shared order is the only thing tying a block to its channel.
 * Both finish by assigning a local result.
 */
#include "R26OscillogramBlocks.h"

#include "Vtl15CssmgVectorFloatToChar.h"
#include "Vtl15CssmgVectorFloatToShort.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

namespace Vtl15 {

namespace {

using Record = Vtl15CmmR26OscillogramValues;

constexpr int kScaleBytes = 4;
constexpr int kHeaderBytes = 2 * kScaleBytes;

// Takes the samples by value because the vector codecs want a pointer to a vector they may modify.
Status encodeSamples(QVector<float> samples, float scale, R26SampleWidth width, QByteArray& out)
{
    if (width == R26SampleWidth::Byte)
        return Vtl15CssmgVectorFloatToChar(&samples, scale).serialize(out);
    return Vtl15CssmgVectorFloatToShort(&samples, scale).serialize(out);
}

Status decodeSamples(QVector<float>& samples, float scale, R26SampleWidth width,
                     const QByteArray& in)
{
    if (width == R26SampleWidth::Byte)
        return Vtl15CssmgVectorFloatToChar(&samples, scale).deserialize(in);
    return Vtl15CssmgVectorFloatToShort(&samples, scale).deserialize(in);
}

int channelTotal(const Record& record)
{
    return record.channelCount(Record::Quantity_Voltage)
        + record.channelCount(Record::Quantity_Current);
}

} // namespace

int r26OscillogramAnswerBytes(const Record& record, Status& status)
{
    const int bytesPerSample = Record::bytesPerSample(record.frameType());
    // Zero bytes per sample marks a frame type the record does not know. Callers must look at
    // status, since the returned 0 is not a usable length.
    if (bytesPerSample == 0) {
        qWarning() << "Value not handled in switch:" << record.frameType();
        status = Status_ArgumentInvalid;
        return 0;
    }
    status = Status_Ok;
    // With 4 channels of 128 samples at 2 bytes each this is 8 + 4 * 128 * 2 = 1032 bytes.
    return kHeaderBytes + channelTotal(record) * record.samplesPerChannel() * bytesPerSample;
}

Status writeR26Oscillogram(const Record& record, R26SampleWidth width, QByteArray& output)
{
    // The header is allocated at full size first, because the two scales are stored in place
    // rather than appended.
    QByteArray image(kHeaderBytes, '\0');
    qToLittleEndian(record.scale(Record::Quantity_Voltage), reinterpret_cast<uchar*>(image.data()));
    qToLittleEndian(record.scale(Record::Quantity_Current),
                    reinterpret_cast<uchar*>(image.data() + kScaleBytes));
    for (Record::Quantity quantity : Record::quantities()) {
        for (Wire wire : Record::wiresOf(record.channels(quantity))) {
            QByteArray block;
            const Status status =
                encodeSamples(record.samples(quantity, wire), record.scale(quantity), width, block);
            if (status != Status_Ok)
                return status;
            image.append(block);
        }
    }
    output = image;
    return Status_Ok;
}

Status readR26Oscillogram(Record& record, R26SampleWidth width, const QByteArray& input)
{
    Status status = Status_Ok;
    // The length follows from the frame type while the samples are decoded by width, so the caller
    // must pass the width that belongs to the record's frame type.
    const int expected = r26OscillogramAnswerBytes(record, status);
    if (status != Status_Ok)
        return status;
    if (input.size() != expected)
        return Status_SizeInvalid;
    // The copy keeps the request fields and the samples of wires that are not in this answer.
    Record decoded = record;
    // Both scales are stored before any block is decoded, since the loop takes the scale from
    // decoded and not from the old record.
    decoded.setScale(Record::Quantity_Voltage, qFromLittleEndian<float>(input.constData()));
    decoded.setScale(Record::Quantity_Current,
                     qFromLittleEndian<float>(input.constData() + kScaleBytes));
    const int samples = record.samplesPerChannel();
    const int blockBytes = samples * Record::bytesPerSample(record.frameType());
    int offset = kHeaderBytes;
    for (Record::Quantity quantity : Record::quantities()) {
        for (Wire wire : Record::wiresOf(record.channels(quantity))) {
            // The vector is sized in advance to the number of samples one block holds.
            QVector<float> values(samples, 0.0f);
            status = decodeSamples(values, decoded.scale(quantity), width,
                                   input.mid(offset, blockBytes));
            if (status != Status_Ok)
                return status;
            decoded.setSamples(quantity, wire, values);
            // Blocks carry no channel mark, so the offset must advance once per wire. With
            // 256-byte blocks they start at 8, 264, 520 and so on.
            offset += blockBytes;
        }
    }
    record = decoded;
    return Status_Ok;
}

} // namespace Vtl15
