/*
 * Checks the value records that describe an R35 analyzer: its identity, its pin and its status.
 * Records are filled through their setters, copied or assigned, and then compared or streamed
 * through QDebug into a string, so that copying, equality and log text are checked against each
 * other. The table-driven slots change one field or one code per row, and the row number or value
 * picks the setter call. No slot leaves a record behind for another, and warnings that a call is
 * expected to log are announced before that call.
 */
#include "Vtl15CmsR35AnalyzerInfo.h"
#include "Vtl15CmsR35AnalyzerStatus.h"
#include "Vtl15CmsR35Pin.h"
#include "VtlTest.h"

#include <limits>

using namespace Vtl15;

namespace {

// Each field gets a different value, so two fields swapped in a copy or in the printed text would
// show up. Each call returns a new record that the caller may change.
Vtl15CmsR35AnalyzerInfo sampleInfo()
{
    Vtl15CmsR35AnalyzerInfo info;
    info.setMeterName(QStringLiteral("OQT-R35"));
    info.setFirmwareVersion(QStringLiteral("1.34"));
    info.setFirmwareVersionNumber(QStringLiteral("134"));
    info.setHardwareVersion(QStringLiteral("B"));
    info.setHardwareVersionNumber(QStringLiteral("2"));
    info.setSerialNumber(QStringLiteral("AB1234"));
    return info;
}

// The temporary QDebug writes into the string and is destroyed at the end of its statement, so the
// text is complete before it is returned.
template <typename T>
QString printed(const T& record)
{
    QString text;
    QDebug(&text) << record;
    return text;
}

} // namespace

class TstR35AnalyzerRecords : public QObject
{
    Q_OBJECT

private slots:
    // The firmware version selects the point layout and the firmware gates; a copy that lost it
    // would make a copied analyzer look like one with unknown firmware.
    void infoCopyKeepsFirmwareVersion()
    {
        const Vtl15CmsR35AnalyzerInfo info = sampleInfo();
        const Vtl15CmsR35AnalyzerInfo copy(info);
        QCOMPARE(copy.firmwareVersion(), QStringLiteral("1.34"));
        Vtl15CmsR35AnalyzerInfo assigned;
        // The target starts with another version, so the assignment has to overwrite a value and
        // not merely fill an empty field.
        assigned.setFirmwareVersion(QStringLiteral("0.99"));
        assigned = info;
        // The version is compared by itself because operator== ignores it: the comparison of the
        // whole records below would pass even if the version had been lost.
        QCOMPARE(assigned.firmwareVersion(), QStringLiteral("1.34"));
        QCOMPARE(assigned.serialNumber(), QStringLiteral("AB1234"));
        QCOMPARE(assigned, info);
    }

    void infoEquality_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("equal");
        QTest::newRow("meter name") << 0 << false;
        // Equality goes by the version number, not by the version text, so a changed text alone
        // leaves two records equal.
        QTest::newRow("firmware version only") << 1 << true;
        QTest::newRow("firmware number") << 2 << false;
        QTest::newRow("hardware version") << 3 << false;
        QTest::newRow("hardware number") << 4 << false;
        QTest::newRow("serial number") << 5 << false;
    }
    void infoEquality()
    {
        QFETCH(int, field);
        QFETCH(bool, equal);
        // Both sides start from the same sample, so the one field set below decides the result.
        // Field 5, the serial number, is handled by the default branch.
        Vtl15CmsR35AnalyzerInfo other = sampleInfo();
        const QString x = QStringLiteral("x");
        switch (field) {
        case 0: other.setMeterName(x); break;
        case 1: other.setFirmwareVersion(x); break;
        case 2: other.setFirmwareVersionNumber(x); break;
        case 3: other.setHardwareVersion(x); break;
        case 4: other.setHardwareVersionNumber(x); break;
        default: other.setSerialNumber(x); break;
        }
        QCOMPARE(other == sampleInfo(), equal);
    }

    void infoPrintsAndPrefixesHardware()
    {
        QCOMPARE(sampleInfo().prefixedHardwareVersion(), QStringLiteral("HWB"));
        // The labels are padded to 24 columns, the length of "firmware version number:", which is
        // why the longest labels touch their values. The firmware version text "1.34" is not
        // printed, only its number, and the space at the end is part of the expected text.
        QCOMPARE(printed(sampleInfo()),
                 QStringLiteral("[Vtl15::Vtl15CmsR35AnalyzerInfo]"
                                "\n\tmeter name:             OQT-R35"
                                "\n\tfirmware version number:134"
                                "\n\thardware version:       B"
                                "\n\thardware version number:2"
                                "\n\tserial number:          AB1234 "));
    }

    void pinNeverReachesTheLog()
    {
        Vtl15CmsR35Pin pin(4711);
        QCOMPARE(pin.code(), quint16(4711));
        const Vtl15CmsR35Pin copy(pin);
        QCOMPARE(copy, pin);
        // The neighbouring code 4712 shows that the code takes part in the comparison, so the
        // equality of the copy above means something.
        QVERIFY(copy != Vtl15CmsR35Pin(4712));
        const QString text = printed(pin);
        // The label has to be there, so an empty output would not pass as a hidden pin. Only the
        // digits must be missing.
        QVERIFY(text.startsWith(QStringLiteral("[Vtl15::Vtl15CmsR35Pin]\n\tcode:")));
        QVERIFY(!text.contains(QStringLiteral("4711")));
    }

    void stateIsNormalised_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("stored");
        // These codes are stored as they come. The rows further down are either mapped to one of
        // them or fall back to 0.
        const int kept[] = {0, 1, 2, 4, 5, 7, 8, 9};
        for (int s : kept)
            QTest::addRow("%d kept", s) << s << s;
        QTest::newRow("11 no card") << 11 << 4;
        QTest::newRow("12 no card") << 12 << 4;
        QTest::newRow("13 in progress") << 13 << 2;
        QTest::newRow("14 stopped") << 14 << 1;
        // 3, 6 and 10 lie in the gaps between the handled codes, the others outside their span.
        // They are stored as 0, so a reader of the state never meets a code that the setter does
        // not know.
        for (int s : {3, 6, 10, 15, -1, 255})
            QTest::addRow("%d unknown", s) << s << 0;
    }
    void stateIsNormalised()
    {
        QFETCH(int, given);
        QFETCH(int, stored);
        Vtl15CmsR35AnalyzerStatus status;
        status.setAnalyzerState(given);
        QCOMPARE(int(status.analyzerState()), stored);
        // The question is answered from the stored state, not the given one: 13 is stored as 2 and
        // so counts as in progress.
        QCOMPARE(status.isInProgress(), stored == 2);
    }

    void stateNine_printsUnknownName()
    {
        // The text function works on the raw code and does not normalise it. 13 has a name of its
        // own although a status stores it as 2, while 9 is kept by a status but has no name.
        QCOMPARE(AnalyzerStateSpace::analyzerStateToString(9), QStringLiteral("??? [9]"));
        QCOMPARE(
            AnalyzerStateSpace::analyzerStateToString(13),
            QStringLiteral("AnalyzerStateSpace::AnalyzerState::AnalyzerState_OkSdCardAndStart"));
    }

    void statusDefaultsAndEquality()
    {
        Vtl15CmsR35AnalyzerStatus status;
        // The default is the largest 32-bit value, so a time of 0 is distinct from a time that was
        // not set.
        QCOMPARE(status.regTime(), 0xFFFFFFFFu);
        const Vtl15CmsR35AnalyzerStatus copy(status);
        QCOMPARE(copy, status);

        Vtl15CmsR35AnalyzerStatus nanTemperature(status);
        nanTemperature.setTemperature(std::numeric_limits<float>::quiet_NaN());
        // NaN is unequal to itself and the temperature is compared plainly, so a status with a NaN
        // temperature differs even from its own copy. Code that looks for changes by comparing
        // records will see one each time.
        QVERIFY(!(Vtl15CmsR35AnalyzerStatus(nanTemperature) == nanTemperature));

        // The GPS coordinates compare NaN-aware.
        Vtl15CmsR35AnalyzerStatus nanPosition(status);
        nanPosition.setGpsPosition(Vtl15CmsR35GpsPosition(std::numeric_limits<float>::quiet_NaN(),
                                                          std::numeric_limits<float>::quiet_NaN()));
        QCOMPARE(Vtl15CmsR35AnalyzerStatus(nanPosition), nanPosition);

        // Only the active point's index counts.
        Vtl15CmsR35AnalyzerStatus renamed(status);
        // Index 0 is also the default one, so this point differs from the default only in its name
        // and must not make the records unequal. Index 2 below must.
        Vtl15CmgMeasurementPointNumber point(0);
        point.setName(QStringLiteral("other"));
        renamed.setActivePoint(point);
        QCOMPARE(renamed, status);
        renamed.setActivePoint(Vtl15CmgMeasurementPointNumber(2));
        QVERIFY(renamed != status);

        Vtl15CmsR35AnalyzerStatus gpsValid(status);
        gpsValid.setGpsTimeValid(true);
        QVERIFY(gpsValid != status);
    }

    void statusEachFieldCounts_data()
    {
        QTest::addColumn<int>("field");
        // The position of a name is the field number that statusEachFieldCounts() switches on, so
        // names and cases must stay in the same order. The 22 names give 0 to 21, and 21 lands in
        // the default branch.
        const char* const fields[] = {
            "state",         "active point",    "free space",     "events count", "battery voltage",
            "battery level", "power source",    "charging state", "heater",       "gps time synced",
            "pll synced",    "interval number", "position valid", "signal level", "temperature",
            "gsm state",     "cme error",       "serial number",  "interval",     "reg time",
            "gps position",  "gps time valid"};
        // The count follows the array, but a name added without a matching case would fall into
        // the default branch and pass while testing the GPS time flag again.
        for (int field = 0; field < int(sizeof fields / sizeof *fields); ++field)
            QTest::newRow(fields[field]) << field;
    }

    // Each field alone makes two status records unequal, the ones compared in pairs included.
    void statusEachFieldCounts()
    {
        QFETCH(int, field);
        const Vtl15CmsR35AnalyzerStatus status;
        // The second record is copied, not built anew, because the intervals default to the
        // present time: two records built one after the other could differ before any setter has
        // run.
        Vtl15CmsR35AnalyzerStatus other(status);
        Vtl15CmsTimeInterval interval = status.regInterval();
        // Each value set here must differ from the default of its field, or the row fails.
        switch (field) {
        case 0: other.setAnalyzerState(1); break;
        case 1: other.setActivePoint(Vtl15CmgMeasurementPointNumber(3)); break;
        case 2: other.setPointFreeSpace(1.5f); break;
        case 3: other.setEventsCount(1); break;
        case 4: other.setBatteryVoltage(3.9f); break;
        case 5: other.setBatteryLevel(50.0f); break;
        case 6: other.setPowerSource(PowerSource_Accumulator); break;
        case 7: other.setChargingState(ChargingState_Paused); break;
        case 8: other.setHeaterOn(true); break;
        case 9: other.setGpsTimeSynchronized(true); break;
        case 10: other.setPllSynchronized(true); break;
        case 11: other.setRegIntervalNumber(Vtl15CmgR35Consts::RegIntervalNumber_4); break;
        case 12: other.setGpsPositionValid(true); break;
        case 13: other.setGpsSignalLevel(4); break;
        case 14: other.setTemperature(-5.0f); break;
        case 15: other.setGsmModemState(Vtl15CmsR35AnalyzerStatus::GsmModemState_Connected); break;
        case 16: other.setCmeError(10); break;
        case 17: other.setSerialNumber(QStringLiteral("AB1234")); break;
        case 18:
            // Flipping one flag on a copy of the present interval keeps its times the same, so the
            // flag alone makes the difference.
            interval.setStopEnabled(!interval.stopEnabled());
            other.setRegInterval(interval);
            break;
        case 19: other.setRegTime(0); break;
        case 20: other.setGpsPosition(Vtl15CmsR35GpsPosition(50.0f, 0.0f)); break;
        default: other.setGpsTimeValid(true); break;
        }
        QVERIFY(other != status);
        // This checks the copy constructor field by field: a field it left out would fall back to
        // its default, and the copy would differ from the changed record.
        QVERIFY(Vtl15CmsR35AnalyzerStatus(other) == other);
    }

    // The level selects one of five signal pictures; a larger reported value must not index past them.
    void gpsSignalLevelIsCapped()
    {
        Vtl15CmsR35AnalyzerStatus status;
        status.setGpsSignalLevel(3);
        QCOMPARE(status.gpsSignalLevel(), quint8(3));
        // 200 is cut to 4, the last index of five pictures counted from 0, whereas 3 above passes
        // unchanged.
        status.setGpsSignalLevel(200);
        QCOMPARE(status.gpsSignalLevel(), quint8(4));
    }

    void namesOfCodes()
    {
        QCOMPARE(powerSourceToString(1), QStringLiteral("Vtl15::PowerSource_Accumulator"));
        QCOMPARE(chargingStateToString(3), QStringLiteral("Vtl15::ChargingState_Precharging"));
        QCOMPARE(Vtl15CmsR35AnalyzerStatus::gsmModemStateToString(19),
                 QStringLiteral("GsmModemState_SIMCardError"));
        // An unknown code gives both a warning and a text that still shows the number. The warning
        // text must match exactly, down to the two spaces in the GSM modem message below.
        QTest::ignoreMessage(QtWarningMsg, "Unknown power source identifier: 2");
        QCOMPARE(powerSourceToString(2), QStringLiteral("??? [2]"));
        QTest::ignoreMessage(QtWarningMsg, "Unknown charging state identifier: 4");
        QCOMPARE(chargingStateToString(4), QStringLiteral("??? [4]"));
        QTest::ignoreMessage(QtWarningMsg, "Unknown GSM modem state identifier:  7");
        QCOMPARE(Vtl15CmsR35AnalyzerStatus::gsmModemStateToString(7), QStringLiteral("??? [7]"));
        const Vtl15CmsR35ValueRange range = Vtl15CmsR35AnalyzerStatus::batteryVoltageRange();
        QCOMPARE(range.minimum(), 3.55f);
        QCOMPARE(range.maximum(), 4.1f);
    }

    void statusPrintsFieldsInOrder()
    {
        Vtl15CmsR35AnalyzerStatus status;
        status.setAnalyzerState(2);
        // A value that no time stamp of the printed intervals (which default to the present
        // time) can contain.
        status.setBatteryLevel(77.125f);
        const QString text = printed(status);
        // Every label is padded to one column, as the analyzer records print themselves.
        QVERIFY(text.startsWith(
            QStringLiteral("[Vtl15::Vtl15CmsR35AnalyzerStatus]\n\tanalyzer state:          "
                           "AnalyzerStateSpace::AnalyzerState::AnalyzerState_InProgress")));
        // The order of this list is the order required of the output. Where a value follows the
        // label, it is the default one: 4294967295 is 0xFFFFFFFF in decimal.
        const QStringList keys = {
            "active point:            ",
            "point free space:        ",
            "events count:            ",
            "battery voltage:         ",
            "power source:            Vtl15::PowerSource_Mains",
            "charging state:          ",
            "heater on:               ",
            "gps time synchronized:   ",
            "pll synchronized:        ",
            "gps position valid:      false",
            "reg interval number:     Vtl15CmgR35Consts::RegIntervalNumber_None",
            "temperature:             ",
            "gsm modem state:         GsmModemState_Off",
            "cme error:               ",
            "serial number:           ",
            "reg interval:            ",
            "reg time:                4294967295",
            "gps position:            latitude:0"};
        int at = 0;
        for (const QString& key : keys) {
            // Each search starts at the previous match, so a label printed too early is not found
            // and gives -1, which fails the check below. The line break and tab in front tie the
            // match to the start of a line.
            const int found = text.indexOf(QStringLiteral("\n\t") + key, at);
            QVERIFY2(found > at, qPrintable(key));
            at = found;
        }
        // The battery level takes part in equality but is left out of the printed text, so its
        // value must not appear anywhere.
        QVERIFY(!text.contains(QStringLiteral("77.125")));
    }
};

VTL_TEST_MAIN_CORE(TstR35AnalyzerRecords)
#include "tst_r35analyzerrecords.moc"
