/*
 * Checks the small R26 records for their defaults, the values their setters accept or refuse,
 * their comparison and, for two of them, their debug text. Each slot builds its own records, so
 * the slots share no state and need no order. A slot with a _data partner runs once for each row
 * that partner adds. Where a call has to warn, QTest::ignoreMessage registers the exact text
 * beforehand. A registered message that never arrives fails the test, so those lines assert the
 * warning as well as silence it.
 */
#include "VtlTest.h"

#include "Vtl15CmsR26Averages.h"
#include "Vtl15CmsR26ClampsOrientation.h"
#include "Vtl15CmsR26Current.h"
#include "Vtl15CmsR26DiskQuota.h"
#include "Vtl15CmsR26Harmonics.h"
#include "Vtl15CmsR26Pin.h"
#include "Vtl15CmsR26Version.h"
#include "Vtl15CmsR26Voltage.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

using namespace Vtl15;

class TstVtl15CmsR26SmallRecords : public QObject
{
    Q_OBJECT

private slots:
    void averagesCompareAllFourFlags()
    {
        QCOMPARE(Vtl15CmsR26Averages(), Vtl15CmsR26Averages(false, false, false, false));
        // The arguments stand for minimum, maximum, average and current, in that order.
        // Alternating values expose two neighbouring flags that got swapped.
        const Vtl15CmsR26Averages averages(true, false, true, false);
        QVERIFY(averages.minimum() && !averages.maximum() && averages.average()
                && !averages.current());
        QVERIFY(averages != Vtl15CmsR26Averages(true, false, true, true));
    }

    void averagesDifferInEachFlag_data()
    {
        // Each row clears one flag and leaves the other three set, so comparing it with an
        // all-true record rests on that flag alone.
        QTest::addColumn<Vtl15CmsR26Averages>("other");
        QTest::newRow("minimum") << Vtl15CmsR26Averages(false, true, true, true);
        QTest::newRow("maximum") << Vtl15CmsR26Averages(true, false, true, true);
        QTest::newRow("average") << Vtl15CmsR26Averages(true, true, false, true);
        QTest::newRow("current") << Vtl15CmsR26Averages(true, true, true, false);
    }

    // Each of the four flags alone makes two records unequal.
    void averagesDifferInEachFlag()
    {
        QFETCH(Vtl15CmsR26Averages, other);
        const Vtl15CmsR26Averages all(true, true, true, true);
        QVERIFY(other != all);
        // The copy starts with all flags false, so a flag that assignment failed to carry over
        // would show up as a difference.
        Vtl15CmsR26Averages copy;
        copy = other;
        QCOMPARE(copy, other);
    }

    void clampsOrientationKeepsOneBitPerWire()
    {
        Vtl15CmsR26ClampsOrientation orientation;
        orientation.setInverted(Wire_N, true);
        QVERIFY(orientation.isInverted(Wire_N));
        QVERIFY(!orientation.isInverted(Wire_L1));
        QVERIFY(!orientation.isInverted(Wire_L3));

        // Wire_PE has the value 16 and is no wire of this record. Reading it warns and answers
        // false, and writing it warns and changes nothing.
        QTest::ignoreMessage(QtWarningMsg, "Invalid wire identifier: 16");
        QVERIFY(!orientation.isInverted(Wire_PE));
        const Vtl15CmsR26ClampsOrientation before = orientation;
        // One registration covers one message, so the second refused call needs its own.
        QTest::ignoreMessage(QtWarningMsg, "Invalid wire identifier: 16");
        orientation.setInverted(Wire_PE, true);
        QCOMPARE(orientation, before);

        QString text;
        // The temporary QDebug ends with this statement, so the string is complete when the next
        // lines read it. The blank after the last "true" belongs to the expected text.
        QDebug(&text) << orientation;
        QVERIFY2(text.startsWith("Clamps orientation settings:\nWire L1 inverted: false"),
                 qPrintable(text));
        QVERIFY2(text.endsWith("\nWire N  inverted: true "), qPrintable(text));
    }

    void harmonicsNeedFortyNineThresholds()
    {
        Vtl15CmsR26Harmonics harmonics;
        QCOMPARE(harmonics.thresholds(), QVector<float>(49, 0.0f));
        // A list of the wrong length is refused as a whole: the setter returns false and the 49
        // former values stay.
        QTest::ignoreMessage(QtWarningMsg, "Invalid argument: 50");
        QVERIFY(!harmonics.setThresholds(QVector<float>(50, 1.0f)));
        QCOMPARE(harmonics.thresholds(), QVector<float>(49, 0.0f));
        QVERIFY(harmonics.setThresholds(QVector<float>(49, 2.0f)));
        QCOMPARE(harmonics.thresholds().at(48), 2.0f);

        // Thresholds compare as plain floats. One NaN among the 49 is enough to make a copy
        // unequal to its own source.
        QVector<float> withNaN(49, 0.0f);
        withNaN[10] = invalidFloat();
        Vtl15CmsR26Harmonics a;
        a.setThresholds(withNaN);
        const Vtl15CmsR26Harmonics b = a;
        QVERIFY(a != b);

        // Equal thresholds do not make equal records when the groups differ.
        Vtl15CmsR26Harmonics c;
        Vtl15CmsR26Group group = c.group();
        // Flipping the flag, instead of setting a fixed value, makes the groups differ whatever
        // the default is.
        group.setLoggingEnabled(!group.loggingEnabled());
        Vtl15CmsR26Harmonics d = c;
        QCOMPARE(d, c);
        d.setGroup(group);
        QVERIFY(d != c);
    }

    void pinKeepsItsRange_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<bool>("stored");
        // The accepted range is 0 to 999 with both ends included. The column is 64 bits wide so
        // that the rows can hold values a 16-bit code cannot.
        QTest::newRow("0") << qint64(0) << true;
        QTest::newRow("999") << qint64(999) << true;
        QTest::newRow("1000") << qint64(1000) << false;
        // Would be 5 once cut to 16 bits.
        QTest::newRow("65541") << qint64(65541) << false;
        // A negative code gets the same "> 999" message as one that is too large.
        QTest::newRow("-1") << qint64(-1) << false;
    }

    void pinKeepsItsRange()
    {
        QFETCH(qint64, value);
        QFETCH(bool, stored);
        Vtl15CmsR26Pin pin;
        // A known code is stored first, so that a refused value can be told from one that reset
        // the pin to zero.
        QVERIFY(pin.setCode(123));
        if (!stored)
            QTest::ignoreMessage(QtWarningMsg, "bad argument: **** > 999");
        QCOMPARE(pin.setCode(value), stored);
        QCOMPARE(pin.code(), stored ? quint16(value) : quint16(123));
    }

    // Checks just that the digits are absent. The rest of the printed text may change without
    // breaking this test.
    void pinNeverReachesTheLog()
    {
        Vtl15CmsR26Pin pin;
        pin.setCode(417);
        QString text;
        QDebug(&text) << pin;
        QVERIFY2(!text.contains("417"), qPrintable(text));
    }

    // The meter name takes 7 characters, the firmware version 6 and the hardware version 3. The
    // refused strings have 6, 4 and 2. The final comparison of the whole record shows that no
    // refused call changed a part of it.
    void versionSettersCheckLengths()
    {
        Vtl15CmsR26Version version(QStringLiteral("OQT-R26"), QStringLiteral("1.05.2"),
                                   QStringLiteral("B02"), 4711);
        QCOMPARE(version.meterName(), QStringLiteral("OQT-R26"));
        QCOMPARE(version.serialNumber(), quint32(4711));

        QTest::ignoreMessage(QtWarningMsg, "Invalid 'Meter name' string length");
        QVERIFY(!version.setMeterName(QStringLiteral("OQTR26")));
        QTest::ignoreMessage(QtWarningMsg, "Invalid 'Firmware version' string length");
        QVERIFY(!version.setFirmwareVersion(QStringLiteral("1.05")));
        QTest::ignoreMessage(QtWarningMsg, "Invalid 'Hardware version' string length");
        QVERIFY(!version.setHardwareVersion(QStringLiteral("B2")));
        QCOMPARE(version,
                 Vtl15CmsR26Version(QStringLiteral("OQT-R26"), QStringLiteral("1.05.2"),
                                    QStringLiteral("B02"), 4711));
    }

    void voltageAndCurrentRefuseOtherWires()
    {
        Vtl15CmsR26Voltage voltage;
        Vtl15CmsR26VoltageThreshold threshold;
        // Only L3 is changed, so L2 must still show the default fall of -90.
        threshold.setFall(-50.0f);
        voltage.setThreshold(Wire_L3, threshold);
        QCOMPARE(voltage.threshold(Wire_L3).fall(), -50.0f);
        QCOMPARE(voltage.threshold(Wire_L2).fall(), -90.0f);
        QTest::ignoreMessage(QtWarningMsg, "bad argument, eWire: 7");
        // A wire the record does not hold reads as a default threshold, and writing to one leaves
        // the record as it was.
        QCOMPARE(voltage.threshold(Wire(7)), Vtl15CmsR26VoltageThreshold());
        const Vtl15CmsR26Voltage before = voltage;
        QTest::ignoreMessage(QtWarningMsg, "bad argument, eWire: 32");
        voltage.setThreshold(Wire_DC, threshold);
        QCOMPARE(voltage, before);
        voltage.setDefaults();
        QCOMPARE(voltage.threshold(Wire_L3), Vtl15CmsR26VoltageThreshold());
        QVERIFY(voltage.group().valueType());

        Vtl15CmsR26Current current;
        QTest::ignoreMessage(QtWarningMsg, "bad argument, eWire: 64");
        // The same rule holds for currents, where the answer for a refused wire is the default
        // range of 0 to 100.
        QCOMPARE(current.range(Wire_AC), Vtl15CmsR26ValueRange(0.0f, 100.0f));
        QTest::ignoreMessage(QtWarningMsg, "bad argument, eWire: 0");
        current.setRange(Wire_None, Vtl15CmsR26ValueRange(1.0f, 2.0f));
        QCOMPARE(current, Vtl15CmsR26Current());
    }

    void diskQuotaComparesPointsAndSizes()
    {
        Vtl15CmsR26DiskQuota quota;
        QCOMPARE(quota.quotas().size(), 4);
        QCOMPARE(quota.quota(Vtl15CmgMeasurementPointNumber(3)), 0.0f);
        quota.setBlockSize(4096);
        quota.setBlockCount(0x100000);
        // 4096 * 0x100000 is exactly 2^32, the first size that no longer fits 32 bits and would be
        // cut to 0 there. The cast makes the expected product 64-bit too.
        QCOMPARE(quota.diskSize(), quint64(4096) * 0x100000);
        quota.setQuota(Vtl15CmgMeasurementPointNumber(1), 12.5f);
        Vtl15CmsR26DiskQuota copy = quota;
        QCOMPARE(copy, quota);
        copy.setQuota(Vtl15CmgMeasurementPointNumber(1), invalidFloat());
        // An invalid quota makes the record unequal even to itself, so clear() has to remove it
        // before the last comparison can succeed.
        QVERIFY(copy != copy);
        copy.clear();
        QCOMPARE(copy, Vtl15CmsR26DiskQuota());
    }
};

// A Q_OBJECT class declared in a .cpp file needs the moc output included in that same file, after
// the class.
VTL_TEST_MAIN_CORE(TstVtl15CmsR26SmallRecords)
#include "tst_vtl15cmsr26smallrecords.moc"
