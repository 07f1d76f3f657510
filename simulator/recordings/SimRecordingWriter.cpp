#include "SimRecordingWriter.h"

#include "SimFiles.h"
#include "SimRecordingRecords.h"
#include "SimSite.h"

#include <QtCore/QDateTime>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace Vtl {

namespace {

// Where the headers keep their two scale factors of the 16-bit fields.
constexpr int kCoefficientsOffset = 8;
constexpr int kEarlierCoefficientsOffset = 7;

void putFloat(QByteArray& bytes, int offset, float value)
{
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, reinterpret_cast<uchar*>(bytes.data() + offset));
}

constexpr qint64 kMsPerDay = 86400000;
constexpr qint64 kTicksPerMs = 10;
constexpr quint8 kVoltageMeasureType = 0;
// The polyphase record of a voltage event: the event coded with the phases it concerns (phase
// bit 32, 64 or 128 beside the kind; the import adds the per-phase bit 8 and files it under
// measure type 0).
constexpr quint8 kPerPhaseVoltageEventType = 38;
constexpr quint8 kFirstPhaseBit = 32;
// The bit beside the kind that marks the phase component of a polyphase voltage event.
constexpr quint8 kComponentBit = 16;
// Oscillograms: 10 periods of 20 ms, 2048 signed 8-bit samples per channel spread evenly over
// them, so that the periods hold 205, 205, 204, 205, 205, 205, 205, 204, 205 and 205 samples, as
// the analyzers of this family record them at 50 Hz. Each disturbance gets a stretch of touching
// records from 100 ms (five periods) before its begin to at least 100 ms after its end, as the
// analyzers keep the periods ahead of their trigger and record on past the event's end: the
// window the analysis shows around an instant (three periods before it, one after) then lies
// within the stretch at the event's begin, at its end and at every instant between.
constexpr qint64 kOscillogramMs = 200;
constexpr qint64 kOscillogramLeadMs = 100;
constexpr int kOscillogramSamples = 2048;
constexpr float kOscillogramSampleVolts = 400.0f / 127.0f;
constexpr quint8 kVoltageChannels = 0x07;
// The period word: the record-valid bit (0) and the ten periods of the window, period i at bit
// 13 - i (bits 13 down to 4).
constexpr quint16 kOscillogramPeriodWord = 0x3FF1;
constexpr float kSampleVolts = 400.0f / 32767.0f;
// RMS records: 10 periods (200 ms) from 100 ms before a disturbance, one 16-bit value per half
// period and channel after one lead word per channel. The period mask has the ten period slots
// of a 50 Hz recording (bits 4 to 13).
constexpr qint64 kRmsLeadMs = 100;
constexpr qint64 kRmsMs = 200;
constexpr qint64 kHalfPeriodMs = 10;
constexpr quint16 kRmsPeriodMask = 0x3FF0;
// Transient records of type 2 carry 16-bit samples (type 1 would be 8-bit).
constexpr quint8 kTransientSixteenBit = 2;
// The control-signal record of each day: one second at noon, five levels per 200 ms.
constexpr qint64 kSignalAtMs = 12 * 3600 * 1000;
constexpr qint64 kSignalMs = 1000;
constexpr float kSignalHz = 216.66f;
constexpr int kSignalLevels = 5;
// Transients: 2000 samples at 5 MHz (code 1) of L1 to L3 from each swell's begin.
constexpr quint8 kTransientFrequencyCode = 1;
constexpr int kTransientSamples = 2000;
constexpr qint64 kTransientHz = 5000000;

qint64 dayStart(const QDate& day)
{
    return QDateTime(day, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
}

bool inDay(qint64 ms, qint64 start)
{
    return ms >= start && ms < start + kMsPerDay;
}

QByteArray floats(const QVector<float>& values)
{
    QByteArray bytes(values.size() * 4, '\0');
    for (int i = 0; i < values.size(); ++i)
        SimRecordingRecords::putFloat(bytes, 4 * i, values.at(i));
    return bytes;
}

QByteArray voltageSamples(const SimRecordingSignal& signal, qint64 fromUs, int count,
                          double samplesPerSecond)
{
    QByteArray bytes(SimRecordingSignal::kPhases * count * 2, '\0');
    int at = 0;
    for (int phase = 0; phase < SimRecordingSignal::kPhases; ++phase) {
        for (int i = 0; i < count; ++i, at += 2) {
            const qint64 us = fromUs + qint64(std::floor(double(i) * 1e6 / samplesPerSecond));
            const double units = std::round(signal.voltsAt(phase, us) / kSampleVolts);
            SimRecordingRecords::putU16(bytes, at, quint16(qint16(units)));
        }
    }
    return bytes;
}

// Each channel's run of one oscillogram: sample i at (i + 1) / 2048 of the 200 ms after fromUs,
// where the import's reader puts it.
QByteArray oscillogramSamples(const SimRecordingSignal& signal, qint64 fromUs)
{
    QByteArray bytes(SimRecordingSignal::kPhases * kOscillogramSamples, '\0');
    int at = 0;
    for (int phase = 0; phase < SimRecordingSignal::kPhases; ++phase) {
        for (int i = 0; i < kOscillogramSamples; ++i, ++at) {
            const qint64 us = fromUs + (i + 1) * kOscillogramMs * 1000 / kOscillogramSamples;
            const double units = std::round(signal.voltsAt(phase, us) / kOscillogramSampleVolts);
            bytes[at] = char(qint8(qBound(-127.0, units, 127.0)));
        }
    }
    return bytes;
}

QByteArray logTime(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC)
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
        .toLatin1();
}

// A position as the analyzers log it: degrees with six decimals and the hemisphere letter.
QByteArray logPosition(double latitude, double longitude)
{
    const auto coordinate = [](double degrees, char positive, char negative) {
        return QByteArray::number(std::abs(degrees), 'f', 6) + ' '
            + (degrees < 0.0 ? negative : positive);
    };
    return coordinate(latitude, 'N', 'S') + ' ' + coordinate(longitude, 'E', 'W');
}

} // namespace

qint64 SimRecordingWriter::quarterHourEndIn(qint64 fromMs, qint64 toMs)
{
    if (toMs <= fromMs || toMs < 0)
        return -1;
    const qint64 end = toMs / kMsPerQuarterHour * kMsPerQuarterHour;
    return end > fromMs ? end : -1;
}

QString SimRecordingWriter::dayFile(int point, const QDate& day, const QString& extension)
{
    return QStringLiteral("POINT%1/%2/%2.%3")
        .arg(point)
        .arg(day.toString(QStringLiteral("yyyyMMdd")), extension);
}

QString SimRecordingWriter::partFile(int point, const QDate& day, int part,
                                     const QString& extension)
{
    return QStringLiteral("POINT%1/%2/%3%4.%5")
        .arg(point)
        .arg(day.toString(QStringLiteral("yyyyMMdd")), day.toString(QStringLiteral("yyMMdd")))
        .arg(part, 2, 10, QLatin1Char('0'))
        .arg(extension);
}

QByteArray SimRecordingWriter::defaultPqaPayload(const SimRecordingSignal& signal, qint64 fromMs,
                                                 qint64 toMs)
{
    QVector<float> values;
    for (int phase = 0; phase < SimRecordingSignal::kPhases; ++phase)
        values << float(signal.meanVoltsRms(phase, fromMs, toMs));
    for (int phase = 0; phase < SimRecordingSignal::kPhases; ++phase)
        values << float(signal.minVoltsRms(phase, fromMs, toMs));
    for (int phase = 0; phase < SimRecordingSignal::kPhases; ++phase)
        values << float(signal.maxVoltsRms(phase, fromMs, toMs));
    return floats(values);
}

QByteArray SimRecordingWriter::pqa(const SimRecordingSignal& signal, const Plan& plan,
                                   const QDate& day)
{
    const qint64 start = dayStart(day);
    const qint64 from = std::max(start, plan.beginMs);
    const qint64 to = std::min(start + kMsPerDay, plan.endMs);
    QByteArray bytes;
    if (plan.pqaPeriodMs <= 0)
        return bytes;
    const bool earlier = plan.pqaVersion == 2 || plan.pqaVersion == 3;
    auto block = [&](quint8 averagingCode, qint64 t, qint64 end, const QByteArray& values,
                     quint8 flags = 0) {
        // The end of the last block of a day is the next midnight, tick 864000000 of the day.
        const quint32 biasedStart = SimRecordingRecords::biased(t, start);
        const quint32 biasedEnd =
            quint32(quint64((end - start) * kTicksPerMs) + SimRecordingRecords::kBias);
        QByteArray written = earlier
            ? SimRecordingRecords::pqaV2(plan.pqaVersion, flags, averagingCode, biasedStart,
                                         biasedEnd, values)
            : SimRecordingRecords::pqaV45(plan.pqaVersion, flags, averagingCode, biasedStart,
                                          biasedEnd, values);
        const int coefficients = earlier ? kEarlierCoefficientsOffset : kCoefficientsOffset;
        putFloat(written, coefficients, plan.pqaCoefficient0);
        putFloat(written, coefficients + 4, plan.pqaCoefficient1);
        return written;
    };
    // Blocks on whole multiples of the period, each one only when the recording covers it.
    auto firstOf = [from](qint64 period) { return (from + period - 1) / period * period; };
    // A record kept beside the user's: its blocks follow the user's block they end with or
    // before, as they are written.
    struct BesideRecord
    {
        const PqaPayload& payload;
        quint8 averagingCode;
        qint64 periodMs;
        bool quarterHourFlag;
        qint64 next;
    };
    auto besideRecord = [&](const PqaPayload& payload, quint8 code, qint64 periodMs,
                            bool quarterHourFlag) {
        const qint64 period = periodMs > 0 ? periodMs : plan.pqaPeriodMs;
        return BesideRecord{payload, code, period, quarterHourFlag, firstOf(period)};
    };
    BesideRecord beside[] = {
        besideRecord(plan.additionalPqaPayload, plan.additionalPqaAveragingCode,
                     plan.additionalPqaPeriodMs, false),
        besideRecord(plan.normPqaPayload, plan.normPqaAveragingCode, plan.normPqaPeriodMs, true),
    };
    auto besideBlocksUntil = [&](qint64 until) {
        for (BesideRecord& record : beside) {
            for (; record.payload && record.next + record.periodMs <= std::min(until, to);
                 record.next += record.periodMs) {
                const qint64 end = record.next + record.periodMs;
                const qint64 quarter = quarterHourEndIn(record.next, end);
                const bool inside = record.quarterHourFlag && quarter >= 0 && quarter < end;
                bytes += block(record.averagingCode, record.next, end,
                               record.payload(signal, record.next, end),
                               inside ? kQuarterHourInsideFlag : 0);
            }
        }
    };
    for (qint64 t = firstOf(plan.pqaPeriodMs); plan.userRecord && t + plan.pqaPeriodMs <= to;
         t += plan.pqaPeriodMs) {
        const qint64 end = t + plan.pqaPeriodMs;
        bytes += block(plan.pqaAveragingCode, t, end,
                       plan.pqaPayload ? plan.pqaPayload(signal, t, end)
                                       : defaultPqaPayload(signal, t, end));
        besideBlocksUntil(end);
    }
    besideBlocksUntil(to);
    return bytes;
}

QByteArray SimRecordingWriter::vov(const SimRecordingSignal& signal, const Plan& plan,
                                   const QDate& day)
{
    const qint64 start = dayStart(day);
    QByteArray bytes;
    for (const SimDisturbance& d : signal.disturbances()) {
        if (d.endMs() <= start || d.beginMs >= start + kMsPerDay || d.endMs() <= plan.beginMs
            || d.beginMs >= plan.endMs)
            continue;
        SimRecordingRecords::Event event;
        event.measureType = kVoltageMeasureType;
        event.channel = quint8(d.phase);
        event.value = quint8(d.kind);
        event.beginTicks = inDay(d.beginMs, start) ? quint32((d.beginMs - start) * kTicksPerMs)
                                                   : SimRecordingRecords::kAbsent;
        event.endTicks = inDay(d.endMs(), start) ? quint32((d.endMs() - start) * kTicksPerMs)
                                                 : SimRecordingRecords::kAbsent;
        event.extreme = float(d.volts);
        event.average = float(d.volts);
        event.trigger = float(SimRecordingSignal::kNominalVolts);
        if (plan.vovVersion == 1) {
            bytes += SimRecordingRecords::vovV1(event);
            continue;
        }
        if (!plan.perPhaseVoltageEvents) {
            bytes += SimRecordingRecords::vovV2(event);
            continue;
        }
        // An analyzer that evaluates the events of a polyphase system records a disturbance once:
        // as the polyphase event with the phases it concerns, and its phase's component. It does
        // not record it as a plain event of the phase as well; the events page lists either the
        // polyphase events or their components beside the plain events.
        SimRecordingRecords::Event polyphase = event;
        polyphase.measureType = kPerPhaseVoltageEventType;
        polyphase.value = quint8(d.kind | (kFirstPhaseBit << d.phase));
        bytes += SimRecordingRecords::vovV2(polyphase);
        event.value = quint8(d.kind | kComponentBit);
        bytes += SimRecordingRecords::vovV2(event);
    }
    return bytes;
}

QByteArray SimRecordingWriter::ruv(const SimRecordingSignal& signal, const Plan& plan,
                                   const QDate& day)
{
    const qint64 start = dayStart(day);
    const QVector<float> scales(SimRecordingSignal::kPhases, kOscillogramSampleVolts);
    // The records by their begin: the file holds them in time order.
    std::map<qint64, QByteArray> records;
    QVector<QPair<qint64, qint64>> stretches;
    for (const SimDisturbance& d : signal.disturbances()) {
        const qint64 from = d.beginMs - kOscillogramLeadMs;
        const qint64 count =
            (d.endMs() + kOscillogramLeadMs - from + kOscillogramMs - 1) / kOscillogramMs;
        const qint64 to = from + count * kOscillogramMs;
        if (!inDay(from, start) || !inDay(to, start) || from < plan.beginMs || to > plan.endMs)
            continue;
        stretches.append(qMakePair(from, to));
        for (qint64 at = from; at < to; at += kOscillogramMs)
            records[at] = SimRecordingRecords::ruv(
                0, kVoltageChannels, kOscillogramPeriodWord, SimRecordingRecords::biased(at, start),
                SimRecordingRecords::biased(at + kOscillogramMs, start), scales,
                oscillogramSamples(signal, at * 1000));
    }
    if (plan.averageOscillograms && plan.pqaPeriodMs > 0) {
        for (qint64 end = plan.beginMs + plan.pqaPeriodMs; end <= plan.endMs;
             end += plan.pqaPeriodMs) {
            const qint64 from = end - kOscillogramMs;
            const qint64 to = end + kOscillogramMs;
            if (!inDay(from, start) || !inDay(to, start) || to > plan.endMs)
                continue;
            // A record that would overlap an event's stretch is left to the stretch; the others
            // are written, the one that ends with the averaging period (the one the program
            // marks the period's row by) among them.
            for (qint64 at = from; at < to; at += kOscillogramMs) {
                const qint64 recordEnd = at + kOscillogramMs;
                const bool taken = std::any_of(stretches.cbegin(), stretches.cend(),
                                               [at, recordEnd](const auto& s) {
                                                   return at < s.second && s.first < recordEnd;
                                               });
                if (taken)
                    continue;
                records[at] = SimRecordingRecords::ruv(
                    0, kVoltageChannels, kOscillogramPeriodWord,
                    SimRecordingRecords::biased(at, start),
                    SimRecordingRecords::biased(at + kOscillogramMs, start), scales,
                    oscillogramSamples(signal, at * 1000));
            }
        }
    }
    QByteArray bytes;
    for (const auto& record : records)
        bytes += record.second;
    return bytes;
}

QByteArray SimRecordingWriter::pqr(const SimRecordingSignal& signal, const Plan& plan,
                                   const QDate& day)
{
    const qint64 start = dayStart(day);
    QByteArray bytes;
    const int values = int(kRmsMs / kHalfPeriodMs);
    for (const SimDisturbance& d : signal.disturbances()) {
        const qint64 from = d.beginMs - kRmsLeadMs;
        if (!inDay(from, start) || !inDay(from + kRmsMs, start) || from < plan.beginMs
            || from + kRmsMs > plan.endMs)
            continue;
        QByteArray body(2 * SimRecordingSignal::kPhases * (1 + values), '\0');
        int at = 2 * SimRecordingSignal::kPhases;
        for (int phase = 0; phase < SimRecordingSignal::kPhases; ++phase) {
            for (int i = 0; i < values; ++i, at += 2) {
                const double volts = signal.meanVoltsRms(phase, from + i * kHalfPeriodMs,
                                                         from + (i + 1) * kHalfPeriodMs);
                SimRecordingRecords::putU16(body, at,
                                            quint16(qint16(std::round(volts / kSampleVolts))));
            }
        }
        bytes += SimRecordingRecords::pqr(1, 0, kSampleVolts, kSampleVolts,
                                          SimRecordingRecords::biased(from, start),
                                          SimRecordingRecords::biased(from + kRmsMs, start),
                                          kVoltageChannels, kRmsPeriodMask, body);
    }
    return bytes;
}

QByteArray SimRecordingWriter::pqs(const SimRecordingSignal&, const Plan& plan, const QDate& day)
{
    const qint64 start = dayStart(day);
    const qint64 from = start + kSignalAtMs;
    if (from < plan.beginMs || from + kSignalMs > plan.endMs)
        return QByteArray();
    return SimRecordingRecords::pqs(1, 0, kSignalHz, 0, SimRecordingRecords::biased(from, start),
                                    SimRecordingRecords::biased(from + kSignalMs, start),
                                    floats(QVector<float>(kSignalLevels, 1.0f)));
}

QByteArray SimRecordingWriter::pqt(const SimRecordingSignal& signal, const Plan& plan,
                                   const QDate& day)
{
    const qint64 start = dayStart(day);
    QByteArray bytes;
    for (const SimDisturbance& d : signal.disturbances()) {
        if (d.kind != SimDisturbance::Swell || !inDay(d.beginMs, start) || d.beginMs < plan.beginMs
            || d.beginMs >= plan.endMs)
            continue;
        bytes += SimRecordingRecords::pqt(
            kTransientSixteenBit, 0, kSampleVolts, SimRecordingRecords::biased(d.beginMs, start),
            kTransientFrequencyCode, kTransientSamples, kVoltageChannels,
            voltageSamples(signal, d.beginMs * 1000, kTransientSamples, double(kTransientHz)));
    }
    return bytes;
}

QByteArray SimRecordingWriter::log(const QVector<Plan>& plans)
{
    QByteArray text;
    if (!plans.isEmpty())
        text += "I300 " + logTime(plans.first().beginMs) + " Info: UTC+0min, DST off\r\n";
    for (const Plan& plan : plans) {
        const QByteArray p = QByteArray::number(plan.point);
        text += "M01" + p + ' ' + logTime(plan.beginMs) + " Measurements started by user, POINT "
            + p + "\r\n";
        // The receiver's fix, which the import keeps as the point's position.
        text += "I301 " + logTime(plan.beginMs) + " Info: GPS "
            + logPosition(kSiteLatitudeDegrees, kSiteLongitudeDegrees) + "\r\n";
        text += "M11" + p + ' ' + logTime(plan.endMs) + " Measurements stopped by user, POINT " + p
            + "\r\n";
    }
    return text;
}

bool SimRecordingWriter::write(const QString& folder, const SimRecordingSignal& signal,
                               const Plan& plan)
{
    using DayFile = QByteArray (*)(const SimRecordingSignal&, const Plan&, const QDate&);
    struct Kind
    {
        const char* extension;
        DayFile bytes;
    };
    static const Kind kKinds[] = {{"PQA", &pqa}, {"VOV", &vov}, {"RUV", &ruv},
                                  {"PQR", &pqr}, {"PQS", &pqs}, {"PQT", &pqt}};
    const QDir root(folder);
    bool ok = true;
    const QDate last = QDateTime::fromMSecsSinceEpoch(plan.endMs - 1, Qt::UTC).date();
    for (QDate day = QDateTime::fromMSecsSinceEpoch(plan.beginMs, Qt::UTC).date(); day <= last;
         day = day.addDays(1)) {
        for (const Kind& kind : kKinds) {
            const QByteArray bytes = kind.bytes(signal, plan, day);
            if (bytes.isEmpty())
                continue;
            const QString extension = QLatin1String(kind.extension);
            QString name = plan.partFiles ? partFile(plan.point, day, 0, extension)
                                          : dayFile(plan.point, day, extension);
            if (!plan.pointFolder.isEmpty())
                name = plan.pointFolder + name.mid(name.indexOf(QLatin1Char('/')));
            ok = writeSimFile(root.filePath(name), bytes) && ok;
        }
    }
    return ok;
}

} // namespace Vtl
