/*
 * Turns the RUV files of a point into store records that the oscillogram base class splits and
 * writes. readRecord() takes a header from the feeder, has validate() judge it, reads the samples
 * behind it and lets storeRecord() build the body. The passes share the feeder, the end of the
 * last good record and the first-pass flag; rewind() reopens the feeder and silences repeated
 * findings. run() needs the feeder that the constructor opened.
 */
#include "Vtl15CeimR26RUVOscillograms.h"

#include "Vtl15AnalyzerType.h"
#include "Vtl15CeimRawDataFeederFactory.h"
#include "Vtl15CmimArchiveImportContex.h"
#include "Vtl15IeimRawDataFeeder.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

#include <cmath>
#include <cstring>

namespace Vtl15 {

namespace {

const char* const kExtension = "RUV";
constexpr quint32 kNoTime = 0xFFFFFFFFu;
constexpr quint32 kTickBias = 0x80000000u;
constexpr quint32 kPeriodBytes = 256;
// Clears bits 0 and 1 of the periods map, so periods marked there add nothing to the sample size.
constexpr quint16 kSampledPeriods = 0xFFFC;
constexpr quint8 kVoltageChannels = 0x0F;
constexpr quint8 kCurrentChannels = 0xF0;
// Room for the store's longer records: its scale per channel against the files' two.
constexpr double kStoreCapacityFactor = 1.1;

// Header fields.
constexpr int kVersionAt = 2;
// One mask bit stands for one channel: the low four bits are voltages and the high four currents.
constexpr int kMaskAt = 3;
constexpr int kMapAt = 4;
constexpr int kVoltageScaleAt = 6;
constexpr int kCurrentScaleAt = 10;
constexpr int kBeginAt = 14;
constexpr int kEndAt = 18;

// Reads the bits as a little-endian integer first, so the result does not depend on the host's
// byte order; memcpy then reinterprets them without breaking the aliasing or alignment rules.
float floatAt(const uchar* at)
{
    const quint32 bits = qFromLittleEndian<quint32>(at);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The store's form of a tick of the day: biased by 2^31, all ones kept.
quint32 biased(quint32 tick)
{
    return tick == kNoTime ? tick : tick + kTickBias;
}

void append(QByteArray& bytes, quint32 value)
{
    uchar raw[4];
    qToLittleEndian(value, raw);
    bytes.append(reinterpret_cast<const char*>(raw), 4);
}

} // namespace

// A null context is tolerated: the base gets a null archive, reports are dropped, and no feeder is
// made, so run() returns Status_ArgumentInvalid.
Vtl15CeimR26RUVOscillograms::Vtl15CeimR26RUVOscillograms(Vtl15CmimArchiveImportContex* context,
                                                         quint8 nominalFrequency)
    : Vtl15CeimOscillograms(context ? context->destinationArchive() : nullptr,
                            quint8(AnalyzerType_R26), nominalFrequency,
                            [context](const QString& text, quint64 bytes) {
                                if (context)
                                    context->error(text, bytes);
                            })
    , m_context(context)
{
    // Must come after m_context is set, since openFeeder() reads it.
    openFeeder();
}

Vtl15CeimR26RUVOscillograms::~Vtl15CeimR26RUVOscillograms() = default;

QString Vtl15CeimR26RUVOscillograms::reportText() const
{
    return QString::fromLatin1(kExtension);
}

quint64 Vtl15CeimR26RUVOscillograms::sizeEstimate(Vtl15CmimArchiveImportContex* context)
{
    return context ? 2 * Vtl15CeimRawDataFeederFactory(context).totalSize(kExtension) : 0;
}

Status Vtl15CeimR26RUVOscillograms::run()
{
    if (!m_feeder)
        return Status_ArgumentInvalid;
    // The cast drops the fraction. A stored record has 12 + 4 bytes per channel before its samples
    // against 22 in the file: with four channels that is 28, six bytes more.
    return import(quint64(double(m_feeder->size()) * kStoreCapacityFactor));
}

void Vtl15CeimR26RUVOscillograms::rewind()
{
    // Cleared before reading restarts, so damaged records met again are skipped without a second
    // warning or report.
    m_firstPass = false;
    openFeeder();
}

void Vtl15CeimR26RUVOscillograms::openFeeder()
{
    m_feeder.reset();
    if (m_context)
        m_feeder = Vtl15CeimRawDataFeederFactory(m_context).createFeeder(kExtension);
    // The order check has to start afresh with the feeder. If the last end of the previous pass
    // stayed, validate() would reject the earlier records when they are read again.
    m_lastEnd = Vtl15CmtDateTime();
}

quint32 Vtl15CeimR26RUVOscillograms::sampleBytes(const uchar* header)
{
    // For mask 0x0F and map 0x001C, four channels times three periods times 256 gives 3072 bytes.
    // The largest result is 8 x 14 x 256 = 28672, and an empty mask, or a map with just its two
    // low bits set, gives 0.
    const quint16 map = qFromLittleEndian<quint16>(header + kMapAt);
    return quint32(qPopulationCount(header[kMaskAt]))
        * quint32(qPopulationCount(quint16(map & kSampledPeriods))) * kPeriodBytes;
}

QByteArray Vtl15CeimR26RUVOscillograms::storeRecord(const uchar* header, const QByteArray& samples)
{
    const quint8 mask = header[kMaskAt];
    QByteArray record;
    // The 12 fixed bytes are flags, mask, two map bytes and two four-byte times; each channel adds
    // a four-byte scale.
    record.reserve(int(12 + 4 * qPopulationCount(mask)) + samples.size());
    record.append('\0');
    record.append(char(mask));
    // The map and the scales are copied as raw bytes and so stay little-endian, as append() writes
    // the times.
    record.append(reinterpret_cast<const char*>(header + kMapAt), 2);
    // A begin tick of 1250 is stored as 0x800004E2.
    append(record, biased(qFromLittleEndian<quint32>(header + kBeginAt)));
    append(record, biased(qFromLittleEndian<quint32>(header + kEndAt)));
    const QByteArray voltage(reinterpret_cast<const char*>(header + kVoltageScaleAt), 4);
    const QByteArray current(reinterpret_cast<const char*>(header + kCurrentScaleAt), 4);
    // Voltage scales precede current scales, matching the mask from its low to its high bits. Mask
    // 0x13 gives two voltage scales and one current scale, so the samples start at byte 24.
    for (uint i = 0; i < qPopulationCount(quint8(mask & kVoltageChannels)); ++i)
        record += voltage;
    for (uint i = 0; i < qPopulationCount(quint8(mask & kCurrentChannels)); ++i)
        record += current;
    return record + samples;
}

Status Vtl15CeimR26RUVOscillograms::validate(const uchar* header)
{
    if (header[0] != 'W' || header[1] != 'A') {
        if (m_firstPass)
            qWarning() << "Invalid record header" << int(header[0]) << int(header[1]);
        return Status_Analysis_DataError;
    }
    if (header[kVersionAt] != kVersion) {
        if (m_firstPass)
            qWarning() << "Invalid version" << int(header[kVersionAt]);
        return Status_Analysis_DataError;
    }
    const quint32 begin = qFromLittleEndian<quint32>(header + kBeginAt);
    const quint32 end = qFromLittleEndian<quint32>(header + kEndAt);
    // Equal times fail as well, and passing this test keeps the unsigned subtraction below from
    // wrapping around.
    if (!(begin < end)) {
        if (m_firstPass)
            qWarning() << "Invalid times" << begin << end;
        return Status_Analysis_DataError;
    }
    // Both limits are allowed: 10000 to 12000 is 2000 ticks, or 200 ms, and passes, while 10000 to
    // 11000 is too short.
    if (end - begin < kShortestTicks || end - begin > kLongestTicks) {
        if (m_firstPass)
            qWarning() << "Invalid times between frames" << end - begin << begin << end;
        return Status_Analysis_DataError;
    }
    const float voltage = floatAt(header + kVoltageScaleAt);
    const float current = floatAt(header + kCurrentScaleAt);
    // NaN needs its own test because comparing it with 0 is false; a scale of zero passes.
    if (std::isnan(voltage) || std::isnan(current) || voltage < 0 || current < 0) {
        if (m_firstPass)
            qWarning() << "Invalid scale factor" << voltage << current;
        return Status_Analysis_DataError;
    }
    // tickTime() expects a biased tick, hence the conversion. An end equal to the previous one is
    // still in order.
    const Vtl15CmtDateTime at = tickTime(m_feeder->currentDay(), biased(end));
    if (at < m_lastEnd) {
        if (m_firstPass)
            qWarning() << "invalid rms record order";
        return Status_Analysis_DataError;
    }
    // Moves on only after all the checks, so a rejected record cannot push the limit forward and
    // cause good records after it to be refused.
    m_lastEnd = at;
    return Status_Ok;
}

Status Vtl15CeimR26RUVOscillograms::readRecord(QByteArray& data, Vtl15CmtDateTime& day)
{
    data.clear();
    if (!m_feeder) {
        qWarning() << "createRawDataFeeder failed";
        return Status_NoResources;
    }
    for (;;) {
        Status status = m_feeder->next(kHeaderBytes);
        // Anything but Status_Ok ends the call here, including the end of the data, and leaves
        // data empty.
        if (status != Status_Ok)
            return status;
        const uchar* current = m_feeder->current();
        if (!current) {
            qWarning() << "Read from file failed";
            return Status_ReadError;
        }
        // The header is copied: the feeder's next piece replaces the current bytes.
        uchar header[kHeaderBytes];
        std::memcpy(header, current, kHeaderBytes);
        // The verdict is held until the samples have been read. Leaving at once would make the
        // next header read begin inside the samples of the rejected record.
        const Status valid = validate(header);
        const quint32 size = sampleBytes(header);
        QByteArray samples;
        // A header that announces no samples needs no second read; if it is valid, its record
        // consists of the header part alone.
        if (size > 0) {
            status = m_feeder->next(size);
            if (status != Status_Ok)
                return status;
            if (!m_feeder->current()) {
                qWarning() << "invalid data";
                return Status_NoResources;
            }
            samples = QByteArray(reinterpret_cast<const char*>(m_feeder->current()), int(size));
        }
        // A rejected record counts with its samples, for example 22 + 3072 = 3094 bytes, and the
        // loop goes on to the next header.
        if (valid != Status_Ok) {
            if (m_firstPass)
                report(reportText(), quint64(kHeaderBytes) + size);
            continue;
        }
        data = storeRecord(header, samples);
        day = m_feeder->currentDay();
        return Status_Ok;
    }
}

} // namespace Vtl15
