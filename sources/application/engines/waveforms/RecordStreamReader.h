#pragma once

#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeRangeSet.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <functional>
#include <memory>

namespace Vtl15 {

class Vtl15CmimArchiveImportContex;
class Vtl15IeimRawDataFeeder;

// The fixed head of one kind of an analyzer's record-stream files (RMS "PQR", control signals
// "PQS", transients "PQT"): where the reader finds the fields it checks. Offsets count from the
// record's first byte; -1 means the kind has no such field.
struct RecordStreamLayout
{
    const char* extension = "";
    const char* signature = "";
    int headBytes = 0;
    // Width of the record length after the signature: 2 or 4 bytes.
    int lengthBytes = 2;
    int typeAt = 0;
    quint8 lowestType = 1;
    quint8 highestType = 1;
    int flagsAt = 0;
    // float32 fields that must not be negative.
    int firstFactorAt = -1;
    int secondFactorAt = -1;
    int startAt = 0;
    // -1: the end follows from the sample count at the sampling rate (transients).
    int endAt = -1;
    int rateCodeAt = -1;
    int samplesAt = -1;
    // A byte and a 16-bit field that must not be 0, a byte that must be below 4.
    int nonZeroByteAt = -1;
    int nonZeroWordAt = -1;
    int belowFourAt = -1;
    // The head bytes handed on before the body.
    int keptFrom = 0;
    // Raw end − start must lie in 410..9 600 ticks (41 to 960 ms).
    bool limitsLength = false;
    // A record may not end before the one before it.
    bool checksOrder = false;
    // Empty files of the range are reported as "EMPTY_<extension>".
    bool reportsEmptyFiles = false;
};

// Reads the records of one record-stream kind of a point over the import's days: a head that
// fails its checks is skipped byte by byte (the skipped count is reported under the extension
// when the next good record comes or the data ends), a flagged record (flags bit 3) inside a
// clock jump of "ths" is reported with its length and dropped, records outside the import's
// range are dropped silently. Importer thread only; the context must outlive the reader.
class RecordStreamReader
{
public:
    struct Record
    {
        // The kept head bytes, then the body.
        QByteArray data;
        Vtl15CmtDateTime day;
        quint8 type = 0;

        const uchar* bytes() const { return reinterpret_cast<const uchar*>(data.constData()); }
        quint64 size() const { return quint64(data.size()); }
    };

    RecordStreamReader(Vtl15CmimArchiveImportContex* context, const RecordStreamLayout& layout);
    ~RecordStreamReader();

    RecordStreamReader(const RecordStreamReader&) = delete;
    RecordStreamReader& operator=(const RecordStreamReader&) = delete;

    bool hasFeeder() const { return m_feeder != nullptr; }
    // Bytes of the kind's files in the range.
    quint64 totalSize() const;

    // The next good record; Status_EndOfFile after the last; Status_NoResources without a feeder.
    Status readRecord(Record& record);
    // Starts again from the first file, as a new feeder.
    void rewind();
    // Every remaining record through visit; the first failing visit or read (not the end of
    // the data) is the result.
    Status forEach(const std::function<Status(const Record&)>& visit);

    // A store's answer to one record: a record it refuses as malformed (Status_ArgumentInvalid,
    // its sizes disagree with its head) is reported under the extension with its size and
    // skipped, so damaged input never ends the import; other statuses pass through.
    Status skipRefused(Status added, const Record& record) const;

    // Whether a head passes the kind's checks: Status_Analysis_DataError (an unreadable head),
    // Status_Analysis_DataGPSTimeSkip (a flagged record inside a clock jump) or Status_Ok. The
    // end of a good head is remembered for the order check.
    Status checkHead(const uchar* head, quint32 length);

    // The end tick of a transient: its start plus samples × 10 000 / rate; false for a rate
    // code above 4.
    static bool transientEndTick(quint32 startTick, quint8 rateCode, quint16 samples,
                                 quint32& endTick);

private:
    quint32 lengthOf(const uchar* head) const;
    quint32 endTickOf(const uchar* head) const;
    bool inRange(const uchar* head) const;
    void report(const QString& text, quint64 bytes) const;

    Vtl15CmimArchiveImportContex* m_context = nullptr;
    RecordStreamLayout m_layout;
    std::unique_ptr<Vtl15IeimRawDataFeeder> m_feeder;
    Vtl15CmtDateTimeRangeSet m_timeShifts;
    Vtl15CmtDateTime m_lastEnd;
};

} // namespace Vtl15
