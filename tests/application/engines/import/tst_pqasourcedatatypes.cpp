// Stored data types of the R35-family aggregate-file columns: base codes per measure type, copies
// for duplicates under measure-set code 1, the voltage and current arrays of measure-set code 0,
// the codes tied to some measure-set codes, and 32 for what the recording cannot hold; and where
// the R18 and R26 tables differ from it.

#include "PqaSourceDataTypes.h"
#include "Vtl15SmstDataType.h"

#include "VtlTest.h"

using namespace Vtl15;

class TestPqaSourceDataTypes : public QObject
{
    Q_OBJECT

private slots:
    void dataType_data();
    void dataType();
    void r18AndR26DataType_data();
    void r18AndR26DataType();
};

void TestPqaSourceDataTypes::dataType_data()
{
    QTest::addColumn<int>("measureSetCode");
    QTest::addColumn<int>("frequencyCode");
    QTest::addColumn<int>("measureType");
    QTest::addColumn<bool>("duplicate");
    QTest::addColumn<int>("expected");

    QTest::newRow("power P, set 2") << 2 << 0 << 5 << false << int(DataType_Float32);
    QTest::newRow("power P, set 0 stays grouped") << 0 << 2 << 5 << false << int(DataType_Float32);
    QTest::newRow("voltage, set 2") << 2 << 0 << 0 << false << int(DataType_Int16xCoef0);
    QTest::newRow("voltage, set 0, 50 Hz")
        << 0 << 0 << 0 << false << int(DataType_Int16xCoef0_Array20);
    QTest::newRow("voltage, set 0, 60 Hz")
        << 0 << 1 << 0 << false << int(DataType_Int16xCoef0_Array24);
    QTest::newRow("current, set 0, 60 Hz")
        << 0 << 1 << 1 << false << int(DataType_Int16xCoef1_Array24);
    QTest::newRow("current, set 0, frequency 2") << 0 << 2 << 1 << false << int(DataType_Invalid);
    QTest::newRow("current, set 1 duplicate") << 1 << 0 << 1 << true << int(DataType_Copy);
    QTest::newRow("current, set 1") << 1 << 0 << 1 << false << int(DataType_Int16xCoef1);
    QTest::newRow("duplicate outside set 1") << 4 << 0 << 2 << true << int(DataType_Int16div100);
    QTest::newRow("frequency, set 3") << 3 << 0 << 4 << false << int(DataType_Int16ValidatedDiv100);
    QTest::newRow("harmonic angle") << 2 << 0 << 17 << false << int(DataType_Int16div5000);
    QTest::newRow("TDD") << 2 << 0 << 51 << false << int(DataType_Int16xCoef1_Int16xCoef1);
    QTest::newRow("voltage 202") << 2 << 0 << 202 << false << int(DataType_Int16xCoef0);
    QTest::newRow("tangent L+ 10 min, duplicate") << 1 << 0 << 209 << true << int(DataType_Float32);
    QTest::newRow("temperature") << 0 << 0 << 36 << false << int(DataType_Float32);
    QTest::newRow("span") << 1 << 0 << 230 << true << int(DataType_TimeRangeV2);
    QTest::newRow("time flags") << 2 << 0 << 231 << false << int(DataType_Int8_Status);
    QTest::newRow("flicker flags") << 2 << 0 << 254 << false << int(DataType_Int8_Status);
    QTest::newRow("voltage coefficient") << 2 << 0 << 232 << false << int(DataType_Float32_Coef0);
    QTest::newRow("current coefficient") << 2 << 0 << 233 << false << int(DataType_Float32_Coef1);
    QTest::newRow("228 under set 3")
        << 3 << 0 << 228 << false << int(DataType_Int16xCoef0_Array200);
    QTest::newRow("229 under set 2") << 2 << 0 << 229 << false << int(DataType_Invalid);
    QTest::newRow("10 s frequency under set 2")
        << 2 << 0 << 235 << false << int(DataType_Int16ValidatedDiv100_EqualSpacedArray60);
    QTest::newRow("10 s frequency under set 3")
        << 3 << 0 << 235 << false << int(DataType_Int16ValidatedDiv100_EqualSpacedArray60);
    QTest::newRow("10 s frequency under set 1") << 1 << 0 << 235 << false << int(DataType_Invalid);
    QTest::newRow("unlisted type 35") << 2 << 0 << 35 << false << int(DataType_Invalid);
    QTest::newRow("unlisted type 244") << 2 << 0 << 244 << false << int(DataType_Invalid);
    QTest::newRow("set 5") << 5 << 0 << 230 << false << int(DataType_Invalid);
    QTest::newRow("set -1") << -1 << 0 << 5 << false << int(DataType_Invalid);
}

void TestPqaSourceDataTypes::dataType()
{
    QFETCH(int, measureSetCode);
    QFETCH(int, frequencyCode);
    QFETCH(int, measureType);
    QFETCH(bool, duplicate);
    QFETCH(int, expected);
    QCOMPARE(int(pqaR35SourceDataType(measureSetCode, quint8(frequencyCode), quint8(measureType),
                                      duplicate)),
             expected);
}

// The R18 and R26 tables differ from the R35 one and from each other: which types each holds,
// what measure-set codes 0 and 3 leave stored, and their own fixed codes.
void TestPqaSourceDataTypes::r18AndR26DataType_data()
{
    QTest::addColumn<bool>("r18");
    QTest::addColumn<int>("measureSetCode");
    QTest::addColumn<int>("frequencyCode");
    QTest::addColumn<int>("measureType");
    QTest::addColumn<bool>("duplicate");
    QTest::addColumn<int>("expected");

    QTest::newRow("R18 power P, set 3") << true << 3 << 0 << 5 << false << int(DataType_Invalid);
    QTest::newRow("R26 power P, set 3") << false << 3 << 0 << 5 << false << int(DataType_Float32);
    QTest::newRow("R18 power P, set 0") << true << 0 << 0 << 5 << false << int(DataType_Invalid);
    QTest::newRow("R26 power P, set 0") << false << 0 << 0 << 5 << false << int(DataType_Invalid);
    QTest::newRow("R18 voltage, set 0, 60 Hz")
        << true << 0 << 1 << 0 << false << int(DataType_Int16xCoef0_Array24);
    QTest::newRow("R26 current, set 0, 50 Hz")
        << false << 0 << 0 << 1 << false << int(DataType_Int16xCoef1_Array20);
    QTest::newRow("R26 voltage, set 0, frequency 2")
        << false << 0 << 2 << 0 << false << int(DataType_Invalid);
    QTest::newRow("R18 tangent phi") << true << 2 << 0 << 11 << false << int(DataType_Float32);
    QTest::newRow("R26 tangent phi") << false << 2 << 0 << 11 << false << int(DataType_Int16div100);
    QTest::newRow("R18 K factor") << true << 2 << 0 << 24 << false << int(DataType_Invalid);
    QTest::newRow("R26 K factor") << false << 2 << 0 << 24 << false << int(DataType_Int16div100);
    QTest::newRow("R18 harmonic angle") << true << 2 << 0 << 17 << false << int(DataType_Invalid);
    QTest::newRow("R26 harmonic angle")
        << false << 2 << 0 << 17 << false << int(DataType_Int16div5000);
    QTest::newRow("R18 harmonic P") << true << 2 << 0 << 18 << false << int(DataType_Invalid);
    QTest::newRow("R26 harmonic P") << false << 2 << 0 << 18 << false << int(DataType_Float32);
    QTest::newRow("R18 positive P") << true << 2 << 0 << 114 << false << int(DataType_Invalid);
    QTest::newRow("R18 15 min P, set 0") << true << 0 << 0 << 236 << false << int(DataType_Float32);
    QTest::newRow("R26 15 min P") << false << 2 << 0 << 236 << false << int(DataType_Float32x2);
    QTest::newRow("R26 15 min S") << false << 0 << 0 << 238 << false << int(DataType_Float32x2);
    QTest::newRow("R18 15 min tan phi") << true << 3 << 0 << 239 << false << int(DataType_Float32);
    QTest::newRow("R26 15 min tan phi") << false << 2 << 0 << 239 << false << int(DataType_Int16x2);
    QTest::newRow("R18 10 s frequency, set 2")
        << true << 2 << 0 << 235 << false << int(DataType_Int16ValidatedDiv100_EqualSpacedArray60);
    QTest::newRow("R26 10 s frequency, set 3")
        << false << 3 << 0 << 235 << false << int(DataType_Invalid);
    QTest::newRow("R18 span") << true << 0 << 0 << 230 << false << int(DataType_TimeRangeV2);
    QTest::newRow("R26 span") << false << 2 << 0 << 230 << false << int(DataType_Invalid);
    QTest::newRow("R26 time flags") << false << 2 << 0 << 231 << false << int(DataType_Invalid);
    QTest::newRow("R26 set 1 duplicate") << false << 1 << 0 << 5 << true << int(DataType_Copy);
    QTest::newRow("R18 set 1 duplicate") << true << 1 << 0 << 252 << true << int(DataType_Copy);
    QTest::newRow("R18 set 5") << true << 5 << 0 << 230 << false << int(DataType_Invalid);
}

void TestPqaSourceDataTypes::r18AndR26DataType()
{
    QFETCH(bool, r18);
    QFETCH(int, measureSetCode);
    QFETCH(int, frequencyCode);
    QFETCH(int, measureType);
    QFETCH(bool, duplicate);
    QFETCH(int, expected);
    const quint8 frequency = quint8(frequencyCode);
    const quint8 type = quint8(measureType);
    const quint8 code = r18 ? pqaR18SourceDataType(measureSetCode, frequency, type, duplicate)
                            : pqaR26SourceDataType(measureSetCode, frequency, type, duplicate);
    QCOMPARE(int(code), expected);
}

VTL_TEST_MAIN_CORE(TestPqaSourceDataTypes)
#include "tst_pqasourcedatatypes.moc"
