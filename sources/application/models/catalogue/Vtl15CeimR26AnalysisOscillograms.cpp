/*
 * Packs the rows of "ruv_v1" into binary oscillogram records and feeds them one at a time to the
 * import of the base class. The constructor opens the row query, run sizes the output and starts
 * the import, and readRecord then fetches a row, has record pack it and returns it with its day.
 * The row query and the pass count are the state these methods share: rewind executes the query
 * anew and raises the count, which decides whether a refused row is reported or passed over in
 * silence.
 */
#include "Vtl15CeimR26AnalysisOscillograms.h"

#include "Vtl15AnalyzerType.h"

#include "Vtl15CmimSqlImportContex.h"

#include <QtCore/QDebug>
#include <QtCore/QVariant>
#include <QtCore/QtEndian>
#include <QtSql/QSqlError>

#include <cstring>

namespace Vtl15 {

namespace {

constexpr quint64 kDayUs = 86400ull * 1000 * 1000;
constexpr quint64 kTickUs = 100;
constexpr quint64 kNanosecondsPerMicrosecond = 1000;
constexpr qint64 kTickBias = qint64(1) << 31;
constexpr quint32 kPeriodBytes = 256;
// Clears the two lowest bits of a period map, so at most 14 periods count towards the sample size.
// The map itself goes into the record unmasked.
constexpr quint16 kOwnPeriodsMask = 0xFFFC;
// Channel bits 0 to 3 are voltages, 4 to 7 currents.
constexpr quint8 kVoltageChannels = 0x0F;
// Bytes a report adds to the expected sample block: the record's head, scales and frame.
constexpr quint64 kReportedExtraBytes = 27;
// Room per row beyond its samples: a split makes two records of head and up to eight scales.
constexpr quint64 kRowRecordBytes = 2 * (12 + 8 * 4);

// readRecord takes the columns by position, 0 to 6, so this list and its value() calls must change
// together.
const char* const kRowQuery = "SELECT ucChannel, usPeriodsMap, uiTimeBegin, uiTimeEnd, "
                              "fVoltageScale, fCurrentScale, ascSample FROM ruv_v1 "
                              "ORDER BY uiTimeEnd";

quint64 unsignedOf(const QVariant& value)
{
    bool ok = false;
    const qulonglong number = value.toULongLong(&ok);
    return ok ? number : 0;
}

float floatOf(const QVariant& value)
{
    bool ok = false;
    const float number = value.toFloat(&ok);
    return ok ? number : 0.0f;
}

// The biased tick of an instant relative to the day that starts at dayUs; the bias keeps a
// start just before that day (a record across midnight) representable.
quint32 tickOf(quint64 us, quint64 dayUs)
{
    // Both branches round to the earlier tick: 250 us after the day gives 2, and 1 us before it
    // gives (1 + 99) / 100 = 1, so -1. With the bias these become 0x80000002 and 0x7FFFFFFF, which
    // keeps their order when compared unsigned. The earlier instant is subtracted from the day
    // because the operands are unsigned.
    const qint64 ticks = us >= dayUs ? qint64((us - dayUs) / kTickUs)
                                     : -qint64((dayUs - us + kTickUs - 1) / kTickUs);
    return quint32(quint64(ticks + kTickBias));
}

void appendFloat(QByteArray& out, float value)
{
    quint32 bits = 0;
    // Copies the bit pattern, where a cast would convert the number; the bytes then go out lowest
    // first on any host.
    std::memcpy(&bits, &value, sizeof bits);
    uchar bytes[4];
    qToLittleEndian<quint32>(bits, bytes);
    out.append(reinterpret_cast<const char*>(bytes), 4);
}

void appendWord(QByteArray& out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

} // namespace

Vtl15CeimR26AnalysisOscillograms::Vtl15CeimR26AnalysisOscillograms(
    Vtl15CmimSqlImportContex* context, quint8 nominalFrequency)
    : Vtl15CeimOscillograms(context ? context->destinationArchive() : nullptr,
                            quint8(AnalyzerType_R26), nominalFrequency,
                            [context](const QString& text, quint64 bytes) {
                                if (context)
                                    context->error(text, bytes);
                            })
    , m_context(context)
    , m_rows(context ? context->database() : QSqlDatabase())
{
    // A virtual call in a constructor reaches this class's own rewind, so the first pass is
    // already open, with m_passes at 1, before run is called.
    rewind();
}

Vtl15CeimR26AnalysisOscillograms::~Vtl15CeimR26AnalysisOscillograms() = default;

QString Vtl15CeimR26AnalysisOscillograms::reportText() const
{
    return QStringLiteral("RUV");
}

quint64 Vtl15CeimR26AnalysisOscillograms::rowCount(Vtl15CmimSqlImportContex* context)
{
    if (!context)
        return 0;
    QSqlQuery count(context->database());
    // next() has to succeed too, as the count can be read only once the query stands on its row.
    if (!count.exec(QStringLiteral("SELECT COUNT(rowid) FROM ruv_v1")) || !count.next()) {
        // A file without the table has no oscillograms; a table that cannot be read is told.
        if (Vtl15CmimSqlImportContex::hasTable(context->database(), QStringLiteral("ruv_v1")))
            qWarning() << "Unable to read the oscillograms of the analysis file"
                       << count.lastError().text() << statusToString(Status_Analysis_DataError);
        return 0;
    }
    return unsignedOf(count.value(0));
}

void Vtl15CeimR26AnalysisOscillograms::rewind()
{
    if (!m_context)
        return;
    ++m_passes;
    // Has to precede exec to take effect. The rows are then reachable by next() alone, which is
    // all readRecord uses.
    m_rows.setForwardOnly(true);
    // A failed query stays inactive, and readRecord answers that with Status_EndOfFile, just as
    // for a table without rows.
    if (!m_rows.exec(QString::fromLatin1(kRowQuery)))
        qWarning() << "Unable to read the oscillograms of the analysis file"
                   << m_rows.lastError().text() << statusToString(Status_Analysis_DataError);
}

Status Vtl15CeimR26AnalysisOscillograms::run()
{
    if (!m_context)
        return Status_ArgumentInvalid;
    QSqlQuery size(m_context->database());
    // The rows' samples and room for each row's records (the text is fixed).
    if (!size.exec(QStringLiteral("SELECT sum(length(ascSample)), count(uiTimeEnd) FROM ruv_v1"))
        || !size.next()) {
        qWarning() << "Unable to size the oscillograms of the analysis file"
                   << size.lastError().text() << statusToString(Status_ArgumentInvalid);
        return Status_ArgumentInvalid;
    }
    // Over an empty table the sum is NULL and counts as 0. Each row adds 88 bytes to its samples:
    // 10 rows holding 100000 bytes ask for 100880.
    const quint64 capacity =
        unsignedOf(size.value(0)) + unsignedOf(size.value(1)) * kRowRecordBytes;
    return import(capacity);
}

QByteArray Vtl15CeimR26AnalysisOscillograms::record(quint8 channelMask, quint16 periodsMap,
                                                    quint64 beginUs, quint64 endUs,
                                                    float voltageScale, float currentScale,
                                                    const QByteArray& samples,
                                                    Vtl15CmtDateTime& day, quint32& expectedSamples)
{
    // Channel mask 0x11 and period map 0x000F give 2 channels times 2 counted periods times 256,
    // so 1024 bytes. The figure is set before the size test so that the caller can report it for a
    // refused row.
    expectedSamples = quint32(qPopulationCount(channelMask))
        * quint32(qPopulationCount(quint16(periodsMap & kOwnPeriodsMask))) * kPeriodBytes;
    // Integer division cuts the end down to its midnight. A record from 23:59:59 to 00:00:01
    // therefore belongs to the later day, and its start becomes a tick below the bias.
    const quint64 dayUs = endUs / kDayUs * kDayUs;
    day = Vtl15CmimSqlImportContex::fromMicroseconds(dayUs);
    // An empty result can only mean a refusal, since an accepted record has at least its 12-byte
    // head.
    if (quint64(samples.size()) != expectedSamples)
        return QByteArray();
    QByteArray out;
    out.reserve(12 + 8 * 4 + samples.size());
    out.append(char(0));
    out.append(char(channelMask));
    appendWord(out, periodsMap, 2);
    appendWord(out, tickOf(beginUs, dayUs), 4);
    appendWord(out, tickOf(endUs, dayUs), 4);
    // Scales follow in rising bit order with no gap for an absent channel: mask 0x11 writes one
    // voltage scale, then one current scale, 8 bytes in all.
    for (int bit = 0; bit < 8; ++bit) {
        if (channelMask & (1u << bit))
            appendFloat(out, (quint8(1u << bit) & kVoltageChannels) ? voltageScale : currentScale);
    }
    out.append(samples);
    return out;
}

Status Vtl15CeimR26AnalysisOscillograms::readRecord(QByteArray& data, Vtl15CmtDateTime& day)
{
    for (;;) {
        // Asked again before each row, so an import told to stop does not first work through a run
        // of refused rows.
        if (m_context && m_context->isEndOfFeedForced())
            return Status_Terminated;
        data.clear();
        if (!m_context || !m_rows.isActive() || !m_rows.next())
            return Status_EndOfFile;
        m_context->progress(kRowProgressBytes);
        quint32 expected = 0;
        const QByteArray samples = m_rows.value(6).toByteArray();
        data = record(quint8(unsignedOf(m_rows.value(0))), quint16(unsignedOf(m_rows.value(1))),
                      unsignedOf(m_rows.value(2)), unsignedOf(m_rows.value(3)),
                      floatOf(m_rows.value(4)), floatOf(m_rows.value(5)), samples, day, expected);
        if (!data.isEmpty())
            return Status_Ok;
        if (m_passes > 1)
            continue;
        qWarning() << "Oscillogram of the analysis file skipped: samples" << samples.size()
                   << "expected" << expected << statusToString(Status_Analysis_DataError);
        // For 1024 expected bytes this reports 1051. The loop then goes on to the next row, so one
        // refused row does not end the import.
        report(reportText(), quint64(expected) + kReportedExtraBytes);
    }
}

} // namespace Vtl15
