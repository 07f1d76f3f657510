// ctest-links: vtl_engines_events vtl_engines_import vtl_engines_logs
#include "LogFileParser.h"
#include "SimRecordingRecords.h"
#include "SimRecordingWriter.h"
#include "Vtl15CeimRUVRecordHeader.h"
#include "Vtl15CeimVOVEvents.h"
#include "VtlTest.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <QtTest/QtTest>

#include <cstring>

using Vtl::SimDisturbance;
using Vtl::SimRecordingRecords;
using Vtl::SimRecordingSignal;
using Vtl::SimRecordingWriter;

namespace {

constexpr qint64 kMsPerDay = 86400000;
const QDate kDay(2026, 3, 2);

qint64 midnight(const QDate& day)
{
    return QDateTime(day, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
}

// A day with a dip of L1 to 115 V for 100 ms at 02:00:00.250 and a swell of L2 to 264.5 V for
// 60 ms at 09:00:00.500.
SimRecordingSignal signal()
{
    SimRecordingSignal s;
    s.addDisturbance({SimDisturbance::Dip, 0, midnight(kDay) + 2 * 3600000 + 250, 100, 115.0});
    s.addDisturbance({SimDisturbance::Swell, 1, midnight(kDay) + 9 * 3600000 + 500, 60, 264.5});
    return s;
}

SimRecordingWriter::Plan dayPlan()
{
    SimRecordingWriter::Plan plan;
    plan.point = 2;
    plan.beginMs = midnight(kDay);
    plan.endMs = midnight(kDay) + kMsPerDay;
    return plan;
}

quint32 u32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

float f32(const QByteArray& bytes, int at)
{
    const quint32 bits = u32(bytes, at);
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

// The recording files hold the signal's known values in the layouts the program's own readers
// take apart.
class TstSimRecordingWriter : public QObject
{
    Q_OBJECT

private slots:
    void aggregateBlocksHoldTheSignalsAverages()
    {
        const QByteArray pqa = SimRecordingWriter::pqa(signal(), dayPlan(), kDay);
        const int blockBytes = SimRecordingRecords::kPqaV45HeaderBytes + 9 * 4;
        QCOMPARE(pqa.size(), 144 * blockBytes);
        // The block of 02:00 to 02:10 holds the dip: 100 ms of 115 V in 600 s.
        const QByteArray block = pqa.mid(12 * blockBytes, blockBytes);
        QCOMPARE(block.left(2), QByteArray("AG"));
        QCOMPARE(int(qFromLittleEndian<quint16>(block.constData() + 2)), blockBytes);
        QCOMPARE(int(block.at(4)), 5);
        QCOMPARE(int(block.at(7)), 13);
        QCOMPARE(u32(block, 16), 0x80000000u + 72000000u);
        QCOMPARE(u32(block, 20), 0x80000000u + 78000000u);
        QCOMPARE(f32(block, 24), float(230.0 - 115.0 * 0.1 / 600.0));
        QCOMPARE(f32(block, 28), 230.0f);
        QCOMPARE(f32(block, 36), 115.0f);
        QCOMPARE(f32(block, 52), 230.0f);
        // The last block of the day ends at the next midnight.
        QCOMPARE(u32(pqa, pqa.size() - blockBytes + 20), 0x80000000u + 864000000u);
    }

    // A norm recording: each period's user block is followed by the norm's block of the same
    // period, with the clock-aligned code and its own payload and length.
    void normBlocksFollowTheirPeriodsUserBlock()
    {
        SimRecordingWriter::Plan plan = dayPlan();
        plan.normPqaPayload = [](const SimRecordingSignal& s, qint64 fromMs, qint64 toMs) {
            QByteArray mean(4, '\0');
            const float volts = float(s.meanVoltsRms(0, fromMs, toMs));
            std::memcpy(mean.data(), &volts, sizeof volts);
            return mean;
        };
        const QByteArray pqa = SimRecordingWriter::pqa(signal(), plan, kDay);
        const int userBytes = SimRecordingRecords::kPqaV45HeaderBytes + 9 * 4;
        const int normBytes = SimRecordingRecords::kPqaV45HeaderBytes + 4;
        const int pairBytes = userBytes + normBytes;
        QCOMPARE(pqa.size(), 144 * pairBytes);
        // The pair of 02:00 to 02:10, which holds the dip.
        const QByteArray user = pqa.mid(12 * pairBytes, userBytes);
        const QByteArray norm = pqa.mid(12 * pairBytes + userBytes, normBytes);
        QCOMPARE(int(user.at(7)), 13);
        QCOMPARE(norm.left(2), QByteArray("AG"));
        QCOMPARE(int(qFromLittleEndian<quint16>(norm.constData() + 2)), normBytes);
        QCOMPARE(int(norm.at(7)), 18);
        QCOMPARE(u32(norm, 16), u32(user, 16));
        QCOMPARE(u32(norm, 20), u32(user, 20));
        QCOMPARE(f32(norm, 24), float(230.0 - 115.0 * 0.1 / 600.0));
    }

    // A load study's norm record of 15 minutes: its blocks, closed on the quarter hours with
    // their own code, follow the user's 10-minute block they end with or within, so that the
    // blocks of each code stand in time order.
    void quarterHourNormBlocksFallBetweenTheUserBlocks()
    {
        SimRecordingWriter::Plan plan = dayPlan();
        plan.normPqaPayload = [](const SimRecordingSignal&, qint64, qint64) {
            return QByteArray(4, '\0');
        };
        plan.normPqaAveragingCode = 21;
        plan.normPqaPeriodMs = 900000;
        const QByteArray pqa = SimRecordingWriter::pqa(signal(), plan, kDay);
        const int userBytes = SimRecordingRecords::kPqaV45HeaderBytes + 9 * 4;
        const int normBytes = SimRecordingRecords::kPqaV45HeaderBytes + 4;
        QCOMPARE(pqa.size(), 144 * userBytes + 96 * normBytes);
        // Code and minutes of begin and end of each block in file order.
        QList<QList<int>> blocks;
        for (int at = 0; at < pqa.size();) {
            const int length = int(qFromLittleEndian<quint16>(pqa.constData() + at + 2));
            QVERIFY(length == userBytes || length == normBytes);
            auto minute = [&](int offset) {
                return int((u32(pqa, at + offset) - 0x80000000u) / 600000u);
            };
            blocks << QList<int>{int(pqa.at(at + 7)), minute(16), minute(20)};
            at += length;
        }
        const QList<QList<int>> opening{{13, 0, 10},  {13, 10, 20}, {21, 0, 15},
                                        {13, 20, 30}, {21, 15, 30}, {13, 30, 40}};
        QCOMPARE(blocks.mid(0, opening.size()), opening);
        QCOMPARE(blocks.last(), (QList<int>{21, 1425, 1440}));
        QCOMPARE(blocks.at(blocks.size() - 2), (QList<int>{13, 1430, 1440}));
    }

    // A micro-installation norm's recording: the 10-second blocks of the additional averaging
    // follow the user's block they end with or within, ahead of the norm's block; a norm block
    // within which a quarter hour ends (not at its end) carries the flag that cuts its
    // quarter-hour values there.
    void additionalBlocksPrecedeTheNormBlock()
    {
        SimRecordingWriter::Plan plan = dayPlan();
        plan.normPqaPayload = [](const SimRecordingSignal&, qint64, qint64) {
            return QByteArray(4, '\0');
        };
        plan.additionalPqaPayload = [](const SimRecordingSignal&, qint64, qint64) {
            return QByteArray(2, '\0');
        };
        const QByteArray pqa = SimRecordingWriter::pqa(signal(), plan, kDay);
        const int userBytes = SimRecordingRecords::kPqaV45HeaderBytes + 9 * 4;
        const int normBytes = SimRecordingRecords::kPqaV45HeaderBytes + 4;
        const int additionalBytes = SimRecordingRecords::kPqaV45HeaderBytes + 2;
        QCOMPARE(pqa.size(), 144 * (userBytes + normBytes) + 8640 * additionalBytes);
        // Code, flags and the seconds of begin and end of each block in file order.
        QList<QList<int>> blocks;
        for (int at = 0; at < pqa.size();) {
            const int length = int(qFromLittleEndian<quint16>(pqa.constData() + at + 2));
            QVERIFY(length == userBytes || length == normBytes || length == additionalBytes);
            auto second = [&](int offset) {
                return int((u32(pqa, at + offset) - 0x80000000u) / 10000u);
            };
            blocks << QList<int>{int(pqa.at(at + 7)), int(pqa.at(at + 5)), second(16), second(20)};
            at += length;
        }
        const int perPeriod = 1 + 60 + 1;
        QCOMPARE(blocks.size(), 144 * perPeriod);
        QCOMPARE(blocks.at(0), (QList<int>{13, 0, 0, 600}));
        QCOMPARE(blocks.at(1), (QList<int>{27, 0, 0, 10}));
        QCOMPARE(blocks.at(60), (QList<int>{27, 0, 590, 600}));
        QCOMPARE(blocks.at(61), (QList<int>{18, 0, 0, 600}));
        // 00:10 to 00:20 holds the end of the first quarter hour; 00:20 to 00:30 ends with the
        // second.
        QCOMPARE(blocks.at(perPeriod + 61), (QList<int>{18, 0x20, 600, 1200}));
        QCOMPARE(blocks.at(2 * perPeriod + 61), (QList<int>{18, 0, 1200, 1800}));
        QCOMPARE(blocks.at(4 * perPeriod + 61), (QList<int>{18, 0x20, 2400, 3000}));
        QCOMPARE(blocks.last(), (QList<int>{18, 0, 85800, 86400}));
        // The quarter hour whose values a block holds.
        QCOMPARE(SimRecordingWriter::quarterHourEndIn(0, 600000), qint64(-1));
        QCOMPARE(SimRecordingWriter::quarterHourEndIn(600000, 1200000), qint64(900000));
        QCOMPARE(SimRecordingWriter::quarterHourEndIn(1200000, 1800000), qint64(1800000));
        QCOMPARE(SimRecordingWriter::quarterHourEndIn(0, 900000), qint64(900000));
    }

    void eventRecordsReadBackThroughTheEventImport()
    {
        SimRecordingRecords::Event event;
        event.measureType = 0;
        event.channel = 2;
        event.value = SimDisturbance::Interruption;
        event.beginTicks = 540000000;
        event.endTicks = 540010000;
        event.extreme = 1.5f;
        event.average = 2.5f;
        const QByteArray v1 = SimRecordingRecords::vovV1(event);
        QCOMPARE(v1.size(), SimRecordingRecords::kVovV1Bytes);
        const Vtl15::Vtl15CmstEventId id = Vtl15::Vtl15CeimVOVEvents::eventId(
            Vtl15::Vtl15SmimPQEv1Record::at(reinterpret_cast<const uchar*>(v1.constData())), 0);
        QCOMPARE(int(id.measureType()), 0);
        QCOMPARE(int(id.channel()), 2);
        QCOMPARE(id.selector(), quint8(SimDisturbance::Interruption));
        QCOMPARE(id.beginField(), 540000000u);
        QCOMPARE(id.endField(), 540010000u);
        QCOMPARE(id.firstValue(), 1.5f);
        QCOMPARE(id.secondValue(), 2.5f);
        QVERIFY(!id.isBeginOpen() && !id.isEndOpen());

        // The day file: one 30-byte record per disturbance, times biased by 2^31; when the
        // configuration registers the events of a polyphase system, each disturbance is recorded
        // once as such an event instead: its polyphase record and its phase component, and no
        // plain record of its phase beside them.
        SimRecordingWriter::Plan plan = dayPlan();
        const QByteArray plain = SimRecordingWriter::vov(signal(), plan, kDay);
        QCOMPARE(plain.size(), 2 * SimRecordingRecords::kVovV2Bytes);
        QCOMPARE(plain.left(2), QByteArray("EV"));
        QCOMPARE(int(plain.at(6)), 0);
        QCOMPARE(int(plain.at(7)), 0);
        QCOMPARE(int(plain.at(8)), int(SimDisturbance::Dip));
        QCOMPARE(u32(plain, 10), 0x80000000u + 72002500u);
        QCOMPARE(u32(plain, 14), 0x80000000u + 72003500u);
        QCOMPARE(f32(plain, 22), 115.0f);
        QCOMPARE(int(plain.at(30 + 7)), 1);
        QCOMPARE(f32(plain, 30 + 22), 264.5f);
        plan.perPhaseVoltageEvents = true;
        const QByteArray vov = SimRecordingWriter::vov(signal(), plan, kDay);
        QCOMPARE(vov.size(), 4 * SimRecordingRecords::kVovV2Bytes);
        // Both records of a disturbance carry its times and values.
        QCOMPARE(vov.mid(10, 20), plain.mid(10, 20));
        QCOMPARE(vov.mid(30 + 10, 20), plain.mid(10, 20));
        QCOMPARE(vov.mid(2 * 30 + 10, 20), plain.mid(30 + 10, 20));
        QCOMPARE(vov.mid(3 * 30 + 10, 20), plain.mid(30 + 10, 20));

        // As the import files them: the dip of L1 and the swell of L2 on their channels, each as
        // a polyphase event (the per-phase bit and the bit of its phase) and its component (bit
        // 16), never with the plain kind.
        struct RecordedEvent
        {
            int record;
            int channel;
            int value;
        };
        for (const RecordedEvent& expected :
             {RecordedEvent{0, 0, 1 + 8 + 32}, RecordedEvent{1, 0, 1 + 16},
              RecordedEvent{2, 1, 2 + 8 + 64}, RecordedEvent{3, 1, 2 + 16}}) {
            const auto* bytes =
                reinterpret_cast<const uchar*>(vov.constData()) + 30 * expected.record;
            QVERIFY(Vtl15::Vtl15SmimPQEv2Record::at(bytes).isValid());
            const Vtl15::Vtl15CmstEventId id =
                Vtl15::Vtl15CeimVOVEvents::eventId(Vtl15::Vtl15SmimPQEv2Record::at(bytes), 0);
            QCOMPARE(int(id.measureType()), 0);
            QCOMPARE(int(id.channel()), expected.channel);
            QCOMPARE(int(id.selector()), expected.value);
        }
    }

    // The 30-byte event record of the R35 family's day files, byte for byte: signature "EV" with
    // the record size, flags (5), event code (6), channel (7), parameter (8), state (9), begin and
    // end as 2^31 + ticks of the day (10, 14), then the first and second values (22, 26).
    void versionTwoEventRecordLayout()
    {
        SimRecordingRecords::Event event;
        event.group = 0x08;
        event.measureType = 0;
        event.channel = 1;
        event.value = SimDisturbance::Swell;
        event.beginTicks = 0x01020304;
        event.endTicks = SimRecordingRecords::kAbsent;
        event.extreme = 264.5f;
        event.average = 250.0f;
        event.trigger = 230.0f;
        const QByteArray record = SimRecordingRecords::vovV2(event);
        QCOMPARE(record.toHex(' '),
                 QByteArray("45 56 1e 00 00 08 00 01 02 02 04 03 02 81 ff ff ff ff "
                            "00 00 66 43 00 40 84 43 00 00 7a 43"));
        const auto* bytes = reinterpret_cast<const uchar*>(record.constData());
        QVERIFY(Vtl15::Vtl15SmimPQEv2Record::at(bytes).isValid());
        const Vtl15::Vtl15CmstEventId id =
            Vtl15::Vtl15CeimVOVEvents::eventId(Vtl15::Vtl15SmimPQEv2Record::at(bytes), 0);
        QCOMPARE(int(id.measureType()), 0);
        QCOMPARE(int(id.channel()), 1);
        QCOMPARE(id.selector(), quint8(SimDisturbance::Swell));
        QCOMPARE(id.beginField(), 0x01020304u);
        QVERIFY(!id.hasEndTime());
        QCOMPARE(id.firstValue(), 264.5f);
        QCOMPARE(id.secondValue(), 250.0f);
    }

    void oscillogramsCarryTheWaveOfEachDisturbance()
    {
        const QByteArray ruv = SimRecordingWriter::ruv(signal(), dayPlan(), kDay);
        // 2048 samples a channel: the ten periods of 205 or 204 samples of the 50 Hz layout.
        const int bodyBytes = 12 + 3 * 4 + 3 * 2048;
        // Two touching records a disturbance, from 100 ms before its begin to 100 ms or more
        // after its end (the 100 ms dip and the 60 ms swell each take 400 ms).
        QCOMPARE(ruv.size(), 4 * (5 + bodyBytes));
        QCOMPARE(ruv.left(2), QByteArray("WA"));
        QCOMPARE(int(qFromLittleEndian<quint16>(ruv.constData() + 2)), 5 + bodyBytes);
        QCOMPARE(int(ruv.at(4)), 2);
        const Vtl15::Vtl15CeimRUVRecordHeader header(reinterpret_cast<const uchar*>(ruv.constData())
                                                     + 5);
        QCOMPARE(header.channelCount(), 3u);
        QCOMPARE(header.regularPeriodCount(), 10u);
        QCOMPARE(header.precedingPeriodCount(), 0u);
        QVERIFY(header.periodBit(0));
        // 200 ms, within the 41 to 960 ms an oscillogram may last.
        QCOMPARE(header.endTick() - header.startTick(), 2000u);
        // From 100 ms before the dip, which begins at 02:00:00.250; the next record of the
        // stretch starts where this one ends.
        QCOMPARE(header.startTick(), 0x80000000u + 72001500u);
        const Vtl15::Vtl15CeimRUVRecordHeader next(reinterpret_cast<const uchar*>(ruv.constData())
                                                   + 5 + bodyBytes + 5);
        QCOMPARE(next.startTick(), header.endTick());
        QCOMPARE(next.endTick() - next.startTick(), 2000u);
        // L1 lies on the 230 V wave before the dip and on the 115 V wave in it: sample 50 lies at
        // (50 + 1) / 2048 of 200 ms, next to a quarter period, sample 1074 as far into the dip.
        const float scale = f32(ruv, 5 + 12);
        for (const auto& [sample, volts] : {std::pair<int, float>(50, 230.0f), {1074, 115.0f}}) {
            const qint8 peak = qint8(ruv.at(5 + 24 + sample));
            QVERIFY2(qAbs(qAbs(peak * scale) - volts * float(M_SQRT2)) <= scale / 2 + 0.01f,
                     qPrintable(QString::number(peak * scale)));
        }
    }

    // With averaging oscillograms the analyzer records 200 ms on each side of every 10-minute
    // period's end (143 periods end inside the day with 200 ms after them: 286 records), beside
    // the events' stretches (two records each). Only the record that would overlap the dip's
    // stretch (02:00:00.150 to 02:00:00.550) is left out, 02:00:00.000 to 02:00:00.200: the
    // record that ends at 02:00:00.000, by which the program marks the period's row, is there.
    // 286 - 1 + 4 = 289 records, their ends in time order as the import takes them.
    void averagingOscillogramsBesideTheEventStretches()
    {
        SimRecordingWriter::Plan plan = dayPlan();
        plan.averageOscillograms = true;
        plan.pqaPeriodMs = 600000;
        const QByteArray ruv = SimRecordingWriter::ruv(signal(), plan, kDay);
        const int recordBytes = 5 + 12 + 3 * 4 + 3 * 2048;
        QCOMPARE(ruv.size() % recordBytes, 0);
        QCOMPARE(ruv.size() / recordBytes, 289);
        constexpr quint32 kBias = 0x80000000u;
        constexpr quint32 kTicksPerHour = 36000000u;
        QList<QPair<quint32, quint32>> spans;
        for (int at = 0; at < ruv.size(); at += recordBytes) {
            const Vtl15::Vtl15CeimRUVRecordHeader header(
                reinterpret_cast<const uchar*>(ruv.constData()) + at + 5);
            if (!spans.isEmpty())
                QVERIFY(header.endTick() > spans.last().second);
            spans.append(qMakePair(header.startTick(), header.endTick()));
        }
        const auto has = [&spans](quint32 from, quint32 to) {
            return spans.contains(qMakePair(kBias + from, kBias + to));
        };
        // Around 02:00: the record before the period's end is kept, the one after it left out.
        QVERIFY(has(2 * kTicksPerHour - 2000, 2 * kTicksPerHour));
        QVERIFY(!has(2 * kTicksPerHour, 2 * kTicksPerHour + 2000));
        QVERIFY(has(2 * kTicksPerHour + 1500, 2 * kTicksPerHour + 3500));
        // Around 09:00 the swell's stretch begins at 09:00:00.400: both averaging records stay.
        QVERIFY(has(9 * kTicksPerHour - 2000, 9 * kTicksPerHour));
        QVERIFY(has(9 * kTicksPerHour, 9 * kTicksPerHour + 2000));
        QVERIFY(has(9 * kTicksPerHour + 4000, 9 * kTicksPerHour + 6000));
    }

    void rmsSignalAndTransientRecordsPassTheirHeadChecks()
    {
        const QByteArray pqr = SimRecordingWriter::pqr(signal(), dayPlan(), kDay);
        QCOMPARE(pqr.left(2), QByteArray("RM"));
        const int pqrBytes = qFromLittleEndian<quint16>(pqr.constData() + 2);
        QCOMPARE(pqr.size(), 2 * pqrBytes);
        QVERIFY(pqr.at(4) >= 1 && pqr.at(4) <= 3);
        const quint32 ticks = u32(pqr, 18) - u32(pqr, 14);
        QVERIFY(ticks >= 410 && ticks <= 9600);
        QVERIFY(pqr.at(22) != 0 && qFromLittleEndian<quint16>(pqr.constData() + 23) != 0);
        // Ten periods under the period mask: a lead word per channel, then two 16-bit values per
        // period and channel, as the RMS store takes them.
        QCOMPARE(qFromLittleEndian<quint16>(pqr.constData() + 23), quint16(0x3FF0));
        QCOMPARE(pqrBytes, 25 + 2 * 3 + 4 * 3 * 10);
        // 100 ms before the dip: the first values are nominal, the eleventh is the dip.
        const float scale = f32(pqr, 6);
        const auto volts = [&](int i) {
            return scale * float(qFromLittleEndian<qint16>(pqr.constData() + 25 + 2 * 3 + 2 * i));
        };
        QVERIFY(qAbs(volts(0) - 230.0f) < 0.01f);
        QVERIFY(qAbs(volts(10) - 115.0f) < 0.01f);

        const QByteArray pqs = SimRecordingWriter::pqs(signal(), dayPlan(), kDay);
        QCOMPARE(pqs.left(2), QByteArray("MS"));
        QCOMPARE(int(qFromLittleEndian<quint16>(pqs.constData() + 2)), pqs.size());
        QVERIFY(quint8(pqs.at(10)) < 4);
        QVERIFY(u32(pqs, 12) < u32(pqs, 16));

        // One transient, at the swell: 2000 samples at 5 MHz.
        const QByteArray pqt = SimRecordingWriter::pqt(signal(), dayPlan(), kDay);
        QCOMPARE(pqt.left(2), QByteArray("TR"));
        QCOMPARE(int(u32(pqt, 2)), pqt.size());
        QCOMPARE(int(pqt.at(18)), 1);
        // Type 2: 16-bit samples of three channels.
        QCOMPARE(int(pqt.at(6)), 2);
        QCOMPARE(pqt.size(), 28 + 3 * 2000 * 2);
        QCOMPARE(int(qFromLittleEndian<quint16>(pqt.constData() + 19)), 2000);
        QVERIFY(pqt.at(27) != 0);
        QCOMPARE(u32(pqt, 12), 0x80000000u + 324005000u);
    }

    void theLogGivesTheRecordingPeriods()
    {
        SimRecordingWriter::Plan second = dayPlan();
        second.point = 3;
        second.endMs -= 3600000;
        Vtl::LogFileParser parser;
        QCOMPARE(parser.parse(SimRecordingWriter::log({dayPlan(), second})), Vtl15::Status_Ok);
        const Vtl::LogFileParser::Periods periods = parser.periods(1);
        QCOMPARE(periods.size(), 1);
        QCOMPARE(qint64(periods.first().begin.nanoseconds() / 1000000), midnight(kDay));
        QCOMPARE(qint64(periods.first().end.nanoseconds() / 1000000), midnight(kDay) + kMsPerDay);
        QCOMPARE(qint64(parser.periods(2).first().end.nanoseconds() / 1000000),
                 midnight(kDay) + kMsPerDay - 3600000);
        QVERIFY(parser.periods(0).isEmpty());
    }

    void filesAreWrittenIntoTheDayFolders_data()
    {
        QTest::addColumn<bool>("parts");
        QTest::addColumn<QString>("pqa");
        QTest::newRow("day files") << false << "POINT2/20260302/20260302.PQA";
        QTest::newRow("part files") << true << "POINT2/20260302/26030200.PQA";
    }
    void filesAreWrittenIntoTheDayFolders()
    {
        QFETCH(bool, parts);
        QFETCH(QString, pqa);
        QTemporaryDir folder;
        SimRecordingWriter::Plan plan = dayPlan();
        plan.partFiles = parts;
        // Two days from noon: the first day's blocks start at noon, the second ends at noon.
        plan.beginMs += kMsPerDay / 2;
        plan.endMs += kMsPerDay / 2;
        QVERIFY(SimRecordingWriter::write(folder.path(), signal(), plan));
        QFile first(folder.filePath(pqa));
        QVERIFY(first.open(QIODevice::ReadOnly));
        QCOMPARE(first.size(), qint64(72 * (24 + 36)));
        const QStringList kinds =
            QDir(QFileInfo(first).absolutePath()).entryList(QDir::Files, QDir::Name);
        // The swell is before noon, so the first day holds no event, oscillogram or transient.
        QCOMPARE(kinds.size(), 2);
        QVERIFY(QFileInfo::exists(folder.filePath(pqa).replace("0302", "0303")));
    }
};

VTL_TEST_MAIN_CORE(TstSimRecordingWriter)
#include "tst_simrecordingwriter.moc"
