/*
 * Checks the rules of the download, remove and screen download configurations: when they are
 * valid, when two of them are equal, how they store points or screens and what they print. Small
 * helpers build points, ranges and one complete download configuration. Most download checks start
 * from that complete value and change one field, so a failure points to that field. The expected
 * debug texts are fixed character by character.
 */
#include "Vtl15CmdDownloadConfig.h"
#include "Vtl15CmdDownloadScreenConfig.h"
#include "Vtl15CmdRemoveConfig.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {

// The name is optional because lookups and comparisons in these tests go by index; a test passes
// one to show that it does not matter.
Vtl15CmgMeasurementPointNumber point(int index, const QString& name = QString())
{
    Vtl15CmgMeasurementPointNumber number(index);
    number.setName(name);
    return number;
}

// Builds a set with a single range. The bounds are nanoseconds since 1970: 10 is printed as
// 1970.01.01 00:00:00.000000010 in debugTexts.
Vtl15CmtDateTimeRangeSet rangeSet(quint64 begin, quint64 end)
{
    Vtl15CmtDateTimeRangeSet set;
    set.add(Vtl15CmtDateTimeRange(Vtl15CmtDateTime(begin), Vtl15CmtDateTime(end)));
    return set;
}

// The valid baseline: point 0 with its norm flag set, the range 10 to 20 and a path. It is
// returned by value, so each test edits a copy of its own.
Vtl15CmdDownloadConfig complete()
{
    Vtl15CmdDownloadConfig config;
    config.setPoint(point(0), true);
    config.setDateTimeRangeSet(rangeSet(10, 20));
    config.setDestinationPath(QStringLiteral("/tmp/download"));
    return config;
}

} // namespace

class TstVtl15CmdDownloadConfig : public QObject
{
    Q_OBJECT

private slots:
    void downloadValidityNeedsPointsRangesAndPath()
    {
        QVERIFY(!Vtl15CmdDownloadConfig().isValid());
        QVERIFY(complete().isValid());

        Vtl15CmdDownloadConfig noRange = complete();
        noRange.setDateTimeRangeSet(Vtl15CmtDateTimeRangeSet());
        QVERIFY(!noRange.isValid());

        Vtl15CmdDownloadConfig noPath = complete();
        // A null string counts as no path.
        noPath.setDestinationPath(QString());
        QVERIFY(!noPath.isValid());

        // Built from an empty configuration, because setPoint adds or updates a point and cannot
        // take one out of the complete value.
        Vtl15CmdDownloadConfig noPoint;
        noPoint.setDateTimeRangeSet(rangeSet(10, 20));
        noPoint.setDestinationPath(QStringLiteral("/tmp/download"));
        QVERIFY(!noPoint.isValid());
    }

    void pointsAreKeptByIndex()
    {
        Vtl15CmdDownloadConfig config;
        config.setPoint(point(2, QStringLiteral("Feeder")), true);
        // The index is already stored, so this updates the entry and adds none: three calls leave
        // two points. The list is ordered by index, so point 0 comes first although it was set
        // last.
        config.setPoint(point(2, QStringLiteral("Other")), false);
        config.setPoint(point(0), true);
        QCOMPARE(config.pointNumbers().size(), 2);
        QCOMPARE(config.pointNumbers().at(0).index(), 0);
        QCOMPARE(config.pointNumbers().at(1).index(), 2);
        // Only the flag changed: the point keeps the name it was first stored with.
        QCOMPARE(config.pointNumbers().at(1).name(), QStringLiteral("Feeder"));
        QVERIFY(!config.isNorm(point(2)));
        QVERIFY(config.isNorm(point(0)));
        // Point 3 was never stored. The answer is false as well, so isNorm does not tell a missing
        // point from one stored with a false flag.
        QVERIFY(!config.isNorm(point(3)));

        // A point that addresses none of the four is not stored.
        QTest::ignoreMessage(QtWarningMsg, "invalid point number");
        // Both warnings must be announced before the calls that write them, and the test fails if
        // one does not arrive. The 7 lies outside 0 to 3 and is reported as index -1.
        QTest::ignoreMessage(QtWarningMsg, "invalid measurement point index: -1");
        config.setPoint(Vtl15CmgMeasurementPointNumber(7), true);
        QCOMPARE(config.pointNumbers().size(), 2);
    }

    void downloadEquality_data()
    {
        QTest::addColumn<Vtl15CmdDownloadConfig>("other");
        QTest::addColumn<bool>("equal");
        // Built from scratch because a stored point keeps its first name: calling setPoint with a
        // new name on the complete value would leave the old name in place and test nothing.
        Vtl15CmdDownloadConfig renamed;
        renamed.setPoint(point(0, QStringLiteral("Renamed")), true);
        renamed.setDateTimeRangeSet(rangeSet(10, 20));
        renamed.setDestinationPath(QStringLiteral("/tmp/download"));
        QTest::newRow("point name differs") << renamed << true;
        Vtl15CmdDownloadConfig flag = complete();
        // Point 0 is already stored with true, so this flips its flag and leaves the number of
        // points at one.
        flag.setPoint(point(0), false);
        QTest::newRow("norm flag differs") << flag << false;
        Vtl15CmdDownloadConfig range = complete();
        // One nanosecond is enough to make the ranges differ; the next row does the same at the
        // other end.
        range.setDateTimeRangeSet(rangeSet(10, 21));
        QTest::newRow("range end differs") << range << false;
        Vtl15CmdDownloadConfig begin = complete();
        begin.setDateTimeRangeSet(rangeSet(11, 20));
        QTest::newRow("range begin differs") << begin << false;
        Vtl15CmdDownloadConfig path = complete();
        path.setDestinationPath(QStringLiteral("/tmp/other"));
        QTest::newRow("path differs") << path << false;
        Vtl15CmdDownloadConfig extra = complete();
        extra.setPoint(point(1), true);
        QTest::newRow("one point more") << extra << false;
    }

    void downloadEquality()
    {
        QFETCH(Vtl15CmdDownloadConfig, other);
        QFETCH(bool, equal);
        // Both operand orders are checked, so an operator that looks only for its own points in
        // the other side would fail on the row with one point more.
        QCOMPARE(complete() == other, equal);
        QCOMPARE(other == complete(), equal);
    }

    void removeConfiguration()
    {
        Vtl15CmdRemoveConfig config;
        QVERIFY(!config.isValid());
        config.setPoint(point(1), false);
        // A single point is enough here; unlike a download, a removal needs neither a range nor a
        // path.
        QVERIFY(config.isValid());
        QVERIFY(!config.isNorm(point(1)));

        Vtl15CmdRemoveConfig other;
        other.setPoint(point(1, QStringLiteral("Named")), false);
        QVERIFY(config == other);
        // Flips the flag of the stored point 1. The name was ignored above, but the flag counts.
        other.setPoint(point(1), true);
        QVERIFY(config != other);
    }

    void appendedScreensAreIndependentCopies()
    {
        const QList<Vtl15CpiScreanRecord> first{
            Vtl15CpiScreanRecord(QStringLiteral("Main"), QStringLiteral("SCR001"), 1000, 1)};
        const QList<Vtl15CpiScreanRecord> second{
            Vtl15CpiScreanRecord(QStringLiteral("Phasor"), QStringLiteral("SCR002"), 2000, 2),
            Vtl15CpiScreanRecord(QStringLiteral("Scope"), QStringLiteral("SCR003"), 3000, 3)};

        Vtl15CmdDownloadScreenConfig config;
        // Appending adds to the end and replaces nothing: one screen and then two give three, with
        // the second list's last record at index 2.
        config.appendScreens(first);
        config.appendScreens(second);
        QCOMPARE(config.screens().size(), 3);
        QCOMPARE(config.screens().at(0), first.at(0));
        QCOMPARE(config.screens().at(2), second.at(1));

        Vtl15CmdDownloadScreenConfig copy = config;
        QList<Vtl15CpiScreanRecord> changed = copy.screens();
        // Writing to the list detaches it, so neither the copy nor the original configuration sees
        // the new name.
        changed[0].setName(QStringLiteral("Changed"));
        QCOMPARE(config.screens().at(0).name(), QStringLiteral("Main"));

        // Three screens without a path are not enough.
        QVERIFY(!config.isValid());
        config.setDestinationPath(QStringLiteral("/tmp/screens"));
        QVERIFY(config.isValid());
        QVERIFY(!Vtl15CmdDownloadScreenConfig().isValid());
        // The copy was taken before the path was set, so the path is the one difference, and
        // setting it there makes both equal again.
        QVERIFY(config != copy);
        copy.setDestinationPath(QStringLiteral("/tmp/screens"));
        QVERIFY(config == copy);
    }

    // Blanks at the line ends and after the last field belong to the expected texts, so a changed
    // separator in an output operator shows up here.
    void debugTexts()
    {
        QString download;
        QDebug(&download) << complete();
        QCOMPARE(download,
                 QStringLiteral("[Vtl15::Vtl15CmdDownloadConfig]: \n  point number list: "
                                "\n    point: 0 \"\" norm: true \n  date time range set: "
                                "([t(1970.01.01 00:00:00.000000010) - "
                                "t(1970.01.01 00:00:00.000000020)]) "
                                "\n  destination path:    \"/tmp/download\" "));

        Vtl15CmdRemoveConfig remove;
        remove.setPoint(point(3), false);
        QString removeText;
        QDebug(&removeText) << remove;
        QCOMPARE(removeText,
                 QStringLiteral("[Vtl15::Vtl15CmdRemoveConfig]: \n  point number list: "
                                "\n    point: 3 \"\" norm: false "));

        // No screens are added, so the list is printed as a bare pair of parentheses.
        Vtl15CmdDownloadScreenConfig screens;
        screens.setDestinationPath(QStringLiteral("/tmp/screens"));
        QString screenText;
        QDebug(&screenText) << screens;
        QCOMPARE(screenText,
                 QStringLiteral("[Vtl15::Vtl15CmdDownloadScreenConfig]: \n  screean "
                                "list: () \n  destination path:    \"/tmp/screens\" "));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmdDownloadConfig)
#include "tst_vtl15cmddownloadconfig.moc"
