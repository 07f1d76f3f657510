// Choice of the averaging calculator of a merged column: calculator kinds by value kind, measure
// type, unit, mains system and the quantities of the merged table; the base measure types and
// measure-type pairs; the columns the merged table asks of its source.

#include "CalculatorSelection.h"

#include "VtlTest.h"

using namespace Vtl15;

namespace {

// Second constructor argument and averaging are fixed, so two quantities made here can differ only
// in measure type, value kind, unit and order. Asked and table entries thus agree in averaging
// from the start.
Vtl15CmgValueTypeWithUnit quantity(quint8 measureType, qint32 valueKind, qint32 unit = 0,
                                   int order = 0)
{
    return Vtl15CmgValueTypeWithUnit(Vtl15CmgValueType(measureType, 1, valueKind, order),
                                     Averaging_10min, unit);
}

} // namespace

// The tested functions get their input as arguments and the tests share no state, so the slots can
// run in any order or alone.
class TstCalculatorSelection : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once for each row
    // added there.
    void kinds_data();
    void kinds();
    void averageKindsByMeasureType();
    void baseMeasureTypes_data();
    void baseMeasureTypes();
    void measureTypePairs();
    void requiredColumnsAppendHiddenReferences();
    void harmonicOrders();
};

void TstCalculatorSelection::kinds_data()
{
    QTest::addColumn<Vtl15CmgValueTypeWithUnit>("asked");
    QTest::addColumn<QVector<Vtl15CmgValueTypeWithUnit>>("table");
    QTest::addColumn<int>("mains");
    QTest::addColumn<int>("kind");

    using Q = QVector<Vtl15CmgValueTypeWithUnit>;
    // The value kind decides before the measure type does: type 22 gives 0 here with value kind
    // 128, but 4 or 11 with 130 below.
    QTest::newRow("minimum") << quantity(22, 128) << Q() << 1 << 0;
    QTest::newRow("maximum") << quantity(200, 129) << Q() << 1 << 1;
    QTest::newRow("none") << quantity(1, 254) << Q() << 1 << 15;
    QTest::newRow("value kind 7") << quantity(1, 7) << Q() << 1 << 16;
    QTest::newRow("instantaneous unit 0") << quantity(1, 131) << Q() << 1 << 2;
    QTest::newRow("instantaneous unit 1") << quantity(15, 131, 1) << Q() << 1 << 7;
    QTest::newRow("instantaneous unit 2") << quantity(15, 131, 2) << Q() << 1 << 8;

    // Measure types 5 and 7 are the pair that measureTypePairs expects for types 6 and 10.
    const Q powers = {quantity(5, 130), quantity(7, 130)};
    // Two conditions meet here. With mains 4 the pair turns kind 3 into 13, with mains 1 the pair
    // is ignored, and mains 0 gives 16 even though the pair is there.
    QTest::newRow("reactive, mains 4, pair present") << quantity(6, 130) << powers << 4 << 13;
    QTest::newRow("reactive, mains 4, pair absent") << quantity(6, 130) << Q() << 4 << 3;
    QTest::newRow("reactive, mains 1") << quantity(6, 130) << powers << 1 << 3;
    QTest::newRow("reactive, mains 0") << quantity(6, 130) << powers << 0 << 16;
    QTest::newRow("power factor with pair") << quantity(10, 130) << powers << 1 << 12;
    // Half a pair counts as none: type 5 alone leaves the plain kind 3.
    QTest::newRow("power factor without apparent")
        << quantity(10, 130) << Q{quantity(5, 130)} << 1 << 3;
    // The pair must match in averaging and unit too.
    QTest::newRow("power factor pair in another unit")
        << quantity(10, 130) << Q{quantity(5, 130, 1), quantity(7, 130, 1)} << 1 << 3;

    // The unit picks the kind in steps, 0, 1 and 2 giving 4, 5 and 6. Unit 3 has no calculator of
    // its own and ends at 16, like value kind 7 above.
    QTest::newRow("harmonic unit 0") << quantity(15, 130, 0, 3) << Q() << 1 << 4;
    QTest::newRow("harmonic unit 1") << quantity(15, 130, 1, 3) << Q() << 1 << 5;
    QTest::newRow("harmonic unit 2") << quantity(15, 130, 2, 3) << Q() << 1 << 6;
    QTest::newRow("harmonic unit 3") << quantity(15, 130, 3, 3) << Q() << 1 << 16;
    // The fundamental is type 15 of order 1. It is found in unit 1 although unit 0 is asked, so
    // unlike the power factor pair it need not share the asked unit; in unit 3 it does not count
    // and the kind falls back to 4.
    QTest::newRow("thd with fundamental")
        << quantity(22, 130) << Q{quantity(15, 130, 1, 1)} << 1 << 11;
    QTest::newRow("thd without fundamental") << quantity(22, 130) << Q() << 1 << 4;
    QTest::newRow("thd with fundamental in unit 3")
        << quantity(22, 130) << Q{quantity(15, 130, 3, 1)} << 1 << 4;
}

void TstCalculatorSelection::kinds()
{
    QFETCH(Vtl15CmgValueTypeWithUnit, asked);
    QFETCH(QVector<Vtl15CmgValueTypeWithUnit>, table);
    QFETCH(int, mains);
    QFETCH(int, kind);

    MergeSettings settings;
    settings.quantities = table;
    settings.mainsType = quint8(mains);
    QCOMPARE(int(calculatorKind(asked, settings)), kind);
}

// Types 6, 10, 15 and 22 are left out, since their kind also depends on the mains, the table or
// the unit; kinds_data covers them.
void TstCalculatorSelection::averageKindsByMeasureType()
{
    // Every measure type of the average rows that does not depend on the table.
    const QVector<QPair<QVector<int>, int>> rows = {
        {{0, 1, 24, 29, 30, 33, 34, 234, 245, 246, 247, 249, 250, 251}, 4},
        {{2, 3, 4, 5, 7, 8, 9, 17, 18, 19, 20, 21, 36, 129, 196, 202}, 3},
        {{12, 13, 14, 27, 28, 46, 195, 206, 207, 208, 240, 241}, 2},
        {{112, 113, 114, 115, 209, 215, 222, 228, 229, 235, 236, 237, 238, 239, 242, 243}, 14},
        {{25, 248}, 9},
        {{26, 252}, 10},
        {{35}, 15},
        {{37, 44, 47, 111, 116, 127, 130, 194, 197, 201, 223, 227, 230, 233, 244, 253, 255}, 16},
    };
    // The table stays empty, so the measure type alone decides.
    MergeSettings settings;
    settings.mainsType = 1;
    for (const auto& row : rows) {
        // The message names the measure type, as the data sits in one loop and a failure would
        // otherwise not tell which number broke.
        for (int m : row.first)
            QVERIFY2(calculatorKind(quantity(quint8(m), 130), settings) == row.second,
                     qPrintable(QString::number(m)));
    }
}

// A base of 255 means that the type has none, as for 0, 1 and 116.
void TstCalculatorSelection::baseMeasureTypes_data()
{
    QTest::addColumn<int>("measureType");
    QTest::addColumn<bool>("method");
    QTest::addColumn<int>("base");

    const int rows[][2] = {{15, 0},    {16, 1},    {22, 15},   {23, 16},   {25, 245},  {26, 249},
                           {31, 29},   {32, 30},   {112, 5},   {115, 5},   {209, 45},  {213, 45},
                           {210, 203}, {214, 203}, {211, 204}, {215, 204}, {212, 205}, {216, 205},
                           {217, 46},  {218, 206}, {219, 207}, {220, 208}, {221, 12},  {222, 240},
                           {228, 33},  {229, 34},  {235, 4},   {236, 5},   {242, 5},   {243, 5},
                           {238, 7},   {239, 11},  {248, 247}, {252, 251}, {1, 255},   {0, 255},
                           {116, 255}};
    for (const auto& row : rows)
        QTest::addRow("%d", row[0]) << row[0] << false << row[1];
    // The flag swaps base 6 for 128, the same exchange that measureTypePairs shows for types 11
    // and 239.
    QTest::newRow("237 with the method flag") << 237 << true << 128;
    QTest::newRow("237 without") << 237 << false << 6;
}

void TstCalculatorSelection::baseMeasureTypes()
{
    QFETCH(int, measureType);
    QFETCH(bool, method);
    QFETCH(int, base);

    QCOMPARE(int(baseMeasureType(quint8(measureType), method)), base);
}

void TstCalculatorSelection::measureTypePairs()
{
    // The order inside the pair counts: (7, 5) would fail.
    for (quint8 m : {6, 10, 128})
        QCOMPARE(measureTypePair(m, false), std::optional(QPair<quint8, quint8>(5, 7)));
    for (quint8 m : {11, 239}) {
        QCOMPARE(measureTypePair(m, false), std::optional(QPair<quint8, quint8>(6, 5)));
        QCOMPARE(measureTypePair(m, true), std::optional(QPair<quint8, quint8>(128, 5)));
    }
    // A type without a pair gives an empty optional rather than a pair of placeholder numbers.
    QVERIFY(!measureTypePair(5, false));
    QVERIFY(!measureTypePair(1, true));
}

void TstCalculatorSelection::requiredColumnsAppendHiddenReferences()
{
    auto vt = [](quint8 m, qint32 kind, int order = 0) {
        return Vtl15CmgValueType(m, 1, kind, order);
    };
    QVector<QPair<Vtl15CmgValueType, quint8>> available;
    // Type 22 stands here a second time under Averaging_All, which is what lets it be asked
    // directly. The second type 15 entry checks that a reference found twice is added once.
    for (const auto& entry :
         {qMakePair(vt(1, 130), 13), qMakePair(vt(1, 128), 13), qMakePair(vt(15, 129, 1), 13),
          qMakePair(vt(5, 130), 13), qMakePair(vt(5, 131), 13), qMakePair(vt(22, 130), 13),
          qMakePair(vt(22, 130), int(Averaging_All)), qMakePair(vt(15, 129, 1), 13)})
        available.append({entry.first, quint8(entry.second)});
    // The requests are in unit 1 while the expected columns are in unit 0, so the source is asked
    // for unscaled values. Type 23 becomes 16, its base in the table above.
    const QVector<Vtl15CmgValueTypeWithUnit> requested = {
        quantity(22, 130, 1), quantity(23, 130, 1), quantity(2, 130, 1)};
    // Starting at -1 makes a count that was never written fail against the expected 3.
    int hidden = -1;
    const QVector<Vtl15CmgValueTypeWithUnit> required =
        requiredColumns(available, requested, false, &hidden);
    const QVector<Vtl15CmgValueTypeWithUnit> expected = {
        // Held for the whole recording: asked as it is; otherwise through its base type.
        quantity(22, 130), quantity(16, 130),
        // Without a base type of its own: as it is.
        quantity(2, 130),
        // The references, each once, in unit 0.
        Vtl15CmgValueTypeWithUnit(vt(1, 130), Averaging_10min, 0),
        Vtl15CmgValueTypeWithUnit(vt(15, 129, 1), Averaging_10min, 0),
        Vtl15CmgValueTypeWithUnit(vt(5, 130), Averaging_10min, 0)};
    // The order is part of the result: three columns answering the requests in their order, then
    // the references. The hidden count of 3 tells how many to split off the end of the six.
    QCOMPARE(required, expected);
    QCOMPARE(hidden, 3);
}

void TstCalculatorSelection::harmonicOrders()
{
    // The argument is a selector and not an order, so a larger one can give a lower limit.
    QCOMPARE(highestMergedHarmonicOrder(0), 50);
    QCOMPARE(highestMergedHarmonicOrder(1), 40);
    QCOMPARE(highestMergedHarmonicOrder(2), 1);
}

VTL_TEST_MAIN_CORE(TstCalculatorSelection)
#include "tst_calculatorselection.moc"
