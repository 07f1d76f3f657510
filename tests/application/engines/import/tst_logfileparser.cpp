// The analyzer log read into recording periods: what each line code does to a point's periods,
// which logs are refused, and the latest period end that guards the analyzer clock.
#include "LogFileParser.h"
#include "VtlTest.h"

using namespace Vtl15;
using Vtl::LogFileParser;

namespace {

Vtl15CmtDateTime at(const char* text)
{
    return Vtl15CmtDateTime::fromQDateTime(
        QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs).toUTC());
}

// One period per row: "begin|end|start reason|stop reason|probe".
QString describe(const QList<LogFileParser::Period>& periods)
{
    QStringList rows;
    for (const LogFileParser::Period& period : periods)
        rows << QStringLiteral("%1|%2|%3|%4|%5")
                    .arg(period.begin.toQDateTime().toString(Qt::ISODateWithMs),
                         period.end.isValid() ? period.end.toQDateTime().toString(Qt::ISODateWithMs)
                                              : QStringLiteral("open"))
                    .arg(period.startReason)
                    .arg(period.stopReason)
                    .arg(period.probeType);
    return rows.join(QLatin1Char(';'));
}

} // namespace

class TstLogFileParser : public QObject
{
    Q_OBJECT

private slots:
    void periodsOfPointTwo_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QString>("periods");
        QTest::newRow("start and stop")
            << QByteArray("M012 2026-01-02 10:00:00.000 start\nM112 2026-01-02 11:00:00.250 stop\n")
            << "2026-01-02T10:00:00.000Z|2026-01-02T11:00:00.250Z|0|5|0";
        QTest::newRow("no milliseconds, surrounding blanks")
            << QByteArray("  M032 2026-01-02 10:00:00 start  \r\nM132 2026-01-02 10:30:00 stop\r\n")
            << "2026-01-02T10:00:00.000Z|2026-01-02T10:30:00.000Z|2|7|0";
        QTest::newRow("scheduled start is logged 2 s late")
            << QByteArray("M092 2026-01-02 10:00:02.000 s\nM152 2026-01-02 10:10:00.000 s\n")
            << "2026-01-02T10:00:00.000Z|2026-01-02T10:10:00.000Z|4|8|0";
        QTest::newRow("a start after stop 9 resumes")
            << QByteArray("M012 2026-01-02 10:00:00.000 a\nM162 2026-01-02 10:10:00.000 b\n"
                          "M022 2026-01-02 10:20:00.000 c\nM142 2026-01-02 10:30:00.000 d\n")
            << "2026-01-02T10:00:00.000Z|2026-01-02T10:10:00.000Z|0|9|0;"
               "2026-01-02T10:20:00.000Z|2026-01-02T10:30:00.000Z|13|14|0";
        QTest::newRow("probes and alarm stop")
            << QByteArray("M012 2026-01-02 10:00:00.000 a\n"
                          "I352 2026-01-02 10:00:01.000 Info: Current probes: 12, C-4\n"
                          "A002 2026-01-02 10:05:00.000 alarm\n")
            << "2026-01-02T10:00:00.000Z|2026-01-02T10:05:00.000Z|0|5|12";
        QTest::newRow("erase clears closed periods")
            << QByteArray("M012 2026-01-02 10:00:00.000 a\nM112 2026-01-02 10:05:00.000 b\n"
                          "I152 2026-01-02 10:06:00.000 erased\n"
                          "M012 2026-01-02 11:00:00.000 a\nM112 2026-01-02 11:05:00.000 b\n")
            << "2026-01-02T11:00:00.000Z|2026-01-02T11:05:00.000Z|0|5|0";
        QTest::newRow("point digit 0 reaches every point")
            << QByteArray("M010 2026-01-02 10:00:00.000 a\nM110 2026-01-02 10:05:00.000 b\n")
            << "2026-01-02T10:00:00.000Z|2026-01-02T10:05:00.000Z|0|5|0";
        QTest::newRow("other points and unknown codes")
            << QByteArray("M011 2026-01-02 09:00:00.000 a\nM111 2026-01-02 09:05:00.000 b\n"
                          "X992 2026-01-02 09:00:00.000 ?\nnot a line\n")
            << QString();
        QTest::newRow("text ends at NUL")
            << QByteArray("M012 2026-01-02 10:00:00.000 a\nM112 2026-01-02 10:05:00.000 b\n")
                + QByteArray(1, '\0') + QByteArray("M012 2026-01-02 12:00:00.000 a\n")
            << "2026-01-02T10:00:00.000Z|2026-01-02T10:05:00.000Z|0|5|0";
    }

    void periodsOfPointTwo()
    {
        QFETCH(QByteArray, log);
        QFETCH(QString, periods);
        LogFileParser parser;
        QCOMPARE(parser.parse(log), Status_Ok);
        QCOMPARE(describe(parser.periods(Vtl15CmgMeasurementPointNumber::fromNumber(2))), periods);
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<int>("status");
        QTest::newRow("empty") << QByteArray() << int(Status_NotFound);
        QTest::newRow("still recording")
            << QByteArray("M011 2026-01-02 10:00:00.000 a\n") << int(Status_Analysis_DataError);
        QTest::newRow("stop without start")
            << QByteArray("M111 2026-01-02 10:00:00.000 b\n") << int(Status_Analysis_DataError);
        QTest::newRow("stop before its start")
            << QByteArray("M011 2026-01-02 10:00:00.000 a\nM111 2026-01-02 09:00:00.000 b\n")
            << int(Status_Analysis_DataError);
        QTest::newRow("start inside a closed period")
            << QByteArray("M011 2026-01-02 10:00:00.000 a\nM111 2026-01-02 11:00:00.000 b\n"
                          "M011 2026-01-02 10:30:00.000 a\nM111 2026-01-02 12:00:00.000 b\n")
            << int(Status_Analysis_DataError);
    }

    void refused()
    {
        QFETCH(QByteArray, log);
        QFETCH(int, status);
        LogFileParser parser;
        QCOMPARE(int(parser.parse(log)), status);
    }

    // A point that the memory marks present must have recorded.
    void presentPointWithoutPeriod()
    {
        const QByteArray log("M011 2026-01-02 10:00:00.000 a\nM111 2026-01-02 11:00:00.000 b\n");
        LogFileParser parser;
        QCOMPARE(parser.parse(log, {Vtl15CmgMeasurementPointNumber::fromNumber(1)}), Status_Ok);
        QCOMPARE(parser.parse(log, {Vtl15CmgMeasurementPointNumber::fromNumber(3)}),
                 Status_Analysis_DataError);
    }

    // The latest of the points' last ends, whichever point logged last.
    void lastPeriodEnd()
    {
        LogFileParser parser;
        QVERIFY(!parser.lastPeriodEnd().isValid());
        QCOMPARE(parser.parse("M011 2026-01-02 10:00:00.000 a\nM111 2026-01-05 11:00:00.000 b\n"
                              "M013 2026-01-03 10:00:00.000 a\nM113 2026-01-03 12:00:00.000 b\n"),
                 Status_Ok);
        QCOMPARE(parser.lastPeriodEnd(), at("2026-01-05T11:00:00.000Z"));
    }
};

VTL_TEST_MAIN_CORE(TstLogFileParser)
#include "tst_logfileparser.moc"
