// Names of archive entries: the fixed names, A1 set and averaging names, the composed A1, grain,
// signal and event-type names, and the warnings for codes without a name.

#include "ArchiveEntryNames.h"

#include "VtlTest.h"

using Vtl15::Averaging;

// Checks the text that the Vtl15 naming functions return against literal entry names. Qt Test
// pairs a slot with the slot of the same name ending in _data and runs it once per table row. The
// tables for fixed and composed names call the naming functions while the rows are built, so their
// test bodies just compare two strings. The other three tables hold plain codes, and the naming
// functions are called in the test body, where expected warnings can be announced right before the
// call. No state is shared between the tests.
class TstArchiveEntryNames : public QObject
{
    Q_OBJECT

private slots:
    void fixedNames_data();
    void fixedNames();
    void averagingNames_data();
    void averagingNames();
    void composedNames_data();
    void composedNames();
    void unnamedCodes_data();
    void unnamedCodes();
    void eventTypeGrainNames_data();
    void eventTypeGrainNames();
};

void TstArchiveEntryNames::fixedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("analyzer") << Vtl15::analyzerEntryName() << "analyzer";
    QTest::newRow("config") << Vtl15::configEntryName() << "config";
    QTest::newRow("normConfig") << Vtl15::normConfigEntryName() << "normConfig";
    QTest::newRow("metaConfig") << Vtl15::metaConfigEntryName() << "metaConfig";
    QTest::newRow("tz") << Vtl15::timeZoneEntryName() << "tz";
    QTest::newRow("gps") << Vtl15::gpsEntryName() << "gps";
    QTest::newRow("ths") << Vtl15::timeShiftEntryName() << "ths";
    QTest::newRow("rpd") << Vtl15::recordingPeriodsLogEntryName() << "rpd";
    QTest::newRow("log") << Vtl15::logEntryName() << "log";
    QTest::newRow("E/D1") << Vtl15::eventDataEntryName() << "E/D1";
    QTest::newRow("E/M1") << Vtl15::eventIndexEntryName() << "E/M1";
    QTest::newRow("E/R1") << Vtl15::eventR1EntryName() << "E/R1";
    QTest::newRow("O/M1") << Vtl15::oscillogramIndexEntryName() << "O/M1";
    QTest::newRow("O/D1") << Vtl15::oscillogramDataEntryName() << "O/D1";
    QTest::newRow("O/B1") << Vtl15::oscillogramB1EntryName() << "O/B1";
    QTest::newRow("R/M1") << Vtl15::rmsIndexEntryName() << "R/M1";
    QTest::newRow("R/D1") << Vtl15::rmsDataEntryName() << "R/D1";
    QTest::newRow("R/B1") << Vtl15::rmsB1EntryName() << "R/B1";
    QTest::newRow("T/M1") << Vtl15::transientIndexEntryName() << "T/M1";
    QTest::newRow("T/D1") << Vtl15::transientDataEntryName() << "T/D1";
    QTest::newRow("T/B1") << Vtl15::transientB1EntryName() << "T/B1";
    // The signal names take the event type as an argument and end in it, so types 1 and 2 give two
    // parallel sets of entries. Other types are covered by unnamedCodes().
    QTest::newRow("S/M1") << Vtl15::signalIndexEntryName(1) << "S/M1";
    QTest::newRow("S/D1") << Vtl15::signalDataEntryName(1) << "S/D1";
    QTest::newRow("S/B1") << Vtl15::signalB1EntryName(1) << "S/B1";
    QTest::newRow("S/M2") << Vtl15::signalIndexEntryName(2) << "S/M2";
    QTest::newRow("S/D2") << Vtl15::signalDataEntryName(2) << "S/D2";
    QTest::newRow("S/B2") << Vtl15::signalB1EntryName(2) << "S/B2";
    QTest::newRow("ne") << Vtl15::eventGrainNeEntryName(0) << "G/B1/ne_0";
    QTest::newRow("be") << Vtl15::eventGrainBeEntryName(3) << "G/B1/be_3";
    // The grain number is written in decimal and without padding, so 12 gives "ee_12".
    QTest::newRow("ee") << Vtl15::eventGrainEeEntryName(12) << "G/B1/ee_12";
    QTest::newRow("set 1") << Vtl15::a1SetName(1) << "A1/norm";
    QTest::newRow("set 2") << Vtl15::a1SetName(2) << "A1/microadd";
    QTest::newRow("set 3") << Vtl15::a1SetName(3) << "A1/micro";
    QTest::newRow("set 4") << Vtl15::a1SetName(4) << "A1/all";
    // Set codes outside 1 to 4 fall back to the bare "A1" without a warning. The rows cover both
    // neighbours of the valid range and a negative code. composedNames_data() relies on the same
    // fallback for its sets 0 and 7.
    QTest::newRow("set 0") << Vtl15::a1SetName(0) << "A1";
    QTest::newRow("set 5") << Vtl15::a1SetName(5) << "A1";
    QTest::newRow("set -1") << Vtl15::a1SetName(-1) << "A1";
}

void TstArchiveEntryNames::fixedNames()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(name, expected);
}

void TstArchiveEntryNames::averagingNames_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");

    // Position i holds the name of averaging code i + 3, so the 15 names cover codes 3 to 17. For
    // example, code 12 is names[9], "5m". The array and the loop bounds have to change together,
    // or the loop reads past the array or leaves names untested.
    const char* const names[] = {"200z", "1s", "3s",  "5s",  "10s", "15s", "30s", "1m",
                                 "3m",   "5m", "10m", "15m", "30m", "1h",  "2h"};
    for (int code = 3; code <= 17; ++code)
        QTest::newRow(names[code - 3]) << code << QString::fromLatin1(names[code - 3]);
}

void TstArchiveEntryNames::averagingNames()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    // The code is cast to the enumeration, so the test pins the numeric values as well as the
    // names: renumbering the enumerators without changing the names would fail here.
    QCOMPARE(Vtl15::averagingName(Averaging(code)), name);
}

void TstArchiveEntryNames::composedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("data 4 10m") << Vtl15::a1DataEntryName(4, Vtl15::Averaging_10min)
                                << "A1/all/b10m";
    // End indexes have the prefix "ed" and begin indexes "bd", each followed directly by the
    // averaging name. The 200 ms averaging is spelled "200z" here, not "200ms".
    QTest::newRow("end index 3 200z")
        << Vtl15::a1EndIndexEntryName(3, Vtl15::Averaging_200ms) << "A1/micro/ed200z";
    QTest::newRow("begin index 1 3s")
        << Vtl15::a1BeginIndexEntryName(1, Vtl15::Averaging_3s) << "A1/norm/bd3s";
    // Set 7 has no name, so the entry sits directly under "A1" as "A1/M", while set 2 puts its own
    // folder in between.
    QTest::newRow("periods 7") << Vtl15::a1PeriodsEntryName(7) << "A1/M";
    QTest::newRow("periods 2") << Vtl15::a1PeriodsEntryName(2) << "A1/microadd/M";
    QTest::newRow("columns 0") << Vtl15::a1ColumnsEntryName(0) << "A1/c";
    QTest::newRow("columns 1") << Vtl15::a1ColumnsEntryName(1) << "A1/norm/c";
    // Averaging name and grain number follow each other without a separator: "b" + "1s" + 2 gives
    // "b1s2", and in the next row "e" + "2h" + 10 gives "e2h10".
    QTest::newRow("begin grain") << Vtl15::a1BeginGrainEntryName(4, Vtl15::Averaging_1s, 2)
                                 << "A1/all/B/b1s2";
    QTest::newRow("end grain") << Vtl15::a1EndGrainEntryName(1, Vtl15::Averaging_120min, 10)
                               << "A1/norm/B/e2h10";
    // Oscillogram grains depend on the set and the grain number alone, so this name has no
    // averaging part.
    QTest::newRow("osc grain") << Vtl15::a1OscGrainEntryName(3, 0) << "A1/micro/B/osc0";
}

void TstArchiveEntryNames::composedNames()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(name, expected);
}

void TstArchiveEntryNames::unnamedCodes_data()
{
    QTest::addColumn<int>("averaging");

    // Codes on both sides of the named range 3 to 17, with its direct neighbours 2 and 18 and the
    // largest value of a byte, 255.
    for (int code : {0, 1, 2, 18, 19, 20, 21, 255})
        QTest::newRow(qPrintable(QString::number(code))) << code;
}

void TstArchiveEntryNames::unnamedCodes()
{
    QFETCH(int, averaging);

    const QString warning = QStringLiteral("invalid averaging time %1").arg(averaging);
    // An announced message covers one occurrence and must be registered before the call that logs
    // it. One that does not arrive fails the test, so repeating this line before the three calls
    // also proves that they each warn.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QCOMPARE(Vtl15::averagingName(Averaging(averaging)), QString());
    // The composed name stops after its prefix and so names no stored entry.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QCOMPARE(Vtl15::a1DataEntryName(4, Averaging(averaging)), QStringLiteral("A1/all/b"));
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    // The end index name behaves like the data name: the prefix "ed" stays and the averaging part
    // is empty.
    QCOMPARE(Vtl15::a1EndIndexEntryName(1, Averaging(averaging)), QStringLiteral("A1/norm/ed"));

    // Types 3 and 0 lie just outside the valid types 1 and 2. The name then ends before its digit.
    // These checks do not depend on the row and are repeated for all eight codes.
    QTest::ignoreMessage(QtWarningMsg, "invalid event.type 3");
    QCOMPARE(Vtl15::signalIndexEntryName(3), QStringLiteral("S/M"));
    QTest::ignoreMessage(QtWarningMsg, "invalid event.type 0");
    QCOMPARE(Vtl15::signalDataEntryName(0), QStringLiteral("S/D"));
}

void TstArchiveEntryNames::eventTypeGrainNames_data()
{
    QTest::addColumn<int>("measureType");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("expected");

    // Measure type, channel, value (kept for voltage and RVC, 0xfe for every other measure
    // type) and 0xfe, as eight lower-case hexadecimal digits.
    QTest::newRow("voltage L1N") << 0 << 0 << 1 << 0 << "E/B1/000001fe_0";
    // The bytes read 00 for the measure type, 01 for the channel, 03 for the value and fe as the
    // fixed end. The level follows the underscore.
    QTest::newRow("voltage L2N level 7") << 0 << 1 << 3 << 7 << "E/B1/000103fe_7";
    // Type 4 and channel 14 become 04 and 0e. The value 0 is replaced by fe, so events of this
    // type that differ just in their value share one entry name.
    QTest::newRow("frequency: value not kept") << 4 << 14 << 0 << 2 << "E/B1/040efefe_2";
    // Type 37 is 0x25 and keeps its value 2. The level is decimal, unlike the digits before it, so
    // level 15 is written as "15" and not as "f".
    QTest::newRow("rvc") << 37 << 3 << 2 << 15 << "E/B1/250302fe_15";
    QTest::newRow("power Q1, level 12") << 128 << 10 << 7 << 12 << "E/B1/800afefe_12";
}

void TstArchiveEntryNames::eventTypeGrainNames()
{
    QFETCH(int, measureType);
    QFETCH(int, channel);
    QFETCH(int, value);
    QFETCH(int, level);
    QFETCH(QString, expected);

    // Measure type and channel are narrowed to one byte, which the table values up to 128 fit. The
    // value goes in as an int, and the name has two digits for it.
    const Vtl15::Vtl15CmgValueMacroType macroType(quint8(measureType), quint8(channel), value);
    QCOMPARE(Vtl15::eventTypeGrainEntryName(macroType, level), expected);
}

VTL_TEST_MAIN_CORE(TstArchiveEntryNames)
#include "tst_archiveentrynames.moc"
