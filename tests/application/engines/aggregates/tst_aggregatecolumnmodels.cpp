// Column models built from the column descriptions of a row file: offsets and coefficients,
// Copy columns, array aggregates, relative units over reference columns, current pairs and
// current THD, repeated requests, refused types, and columns whose reading would pass the end of
// the row or of the pairs; the reference quantity of each relative unit.

#include "AggregateColumnModels.h"
#include "Vtl15CestAggregateA1TableReaderFactoryColumnsV3.h"

#include "VtlTest.h"

#include <QtCore/QtEndian>

#include <vector>

using namespace Vtl15;

namespace {

Vtl15CmgValueType vt(quint8 m, quint8 channel = 1, qint32 kind = 130, int order = 0)
{
    return Vtl15CmgValueType(m, channel, kind, order);
}

Vtl15SmstColumnDescription column(const Vtl15CmgValueType& valueType, quint16 type)
{
    return Vtl15SmstColumnDescription(valueType, Averaging_10min, 0, type);
}

Vtl15CmgValueTypeWithUnit request(const Vtl15CmgValueType& valueType, qint32 unit = 0)
{
    return Vtl15CmgValueTypeWithUnit(valueType, Averaging_10min, unit);
}

// The row file of the tests, field by field (offsets in the comments).
Vtl15CmstAggregateColumnDescriptionRecord record()
{
    return Vtl15CmstAggregateColumnDescriptionRecord({
        column(vt(230, 254, 254), DataType_Int32_Span),       // 0
        column(vt(231, 254, 254), DataType_Int8_Status),      // 4
        column(vt(232, 254, 254), DataType_Float32_Coef0),    // 5
        column(vt(233, 254, 254), DataType_Float32_Coef1),    // 9
        column(vt(1, 1, 130), DataType_Int16xCoef0),          // 13
        column(vt(1, 1, 129), DataType_Copy),                 // (13)
        column(vt(2), DataType_Float32 | 0x100),              // 15
        column(vt(15, 1, 130, 1), DataType_Int16),            // 19
        column(vt(15, 1, 130, 3), DataType_Int16),            // 21
        column(vt(0, 1, 130), DataType_Int16xCoef0_Array20),  // 23
        column(vt(0, 1, 128), DataType_CopyAsArrayAggregate), // (23)
        column(vt(0, 1, 129), DataType_CopyAsArrayAggregate), // (23)
        column(vt(51, 1), DataType_Int16xCoef1_Int16xCoef1),  // 63
        column(vt(51, 2), DataType_Int16xCoef1_Int16xCoef1),  // 67
        column(vt(51, 3), DataType_Int16xCoef1_Int16xCoef1),  // 71
        column(vt(197, 1), DataType_THD_I_Calculated),        // (71)
        column(vt(197, 3), DataType_THD_I_Calculated),        // (71)
        column(vt(197, 7), DataType_THD_I_Calculated),        // (71)
        column(vt(9), DataType_Int8_Status),                  // 75
    });
}

constexpr int kRowBytes = 76;

struct Row
{
    std::vector<uchar> bytes = std::vector<uchar>(kRowBytes, 0);
    const uchar* current = bytes.data();

    Row()
    {
        uchar* d = bytes.data();
        qToLittleEndian(VtlTest::bitsOf(0.5f), d + 5);  // coefficient 0
        qToLittleEndian(VtlTest::bitsOf(0.01f), d + 9); // coefficient 1
        qToLittleEndian(qint16(300), d + 13);
        qToLittleEndian(0xFFFFFFFDu, d + 15);
        qToLittleEndian(qint16(200), d + 19);
        qToLittleEndian(qint16(50), d + 21);
        for (int i = 0; i < 20; ++i)
            qToLittleEndian(qint16(i == 7 ? -9 : i), d + 23 + 2 * i);
        const qint16 pairs[][2] = {{50, 1000}, {10, 100}, {-32768, 400}};
        for (int p = 0; p < 3; ++p) {
            qToLittleEndian(pairs[p][0], d + 63 + 4 * p);
            qToLittleEndian(pairs[p][1], d + 65 + 4 * p);
        }
        d[75] = uchar(0xFE);
    }
};

double valueOf(const AggregateColumnModels::Models& models, int i)
{
    return models.at(size_t(i)) ? models.at(size_t(i))->valueOrNaN() : -12345.0;
}

} // namespace

class TstAggregateColumnModels : public QObject
{
    Q_OBJECT

private slots:
    void modelsOfARow();
    void repeatedRequests();
    void columnsOfOneQuantity();
    void readingPastTheEndGivesTheEmptyModel_data();
    void readingPastTheEndGivesTheEmptyModel();
    void refusedTypes();
    void arrayAggregateFollowsItsArray_data();
    void arrayAggregateFollowsItsArray();
    void calculatedColumnFactory();
    void referenceOfRelativeUnits_data();
    void referenceOfRelativeUnits();
};

void TstAggregateColumnModels::modelsOfARow()
{
    QCOMPARE(record().rowSize(), kRowBytes);
    Row row;
    AggregateColumnModels::Setup setup;
    setup.row = &row.current;
    setup.pairChannels = {1, 2, 3};
    setup.referenceCurrent = 2.0;
    const QVector<Vtl15CmgValueTypeWithUnit> requests = {
        request(vt(1, 1, 130)),        request(vt(1, 1, 129)),       request(vt(2)),
        request(vt(15, 1, 130, 3), 1), request(vt(0, 1, 130)),       request(vt(0, 1, 128)),
        request(vt(0, 1, 129)),        request(vt(51, 1)),           request(vt(51, 2), 6),
        request(vt(197, 1)),           request(vt(197, 3)),          request(vt(9)),
        request(vt(197, 7)),           request(vt(15, 1, 130, 3), 3)};
    AggregateColumnModels::Models models;
    QCOMPARE(AggregateColumnModels::create(record(), requests, setup, models), Status_Ok);
    QCOMPARE(int(models.size()), requests.size());

    const double c1 = double(0.01f);
    QCOMPARE(valueOf(models, 0), 150.0);             // 300 x coefficient 0
    QCOMPARE(valueOf(models, 1), 150.0);             // the Copy reads the same field
    QCOMPARE(valueOf(models, 2), 0.0);               // minimum-current float marker
    QCOMPARE(valueOf(models, 3), 25.0);              // order 3 relative to order 1: 50 / 200
    QCOMPARE(valueOf(models, 4), 0.0);               // first element x coefficient 0
    QCOMPARE(valueOf(models, 5), -9.0);              // minimum of the array, unscaled
    QCOMPARE(valueOf(models, 6), 19.0);              // maximum of the array
    QCOMPARE(valueOf(models, 7), 50 * c1 / 2 * 100); // TDD with the reference current
    QCOMPARE(valueOf(models, 8), 100 * c1);          // average current of the second pair
    QCOMPARE(valueOf(models, 9), 5.0);               // THD of channel 1: 50 / 1000
    QCOMPARE(valueOf(models, 10), 100.0); // channel 3 skips channel 2; distortion missing
    QCOMPARE(valueOf(models, 11), -2.0);  // signed byte
    QVERIFY(qIsNaN(valueOf(models, 12))); // channel 7 has no pair: empty, no walk past
    // The unit takes no part in the match: a second request of the quantity is a copy.
    QCOMPARE(valueOf(models, 13), 25.0);
    row.current = nullptr;
    for (const auto& model : models)
        QVERIFY(qIsNaN(model->valueOrNaN()));
}

void TstAggregateColumnModels::repeatedRequests()
{
    Row row;
    AggregateColumnModels::Setup setup;
    setup.row = &row.current;
    AggregateColumnModels::Models models;
    QCOMPARE(AggregateColumnModels::create(
                 record(), {request(vt(2)), request(vt(2)), request(vt(2)), request(vt(77))}, setup,
                 models),
             Status_Ok);
    QVERIFY(models[0] && models[1]);
    QCOMPARE(models[1]->rowReference(), models[0]->rowReference());
    QCOMPARE(models[1]->valueOrNaN(), models[0]->valueOrNaN());
    // A third request and a quantity the row file does not hold are not served.
    QVERIFY(!models[2]);
    QVERIFY(!models[3]);

    // A relative unit whose reference column is missing reads NaN.
    const Vtl15CmstAggregateColumnDescriptionRecord harmonic(
        {column(vt(15, 1, 130, 3), DataType_Int16)});
    QCOMPARE(
        AggregateColumnModels::create(harmonic, {request(vt(15, 1, 130, 3), 1)}, setup, models),
        Status_Ok);
    QVERIFY(qIsNaN(models[0]->valueOrNaN()));
}

// Columns of one quantity serve its requests in row order, two each; a relative unit reads the
// first column of its reference quantity.
void TstAggregateColumnModels::columnsOfOneQuantity()
{
    const Vtl15CmstAggregateColumnDescriptionRecord twice({
        column(vt(15, 1, 130, 1), DataType_Int16), // 0
        column(vt(15, 1, 130, 1), DataType_Int16), // 2
        column(vt(15, 1, 130, 3), DataType_Int16), // 4
        column(vt(3), DataType_Int16),             // 6
        column(vt(3), DataType_Int16),             // 8
    });
    std::vector<uchar> bytes(10, 0);
    const qint16 values[] = {200, 400, 50, 7, 9};
    for (int i = 0; i < 5; ++i)
        qToLittleEndian(values[i], bytes.data() + 2 * i);
    const uchar* current = bytes.data();
    AggregateColumnModels::Setup setup;
    setup.row = &current;
    AggregateColumnModels::Models models;
    QCOMPARE(AggregateColumnModels::create(twice,
                                           {request(vt(3)), request(vt(15, 1, 130, 3), 1),
                                            request(vt(3)), request(vt(3)),
                                            request(vt(15, 1, 130, 1)), request(vt(15, 1, 130, 1)),
                                            request(vt(15, 1, 130, 1)), request(vt(3))},
                                           setup, models),
             Status_Ok);
    QCOMPARE(valueOf(models, 0), 7.0);
    QCOMPARE(valueOf(models, 1), 25.0); // 50 / 200 in percent
    QCOMPARE(valueOf(models, 2), 7.0);
    QCOMPARE(valueOf(models, 3), 9.0);
    QCOMPARE(valueOf(models, 4), 200.0);
    QCOMPARE(valueOf(models, 5), 200.0);
    QCOMPARE(valueOf(models, 6), 400.0);
    QCOMPARE(valueOf(models, 7), 9.0);
}

void TstAggregateColumnModels::readingPastTheEndGivesTheEmptyModel_data()
{
    QTest::addColumn<int>("measure");
    QTest::addColumn<int>("unit");

    // The last field of the row is one byte: the pair layout of unit 6 would read 3 bytes and the
    // flicker of unit 5 one byte past the end of the row.
    QTest::newRow("average current of the last byte") << 9 << 6;
    QTest::newRow("flicker of the last byte") << 9 << 5;
}

void TstAggregateColumnModels::readingPastTheEndGivesTheEmptyModel()
{
    QFETCH(int, measure);
    QFETCH(int, unit);

    // The row ends where the record says: a copy of exactly rowSize bytes.
    Row row;
    const std::vector<uchar> exact(row.bytes.begin(), row.bytes.begin() + kRowBytes);
    const uchar* current = exact.data();
    AggregateColumnModels::Setup setup;
    setup.row = &current;
    AggregateColumnModels::Models models;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Column reads past the end of its row"));
    QCOMPARE(AggregateColumnModels::create(record(), {request(vt(quint8(measure)), unit)}, setup,
                                           models),
             Status_Ok);
    QVERIFY(models[0]);
    QVERIFY(qIsNaN(models[0]->valueOrNaN()));
    QCOMPARE(models[0]->size(), 0.0);
}

void TstAggregateColumnModels::refusedTypes()
{
    Row row;
    AggregateColumnModels::Setup setup;
    setup.row = &row.current;
    AggregateColumnModels::Models models;

    // A relative unit over a float.
    QTest::ignoreMessage(QtWarningMsg, "DataType::Invalid !!!");
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Invalid DataType when to create from description"));
    QCOMPARE(AggregateColumnModels::create(record(), {request(vt(2), 1)}, setup, models),
             Status_Analysis_DataError);
    QVERIFY(models.empty());

    // A type without a model that nobody asked for does not matter.
    const Vtl15CmstAggregateColumnDescriptionRecord withTimeRange(
        {column(vt(40), DataType_TimeRangeV0), column(vt(4), DataType_Int16)});
    QCOMPARE(AggregateColumnModels::create(withTimeRange, {request(vt(4))}, setup, models),
             Status_Ok);
    QCOMPARE(models.size(), size_t(1));
}

void TstAggregateColumnModels::arrayAggregateFollowsItsArray_data()
{
    QTest::addColumn<int>("arrayType");
    QTest::addColumn<int>("selector");
    // -1: the reader is refused.
    QTest::addColumn<double>("value");
    // The stored int16 values are 0, 1, 2, ... in every row below.
    QTest::newRow("60 values of 10 s, mean")
        << int(DataType_Int16ValidatedDiv100_EqualSpacedArray60) << 130 << 1770 * 0.01 / 60;
    QTest::newRow("24 half periods, maximum, no coefficient")
        << int(DataType_Int16xCoef0_Array24) << 129 << 23.0;
    QTest::newRow("20 half periods, last") << int(DataType_Int16xCoef1_Array20) << 131 << 19.0;
    QTest::newRow("after a plain int16") << int(DataType_Int16) << 128 << -1.0;
    QTest::newRow("after the 200 values of 3 s")
        << int(DataType_Int16xCoef0_Array200) << 128 << -1.0;
}

void TstAggregateColumnModels::arrayAggregateFollowsItsArray()
{
    QFETCH(int, arrayType);
    QFETCH(int, selector);
    QFETCH(double, value);
    std::vector<uchar> bytes(400, 0);
    for (int i = 0; i < 200; ++i)
        qToLittleEndian(qint16(i), bytes.data() + 2 * i);
    const uchar* current = bytes.data();
    AggregateColumnModels::Setup setup;
    setup.row = &current;
    const Vtl15CmstAggregateColumnDescriptionRecord columns(
        {column(vt(0, 1, 254), quint16(arrayType)),
         column(vt(0, 1, selector), DataType_CopyAsArrayAggregate)});
    AggregateColumnModels::Models models;
    if (value < 0)
        QTest::ignoreMessage(QtWarningMsg, "Invalid previous DataType (It was not the type array)");
    const Status status =
        AggregateColumnModels::create(columns, {request(vt(0, 1, selector))}, setup, models);
    if (value < 0) {
        QCOMPARE(status, Status_Analysis_DataError);
        return;
    }
    QCOMPARE(status, Status_Ok);
    QCOMPARE(models.size(), size_t(1));
    QCOMPARE(valueOf(models, 0), value);
}

void TstAggregateColumnModels::calculatedColumnFactory()
{
    const Vtl15CestAggregateA1TableReaderFactoryColumnsV3 factory;
    Row row;
    std::unique_ptr<Vtl15ImstAggregateColumnModel> tdd(factory.createCalculatedColumn(
        &row.current, &row.current, request(vt(51)), 63, 9, DataType_Int16xCoef1_Int16xCoef1, 2));
    QVERIFY(tdd);
    QCOMPARE(tdd->valueOrNaN(), 50 * double(0.01f) / 2 * 100);
    std::unique_ptr<Vtl15ImstAggregateColumnModel> thd(factory.createCalculatedColumn(
        &row.current, &row.current, request(vt(197)), 63, 9, DataType_THD_I_Calculated, 0));
    QCOMPARE(thd->valueOrNaN(), 5.0);
    // Another type is refused with a message, never with an exception.
    QTest::ignoreMessage(QtWarningMsg, "Invalid data type! 4");
    QVERIFY(!factory.createCalculatedColumn(&row.current, &row.current, request(vt(4)), 0, 9,
                                            DataType_Int16, 0));
    std::unique_ptr<Vtl15ImstAggregateColumnModel> average(
        factory.createAverageCurrentColumn(&row.current, &row.current, request(vt(51)), 63, 9));
    QCOMPARE(average->valueOrNaN(), 1000 * double(0.01f));
}

void TstAggregateColumnModels::referenceOfRelativeUnits_data()
{
    QTest::addColumn<int>("measure");
    QTest::addColumn<int>("unit");
    // 100 x 20 / the reference field: voltage 200, current 400, voltage order 1 (measure 15)
    // 50, current order 1 (measure 16) 80.
    QTest::addColumn<double>("value");
    QTest::newRow("unit 1: order 1 of the same quantity") << 16 << 1 << 25.0;
    QTest::newRow("unit 2 of measure 15: the voltage") << 15 << 2 << 10.0;
    QTest::newRow("unit 2 of another: the current") << 16 << 2 << 5.0;
    QTest::newRow("unit 3 of measure 29: voltage order 1") << 29 << 3 << 40.0;
    QTest::newRow("unit 3 of another: current order 1") << 30 << 3 << 25.0;
    QTest::newRow("unit 4 of measure 29: the voltage") << 29 << 4 << 10.0;
    QTest::newRow("unit 4 of another: the current") << 30 << 4 << 5.0;
}

void TstAggregateColumnModels::referenceOfRelativeUnits()
{
    QFETCH(int, measure);
    QFETCH(int, unit);
    QFETCH(double, value);
    const Vtl15CmstAggregateColumnDescriptionRecord fields({
        column(vt(0, 1, 130, 0), DataType_Int16),  // 0: 200
        column(vt(1, 1, 130, 0), DataType_Int16),  // 2: 400
        column(vt(15, 1, 130, 1), DataType_Int16), // 4: 50
        column(vt(16, 1, 130, 1), DataType_Int16), // 6: 80
        column(vt(15, 1, 130, 3), DataType_Int16), // 8: 20
        column(vt(16, 1, 130, 3), DataType_Int16), // 10: 20
        column(vt(29, 1, 130, 3), DataType_Int16), // 12: 20
        column(vt(30, 1, 130, 3), DataType_Int16), // 14: 20
    });
    std::vector<uchar> bytes(16, 0);
    const qint16 stored[] = {200, 400, 50, 80, 20, 20, 20, 20};
    for (int i = 0; i < 8; ++i)
        qToLittleEndian(stored[i], bytes.data() + 2 * i);
    const uchar* current = bytes.data();
    AggregateColumnModels::Setup setup;
    setup.row = &current;
    AggregateColumnModels::Models models;
    QCOMPARE(AggregateColumnModels::create(fields, {request(vt(quint8(measure), 1, 130, 3), unit)},
                                           setup, models),
             Status_Ok);
    QVERIFY(models[0]);
    QCOMPARE(models[0]->valueOrNaN(), value);
}

VTL_TEST_MAIN_CORE(TstAggregateColumnModels)
#include "tst_aggregatecolumnmodels.moc"
