/*
 * Pins the tables that translate settings between document and device codes, including the keys
 * they leave out. Lookups go through findCode(), which returns whether the key exists and writes
 * the code only if it does, so a caller puts its default into the variable first.
 */
#include "VtlTest.h"

#include "Vtl15SettingsCodeTables.h"

using namespace Vtl15;

class TstVtl15SettingsCodeTables : public QObject
{
    Q_OBJECT

private slots:
    void periodsAreIntervalsOfTheSameNumber()
    {
        const auto& table = periodIntervalNumbers();
        QCOMPARE(table.size(), 4);
        // A missing key would give a default value of 0, which cannot equal p because the loop
        // starts at 1.
        for (int p = 1; p <= 4; ++p)
            QCOMPARE(int(table.value(RegistrationPeriod(p))), p);
    }

    void actionCodes_data()
    {
        QTest::addColumn<bool>("r18");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("code");
        QTest::newRow("R35 change point") << false << 0 << 0;
        QTest::newRow("R35 stop") << false << 1 << 1;
        QTest::newRow("R35 code 2 has no entry") << false << 2 << int(kR35DefaultActionCode);
        QTest::newRow("R35 start") << false << 3 << 2;
        QTest::newRow("R18 change point has no entry") << true << 0 << int(kR18DefaultActionCode);
        QTest::newRow("R18 stop") << true << 1 << 1;
        QTest::newRow("R18 code 2 has no entry") << true << 2 << int(kR18DefaultActionCode);
        QTest::newRow("R18 start") << true << 3 << 2;
    }

    // A missing key leaves the caller's default in place instead of failing.
    void actionCodes()
    {
        QFETCH(bool, r18);
        QFETCH(int, action);
        QFETCH(int, code);
        quint8 value = r18 ? kR18DefaultActionCode : kR35DefaultActionCode;
        const bool found =
            findCode(r18 ? r18ActionCodes() : r35ActionCodes(), Action(action), value);
        // Action 2 is in neither table, and action 0 is missing only from the R18 one. The result
        // is checked besides the value, since a default may equal a real code.
        QCOMPARE(found, !(action == 2 || (r18 && action == 0)));
        QCOMPARE(int(value), code);
    }

    void transientSamplingCodes()
    {
        // The position in the list is the document code: 0 and 1 both give device code 0, and 5
        // gives 4.
        const QList<int> device{0, 0, 1, 2, 3, 4};
        for (int document = 0; document < device.size(); ++document) {
            int code = -1;
            QVERIFY(findCode(transientSamplingFrequencyDeviceCodes(), document, code));
            QCOMPARE(code, device.at(document));
        }
        // The way back adds 1, so it does not yield document code 0.
        for (int code = 0; code <= 4; ++code)
            QCOMPARE(transientSamplingFrequencyDocumentCodes().value(code), code + 1);
        int untouched = 42;
        QVERIFY(!findCode(transientSamplingFrequencyDeviceCodes(), 6, untouched));
        QVERIFY(!findCode(transientSamplingFrequencyDocumentCodes(), 5, untouched));
        QCOMPARE(untouched, 42);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15SettingsCodeTables)
#include "tst_vtl15settingscodetables.moc"
