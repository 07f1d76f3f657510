// The micro-installation settings and results: the flag table by power state and phase group,
// its excluded row, the wire look-up and the result cells by group and point.

#include "VtlTest.h"

#include "ReportsMicroinstallationData.h"
#include "ReportsValueKeys.h"

#include <QtTest/QtTest>

#include <cmath>

using namespace Reports;
using namespace Vtl15;

namespace {

// Twelve flags: L1, L2, L3, total of P > 0, P = 0 and P < 0.
QList<bool> onlyL2Generating()
{
    // The flags form rows of four, one row per power state, so index 9 = 2 * 4 + 1 is the third
    // row (P < 0) and its second flag (L2).
    QList<bool> flags;
    for (int i = 0; i < ReportsMicroinstallationSettings::kChannelListSize; ++i)
        flags << (i == 9);
    return flags;
}

} // namespace

// Drives the flag table through both of its setters and reads it by channel, by wire and by row.
// The excluded row is derived from the three state rows, so each change of a flag has to renew it
// together with the marks for used rows.
class TstReportsMicroinstallationSettings : public QObject
{
    Q_OBJECT

private slots:
    void channelTable()
    {
        ReportsMicroinstallationSettings settings;
        settings.set(false, 1, 3000.0, 50.0, 100.0, onlyL2Generating());
        // One flag serves the whole L2 group: L2L3, L2PE and L2N all read it, while L1N belongs to
        // another group.
        QVERIFY(settings.isChannelEnabled(powerUnderZero, MeasureChannel_L2L3));
        QVERIFY(settings.isChannelEnabled(powerUnderZero, MeasureChannel_L2PE));
        QVERIFY(!settings.isChannelEnabled(powerUnderZero, MeasureChannel_L1N));
        // Nobody sets the excluded row directly; it is true here because P < 0 enables L2.
        QVERIFY(settings.isChannelEnabled(excluded, MeasureChannel_L2N));
        QVERIFY(!settings.isChannelEnabled(powerOverZero, MeasureChannel_L2N));
        QVERIFY(settings.isRowUsed(powerUnderZero) && settings.isRowUsed(excluded));
        QVERIFY(!settings.isRowUsed(powerOverZero));
        // standardReport and unknown states read row 0.
        QVERIFY(!settings.isChannelEnabled(standardReport, MeasureChannel_L2));

        // A list of other than twelve flags changes nothing.
        QList<bool> eleven = onlyL2Generating();
        // All eleven flags are true, so taking over even the first would switch on L1 for P > 0.
        // The two reads after the call check that it stayed off and that the old L2 flag survived.
        eleven.removeLast();
        for (bool& flag : eleven)
            flag = true;
        settings.setChannels(eleven);
        QVERIFY(!settings.isChannelEnabled(powerOverZero, MeasureChannel_L1));
        QVERIFY(settings.isChannelEnabled(powerUnderZero, MeasureChannel_L2));

        // The copy must carry the derived excluded row and the used marks as well as the twelve
        // flags and the plain values.
        const ReportsMicroinstallationSettings copy = settings;
        QVERIFY(copy.isChannelEnabled(excluded, MeasureChannel_L2));
        QVERIFY(copy.isRowUsed(powerUnderZero));
        QCOMPARE(copy.inverterPower(), 3000.0);
        QCOMPARE(copy.phaseMode(), static_cast<unsigned char>(1));
    }

    // One flag set through the per-channel setter: the excluded row stays the OR of the three
    // state rows and each row counts as used when one of its four flags is set, as when the
    // twelve flags are set at once.
    void oneFlagKeepsTheRowsUsed_data()
    {
        // The column lists the indexes of the flags that are on before the single change, counted
        // as row * 4 + group.
        QTest::addColumn<QList<int>>("setFlags");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QList<bool>>("rowsUsed"); // P > 0, P = 0, P < 0, excluded
        QTest::addColumn<bool>("excludedFlag");    // of the channel's group
        QTest::newRow("L2 of P < 0 enabled")
            << QList<int>() << int(powerUnderZero) << int(MeasureChannel_L2L3) << true
            << QList<bool>{false, false, true, true} << true;
        // Clearing has to work the excluded row out again; merely OR-ing the new flag into it
        // would leave it true.
        QTest::newRow("the only flag cleared")
            << QList<int>{9} << int(powerUnderZero) << int(MeasureChannel_L2) << false
            << QList<bool>{false, false, false, false} << false;
        // Flags 1 and 9 are both L2, for P > 0 and P < 0. Clearing 9 empties the row of P < 0, but
        // flag 1 keeps L2 in the excluded row.
        QTest::newRow("cleared where P > 0 keeps it")
            << QList<int>{1, 9} << int(powerUnderZero) << int(MeasureChannel_L2N) << false
            << QList<bool>{true, false, false, true} << true;
        // Flags 4 and 7 are L1 and the total of P = 0. Clearing L1 leaves the row in use through
        // its total, while the excluded row loses L1.
        QTest::newRow("another group of the row cleared")
            << QList<int>{4, 7} << int(powerEqualsZero) << int(MeasureChannel_L1) << false
            << QList<bool>{false, true, false, true} << false;
        // The standard report has no row of its own, so the write lands in row 0 as flag 3 and
        // marks P > 0 as used.
        QTest::newRow("the total of the standard report is the row of P > 0")
            << QList<int>() << int(standardReport) << int(MeasureChannel_Total) << true
            << QList<bool>{true, false, false, true} << true;
    }
    void oneFlagKeepsTheRowsUsed()
    {
        QFETCH(QList<int>, setFlags);
        QFETCH(int, state);
        QFETCH(int, channel);
        QFETCH(bool, enabled);
        QFETCH(QList<bool>, rowsUsed);
        QFETCH(bool, excludedFlag);
        QList<bool> flags;
        for (int i = 0; i < ReportsMicroinstallationSettings::kChannelListSize; ++i)
            flags << setFlags.contains(i);
        ReportsMicroinstallationSettings settings;
        // The full list goes in first, because it sets all twelve flags and would overwrite the
        // single change made next.
        settings.setChannels(flags);
        settings.setChannelEnabled(enabled, state, MeasureChannel(channel));
        // Copied after the change, so that the copy is checked against the renewed marks and not
        // the earlier ones.
        const ReportsMicroinstallationSettings copy = settings;
        const QList<int> states = {powerOverZero, powerEqualsZero, powerUnderZero, excluded};
        for (int row = 0; row < states.size(); ++row) {
            QCOMPARE(settings.isRowUsed(states.at(row)), rowsUsed.at(row));
            QCOMPARE(copy.isRowUsed(states.at(row)), rowsUsed.at(row));
        }
        QCOMPARE(settings.isChannelEnabled(excluded, MeasureChannel(channel)), excludedFlag);
        QCOMPARE(settings.isChannelEnabled(state, MeasureChannel(channel)), enabled);
    }

    void wires_data()
    {
        QTest::addColumn<int>("wire");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("warns");
        QTest::newRow("L1") << int(Wire_L1) << false << false;
        QTest::newRow("L2") << int(Wire_L2) << true << false;
        QTest::newRow("L3") << int(Wire_L3) << false << false;
        QTest::newRow("total") << int(Wire_None) << true << false;
        QTest::newRow("N is the total") << int(Wire_N) << true << false;
        // An unknown wire warns but still answers, from the total's flag, so the result is true
        // and not a refusal.
        QTest::newRow("16 reads the total") << 16 << true << true;
    }
    void wires()
    {
        QFETCH(int, wire);
        QFETCH(bool, enabled);
        QFETCH(bool, warns);
        QList<bool> flags = onlyL2Generating();
        // Index 11 = 2 * 4 + 3. Without it the rows for the total, N and 16 would all read false.
        flags[11] = true; // total of P < 0
        ReportsMicroinstallationSettings settings;
        settings.setChannels(flags);
        if (warns)
            QTest::ignoreMessage(QtWarningMsg, "wire out of range");
        QCOMPARE(settings.isWireEnabled(powerUnderZero, wire), enabled);
    }

    void results()
    {
        ReportsMicroinstallationSettings settings;
        // The first argument marks a single-phase inverter, which gives the text 1-p below.
        settings.set(true, 1, 2500.0, 40.0, 0.0, onlyL2Generating());
        ReportsMicroinstallationData data(settings);
        QCOMPARE(data.inverterPower(), 2500.0);
        QCOMPARE(data.insensitivityThreshold(), 40.0);
        QVERIFY(data.singlePhaseInverter());
        QCOMPARE(data.inverterPhaseText(), QStringLiteral("1-p"));
        // The flag has the opposite sense here: true means 3-p, while singlePhaseInverter() is
        // true for 1-p.
        QCOMPARE(phaseModeText(true), QStringLiteral("3-p"));
        for (const int group : {7, 8, 9, 14}) {
            for (const int point : {0, 1}) {
                QVERIFY(std::isnan(data.characteristicPercent(group, point)));
                QVERIFY(std::isnan(data.characteristicValue(group, point)));
            }
        }
        // The setters take the value, then the point, then the group, but the getters take the
        // group first. So 1, 8 here is read back as 8, 1.
        data.setCharacteristicPercent(4.5, 1, 8);
        data.setCharacteristicValue(0.9, 0, 14);
        QCOMPARE(data.characteristicPercent(8, 1), 4.5);
        QVERIFY(std::isnan(data.characteristicPercent(8, 0)));
        QCOMPARE(data.characteristicValue(14, 0), 0.9);

        // Points are 0 and 1, so 2 is refused. Group 10 is refused below with a message of its
        // own, since it lies in the gap between 9 and 14, and its read gives NaN.
        QTest::ignoreMessage(QtWarningMsg, "point index out of range");
        data.setCharacteristicPercent(1.0, 2, 8);
        QTest::ignoreMessage(QtWarningMsg, "channel index out of range");
        QVERIFY(std::isnan(data.characteristicValue(10, 0)));

        // Results built without settings count as three-phase and have no flag set, so even the
        // excluded row is unused.
        const ReportsMicroinstallationData defaults;
        QVERIFY(!defaults.singlePhaseInverter());
        QCOMPARE(defaults.inverterPhaseText(), QStringLiteral("3-p"));
        QVERIFY(!defaults.settings().isRowUsed(excluded));
    }
};

VTL_TEST_MAIN_CORE(TstReportsMicroinstallationSettings)
#include "tst_reportsmicroinstallationsettings.moc"
