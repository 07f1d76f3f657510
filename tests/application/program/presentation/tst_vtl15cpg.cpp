/*
 * Exercises small observable values by counting signalDataChanged emissions with QSignalSpy. The
 * setters are called twice with the same argument, so the second call has to stay silent, while
 * plain assignment copies the value and emits nothing. Each spy is created after the object it
 * watches and before the write under test, since a spy records only what is emitted during its
 * lifetime. The application state is built from an argument list and queried for its switches.
 */
#include "Vtl15CpgAggregationCheck.h"
#include "Vtl15CpgApplicationState.h"
#include "Vtl15CpgDateTime.h"
#include "Vtl15CpgSettingBool.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>

using namespace Vtl15;

// The small observable values of the settings groups and the application state.
class TstVtl15Cpg : public QObject
{
    Q_OBJECT

private slots:
    void settingBoolSignalsRealChangesOnly()
    {
        Vtl15CpgSettingBool setting;
        QVERIFY(!setting.value());
        QSignalSpy spy(&setting, &Vtl15Ipg::signalDataChanged);
        // A new setting holds false, so writing false leaves the count at 0. Of the two writes of
        // true that follow, only the first is a change.
        setting.setValue(false);
        QCOMPARE(spy.count(), 0);
        setting.setValue(true);
        setting.setValue(true);
        QCOMPARE(spy.count(), 1);
        QVERIFY(setting.value());

        Vtl15CpgSettingBool copy;
        QSignalSpy copySpy(&copy, &Vtl15Ipg::signalDataChanged);
        // The value goes from false to true here, yet the spy stays at 0: assignment is not
        // announced, unlike setValue().
        copy = setting;
        QVERIFY(copy.value());
        QCOMPARE(copySpy.count(), 0);
    }

    void aggregationCheckSetters_data()
    {
        QTest::addColumn<int>("source");
        QTest::newRow("minimum") << Vtl15CpgAggregationCheck::kSourceMinimum;
        QTest::newRow("maximum") << Vtl15CpgAggregationCheck::kSourceMaximum;
        QTest::newRow("average") << Vtl15CpgAggregationCheck::kSourceAverage;
        QTest::newRow("instantaneous") << Vtl15CpgAggregationCheck::kSourceInstantaneous;
    }

    void aggregationCheckSetters()
    {
        QFETCH(int, source);
        Vtl15CpgAggregationCheck check;
        QSignalSpy spy(&check, &Vtl15Ipg::signalDataChanged);
        check.setChecked(source, false);
        QCOMPARE(spy.count(), 0);
        check.setChecked(source, true);
        check.setChecked(source, true);
        QCOMPARE(spy.count(), 1);
        // Adding the four flags as integers shows that checking one source left the other three
        // clear. The total alone would not tell which flag was set, hence the isChecked() test
        // after it.
        const int checked = int(check.isMinimum()) + int(check.isMaximum()) + int(check.isAverage())
            + int(check.isInstantaneous());
        QCOMPARE(checked, 1);
        QVERIFY(check.isChecked(source));
    }

    void aggregationCheckAllAtOnceSignalsOnce()
    {
        Vtl15CpgAggregationCheck check;
        QSignalSpy spy(&check, &Vtl15Ipg::signalDataChanged);
        // The first and third arguments carry minimum and maximum, the second and fourth average
        // and instantaneous. This is not the order of the source rows above.
        check.setAll(true, false, true, false);
        QCOMPARE(spy.count(), 1);
        QVERIFY(check.isMinimum() && !check.isAverage() && check.isMaximum());
        check.setAll(true, false, true, false);
        QCOMPARE(spy.count(), 1);

        Vtl15CpgAggregationCheck other;
        other.setAll(false, true, false, true);
        // All four flags flip here, but copyFrom() announces them as one change, taking the count
        // from 1 to 2.
        check.copyFrom(other);
        QCOMPARE(spy.count(), 2);
        QVERIFY(!check.isMinimum() && check.isAverage() && check.isInstantaneous());

        // Plain assignment copies silently.
        Vtl15CpgAggregationCheck target;
        QSignalSpy targetSpy(&target, &Vtl15Ipg::signalDataChanged);
        target = check;
        QVERIFY(target.isAverage());
        QCOMPARE(targetSpy.count(), 0);
    }

    void aggregationCheckRejectsOtherSources()
    {
        Vtl15CpgAggregationCheck check;
        QSignalSpy spy(&check, &Vtl15Ipg::signalDataChanged);
        // The expected warning has to be registered before the call that prints it; QTest fails
        // the test if it never arrives. Setter and getter both warn, and the getter then answers
        // false.
        QTest::ignoreMessage(QtWarningMsg, "Invalid measure source 127");
        check.setChecked(127, true);
        QTest::ignoreMessage(QtWarningMsg, "Invalid measure source 132");
        QVERIFY(!check.isChecked(132));
        QCOMPARE(spy.count(), 0);
    }

    void dateTimeSetValueReportsChange()
    {
        Vtl15CpgDateTime value;
        QVERIFY(value.isNull());
        QSignalSpy spy(&value, &Vtl15Ipg::signalDataChanged);
        const QDateTime stamp(QDate(2024, 3, 31), QTime(1, 30), Qt::UTC);
        QVERIFY(value.setValue(stamp));
        QVERIFY(!value.setValue(stamp));
        QCOMPARE(spy.count(), 1);
        const QDateTime& asDateTime = value;
        QCOMPARE(asDateTime, stamp);

        // The same instant in another time spec is a different stored value.
        QVERIFY(value.setValue(stamp.toOffsetFromUtc(3600)));
        // QDateTime's == compares instants, so 01:30 UTC equals 02:30 at +01:00. A change test
        // resting on == alone would miss this write.
        QCOMPARE(spy.count(), 2);
        // Clearing to a null QDateTime counts as a change once; repeating it returns false and
        // emits nothing.
        QVERIFY(value.setValue(QDateTime()));
        QVERIFY(!value.setValue(QDateTime()));
        QCOMPARE(spy.count(), 3);
    }

    void dateTimeAssignmentIsSilent()
    {
        const QDateTime stamp(QDate(2023, 10, 29), QTime(2, 15), Qt::UTC);
        Vtl15CpgDateTime source(stamp);
        Vtl15CpgDateTime target;
        QSignalSpy spy(&target, &Vtl15Ipg::signalDataChanged);
        target = source;
        QCOMPARE(target.value(), stamp);
        target = QDateTime();
        QVERIFY(target.isNull());
        QCOMPARE(spy.count(), 0);
    }

    void applicationStateSwitches_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("precision");
        QTest::addColumn<bool>("ignoreHardware");
        QTest::addColumn<bool>("r82");
        QTest::newRow("none") << QStringList({"vantrel"}) << false << false << false;
        // Switches are found at any position, and the file name between them is passed over.
        QTest::newRow("all, any order")
            << QStringList({"vantrel", "--oqtR82", "file.trvar20", "-m", "--ingore-hw-version"})
            << true << true << true;
        QTest::newRow("case matters")
            << QStringList({"vantrel", "-M", "--OQTR82", "--INGORE-HW-VERSION"}) << false << false
            << false;
        // Whole arguments are compared: -mx and a switch with =1 appended set nothing, nor does
        // --ignore-hw-version, whose letters differ from the accepted --ingore-hw-version.
        QTest::newRow("no prefix match")
            << QStringList({"vantrel", "-mx", "--oqtR82=1", "--ignore-hw-version"}) << false
            << false << false;
    }

    void applicationStateSwitches()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, precision);
        QFETCH(bool, ignoreHardware);
        QFETCH(bool, r82);
        const Vtl15CpgApplicationState state(arguments);
        QCOMPARE(state.isPrecisionMode(), precision);
        QCOMPARE(state.ignoreHardwareVersion(), ignoreHardware);
        QCOMPARE(state.oqtR82Enabled(), r82);
    }

    void applicationStateSettingsPath()
    {
        // An argument list without even a program name has to be accepted.
        Vtl15CpgApplicationState state(QStringList{});
        QSignalSpy spy(&state, &Vtl15Ipg::signalDataChanged);
        state.setSettingsFilePath(QString());
        QCOMPARE(spy.count(), 0);
        state.setSettingsFilePath(QStringLiteral("/data/point1.settings"));
        state.setSettingsFilePath(QStringLiteral("/data/point1.settings"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(state.settingsFilePath(), QStringLiteral("/data/point1.settings"));
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its moc output must be included after the
// definition.
VTL_TEST_MAIN_CORE(TstVtl15Cpg)
#include "tst_vtl15cpg.moc"
