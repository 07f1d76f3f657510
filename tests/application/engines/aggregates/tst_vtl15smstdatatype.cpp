// Stored data types of aggregated rows: name, stored size, element count and scale of every code,
// the array and copy groups, and the warning of the types without a defined size.

#include "Vtl15SmstDataType.h"

#include "VtlTest.h"

#include <cmath>

class TstVtl15SmstDataType : public QObject
{
    Q_OBJECT

private slots:
    void table_data();
    void table();
    void undefinedSizesWarn_data();
    void undefinedSizesWarn();
    void degreesOfAnAngleField();
};

void TstVtl15SmstDataType::table_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("elements");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("array");
    QTest::addColumn<bool>("copy");

    // Degrees per raw step: 360 / 2π is about 57.2958 degrees per radian, and divided by 5000 that
    // gives about 0.01146. A signed 16-bit value thus reaches about 375 degrees, enough for a full
    // turn.
    const double angle = 360.0 / (2.0 * M_PI) / 5000.0;
    // The typed fields matter: a scale written as 1 becomes a double here, as the scale column
    // requires. Streamed directly it would be an int, and the test library would reject the type.
    struct Row
    {
        int code;
        const char* name;
        int size;
        int elements;
        double scale;
        bool array;
        bool copy;
    };
    // For the array types the size is 2 bytes times the element count, as in 20 values and 40
    // bytes. An element count of 0 does not imply a size of 0: Int32 and the paired types have a
    // size but no count. Code 29 is absent here and is covered by undefinedSizesWarn().
    const Row rows[] = {
        {0, "Float32_Coef0", 4, 1, 1, false, false},
        {1, "Float32_Coef1", 4, 1, 1, false, false},
        {2, "Float32", 4, 1, 1, false, false},
        {3, "Int8_Status", 1, 1, 1, false, false},
        {4, "Int16", 2, 1, 1, false, false},
        {5, "Int32", 4, 0, 1, false, false},
        {6, "Int16xCoef0", 2, 1, 1, false, false},
        {7, "Int16xCoef0_Array20", 40, 20, 1, true, false},
        {8, "Int16xCoef0_Array24", 48, 24, 1, true, false},
        {9, "Int16xCoef0_Array200", 400, 200, 1, true, false},
        {10, "Int16xCoef1", 2, 1, 1, false, false},
        {11, "Int16xCoef1_Int16xCoef1", 4, 0, 1, false, false},
        {12, "Int16Unused_Int16xCoef1", 4, 0, 1, false, false},
        {13, "Int16xCoef1_Array20", 40, 20, 1, true, false},
        {14, "Int16xCoef1_Array24", 48, 24, 1, true, false},
        {15, "Int16div100", 2, 1, 0.01, false, false},
        {16, "Int16ValidatedDiv100", 2, 1, 0.01, false, false},
        {17, "Int16ValidatedDiv100_EqualSpacedArray60", 120, 60, 0.01, true, false},
        {18, "Int16div5000", 2, 1, angle, false, false},
        {19, "Int16_Status", 2, 1, 1, false, false},
        {20, "Int32_Span", 4, 1, 1, false, false},
        {21, "TimeRangeV0", 8, 1, 1, false, false},
        {22, "TimeRangeV2", 8, 1, 1, false, false},
        {23, "Copy", 0, 0, 1, false, true},
        {24, "CopyAsArrayAggregate", 0, 0, 1, false, true},
        {25, "Float32x2", 8, 0, 1, false, false},
        {26, "Int16x2", 4, 0, 1, false, false},
        {27, "Int16_DivInt16_Coef", 2, 0, 1, false, false},
        {28, "Int16_DivInt16", 2, 0, 1, false, false},
        {30, "THD_I_Calculated", 0, 0, 1, false, false},
    };
    for (const Row& row : rows) {
        // The values must be streamed in the order of the addColumn() calls. The type name doubles
        // as the row name, so a failure shows which type it concerns.
        QTest::newRow(row.name) << row.code << row.name << row.size << row.elements << row.scale
                                << row.array << row.copy;
    }
}

void TstVtl15SmstDataType::table()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(int, elements);
    QFETCH(double, scale);
    QFETCH(bool, array);
    QFETCH(bool, copy);

    QCOMPARE(Vtl15::dataTypeName(quint8(code)), name);
    QCOMPARE(Vtl15::storedSizeOf(quint8(code)), size);
    QCOMPARE(Vtl15::elementCountOf(quint8(code)), elements);
    // Doubles are compared with a small relative tolerance, so rounding in the angle factor does
    // not matter.
    QCOMPARE(Vtl15::scaleOf(quint8(code)), scale);
    QCOMPARE(Vtl15::isArrayDataType(quint8(code)), array);
    QCOMPARE(Vtl15::isCopyDataType(quint8(code)), copy);
}

void TstVtl15SmstDataType::undefinedSizesWarn_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");

    // Codes 29 and 31 have a name but no size, while 32 and 200 share the name Invalid. The
    // warning carries the name, not the code.
    QTest::newRow("29") << 29 << "Russian_Plt";
    QTest::newRow("31") << 31 << "VirtualOscillogram";
    QTest::newRow("32") << 32 << "Invalid";
    QTest::newRow("200") << 200 << "Invalid";
}

void TstVtl15SmstDataType::undefinedSizesWarn()
{
    QFETCH(int, code);
    QFETCH(QString, name);

    QCOMPARE(Vtl15::dataTypeName(quint8(code)), name);
    // At least one warning with exactly this text must come from the look-ups below, or the test
    // fails. The name look-up runs before the registration and cannot supply it.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Invalid dataType ") + name));
    // Without a defined size the look-ups fall back to neutral values: no bytes, no elements and a
    // factor of 1 that leaves a value unchanged.
    QCOMPARE(Vtl15::storedSizeOf(quint8(code)), 0);
    QCOMPARE(Vtl15::elementCountOf(quint8(code)), 0);
    QCOMPARE(Vtl15::scaleOf(quint8(code)), 1.0);
}

void TstVtl15SmstDataType::degreesOfAnAngleField()
{
    // A raw 5000 is one radian.
    QCOMPARE(5000 * Vtl15::scaleOf(Vtl15::DataType_Int16div5000), 180.0 / M_PI);
}

VTL_TEST_MAIN_CORE(TstVtl15SmstDataType)
#include "tst_vtl15smstdatatype.moc"
