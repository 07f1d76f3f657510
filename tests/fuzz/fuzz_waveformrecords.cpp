// fuzz-links: vtl_engines_waveforms
// Reads arbitrary bytes as analyzer waveform records (each: a kind byte, a 16-bit length, the
// record) and writes them with the RMS, oscillogram, signal and transient writers, then reads
// everything back through the descriptor readers and the RMS, signal and transient readers; a second
// pass opens the same bytes as raw descriptor entries. A record whose sizes do not agree is
// refused, nothing reads outside an entry, and read points come in time order.

#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CestOscillogramsMetaDataReader.h"
#include "Vtl15CestOscillogramsStorageWriter.h"
#include "Vtl15CestRMSMetaDataReader.h"
#include "Vtl15CestRMSReader.h"
#include "Vtl15CestRMSStorageWriter.h"
#include "Vtl15CestSignalsReader.h"
#include "Vtl15CestSignalsStorageWriter.h"
#include "Vtl15CestTransientReader.h"
#include "Vtl15CestTransientsStorageWriter.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QtEndian>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>

namespace {

// Splits the input into four record lists by kind, writes each list with its own storage writer
// into one temporary archive, and then runs the descriptor and waveform readers over the result.
// The writers share a strict order: begin, data pass, end, descriptor pass, finish, with an extra
// counting pass in front for signals. A status other than Ok just ends that stage, while a broken
// reader promise calls std::abort so that the fuzzer records it. A second archive holds the input
// itself as descriptor entries, so the descriptor readers also meet content that no writer
// produced.
constexpr quint64 kBaseNs = 1704067200ull * 1000 * 1000 * 1000;
constexpr quint64 kLimit = 1 << 20;

using Records = QVector<QByteArray>;

// Works for a writer with beginData, appendData, endData, appendDescriptor and finish. The records
// share one base time, so only their bytes and lengths differ.
template <typename Writer>
void writeAll(Writer& writer, const Records& records, quint8 kind = 0)
{
    const Vtl15::Vtl15CmtDateTime base(kBaseNs);
    if (writer.beginData() != Vtl15::Status_Ok)
        return;
    // Collects the records whose data was taken. The descriptor pass must offer exactly these in
    // the same order, because a refused record has no data to describe.
    Records accepted;
    for (const QByteArray& r : records) {
        if (writer.appendData(base, reinterpret_cast<const uchar*>(r.constData()),
                              quint64(r.size()), kind)
            == Vtl15::Status_Ok)
            accepted.append(r);
    }
    if (writer.endData() != Vtl15::Status_Ok)
        return;
    for (const QByteArray& r : accepted) {
        if (writer.appendDescriptor(base, reinterpret_cast<const uchar*>(r.constData()),
                                    quint64(r.size()), kind)
            != Vtl15::Status_Ok)
            return;
    }
    writer.finish();
}

// Separate from writeAll because this writer takes no kind and needs the records counted before
// beginData's stage is closed and their data appended.
void writeSignals(Vtl15::Vtl15CeaArchiverTRVAR20& archive, const Records& records)
{
    const Vtl15::Vtl15CmtDateTime base(kBaseNs);
    Vtl15::Vtl15CestSignalsStorageWriter writer(archive, kLimit);
    if (writer.beginData() != Vtl15::Status_Ok)
        return;
    // Here countRecord decides which records go on; both later passes repeat this list unchanged,
    // and a refusal there ends the function before finish().
    Records accepted;
    for (const QByteArray& r : records) {
        if (writer.countRecord(base, reinterpret_cast<const uchar*>(r.constData()),
                               quint64(r.size()))
            == Vtl15::Status_Ok)
            accepted.append(r);
    }
    if (writer.endData() != Vtl15::Status_Ok)
        return;
    for (const QByteArray& r : accepted) {
        if (writer.appendData(base, reinterpret_cast<const uchar*>(r.constData()),
                              quint64(r.size()))
            != Vtl15::Status_Ok)
            return;
    }
    for (const QByteArray& r : accepted) {
        if (writer.appendDescriptor(base, reinterpret_cast<const uchar*>(r.constData()),
                                    quint64(r.size()))
            != Vtl15::Status_Ok)
            return;
    }
    writer.finish();
}

// The offsets and validity answers are dropped on purpose: making the calls is the test, since a
// read outside an entry shows up under a sanitizer.
void readDescriptors(Vtl15::Vtl15CestWaveformMetaDataReader& reader)
{
    if (reader.open() != Vtl15::Status_Ok)
        return;
    const QVector<quint16> table{0, 0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0};
    // Runs one step past the last record, so with three records n takes 0, 1, 2 and 3, and each
    // accessor also has to cope with an index that does not exist.
    for (quint64 n = 0; n <= reader.count(); ++n) {
        for (quint8 type : {0, 1, 35, 37, 7}) {
            for (quint8 channel : {0, 2, 3, 7, 200}) {
                const Vtl15::Vtl15CmgValueType valueType(type, channel, 130);
                reader.dataOffset(n, valueType, reader.periodOffset(n, table, 13));
                reader.scaleOffset(n, valueType);
                reader.valueOffset(n, valueType);
            }
        }
        reader.isRecordValid(reader.record(n));
        Vtl15::Vtl15CestWaveformMetaDataReader::recordStartTime(
            reader.timeShift(n), Vtl15::Vtl15CmtDateTime(kBaseNs + n));
        // An index below count() must give a record and, as checked after the loop, count() itself
        // must give null; the loop is built on both.
        if (n < reader.count() && !reader.record(n))
            std::abort();
    }
    if (reader.record(reader.count()))
        std::abort();
}

void readWaveforms(Vtl15::Vtl15IestWaveformReader& reader,
                   const QVector<Vtl15::Vtl15CmgValueType>& types)
{
    if (reader.open() != Vtl15::Status_Ok)
        return;
    for (const Vtl15::Vtl15CmgValueType& valueType : types) {
        // In nanoseconds the offsets are 0, 500,000,000 (half a second) and 36,000,000,000,000
        // (ten hours), so reads start at the records' base time, shortly after it and far beyond
        // it.
        for (quint64 offset : {0ull, 5000ull * 100000, 360000000ull * 100000}) {
            const Vtl15::Vtl15CmtDateTime t(kBaseNs + offset);
            reader.isAvailable(valueType, t);
            for (const bool counted : {false, true}) {
                const Vtl15::Vtl15SmgrDots points = reader.read(valueType, t, counted);
                // Equal times are allowed and only a step backwards aborts. Starting at 1 lets an
                // empty or one-point answer pass.
                for (int i = 1; i < points.size(); ++i) {
                    if (points[i].x < points[i - 1].x)
                        std::abort();
                }
            }
        }
    }
    reader.close();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An empty input has no data[0], which the RMS layout below reads.
    if (size < 1)
        return 0;
    std::array<Records, 4> records;
    for (size_t at = 0; at + 3 <= size;) {
        const int kind = data[at] % 4;
        // The stated length is cut to the bytes that are left. With size 10 and a first header of
        // 01 FF FF, the kind is 1 and the length is min(65535, 7) = 7.
        const size_t length =
            qMin<size_t>(qFromLittleEndian<quint16>(data + at + 1), size - at - 3);
        records[std::size_t(kind)].append(
            QByteArray(reinterpret_cast<const char*>(data + at + 3), int(length)));
        // Moves on by at least the three header bytes, so a zero-length record still lets the loop
        // end; such a record is kept as an empty one.
        at += 3 + length;
    }
    // The process id keeps fuzzers running side by side from writing to the same file.
    const QString path = QDir::temp().filePath(
        QStringLiteral("fuzz_waveformrecords_%1.trvar20").arg(QCoreApplication::applicationPid()));
    {
        // The inner blocks end each writer before the next one starts on the same archive, and
        // this block ends the archive before its file is removed.
        Vtl15::Vtl15CeaArchiverTRVAR20 archive;
        if (archive.create(path, 4) != Vtl15::Status_Ok)
            return 0;
        {
            Vtl15::Vtl15CestRMSStorageWriter rms(archive, kLimit);
            // The input size picks the variant: odd sizes write kind 3, even sizes kind 0. With
            // the oscillogram choice below, which looks at size % 4, sizes 8, 9, 10 and 11 cover
            // all four combinations.
            writeAll(rms, records[0], size % 2 ? 3 : 0);
        }
        {
            // Both record sizes: 205/204 samples a period (type 0) and 256 (the R26 family).
            Vtl15::WaveformLayout layout;
            Vtl15::oscillogramRecordLayout(size % 4 < 2 ? 0 : 2, 0, layout);
            Vtl15::Vtl15CestOscillogramsStorageWriter oscillograms(archive, kLimit, layout);
            writeAll(oscillograms, records[1]);
        }
        writeSignals(archive, records[2]);
        {
            Vtl15::Vtl15CestTransientsStorageWriter transients(archive, kLimit);
            writeAll(transients, records[3]);
        }
        Vtl15::Vtl15CestRMSMetaDataReader rmsReader(archive);
        readDescriptors(rmsReader);
        Vtl15::Vtl15CestOscillogramsMetaDataReader oscillogramReader(archive);
        readDescriptors(oscillogramReader);
        Vtl15::WaveformLayout layout;
        // data[0] is also the kind byte of the first record, so the layout flag follows its lowest
        // bit.
        Vtl15::makeRmsLayout(5, data[0] % 2, 100.0, 30.0, layout);
        const QVector<Vtl15::Vtl15CmgValueType> rmsTypes{
            Vtl15::Vtl15CmgValueType(0, 0, 130), Vtl15::Vtl15CmgValueType(1, 2, 130),
            Vtl15::Vtl15CmgValueType(37, 1, 130), Vtl15::Vtl15CmgValueType(0, 254, 130)};
        for (const bool inrush : {false, true}) {
            Vtl15::Vtl15CestRMSReader rms(archive, layout, rmsTypes, inrush);
            readWaveforms(rms, rmsTypes);
        }
        QVector<Vtl15::Vtl15CmgValueType> signalTypes;
        for (quint8 phase = 0; phase < 5; ++phase) {
            signalTypes.append(Vtl15::Vtl15CmgValueType(33, phase, 131));
            signalTypes.append(Vtl15::Vtl15CmgValueType(34, phase, 131));
        }
        Vtl15::Vtl15CestSignalsReader signalReader(archive, signalTypes);
        readWaveforms(signalReader, signalTypes);
        Vtl15::Vtl15CestTransientReader transientReader(archive);
        // The transient reader names its own value types, and it is asked for them before
        // readWaveforms opens it.
        readWaveforms(transientReader, transientReader.valueTypes());
    }
    QFile::remove(path);
    {
        // The same bytes as raw descriptor entries with sample entries beside them.
        Vtl15::Vtl15CeaArchiverTRVAR20 archive;
        if (archive.create(path, 4) != Vtl15::Status_Ok)
            return 0;
        const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
        // Integer division cuts the bytes to whole multiples of 24 here and of 16 below: 40 input
        // bytes give entries of 24 and 32 bytes, and fewer than 16 give two empty ones.
        archive.addEntryData(QStringLiteral("R/M1"), bytes.left(int(size / 24 * 24)), true);
        archive.addEntryData(QStringLiteral("O/M1"), bytes.left(int(size / 16 * 16)), true);
        Vtl15::Vtl15CestRMSMetaDataReader rmsReader(archive);
        readDescriptors(rmsReader);
        Vtl15::Vtl15CestOscillogramsMetaDataReader oscillogramReader(archive);
        readDescriptors(oscillogramReader);
    }
    QFile::remove(path);
    return 0;
}
