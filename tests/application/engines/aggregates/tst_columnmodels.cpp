// Column models of stored aggregated rows: every storage model and calculated model decoding the
// little-endian fields of a row through the shared current-row pointer, their markers and sizes,
// the copy and the empty model.

#include "AverageCurrentByTddColumnModel.h"
#include "CurrentThdCalculatedColumnModel.h"
#include "TddColumnModel.h"
#include "Vtl15CmstAggregateColumnModelCopy.h"
#include "Vtl15CmstEmptyColumnModel.h"
#include "Vtl15CmstFloatColumnModel.h"
#include "Vtl15CmstFloatZeroedColumnModel.h"
#include "Vtl15CmstInt16CoefScaledColumnModel.h"
#include "Vtl15CmstInt16ColumnModel.h"
#include "Vtl15CmstInt16ConstScaledArrayAggregateColumnModel.h"
#include "Vtl15CmstInt16ConstScaledColumnModel.h"
#include "Vtl15CmstInt16ValidatedConstScaledColumnModel.h"
#include "Vtl15CmstInt16ZeroedCoefScaledColumnModel.h"
#include "Vtl15CmstInt16ZeroedConstScaledColumnModel.h"
#include "Vtl15CmstInt16divInt16CoefColumnModel.h"
#include "Vtl15CmstInt16divInt16ColumnModel.h"
#include "Vtl15CmstInt8ColumnModel.h"
#include "Vtl15CmstRussianPlt.h"
#include "Vtl15SmstDataType.h"

#include "VtlTest.h"

#include <QtCore/QtEndian>

#include <functional>
#include <memory>

using Vtl15::Vtl15CmgValueType;
using Vtl15::Vtl15CmgValueTypeWithUnit;
using Vtl15::Vtl15ImstAggregateColumnModel;

namespace {

// The factories in values_data call this without an argument, because values compares the model's
// quantity with the same default.
Vtl15CmgValueTypeWithUnit quantity(qint32 valueKind = Vtl15CmgValueType::kValueAverage)
{
    return Vtl15CmgValueTypeWithUnit(Vtl15CmgValueType(1, 1, valueKind, 0), Vtl15::Averaging_10min,
                                     0);
}

// A row of 64 bytes that a test fills field by field, and the reader's pointer to it. The
// coefficients stand in a second row, as they do when they come from their own row file.
struct Rows
{
    // The buffers must be declared before the pointers below, since members are initialised in
    // declaration order. A copied Rows would still point into the buffer of the first one, so
    // tests pass it by reference.
    QByteArray row = QByteArray(64, '\0');
    QByteArray coefficients = QByteArray(8, '\0');
    // Models get the address of this pointer, not its value. Setting it to another row or to null
    // therefore moves models already built on it.
    const uchar* current = reinterpret_cast<const uchar*>(row.constData());
    const uchar* coefficientRow = reinterpret_cast<const uchar*>(coefficients.constData());

    // The value is written low byte first whatever the host's byte order. The offset is not
    // checked, so offset plus 2 must stay within the 64 bytes.
    void int16At(int offset, qint16 value)
    {
        qToLittleEndian(value, reinterpret_cast<uchar*>(row.data()) + offset);
    }
    // Takes raw bits, so that a test can store a NaN with an exact pattern, which a float value
    // might not carry through.
    void wordAt(int offset, quint32 value)
    {
        qToLittleEndian(value, reinterpret_cast<uchar*>(row.data()) + offset);
    }
    void floatAt(int offset, float value) { wordAt(offset, VtlTest::bitsOf(value)); }
    // The coefficient always goes to offset 4 of its own row, which is why the models that take a
    // coefficient are built with coefficient offset 4.
    void coefficient(float value)
    {
        qToLittleEndian(VtlTest::bitsOf(value), reinterpret_cast<uchar*>(coefficients.data()) + 4);
    }
};

using Factory = std::function<Vtl15ImstAggregateColumnModel*(Rows&)>;
using Fill = std::function<void(Rows&)>;

} // namespace

// QTest::addColumn and QFETCH need the types known to Qt's meta-type system, and the macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(Factory)
Q_DECLARE_METATYPE(Fill)

class TstColumnModels : public QObject
{
    Q_OBJECT

private slots:
    void values_data();
    void values();
    void noRowIsNaN_data();
    void noRowIsNaN();
    void runAsRowByRow_data();
    void runAsRowByRow();
    void coefficientRowMissing();
    void arrayAggregate_data();
    void arrayAggregate();
    void arrayAggregateUnknownKind();
    void copyFollowsItsSource();
    void emptyModel();
    void russianPltFactor();
};

// The rows also feed noRowIsNaN and runAsRowByRow, so a case added here is at once tested without
// a row and in a run.
void TstColumnModels::values_data()
{
    QTest::addColumn<Factory>("factory");
    QTest::addColumn<Fill>("fill");
    QTest::addColumn<double>("expected");
    // The size is the model's own figure and not the number of bytes read: the ratio models read
    // two int16 and report 2, while the thd model also reads two and reports 4.
    QTest::addColumn<double>("size");

    using namespace Vtl15;
    // -32768 is the marker for no value in some of the models. The rows using this fill show which
    // ones treat it so and which take it as a number.
    const Fill int16At10 = [](Rows& r) { r.int16At(10, -32768); };
    auto int16 = [](qint16 v) { return Fill([v](Rows& r) { r.int16At(10, v); }); };
    // Distortion goes to offset 20 and current to 22. The calculated models are given 20 alone and
    // find the current two bytes further on.
    auto pair = [](qint16 d, qint16 c) {
        return Fill([d, c](Rows& r) {
            r.int16At(20, d);
            r.int16At(22, c);
            r.coefficient(0.01f);
        });
    };
    // 0.01f widened to double is about 0.009999999776, which is off from 0.01 by some 2e-8 of its
    // size. That is more than the 1e-9 tolerance of values, so expected results must start from
    // the widened float.
    const double coef = double(0.01f);

    // The byte is read as signed; an unsigned read would give 255.
    QTest::newRow("int8 0xFF is -1")
        << Factory([](Rows& r) { return new Vtl15CmstInt8ColumnModel(&r.current, quantity(), 3); })
        << Fill([](Rows& r) { r.row[3] = char(0xFF); }) << -1.0 << 1.0;
    QTest::newRow("int16 marker stays") << Factory([](Rows& r) {
        return new Vtl15CmstInt16ColumnModel(&r.current, quantity(), 10);
    }) << int16At10 << -32768.0 << 2.0;
    QTest::newRow("float") << Factory(
        [](Rows& r) { return new Vtl15CmstFloatColumnModel(&r.current, quantity(), 4); })
                           << Fill([](Rows& r) { r.floatAt(4, 2.5f); }) << 2.5 << 4.0;
    // The marker pattern is itself a NaN by its bits, so the plain model needs no test to return
    // NaN for it.
    QTest::newRow("float pattern 0xFFFFFFFD is NaN without flag")
        << Factory([](Rows& r) { return new Vtl15CmstFloatColumnModel(&r.current, quantity(), 4); })
        << Fill([](Rows& r) { r.wordAt(4, 0xFFFFFFFDu); }) << qQNaN() << 4.0;
    QTest::newRow("zeroed float pattern 0xFFFFFFFD is 0") << Factory([](Rows& r) {
        return new Vtl15CmstFloatZeroedColumnModel(&r.current, quantity(), 4);
    }) << Fill([](Rows& r) { r.wordAt(4, 0xFFFFFFFDu); }) << 0.0
                                                          << 4.0;
    // An ordinary quiet NaN is not turned into 0. The zeroed model therefore has to compare the
    // bit pattern and not ask whether the value is NaN.
    QTest::newRow("zeroed float other NaN passes") << Factory([](Rows& r) {
        return new Vtl15CmstFloatZeroedColumnModel(&r.current, quantity(), 4);
    }) << Fill([](Rows& r) { r.wordAt(4, 0x7FC00000u); })
                                                   << qQNaN() << 4.0;
    QTest::newRow("coef scaled") << Factory([](Rows& r) {
        return new Vtl15CmstInt16CoefScaledColumnModel(&r.current, quantity(), 10,
                                                       &r.coefficientRow, 4);
    }) << Fill([](Rows& r) {
        r.int16At(10, 300);
        r.coefficient(0.5f);
    }) << 150.0 << 2.0;
    // With coefficient 1 the marker comes through unchanged, which shows that this model takes it
    // as a value.
    QTest::newRow("coef scaled marker not tested") << Factory([](Rows& r) {
        return new Vtl15CmstInt16CoefScaledColumnModel(&r.current, quantity(), 10,
                                                       &r.coefficientRow, 4);
    }) << Fill([](Rows& r) {
        r.int16At(10, -32768);
        r.coefficient(1.0f);
    }) << -32768.0 << 2.0;
    // Coefficient 3 tells the cases apart: a marker taken as a number would give -98304 instead of
    // 0.
    QTest::newRow("zeroed coef scaled marker is 0") << Factory([](Rows& r) {
        return new Vtl15CmstInt16ZeroedCoefScaledColumnModel(&r.current, quantity(), 10,
                                                             &r.coefficientRow, 4);
    }) << Fill([](Rows& r) {
        r.int16At(10, -32768);
        r.coefficient(3.0f);
    }) << 0.0 << 2.0;
    QTest::newRow("zeroed coef scaled value") << Factory([](Rows& r) {
        return new Vtl15CmstInt16ZeroedCoefScaledColumnModel(&r.current, quantity(), 10,
                                                             &r.coefficientRow, 4);
    }) << Fill([](Rows& r) {
        r.int16At(10, -4);
        r.coefficient(3.0f);
    }) << -12.0 << 2.0;
    QTest::newRow("const scaled marker scaled") << Factory([](Rows& r) {
        return new Vtl15CmstInt16ConstScaledColumnModel(&r.current, quantity(), 10, 0.01);
    }) << int16At10 << -327.68 << 2.0;
    QTest::newRow("zeroed const scaled marker is 0") << Factory([](Rows& r) {
        return new Vtl15CmstInt16ZeroedConstScaledColumnModel(&r.current, quantity(), 10, 0.01);
    }) << int16At10 << 0.0 << 2.0;
    // This model has other markers. -1 and -2 mean no value, while -32768 is scaled as a number:
    // -32768 * 0.01 = -327.68.
    QTest::newRow("validated marker -32768 is a value") << Factory([](Rows& r) {
        return new Vtl15CmstInt16ValidatedConstScaledColumnModel(&r.current, quantity(), 10, 0.01);
    }) << int16At10 << -327.68 << 2.0;
    QTest::newRow("validated -1 is NaN") << Factory([](Rows& r) {
        return new Vtl15CmstInt16ValidatedConstScaledColumnModel(&r.current, quantity(), 10, 0.01);
    }) << int16(-1) << qQNaN() << 2.0;
    QTest::newRow("validated -2 is NaN") << Factory([](Rows& r) {
        return new Vtl15CmstInt16ValidatedConstScaledColumnModel(&r.current, quantity(), 10, 0.01);
    }) << int16(-2) << qQNaN() << 2.0;
    // -3 is the first number below the two markers and is scaled again, which fixes the lower edge
    // of the marker range.
    QTest::newRow("validated -3 scaled") << Factory([](Rows& r) {
        return new Vtl15CmstInt16ValidatedConstScaledColumnModel(&r.current, quantity(), 10, 0.01);
    }) << int16(-3) << -0.03 << 2.0;
    // Raw 5000 divided by 5000 is 1 radian, and the result is in degrees: 180 / pi = 57.2958. The
    // scale thus holds both the division and the change to degrees.
    QTest::newRow("angle raw 5000 is one radian") << Factory([](Rows& r) {
        return new Vtl15CmstInt16ConstScaledColumnModel(&r.current, quantity(), 10,
                                                        scaleOf(DataType_Int16div5000));
    }) << int16(5000) << 57.29577951308232 << 2.0;

    auto ratio = [](qint16 numerator, qint16 denominator) {
        return Fill([numerator, denominator](Rows& r) {
            r.int16At(10, numerator);
            r.int16At(12, denominator);
        });
    };
    const Factory divPlain = [](Rows& r) {
        return new Vtl15CmstInt16divInt16ColumnModel(&r.current, quantity(), 10, 12);
    };
    // The ratio fill leaves the coefficient at 0, yet 50/200 still gives 25. The coefficient
    // therefore does not enter the result, as it would cancel between numerator and denominator.
    const Factory divCoef = [](Rows& r) {
        return new Vtl15CmstInt16divInt16CoefColumnModel(&r.current, quantity(), 10,
                                                         &r.coefficientRow, 4, 12);
    };
    // The result is in percent: 50 / 200 * 100 = 25.
    QTest::newRow("div 50/200") << divPlain << ratio(50, 200) << 25.0 << 2.0;
    QTest::newRow("div by 0") << divPlain << ratio(50, 0) << qQNaN() << 2.0;
    // The plain model divides by the marker as by any number, giving about -0.153. The coefficient
    // model below returns NaN for the same fields.
    QTest::newRow("div by marker") << divPlain << ratio(50, -32768) << 50.0 / -32768 * 100 << 2.0;
    QTest::newRow("coef div 50/200") << divCoef << ratio(50, 200) << 25.0 << 2.0;
    QTest::newRow("coef div by 0") << divCoef << ratio(50, 0) << qQNaN() << 2.0;
    QTest::newRow("coef div by marker") << divCoef << ratio(50, -32768) << qQNaN() << 2.0;

    const Factory thd = [](Rows& r) {
        return new Vtl::CurrentThdCalculatedColumnModel(&r.current, &r.coefficientRow, quantity(),
                                                        20, 4);
    };
    const Factory average = [](Rows& r) {
        return new Vtl15::AverageCurrentByTddColumnModel(&r.current, &r.coefficientRow, quantity(),
                                                         20, 4);
    };
    auto tdd = [](double reference) {
        return Factory([reference](Rows& r) {
            return new Vtl15::TddColumnModel(&r.current, &r.coefficientRow, quantity(), 20, 4,
                                             reference);
        });
    };
    // 50 / 1000 * 100 = 5; the coefficient scales both fields and cancels.
    QTest::newRow("thd 50/1000") << thd << pair(50, 1000) << 5.0 << 4.0;
    // A missing distortion gives 100 and a missing current 0. With both missing the result is 0,
    // so the current's marker takes precedence.
    QTest::newRow("thd distortion missing") << thd << pair(-32768, 1000) << 100.0 << 4.0;
    QTest::newRow("thd current missing") << thd << pair(50, -32768) << 0.0 << 4.0;
    QTest::newRow("thd both missing") << thd << pair(-32768, -32768) << 0.0 << 4.0;
    // No current, no distortion ratio: no value rather than an infinite one.
    QTest::newRow("thd of no current") << thd << pair(50, 0) << qQNaN() << 4.0;
    QTest::newRow("thd of no current, negative distortion")
        << thd << pair(-50, 0) << qQNaN() << 4.0;
    // The ratio is not capped: 32767 / 1 * 100 passes through whole.
    QTest::newRow("thd largest ratio") << thd << pair(32767, 1) << 3276700.0 << 4.0;
    // About 1000 * 0.01 = 10. The distortion of 50 in the same fill has no part in it.
    QTest::newRow("average current") << average << pair(50, 1000) << 1000 * coef << 4.0;
    QTest::newRow("average current missing") << average << pair(50, -32768) << 0.0 << 4.0;
    // The distortion is related to the fixed reference and not to the row's current: 50 * 0.01 / 2
    // * 100 is about 25, and the current of 1000 is not used.
    QTest::newRow("tdd reference 2") << tdd(2) << pair(50, 1000) << 50 * coef / 2 * 100 << 4.0;
    QTest::newRow("tdd distortion missing") << tdd(2) << pair(-32768, 1000) << 0.0 << 4.0;
    // A reference of 0 gives 0 and not infinity, whereas a NaN reference passes through as NaN.
    // The two must not be folded into one check.
    QTest::newRow("tdd reference 0") << tdd(0) << pair(50, 1000) << 0.0 << 4.0;
    QTest::newRow("tdd reference NaN") << tdd(qQNaN()) << pair(50, 1000) << qQNaN() << 4.0;

    const Factory plt = [](Rows& r) {
        return new Vtl15CmstRussianPlt(&r.current, quantity(), 10, 1.0);
    };
    // 100 times the factor 1.3103706971, with a scale of 1. The markers are -1 and -2, as in the
    // validated model, and -3 is a number again.
    QTest::newRow("plt 100") << plt << int16(100) << 131.03706971 << 2.0;
    QTest::newRow("plt -1") << plt << int16(-1) << qQNaN() << 2.0;
    QTest::newRow("plt -2") << plt << int16(-2) << qQNaN() << 2.0;
    QTest::newRow("plt -3") << plt << int16(-3) << -3.9311120913 << 2.0;
}

void TstColumnModels::values()
{
    QFETCH(Factory, factory);
    QFETCH(Fill, fill);
    QFETCH(double, expected);
    QFETCH(double, size);

    Rows rows;
    fill(rows);
    // The factory hands over a bare new object that the pointer then owns. The model keeps looking
    // at the rows, so they are declared first and destroyed last.
    const std::unique_ptr<Vtl15ImstAggregateColumnModel> model(factory(rows));
    const double value = model->valueOrNaN();
    // NaN equals nothing, itself included, so it needs its own branch. Otherwise the tolerance is
    // 1e-9 of the expected size, but at least 1e-9: about 0.0033 for 3276700 and 1e-9 for 0. A NaN
    // where a number is expected fails the comparison too.
    if (qIsNaN(expected))
        QVERIFY2(qIsNaN(value), qPrintable(QString::number(value)));
    else
        QVERIFY2(qAbs(value - expected) <= 1e-9 * qMax(1.0, qAbs(expected)),
                 qPrintable(QStringLiteral("%1 != %2").arg(value, 0, 'g', 17).arg(expected)));
    QCOMPARE(model->size(), size);
    QCOMPARE(model->valueTypeWithUnit(), quantity());
}

void TstColumnModels::noRowIsNaN_data()
{
    values_data();
}

void TstColumnModels::noRowIsNaN()
{
    QFETCH(Factory, factory);
    QFETCH(Fill, fill);

    Rows rows;
    fill(rows);
    const std::unique_ptr<Vtl15ImstAggregateColumnModel> model(factory(rows));
    // The pointer is cleared after the model is built, so a model that had kept the row address
    // would still give a number here. The zeroed models must return NaN as well: no row is not the
    // same as a marker in a row.
    rows.current = nullptr;
    QVERIFY(qIsNaN(model->valueOrNaN()));
}

void TstColumnModels::runAsRowByRow_data()
{
    values_data();
}

void TstColumnModels::runAsRowByRow()
{
    QFETCH(Factory, factory);
    QFETCH(Fill, fill);
    QFETCH(double, expected);

    // A run of the filled row, a row where the reader stood on none, and the filled row again:
    // a model that reads runs gives each row's value as it gives it row by row.
    Rows rows;
    fill(rows);
    const std::unique_ptr<Vtl15ImstAggregateColumnModel> model(factory(rows));
    // The coefficient row is present for each of the three, so the NaN asked of the middle one can
    // come only from its absent row.
    const uchar* const runRows[] = {rows.current, nullptr, rows.current};
    const uchar* const coefficientRows[] = {rows.coefficientRow, rows.coefficientRow,
                                            rows.coefficientRow};
    // Each array is entered under the address of a reader pointer, the same address the model was
    // built with, and that ties a column to its rows. The length is set before the arrays are
    // added.
    Vtl15::RowRun run;
    run.reset(3);
    run.add(&rows.current, runRows);
    run.add(&rows.coefficientRow, coefficientRows);
    // Reading runs is optional. A model that declines ends here, its values being checked row by
    // row in values.
    if (!model->readsRun(run))
        return;
    // The zeros make a middle element left unwritten fail the NaN check.
    double out[3] = {0, 0, 0};
    model->runValues(run, out);
    QVERIFY(qIsNaN(out[1]));
    // The third value shows that the gap before it leaves nothing behind.
    for (double value : {out[0], out[2]}) {
        if (qIsNaN(expected))
            QVERIFY2(qIsNaN(value), qPrintable(QString::number(value)));
        else
            QVERIFY2(qAbs(value - expected) <= 1e-9 * qMax(1.0, qAbs(expected)),
                     qPrintable(QStringLiteral("%1 != %2").arg(value, 0, 'g', 17).arg(expected)));
    }
}

void TstColumnModels::coefficientRowMissing()
{
    // The coefficient's row is another reader position: while it is absent there is no scale,
    // and the model must not read through the null pointer.
    Rows rows;
    // The value field holds a plain 7, so the NaN below comes from the absent coefficient row
    // alone.
    rows.int16At(10, 7);
    rows.coefficientRow = nullptr;
    Vtl15::Vtl15CmstInt16CoefScaledColumnModel plain(&rows.current, quantity(), 10,
                                                     &rows.coefficientRow, 4);
    // The zeroed model gives NaN too. Its 0 stands for a marker in the value, not for a scale that
    // cannot be read.
    Vtl15::Vtl15CmstInt16ZeroedCoefScaledColumnModel zeroed(&rows.current, quantity(), 10,
                                                            &rows.coefficientRow, 4);
    QVERIFY(qIsNaN(plain.valueOrNaN()));
    QVERIFY(qIsNaN(zeroed.valueOrNaN()));
}

void TstColumnModels::arrayAggregate_data()
{
    QTest::addColumn<int>("valueKind");
    QTest::addColumn<int>("elements");
    QTest::addColumn<double>("expected");

    // The test stores 3, -2 and 7, which the scale of 0.5 turns into 1.5, -1 and 3.5. The mean is
    // 8 * 0.5 / 3, about 1.333.
    QTest::newRow("minimum") << 128 << 3 << -1.0;
    QTest::newRow("maximum") << 129 << 3 << 3.5;
    QTest::newRow("mean") << 130 << 3 << 8 * 0.5 / 3;
    QTest::newRow("last") << 131 << 3 << 3.5;
    // (3 - 2) * 0.5 / 2 = 0.25: the element count, not the stored data, ends the read, and the 7
    // is left out.
    QTest::newRow("mean of the first two") << 130 << 2 << 0.25;
    // An empty array has no minimum or last element, and its mean would divide by 0, so each of
    // the four kinds has to give NaN.
    for (int kind = 128; kind <= 131; ++kind)
        QTest::addRow("no elements %d", kind) << kind << 0 << qQNaN();
}

void TstColumnModels::arrayAggregate()
{
    QFETCH(int, valueKind);
    QFETCH(int, elements);
    QFETCH(double, expected);

    Rows rows;
    // The elements lie two bytes apart from offset 8, the offset given to the model.
    rows.int16At(8, 3);
    rows.int16At(10, -2);
    rows.int16At(12, 7);
    const Vtl15::Vtl15CmstInt16ConstScaledArrayAggregateColumnModel model(
        &rows.current, quantity(valueKind), 8, 0.5, elements);
    if (qIsNaN(expected))
        QVERIFY(qIsNaN(model.valueOrNaN()));
    else
        QCOMPARE(model.valueOrNaN(), expected);
    QCOMPARE(model.size(), 2.0 * elements);
}

void TstColumnModels::arrayAggregateUnknownKind()
{
    Rows rows;
    const Vtl15::Vtl15CmstInt16ConstScaledArrayAggregateColumnModel model(
        &rows.current, quantity(Vtl15CmgValueType::kValueAny), 8, 1.0, 3);
    // The expected warning must be announced before the call that prints it; Qt Test fails the
    // test if it never comes. Three elements are there, so the NaN is due to the value kind alone.
    QTest::ignoreMessage(QtWarningMsg, "Undefined valueType.");
    QVERIFY(qIsNaN(model.valueOrNaN()));
}

void TstColumnModels::copyFollowsItsSource()
{
    Rows rows;
    rows.floatAt(4, 1.25f);
    const Vtl15::Vtl15CmstFloatColumnModel source(&rows.current, quantity(), 4);
    const Vtl15::Vtl15CmstAggregateColumnModelCopy copy(&source);
    // Both return the same address of the reader's pointer, so moving that pointer moves the two
    // together.
    QCOMPARE(copy.rowReference(), source.rowReference());
    QCOMPARE(copy.valueTypeWithUnit(), source.valueTypeWithUnit());
    QCOMPARE(copy.valueOrNaN(), 1.25);
    QCOMPARE(copy.size(), 4.0);

    // Both follow the reader to its next row.
    QByteArray next(64, '\0');
    // The new row is a separate buffer and the copy is not rebuilt. Reading -8 from it shows that
    // the copy holds no value or row of its own.
    qToLittleEndian(VtlTest::bitsOf(-8.0f), reinterpret_cast<uchar*>(next.data()) + 4);
    rows.current = reinterpret_cast<const uchar*>(next.constData());
    QCOMPARE(copy.valueOrNaN(), -8.0);
    rows.current = nullptr;
    QVERIFY(qIsNaN(copy.valueOrNaN()));
}

void TstColumnModels::emptyModel()
{
    const Vtl15::Vtl15CmstEmptyColumnModel model(quantity());
    // The reference itself is not null, but the row it points to is. Code that follows a model's
    // row reference can thus dereference it for an empty model and find no row.
    QVERIFY(model.rowReference() != nullptr);
    QCOMPARE(*model.rowReference(), static_cast<const uchar*>(nullptr));
    QVERIFY(qIsNaN(model.valueOrNaN()));
    QVERIFY(qIsNaN(model.value()));
    QCOMPARE(model.size(), 0.0);
}

void TstColumnModels::russianPltFactor()
{
    // QCOMPARE on doubles allows a small relative difference, so the bits are compared to pin the
    // factor down to its last digit. The next check states it in readable form.
    QCOMPARE(VtlTest::bitsOf(Vtl15::Vtl15CmstRussianPlt::factor()), 0x3FF4F747439AE649ull);
    QCOMPARE(Vtl15::Vtl15CmstRussianPlt::factor(), 1.3103706971);
}

VTL_TEST_MAIN_CORE(TstColumnModels)
#include "tst_columnmodels.moc"
