// Column descriptions of aggregated rows and their split into A1 sub-files: the data-type field
// with its flag, row sizes and offsets (findColumn), array lengths, row averagings, row
// assignment and sub-file names, and the refusal of an array column with an impossible averaging.

#include "Vtl15CmstA1Files.h"

#include "VtlTest.h"

using namespace Vtl15;

namespace {

// The defaults match the kind 130 and channel 1 that the strict look-ups below ask for. Changing
// either default would make those look-ups miss.
Vtl15SmstColumnDescription column(quint8 measureType, quint8 dataType, quint8 averaging,
                                  qint32 valueKind = Vtl15CmgValueType::kValueAverage,
                                  qint32 a1Kind = 4, quint8 channel = 1)
{
    return Vtl15SmstColumnDescription(Vtl15CmgValueType(measureType, channel, valueKind, 0),
                                      averaging, a1Kind, dataType);
}

} // namespace

class TstVtl15CmstA1Files : public QObject
{
    Q_OBJECT

private slots:
    void dataTypeField();
    void rowSizeAndOffsets();
    void findColumnMatching_data();
    void findColumnMatching();
    void arrayLength_data();
    void arrayLength();
    void rowAveragings_data();
    void rowAveragings();
    void subFilesOfTwoRowFamilies();
    void inconsistentArrayAveragingIsRefused();
};

void TstVtl15CmstA1Files::dataTypeField()
{
    Vtl15SmstColumnDescription description;
    QCOMPARE(description.dataType(), quint8(DataType_Invalid));
    // The field packs two things: the low byte is the data type and bit 8 is the minimum-current
    // flag. Setting all upper bits here shows that the type is read from the low byte alone.
    description.setDataTypeField(quint16(0xFF00 | DataType_Float32));
    QVERIFY(description.hasMinimumCurrentFlag());
    QCOMPARE(description.dataType(), quint8(DataType_Float32));
    // The default keeps the upper seven bits and clears the flag.
    description.setDefaultDataType();
    // From 0xFF00 only bit 8 falls away, giving 0xFE00, and the low byte becomes the invalid type.
    QCOMPARE(description.dataTypeField(), quint16(0xFE00 | DataType_Invalid));
    QVERIFY(!description.hasMinimumCurrentFlag());
    description.setMinimumCurrentFlag(true);
    // Setting the flag touches bit 8 alone, so the seven bits above it and the type stay as they
    // were.
    QCOMPARE(description.dataTypeField(), quint16(0xFF00 | DataType_Invalid));
    description.setDataType(DataType_Int16);
    // Unlike the default, setDataType() replaces the whole field and drops the flag with the upper
    // bits. A caller who needs the flag must set it after the type.
    QCOMPARE(description.dataTypeField(), quint16(DataType_Int16));
    QVERIFY(!description.hasMinimumCurrentFlag());
}

void TstVtl15CmstA1Files::rowSizeAndOffsets()
{
    const Vtl15CmstAggregateColumnDescriptionRecord record({column(1, DataType_Int16, 13),
                                                            column(2, DataType_Float32, 13),
                                                            column(3, DataType_Int8_Status, 13)});
    // Columns are packed without padding: 2 bytes, 4 bytes and 1 byte make 7.
    QCOMPARE(record.rowSize(), 7);
    int offset = -1;
    quint8 type = 0;
    QCOMPARE(record.findColumn(Vtl15CmgValueType(3, 1, 130, 0), 13, false, &offset, &type),
             Status_Ok);
    // The offset is the sum of the sizes before the column, 2 + 4 = 6.
    QCOMPARE(offset, 6);
    QCOMPARE(type, quint8(DataType_Int8_Status));

    // A type without a defined size adds nothing to the row or the offsets.
    const Vtl15CmstAggregateColumnDescriptionRecord withInvalid({column(1, DataType_Int16, 13),
                                                                 column(5, DataType_Invalid, 13),
                                                                 column(2, DataType_Float32, 13)});
    // Each registration covers one message, and the test fails if the message does not come. Both
    // rowSize() and findColumn() ask for the size of the invalid column, so each call needs its
    // own registration in front of it.
    QTest::ignoreMessage(QtWarningMsg, "Invalid dataType Invalid");
    QCOMPARE(withInvalid.rowSize(), 6);
    QTest::ignoreMessage(QtWarningMsg, "Invalid dataType Invalid");
    QCOMPARE(withInvalid.findColumn(Vtl15CmgValueType(2, 1, 130, 0), 13, false, &offset, &type),
             Status_Ok);
    // Only the Int16 ahead of the column counts, because the invalid one in between adds 0.
    QCOMPARE(offset, 2);
}

void TstVtl15CmstA1Files::findColumnMatching_data()
{
    QTest::addColumn<int>("measureType");
    QTest::addColumn<int>("valueKind");
    QTest::addColumn<int>("averaging");
    QTest::addColumn<bool>("loose");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("offset");

    // These cases run against a record with an Int16 of averaging 13 at offset 0 and a Float32 of
    // averaging 4 at offset 2, both of measure type 1 and kind 130.
    QTest::newRow("same value type, first averaging") << 1 << 130 << 13 << false << 0 << 0;
    // The value type alone is ambiguous here; the averaging picks the second column, which starts
    // after the 2 bytes of the first.
    QTest::newRow("same value type, second averaging") << 1 << 130 << 4 << false << 0 << 2;
    QTest::newRow("other kind, strict") << 1 << 129 << 13 << false << -61 << -1;
    // A loose search passes over the differing kind 129 but still demands the measure type and the
    // averaging, as the next two cases show.
    QTest::newRow("other kind, loose") << 1 << 129 << 13 << true << 0 << 0;
    QTest::newRow("absent averaging") << 1 << 130 << 7 << true << -61 << -1;
    QTest::newRow("absent measure type") << 9 << 130 << 13 << true << -61 << -1;
}

void TstVtl15CmstA1Files::findColumnMatching()
{
    QFETCH(int, measureType);
    QFETCH(int, valueKind);
    QFETCH(int, averaging);
    QFETCH(bool, loose);
    QFETCH(int, status);
    QFETCH(int, offset);

    const Vtl15CmstAggregateColumnDescriptionRecord record(
        {column(1, DataType_Int16, 13), column(1, DataType_Float32, 4)});
    // Starts at -1, the offset expected of a failed search, so a miss must not leave any other
    // value here.
    int found = -1;
    // The type output is optional: a null pointer is passed when only the offset is wanted.
    QCOMPARE(int(record.findColumn(Vtl15CmgValueType(quint8(measureType), 1, valueKind, 0),
                                   quint8(averaging), loose, &found, nullptr)),
             status);
    QCOMPARE(found, offset);
}

void TstVtl15CmstA1Files::arrayLength_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<int>("length");

    // A length of -1 means that the row is not an array row.
    QTest::newRow("no array") << int(DataType_Float32) << -1;
    QTest::newRow("coef0 array 20") << int(DataType_Int16xCoef0_Array20) << 20;
    QTest::newRow("coef1 array 24") << int(DataType_Int16xCoef1_Array24) << 24;
    // The 200- and 60-value arrays do not make the row an array row.
    QTest::newRow("array 200") << int(DataType_Int16xCoef0_Array200) << -1;
    QTest::newRow("array 60") << int(DataType_Int16ValidatedDiv100_EqualSpacedArray60) << -1;
}

void TstVtl15CmstA1Files::arrayLength()
{
    QFETCH(int, dataType);
    QFETCH(int, length);

    // Each array type is paired with an averaging its layout allows. 200 values of 3 s and 60
    // values of 10 s both fill 600 s, while the arrays of 20 and 24 hold half periods.
    const Averaging averaging = dataType == DataType_Int16xCoef0_Array200 ? Averaging_3s
        : dataType == DataType_Int16ValidatedDiv100_EqualSpacedArray60    ? Averaging_10s
        : dataType == DataType_Float32                                    ? Averaging_10min
                                                                          : Averaging_HalfPeriod;
    // The plain column comes first, so the length has to be found by looking beyond the first
    // column.
    const Vtl15CmstAggregateColumnDescriptionRecord record(
        {column(4, DataType_Int16, 13), column(1, quint8(dataType), averaging)});
    QCOMPARE(record.arrayLength(), length);
}

void TstVtl15CmstA1Files::rowAveragings_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<int>("averaging");
    QTest::addColumn<int>("row");

    // These codes are the arrays of 20 and 24 values. Their half periods, averaging 1, are
    // gathered into rows of averaging 3.
    for (int type : {7, 8, 13, 14})
        QTest::addRow("array %d of half periods", type) << type << 1 << 3;
    // 60 values of 10 s span 600 s, so the row is one of 10 minutes, code 13. The 200 values of 3
    // s below reach the same span.
    QTest::newRow("array 60 of 10 s") << 17 << 7 << 13;
    QTest::newRow("array 200 of 3 s") << 9 << 5 << 13;
    // These single-value types follow the array rows: at half periods they move to row averaging
    // 3, but at 10 minutes they stay at 13.
    for (int type : {0, 1, 3, 20}) {
        QTest::addRow("record field %d of half periods", type) << type << 1 << 3;
        QTest::addRow("record field %d of 10 min", type) << type << 13 << 13;
    }
    QTest::newRow("float of 1 s") << 2 << 4 << 4;
    // The counterpart of the record fields above: a plain Int16 of half periods keeps its own
    // averaging and is not moved to 3.
    QTest::newRow("int16 of half periods") << 4 << 1 << 1;
}

void TstVtl15CmstA1Files::rowAveragings()
{
    QFETCH(int, dataType);
    QFETCH(int, averaging);
    QFETCH(int, row);

    QCOMPARE(int(rowAveraging(quint8(dataType), quint8(averaging))), row);
}

void TstVtl15CmstA1Files::subFilesOfTwoRowFamilies()
{
    // The array column goes to rows of averaging 3 and the two Int16 columns to rows of averaging
    // 13, so three columns make two sub-files.
    const Vtl15CmstA1Files files(Vtl15CmstAggregateColumnDescriptionRecord(
        {column(0, DataType_Int16xCoef0_Array20, 1), column(4, DataType_Int16, 13),
         column(2, DataType_Int16, 13)}));
    QVERIFY(files.isConsistent());
    // The names follow the order in which the columns first need them, so the array's sub-file
    // leads.
    QCOMPARE(files.subFileNames(), QStringList({"A1/all/b200z", "A1/all/b10m"}));
    QCOMPARE(files.rowAssignment(1), quint8(3));
    QCOMPARE(files.rowAssignment(13), quint8(13));
    // No column has averaging 7. The look-up then warns and returns 255 instead of a row
    // averaging.
    QTest::ignoreMessage(QtWarningMsg, "Averaging 7 not found in rowAssignment");
    QCOMPARE(files.rowAssignment(7), quint8(255));
    // There is one assignment for each distinct averaging, here 1 and 13, while files() has three
    // entries for the three columns.
    QCOMPARE(files.rowAssignments().size(), 2);
    QCOMPARE(files.files().size(), 3);
    // The entry holds the averaging of the row, 3, not the column's own averaging of 1.
    QCOMPARE(int(files.files().at(0).rowAveraging), 3);

    const Vtl15CmstAggregateColumnDescriptionRecord tenMinutes =
        files.subFileColumns("A1/all/b10m");
    // The columns of a sub-file keep their order from the full description. This matters because
    // offsets are summed in column order.
    QCOMPARE(tenMinutes.columns(),
             QVector<Vtl15SmstColumnDescription>(
                 {column(4, DataType_Int16, 13), column(2, DataType_Int16, 13)}));
    // Two Int16 columns take 4 bytes; the 40 bytes of the array belong to the other sub-file.
    QCOMPARE(tenMinutes.rowSize(), 4);
    // An unknown name, like a null one, gives a description without columns rather than a failure.
    QVERIFY(files.subFileColumns("A1/all/b1s").columns().isEmpty());
    QVERIFY(files.subFileColumns(QString()).columns().isEmpty());
}

void TstVtl15CmstA1Files::inconsistentArrayAveragingIsRefused()
{
    // An array column of a stored description with an averaging its layout does not allow: the
    // split warns and marks the description inconsistent instead of stopping the program, and the
    // column belongs to no sub-file.
    QTest::ignoreMessage(QtWarningMsg, "invalid averaging 7 13");
    // The split happens in the constructor, so the warning has to be registered before this line.
    // Its two numbers are the data type code 7 and the averaging 13 of the second column.
    const Vtl15CmstA1Files files(Vtl15CmstAggregateColumnDescriptionRecord(
        {column(4, DataType_Int16, 13), column(0, DataType_Int16xCoef0_Array20, 13)}));
    QVERIFY(!files.isConsistent());
    // The refused column does not spoil the rest: the Int16 of 10 minutes still gets its sub-file,
    // and it is the only column in there.
    QCOMPARE(files.subFileNames(), QStringList({"A1/all/b10m"}));
    QCOMPARE(files.subFileColumns("A1/all/b10m").columns().size(), 1);
}

VTL_TEST_MAIN_CORE(TstVtl15CmstA1Files)
#include "tst_vtl15cmsta1files.moc"
