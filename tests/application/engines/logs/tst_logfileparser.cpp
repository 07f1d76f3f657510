/*
 * Checks the log parser from single lines up to whole logs. The first tests pass one line to the
 * static parseLine(); the others feed complete logs to parse() and then ask periods() or
 * periodsInRange() for the result of one point. Order matters: the points that must be present are
 * set before parse(), because its status depends on them, and the periods are read only after it.
 * Points are 0-based in these calls but 1-based in the log text, so M011 belongs to index 0.
 */
#include "LogFileParser.h"
#include "VtlTest.h"

using namespace Vtl15;
using Vtl::LogFileParser;

namespace {

// Builds a time on 2 March 2026 unless another day is given, the same date as in most of the log
// lines, so an expected time needs only its hour.
Vtl15CmtDateTime at(int hour, int minute = 0, int second = 0, int day = 2)
{
    Vtl15CmtDateTime t;
    t.setDateTime(2026, 3, quint8(day), quint8(hour), quint8(minute), quint8(second));
    return t;
}

// Ends each line with CR LF, the last one included, so a log built here never stops in the middle
// of a line.
QByteArray lines(const QStringList& text)
{
    return text.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
}

} // namespace

class TstLogFileParser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { VtlTest::prepareEnvironment(); }

    // What single lines say: code, point, time, reason and probe.
    void parsesLines_data()
    {
        // A line starts with a three-character code and a point digit, followed by date and time:
        // M113 is code M11 for point 3, so kind 1 and index 2. The kinds are 0 start, 1 stop, 2
        // import by the application, 3 probes, 4 erase and 5 anything else. Reason 14 means that
        // the code names no cause.
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("points");
        QTest::addColumn<quint64>("timeNs");
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("probe");
        const QList<int> all{0, 1, 2, 3};
        QTest::newRow("start, point 1") << "M011 2026-03-02 10:00:00 Measurements started" << 0
                                        << QList<int>{0} << at(10).nanoseconds() << 0 << 0;
        // Blanks around the line are ignored, and .250 adds 250,000,000 ns to the full second.
        QTest::newRow("stop with milliseconds, point 3")
            << "  M113 2026-03-02 12:00:00.250 stopped  " << 1 << QList<int>{2}
            << at(12).nanoseconds() + 250000000ull << 5 << 0;
        // Only the digits 1 to 4 name a point. 0 and 5 widen the entry to all four indexes, which
        // lets one line start or stop every point.
        QTest::newRow("point digit 0 means every point")
            << "M140 2026-03-02 12:00:00 x" << 1 << all << at(12).nanoseconds() << 14 << 0;
        QTest::newRow("point digit 5 means every point")
            << "M055 2026-03-02 12:00:00 x" << 0 << all << at(12).nanoseconds() << 14 << 0;
        // For code M09 the measurement counts from 2 s before the logged time, so 10:00:00 becomes
        // 9:59:58.
        QTest::newRow("late start moves back 2 s")
            << "M091 2026-03-02 10:00:00 x" << 0 << QList<int>{0} << at(9, 59, 58).nanoseconds()
            << 4 << 0;
        QTest::newRow("application stop")
            << "A000 2026-03-02 12:00:00 Application: Import data started" << 2 << all
            << at(12).nanoseconds() << 5 << 0;
        // The probe number is the first value after the text "Current probes:", here 12; the name
        // that follows it is not part of it.
        QTest::newRow("probes") << "I352 2026-03-02 10:01:00 Info: Current probes: 12, F-3000" << 3
                                << QList<int>{1} << at(10, 1).nanoseconds() << 14 << 12;
        QTest::newRow("erase") << "I151 2026-03-02 10:01:00 Data erased" << 4 << QList<int>{0}
                               << at(10, 1).nanoseconds() << 14 << 0;
        // An unknown code still yields its point and time, and only the kind becomes 5. A line
        // that does not fit the format at all, as in the last row, has no points and a time of 0.
        QTest::newRow("unknown code") << "X991 2026-03-02 10:01:00 y" << 5 << QList<int>{0}
                                      << at(10, 1).nanoseconds() << 14 << 0;
        QTest::newRow("milliseconds without a dot")
            << "M111 2026-03-02 12:00:00125 stopped" << 1 << QList<int>{0}
            << at(12).nanoseconds() + 125000000ull << 5 << 0;
        QTest::newRow("M10 is no log code") << "M101 2026-03-02 10:01:00 y" << 5 << QList<int>{0}
                                            << at(10, 1).nanoseconds() << 14 << 0;
        QTest::newRow("no log line") << "garbage" << 5 << QList<int>{} << quint64(0) << 14 << 0;
    }
    void parsesLines()
    {
        QFETCH(QString, line);
        QFETCH(int, kind);
        QFETCH(QList<int>, points);
        QFETCH(quint64, timeNs);
        QFETCH(int, reason);
        QFETCH(int, probe);
        const LogFileParser::Entry entry = LogFileParser::parseLine(line);
        QCOMPARE(int(entry.kind), kind);
        QCOMPARE(entry.pointIndexes, points);
        QCOMPARE(entry.time.nanoseconds(), timeNs);
        QCOMPARE(int(entry.reason), reason);
        QCOMPARE(int(entry.probeType), probe);
    }

    // Whole logs: the status and the periods of point index 0.
    void buildsPeriods_data()
    {
        // The status column is that of the whole log, while the count and the two reasons describe
        // point index 0. Where no period is expected, the reasons are placeholders and are not
        // compared.
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("periodCount");
        QTest::addColumn<int>("lastStartReason");
        QTest::addColumn<int>("lastStopReason");
        QTest::newRow("start then stop two hours later")
            << lines({"M011 2026-03-02 10:00:00 a", "M111 2026-03-02 12:00:00 b"}) << 0 << 1 << 0
            << 5;
        // M02 alone would give start reason 1. Because the stop before it was M17 with reason 10,
        // the start is taken as the return after a power loss and gets 13. Stops with reasons 9
        // and 11 have the same effect in the rows further down, while the stop M15 leaves the
        // start reason alone.
        QTest::newRow("start after power loss gets reason 13")
            << lines({"M011 2026-03-02 10:00:00 a", "M171 2026-03-02 11:00:00 b",
                      "M021 2026-03-02 11:30:00 c", "M111 2026-03-02 12:00:00 d"})
            << 0 << 2 << 13 << 5;
        // The first start at 10:00 is dropped without an error. The only period runs from 11:00
        // and carries the reason of the second start.
        QTest::newRow("second start without stop starts afresh")
            << lines({"M011 2026-03-02 10:00:00 a", "M021 2026-03-02 11:00:00 b",
                      "M111 2026-03-02 12:00:00 c"})
            << 0 << 1 << 1 << 5;
        QTest::newRow("erase after a closed period empties the list")
            << lines({"M011 2026-03-02 08:00:00 a", "M111 2026-03-02 09:00:00 b",
                      "I151 2026-03-02 09:10:00 c", "M011 2026-03-02 10:00:00 d",
                      "M111 2026-03-02 11:00:00 e"})
            << 0 << 1 << 0 << 5;
        // An erase line counts only between measurements. Here one is running when it arrives, so
        // the period from 8:00 to 9:00 stays in the list as well.
        QTest::newRow("erase while recording is ignored")
            << lines({"M011 2026-03-02 08:00:00 a", "M111 2026-03-02 09:00:00 b",
                      "M011 2026-03-02 10:00:00 d", "I151 2026-03-02 10:10:00 c",
                      "M111 2026-03-02 11:00:00 e"})
            << 0 << 2 << 0 << 5;
        QTest::newRow("import line closes a running measurement")
            << lines({"M011 2026-03-02 10:00:00 a",
                      "A000 2026-03-02 12:00:00 Application: Import data started"})
            << 0 << 1 << 0 << 5;
        // The unfinished period remains in the list with stop reason 14, but the status tells the
        // caller that the log is not consistent.
        QTest::newRow("log ending in a running measurement")
            << lines({"M011 2026-03-02 10:00:00 a"}) << int(Status_Analysis_DataError) << 1 << 0
            << 14;
        QTest::newRow("stop without start") << lines({"M111 2026-03-02 10:00:00 a"})
                                            << int(Status_Analysis_DataError) << 0 << 0 << 0;
        // A stop earlier than its start is refused and does not close the period, so the last
        // period is still open and shows reason 14.
        QTest::newRow("stop before its start")
            << lines({"M011 2026-03-02 10:00:00 a", "M111 2026-03-02 09:00:00 b"})
            << int(Status_Analysis_DataError) << 1 << 0 << 14;
        // The third line falls between 10:00 and 12:00 of a closed period, so no new period is
        // made and the finished one stays last with stop reason 5.
        QTest::newRow("start inside an earlier period")
            << lines({"M011 2026-03-02 10:00:00 a", "M111 2026-03-02 12:00:00 b",
                      "M011 2026-03-02 11:00:00 c"})
            << int(Status_Analysis_DataError) << 1 << 0 << 5;
        QTest::newRow("start at the begin of an earlier period")
            << lines({"M011 2026-03-02 10:00:00 a", "M111 2026-03-02 12:00:00 b",
                      "M011 2026-03-02 10:00:00 c"})
            << int(Status_Analysis_DataError) << 1 << 0 << 5;
        QTest::newRow("start after stop reason 9 gets reason 13")
            << lines({"M011 2026-03-02 10:00:00 a", "M161 2026-03-02 11:00:00 b",
                      "M031 2026-03-02 11:30:00 c", "M111 2026-03-02 12:00:00 d"})
            << 0 << 2 << 13 << 5;
        QTest::newRow("start after stop reason 11 gets reason 13")
            << lines({"M011 2026-03-02 10:00:00 a", "M181 2026-03-02 11:00:00 b",
                      "M041 2026-03-02 11:30:00 c", "M191 2026-03-02 12:00:00 d"})
            << 0 << 2 << 13 << 12;
        // A period's begin counts as taken but its end does not: a new start at exactly 12:00 is
        // accepted after a stop at 12:00, while a start at 10:00 in the earlier row is an error.
        QTest::newRow("start at the end of an earlier period")
            << lines({"M011 2026-03-02 10:00:00 a", "M111 2026-03-02 12:00:00 b",
                      "M011 2026-03-02 12:00:00 c", "M111 2026-03-02 13:00:00 d"})
            << 0 << 2 << 0 << 5;
        QTest::newRow("start after a stop of another kind keeps its own reason")
            << lines({"M011 2026-03-02 10:00:00 a", "M151 2026-03-02 11:00:00 b",
                      "M021 2026-03-02 11:30:00 c", "M141 2026-03-02 12:00:00 d"})
            << 0 << 2 << 1 << 14;
        QTest::newRow("import line before the start")
            << lines({"M011 2026-03-02 10:00:00 a", "A001 2026-03-02 09:00:00 b"})
            << int(Status_Analysis_DataError) << 1 << 0 << 14;
        QTest::newRow("probes and import line without a measurement are ignored") << lines(
            {"I351 2026-03-02 09:00:00 Info: Current probes: 3, F-1", "A001 2026-03-02 09:10:00 b",
             "M011 2026-03-02 10:00:00 c", "M111 2026-03-02 12:00:00 d"}) << 0 << 1
                                                                                  << 0 << 5;
        // The explicit length is needed because the plain constructor would stop at the leading
        // NUL. If the text behind it were read, the start at 13:00 would leave a measurement
        // running and the status would be an error instead of 0.
        QTest::newRow("text after a NUL byte is padding")
            << lines({"M011 2026-03-02 10:00:00 a", "M111 2026-03-02 12:00:00 b"})
                + QByteArray("\0M011 2026-03-02 13:00:00 c", 28)
            << 0 << 1 << 0 << 5;
        QTest::newRow("empty log") << QByteArray() << int(Status_NotFound) << 0 << 0 << 0;
    }
    void buildsPeriods()
    {
        QFETCH(QByteArray, log);
        QFETCH(int, status);
        QFETCH(int, periodCount);
        QFETCH(int, lastStartReason);
        QFETCH(int, lastStopReason);
        LogFileParser parser;
        QCOMPARE(int(parser.parse(log)), status);
        const LogFileParser::Periods periods = parser.periods(Vtl15CmgMeasurementPointNumber(0));
        QCOMPARE(periods.size(), periodCount);
        // last() must not be called on an empty list, so the reasons are compared only where a
        // period is expected.
        if (periodCount > 0) {
            QCOMPARE(int(periods.last().startReason), lastStartReason);
            QCOMPARE(int(periods.last().stopReason), lastStopReason);
        }
    }

    void keepsProbesAndTimes()
    {
        LogFileParser parser;
        // The probe line arrives while point 2 is measuring, so its number 3 goes to the running
        // period. Code M09 moves the begin back to 9:59:58.
        QCOMPARE(parser.parse(lines({"M092 2026-03-02 10:00:00 a",
                                     "I352 2026-03-02 10:00:05 Info: Current probes: 3, F-1",
                                     "M112 2026-03-02 12:00:00 b"})),
                 Status_Ok);
        const LogFileParser::Periods periods = parser.periods(1);
        QCOMPARE(periods.size(), 1);
        QCOMPARE(periods[0].begin, at(9, 59, 58));
        QCOMPARE(periods[0].end, at(12));
        QCOMPARE(int(periods[0].probeType), 3);
        // The entries of point 2 must not reach the list of point 1.
        QVERIFY(parser.periods(0).isEmpty());
    }

    void presentPointWithoutPeriodFails()
    {
        LogFileParser parser;
        const QByteArray log = lines({"M011 2026-03-02 10:00:00 a", "M111 2026-03-02 12:00:00 b"});
        parser.setPresentPointIndexes({0});
        QCOMPARE(parser.parse(log), Status_Ok);
        // Index 2 is declared present but has no line in the log, so a log that passed with index
        // 0 alone now fails. The indexes have to be set before parse(), which returns the verdict.
        parser.setPresentPointIndexes({0, 2});
        QCOMPARE(parser.parse(log), Status_Analysis_DataError);
    }

    void selectsPeriodsInRange()
    {
        LogFileParser parser;
        QCOMPARE(parser.parse(lines({"M011 2026-03-02 08:00:00 a", "M111 2026-03-02 09:00:00 b",
                                     "M011 2026-03-02 10:00:00 c", "M111 2026-03-02 11:00:00 d",
                                     "M011 2026-03-03 10:00:00 e", "M111 2026-03-03 11:00:00 f"})),
                 Status_Ok);
        // The range cuts through both periods of 2 March and misses the one on 3 March. Selected
        // periods come back whole: the first still begins at 8:00, not at 8:30.
        const LogFileParser::Periods inRange =
            parser.periodsInRange(0, Vtl15CmtDateTimeRange(at(8, 30), at(10, 30)));
        QCOMPARE(inRange.size(), 2);
        QCOMPARE(inRange[0].begin, at(8));
        QCOMPARE(inRange[1].begin, at(10));
        QVERIFY(parser.periodsInRange(1, Vtl15CmtDateTimeRange(at(0), at(23))).isEmpty());
        // Both ends belong to a period and to the range.
        const LogFileParser::Periods touching =
            parser.periodsInRange(0, Vtl15CmtDateTimeRange(at(9), at(9, 30)));
        QCOMPARE(touching.size(), 1);
        QCOMPARE(touching[0].end, at(9));
        // One nanosecond past the end of the first period is enough to lose it, which pins the
        // inclusive limit exactly.
        const Vtl15CmtDateTime justAfter(at(9).nanoseconds() + 1);
        QVERIFY(parser.periodsInRange(0, Vtl15CmtDateTimeRange(justAfter, at(9, 30))).isEmpty());
    }
};

VTL_TEST_MAIN_CORE(TstLogFileParser)
#include "tst_logfileparser.moc"
