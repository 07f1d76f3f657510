/*
 * Exercises a waveform that lays two bounded plot models side by side on one scene axis, half A
 * first, then a gap, then half B. The waveform splits the plot into one matrix per half and passes
 * each on to a recording drawer, which logs the matrices and navigation calls; the tests read the
 * split, the order of the halves and the fallback from A to B out of these logs. The fake models
 * supply fixed points and emit the change signals. The drawer tells the halves apart only by how
 * many matrices it already holds, so tests that depend on this must start a search with a suitable
 * log.
 */
#include "FakeBoundedPlotModel.h"
#include "Vtl15CmgrBoundedDualWaveform.h"
#include "Vtl15IegrDraw.h"
#include "VtlTest.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <QtTest/QSignalSpy>

#include <cmath>
#include <cstdlib>

using namespace Vtl15;
using VtlTest::FakeBoundedPlotModel;

namespace {

using Points = QVector<QPair<qint64, double>>;
using Range = QPair<qint64, qint64>;

// Time stamps count nanoseconds.
constexpr qint64 kSecond = 1000000000;

// A drawer that records the matrices it is given; navigation moves one unit on unless the
// operation is listed as staying put, searches answer with the distance set for the half.
class RecordingDraw : public Vtl15IegrDraw
{
public:
    using Vtl15IegrDraw::draw;
    using Vtl15IegrDraw::findNearestPoint;
    using Vtl15IegrDraw::findVerticalDataPoints;
    using Vtl15IegrDraw::firstPoint;
    using Vtl15IegrDraw::lastPoint;
    using Vtl15IegrDraw::nextPoint;
    using Vtl15IegrDraw::point;
    using Vtl15IegrDraw::previousPoint;

    // Keeps the matrix only. The painter is never touched, so the tests can paint with a null one.
    void draw(QPainter*, const Vtl15CegrCoordinateMatrix& matrix, int, int, const Samples&) override
    {
        matrices.append(matrix);
    }
    bool findNearestPoint(Vtl15SmgrDot& dot, QPointF& devicePoint, double& distance, const QPointF&,
                          const Vtl15CegrCoordinateMatrix& matrix, int, int,
                          const Samples&) override
    {
        // Goes by call order: with an even number of logged matrices this search counts as half A,
        // with an odd number as half B. The size must be read before the append, and one matrix
        // left over from an earlier call would swap the halves.
        const bool halfA = matrices.size() % 2 == 0;
        matrices.append(matrix);
        // Dot and device point both carry the number of the half, 1 for A and 2 for B, so a test
        // can see that they come from the same search.
        dot = {halfA ? 1 : 2, 0.0};
        devicePoint = {halfA ? 1.0 : 2.0, 0};
        distance = halfA ? distanceA : distanceB;
        return true;
    }
    VerticalPoints findVerticalDataPoints(const QPointF&, const Vtl15CegrCoordinateMatrix& matrix,
                                          const Samples&) override
    {
        matrices.append(matrix);
        // Only the very first logged matrix is taken for half A here, unlike the even and odd rule
        // above, so the log has to be empty before a search that expects the empty answer.
        if (matrices.size() == 1 && !verticalInA)
            return {};
        return {qMakePair(Vtl15SmgrDot{qint64(matrices.size()), 1.0}, QPointF(4, 4))};
    }
    bool point(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples&) override
    {
        return navigate("point", reference, out);
    }
    bool nextPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples&) override
    {
        return navigate("nextPoint", reference, out);
    }
    bool previousPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples&) override
    {
        return navigate("previousPoint", reference, out);
    }
    bool firstPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples&) override
    {
        return navigate("firstPoint", reference, out);
    }
    bool lastPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples&) override
    {
        return navigate("lastPoint", reference, out);
    }

    // One entry per draw or search, in call order. Navigation receives no matrix and is logged in
    // calls instead.
    QVector<Vtl15CegrCoordinateMatrix> matrices;
    // Navigation calls in order, written as name and reference time, for example nextPoint(10).
    QStringList calls;
    // Names of the operations that hand the reference back unmoved. The rows that expect a step
    // into the other half list their operation here.
    QStringList staying;
    // Distances the nearest point search reports for each half; NaN is used for a half without a
    // usable distance.
    double distanceA = 5;
    double distanceB = 5;
    bool verticalInA = true;

private:
    // Shared by the five navigation overrides. It reports success even when the point stays put,
    // so a caller can notice the standstill only by comparing the times.
    bool navigate(const char* name, const Vtl15SmgrDot& reference, Vtl15SmgrDot& out)
    {
        const QString call = QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(reference.x);
        calls.append(call);
        out = reference;
        if (!staying.contains(QLatin1String(name)))
            out.x += 1;
        return true;
    }
};

// Half A: one second from 0, values 1 to 3; half B: one second from 5 s, values -2 to 0.5.
Points pointsA()
{
    // The samples lie half a second apart, and both extremes, 1 and 3, come before the last
    // sample.
    return {{0, 1.0}, {kSecond / 2, 3.0}, {kSecond, 2.0}};
}

// Begins four seconds after A ends. Scene times and data times therefore differ inside B, and a
// mix-up of the two shows in the results.
Points pointsB()
{
    return {{5 * kSecond, -2.0}, {5 * kSecond + kSecond / 2, 0.5}, {6 * kSecond, 0.0}};
}

// 1000 pixels over the scene from left to right.
Vtl15CegrCoordinateMatrix plot(qint64 left, qint64 right)
{
    // The values from -5 to 5 reach beyond both series, so time alone decides what is visible.
    // Equal left and right give a matrix without time span.
    return {QRectF(0, 0, 1000, 10),
            Vtl15CmgrRect(Vtl15CmgrPoint(left, -5.0), Vtl15CmgrPoint(right, 5.0))};
}

// A waveform over both models with the recording drawer attached. Members are destroyed in reverse
// order, so the waveform goes before the drawer and the models whose addresses it was given; keep
// it declared last.
struct Fixture
{
    Fixture()
        : modelA(pointsA())
        , modelB(pointsB())
    {
        waveform.setDataModels(&modelA, &modelB);
        waveform.setDraw(&draw);
    }

    // Covers the scene from 0 to the end of the joint range, about 2.04 s over 1000 pixels, so
    // that both halves and the gap are visible.
    Vtl15CegrCoordinateMatrix fullPlot() const
    {
        return plot(0, waveform.horizontalRange().second);
    }

    FakeBoundedPlotModel modelA;
    FakeBoundedPlotModel modelB;
    RecordingDraw draw;
    Vtl15CmgrBoundedDualWaveform waveform;
};

} // namespace

// Two series side by side with a gap: dual coordinates, the split matrices, searches and
// navigation across the halves.
class TstVtl15CmgrBoundedDualWaveform : public QObject
{
    Q_OBJECT

private slots:
    // QSignalSpy stores signal arguments by their registered type, so the pair has to be known
    // under this spelling before the relay test creates its spies.
    void initTestCase() { qRegisterMetaType<Range>("QPair<qint64,qint64>"); }

    void defaults()
    {
        Vtl15CmgrBoundedDualWaveform waveform;
        QCOMPARE(waveform.gap(), Vtl15CmtDateTimeSpan());
        QCOMPARE(waveform.gapFactor(), 0.02f);
        QVERIFY(waveform.isGapRelative());
        QVERIFY(!waveform.dataModelA());
        QVERIFY(waveform.bounds().isNull());
        QCOMPARE(waveform.zoomStep(), Vtl15CmgrSize());
        QCOMPARE(waveform.quantityType(), 0);
        QCOMPARE(waveform.horizontalRange(), Vtl15ImgrWaveform::emptyRange());
        QCOMPARE(waveform.horizontalRangeA(), Vtl15ImgrWaveform::emptyRange());
        Vtl15CegrCoordinateMatrix a;
        Vtl15CegrCoordinateMatrix b;
        // There is nothing to split without models, even though this plot has a time span.
        QVERIFY(!waveform.splitCoordinateMatrix(a, b, plot(0, 100)));
    }

    void horizontalRange_data()
    {
        QTest::addColumn<Points>("a");
        QTest::addColumn<Points>("b");
        QTest::addColumn<bool>("relative");
        QTest::addColumn<qint64>("total");
        // 2 s of data and a gap of 2 % of the whole: 2 s / 0.98.
        QTest::newRow("relative gap") << pointsA() << pointsB() << true << qint64(2040816327);
        // A fixed gap is simply added: 1 s of A, 1 s of B and the 0.3 s set in the test make 2.3
        // s.
        QTest::newRow("fixed gap") << pointsA() << pointsB() << false << qint64(2300000000);
        // The single sample at 7 has no time span, and the joint range then collapses to 0
        // although B still covers a second.
        QTest::newRow("empty half") << Points{{7, 1.0}} << pointsB() << true << qint64(0);
    }

    void horizontalRange()
    {
        QFETCH(Points, a);
        QFETCH(Points, b);
        QFETCH(bool, relative);
        QFETCH(qint64, total);
        FakeBoundedPlotModel modelA(a);
        FakeBoundedPlotModel modelB(b);
        Vtl15CmgrBoundedDualWaveform waveform;
        waveform.setDataModels(&modelA, &modelB);
        waveform.setGapRelative(relative);
        // Set for every row, but it counts only where the gap is not relative; the relative row
        // still expects 2 % of the whole.
        waveform.setGap(Vtl15CmtDateTimeSpan(quint64(300000000)));
        // With two models the scene begins at 0 and not at A's first time stamp: the row with A at
        // 7 expects 0 too.
        QCOMPARE(waveform.horizontalRange().first, qint64(0));
        // The relative rule works with the factor's single precision.
        QVERIFY2(std::llabs(waveform.horizontalRange().second - total) <= 100,
                 qPrintable(QString::number(waveform.horizontalRange().second)));
        // The range of a half stays in data time and is not shifted onto the scene.
        QCOMPARE(waveform.horizontalRangeB(), qMakePair(b.first().first, b.last().first));
    }

    // The scene is about 2040816327 units long, so one second takes 1000 / 2.0408, that is 490
    // pixels. A lies from 0 to 490, the gap from 490 to 510 and B from 510 to 1000.
    void fullPlotShowsBothHalvesWithTheGap()
    {
        Fixture f;
        Vtl15CegrCoordinateMatrix a;
        Vtl15CegrCoordinateMatrix b;
        QVERIFY(f.waveform.splitCoordinateMatrix(a, b, f.fullPlot()));
        QCOMPARE(a.deviceRect().x(), 0.0);
        QCOMPARE(a.bounds().left(), qint64(0));
        QCOMPARE(a.bounds().right(), kSecond);
        // The split concerns time only; A takes over the plot's value range as it is.
        QCOMPARE(a.bounds().top(), -5.0);
        QCOMPARE(a.bounds().bottom(), 5.0);
        // Half B ends at the right edge, beginning with its own first time stamp.
        QCOMPARE(b.deviceRect().x() + b.deviceRect().width(), 1000.0);
        // On the scene B begins at about 1.04 s. Its matrix holds data time again, so the drawer
        // can look up the model's samples directly.
        QCOMPARE(b.bounds().left(), 5 * kSecond);
        // All of B is shown: the whole range leaves the gap's 2 % of itself between the halves.
        QVERIFY2(std::llabs(b.bounds().right() - 6 * kSecond) <= 100,
                 qPrintable(QString::number(b.bounds().right())));
        // Both halves share the time per pixel; the gap is 2 % of the width.
        QVERIFY2(std::abs(a.deviceRect().width() - 490.0) < 0.01,
                 qPrintable(QString::number(a.deviceRect().width())));
        QVERIFY2(std::abs(b.deviceRect().width() - 490.0) < 0.01,
                 qPrintable(QString::number(b.deviceRect().width())));
        // A begins at x 0, so its width is also its right edge.
        const double gap = b.deviceRect().x() - a.deviceRect().width();
        QVERIFY2(std::abs(gap - 20.0) < 0.5, qPrintable(QString::number(gap)));

        // Painting hands each half its own matrix, A first.
        f.waveform.paint(nullptr, f.fullPlot(), 0, 0, 0, 1, false);
        // Splitting alone never reaches the drawer, so both entries come from this one paint.
        QCOMPARE(f.draw.matrices.size(), 2);
        QCOMPARE(f.draw.matrices.at(0).bounds(), a.bounds());
        QCOMPARE(f.draw.matrices.at(1).deviceRect(), b.deviceRect());
    }

    // On the scene B begins at about 1.04 s, well past the 0.5 s shown here. The split still
    // succeeds and gives B an empty strip.
    void halfScrolledOutHasNoWidth()
    {
        Fixture f;
        Vtl15CegrCoordinateMatrix a;
        Vtl15CegrCoordinateMatrix b;
        // Half a second of A at the left: B lies beyond the right edge.
        QVERIFY(f.waveform.splitCoordinateMatrix(a, b, plot(0, kSecond / 2)));
        QCOMPARE(a.deviceRect().width(), 1000.0);
        QCOMPARE(b.deviceRect().width(), 0.0);
        // The hidden half gets bounds collapsed onto its first time stamp, not leftovers from an
        // earlier split.
        QCOMPARE(b.bounds().left(), 5 * kSecond);
        QCOMPARE(b.bounds().right(), 5 * kSecond);
        // A plot without time span cannot be split.
        QVERIFY(!f.waveform.splitCoordinateMatrix(a, b, plot(7, 7)));
    }

    // With a single model there is neither gap nor shift: the drawer gets the plot's matrix in
    // data time, and range and bounds are the model's own. Searches and navigation need both
    // models and fail here.
    void oneModelPaintsOverTheWholePlot()
    {
        FakeBoundedPlotModel model(pointsB());
        RecordingDraw draw;
        Vtl15CmgrBoundedDualWaveform waveform;
        waveform.setDataModels(nullptr, &model);
        waveform.setDraw(&draw);
        const Vtl15CegrCoordinateMatrix matrix = plot(5 * kSecond, 6 * kSecond);
        waveform.paint(nullptr, matrix, 0, 0, 0, 1, false);
        QCOMPARE(draw.matrices.size(), 1);
        QCOMPARE(draw.matrices.first().bounds(), matrix.bounds());
        QCOMPARE(waveform.horizontalRange(), qMakePair(5 * kSecond, 6 * kSecond));
        QCOMPARE(
            waveform.bounds(),
            Vtl15CmgrRect(Vtl15CmgrPoint(5 * kSecond, -2.0), Vtl15CmgrPoint(6 * kSecond, 0.5)));
        // Model B alone has no zoom step and no quantity type.
        QCOMPARE(waveform.zoomStep(), Vtl15CmgrSize());
        QCOMPARE(waveform.quantityType(), 0);

        Vtl15SmgrDot dot{9, 9.0};
        QPointF device;
        double distance = 1;
        QVERIFY(!waveform.findNearestPoint(dot, device, distance, {1, 1}, matrix, 0, 0));
        QVERIFY(waveform.findVerticalDataPoints({1, 1}, matrix).isEmpty());
        QVERIFY(!waveform.nextPoint(dot, dot, matrix));
        // The failed step leaves its output alone: the preset 9 is still there, although dot was
        // passed as reference and output at once.
        QCOMPARE(dot.x, qint64(9));
        // This log holds navigation only, so it shows that nextPoint gave up before reaching the
        // drawer.
        QVERIFY(draw.calls.isEmpty());
    }

    // Time comes from the scene, with the gap included, while the values are the extremes of both
    // halves: the lower of 1 and -2, the higher of 3 and 0.5. The smaller value is in top, the
    // larger in bottom.
    void boundsJoinTheHalves()
    {
        Fixture f;
        const Vtl15CmgrRect bounds = f.waveform.bounds();
        QCOMPARE(bounds.left(), qint64(0));
        QCOMPARE(bounds.right(), f.waveform.horizontalRange().second);
        QCOMPARE(bounds.top(), -2.0);
        QCOMPARE(bounds.bottom(), 3.0);
        // Three sample intervals of A, a hundredth of the joint height.
        QCOMPARE(f.waveform.zoomStep().width(), kSecond);
        // The joint height runs from -2 to 3, which is 5, and a hundredth of it is 0.05.
        QVERIFY(qFuzzyCompare(f.waveform.zoomStep().height(), 0.05));

        // A half without samples does not spoil the other's values.
        f.modelB.setPoints({});
        // An empty model has NaN as its value bounds. Had they been merged in, both comparisons
        // would fail.
        QCOMPARE(f.waveform.bounds().top(), 1.0);
        QCOMPARE(f.waveform.bounds().bottom(), 3.0);
    }

    void nearestPointPrefersHalfA_data()
    {
        QTest::addColumn<double>("distanceA");
        QTest::addColumn<double>("distanceB");
        QTest::addColumn<qint64>("found");
        // On a tie A wins, so B has to be strictly nearer to be chosen.
        QTest::newRow("equal") << 5.0 << 5.0 << qint64(1);
        QTest::newRow("B nearer") << 5.0 << 2.0 << qint64(2);
        QTest::newRow("A nearer") << 1.0 << 2.0 << qint64(1);
        // Comparisons with NaN are false, so asking only whether B is nearer would keep A. A
        // missing distance needs a check of its own.
        QTest::newRow("A without distance") << qQNaN() << 2.0 << qint64(2);
    }

    void nearestPointPrefersHalfA()
    {
        QFETCH(double, distanceA);
        QFETCH(double, distanceB);
        Fixture f;
        f.draw.distanceA = distanceA;
        f.draw.distanceB = distanceB;
        Vtl15SmgrDot dot;
        QPointF device;
        double distance = 0;
        QVERIFY(f.waveform.findNearestPoint(dot, device, distance, {1, 1}, f.fullPlot(), 0, 0));
        QTEST(dot.x, "found");
        QCOMPARE(device.x(), double(dot.x));
        // The smaller distance is expected; for a NaN in A that is B's, so NaN and 2 give 2.
        QCOMPARE(distance, qMin(std::isnan(distanceA) ? distanceB : distanceA, distanceB));
        // Each half searched with its own matrix.
        QCOMPARE(f.draw.matrices.size(), 2);
        QCOMPARE(f.draw.matrices.at(1).bounds().left(), 5 * kSecond);
    }

    void verticalPointsFallBackToHalfB()
    {
        Fixture f;
        QCOMPARE(f.waveform.findVerticalDataPoints({1, 1}, f.fullPlot()).size(), 1);
        // A had an answer, so B was not asked.
        QCOMPARE(f.draw.matrices.size(), 1);
        // The drawer recognises half A as the first matrix in an empty log. Without the clearing
        // it would answer at once and B would never be needed.
        f.draw.matrices.clear();
        f.draw.verticalInA = false;
        const auto points = f.waveform.findVerticalDataPoints({1, 1}, f.fullPlot());
        QCOMPARE(points.size(), 1);
        QCOMPARE(f.draw.matrices.size(), 2);
    }

    // Reference and result are data times. The calls column lists what the drawer must be asked,
    // in order, and a result of -1 stands for a failed operation that wrote nothing.
    void navigationCrossesTheGap_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<qint64>("reference");
        QTest::addColumn<QStringList>("staying");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<qint64>("result");
        const qint64 b = 5 * kSecond;
        const QString beginB = QString::number(b);
        const QString endA = QString::number(kSecond);
        QTest::newRow("next in A") << QStringLiteral("nextPoint") << qint64(10) << QStringList()
                                   << QStringList{"nextPoint(10)"} << qint64(11);
        // A has no later point, so B is asked for its first one with B's begin as reference. The
        // drawer adds one unit to that, hence b + 1.
        QTest::newRow("next from A's last")
            << QStringLiteral("nextPoint") << kSecond << QStringList{"nextPoint"}
            << QStringList{"nextPoint(" + endA + ")", "firstPoint(" + beginB + ")"} << b + 1;
        QTest::newRow("next in B")
            << QStringLiteral("nextPoint") << b + 10 << QStringList()
            << QStringList{"nextPoint(" + QString::number(b + 10) + ")"} << b + 11;
        // The mirror case: B does not move, so A is asked for its last point from A's end, which
        // gives kSecond + 1.
        QTest::newRow("previous from B's first")
            << QStringLiteral("previousPoint") << b << QStringList{"previousPoint"}
            << QStringList{"previousPoint(" + beginB + ")", "lastPoint(" + endA + ")"}
            << kSecond + 1;
        // B is asked from its begin, not from its end. As lastPoint stays put in both halves, the
        // result is that begin with nothing added.
        QTest::newRow("last from A's last")
            << QStringLiteral("lastPoint") << kSecond << QStringList{"lastPoint"}
            << QStringList{"lastPoint(" + endA + ")", "lastPoint(" + beginB + ")"} << b;
        QTest::newRow("point in B")
            << QStringLiteral("point") << b + 3 << QStringList()
            << QStringList{"point(" + QString::number(b + 3) + ")"} << b + 4;
        // In the gap neither half is asked.
        QTest::newRow("point in the gap") << QStringLiteral("point") << 3 * kSecond << QStringList()
                                          << QStringList() << qint64(-1);
    }

    void navigationCrossesTheGap()
    {
        QFETCH(QString, operation);
        QFETCH(qint64, reference);
        QFETCH(QStringList, staying);
        QFETCH(qint64, result);
        Fixture f;
        f.draw.staying = staying;
        using Operation = bool (Vtl15ImgrWaveform::*)(const Vtl15SmgrDot&, Vtl15SmgrDot&,
                                                      const Vtl15CegrCoordinateMatrix&);
        // The pointers name members of the interface, but calls through them dispatch virtually
        // and run the dual waveform's overrides.
        const QHash<QString, Operation> operations{
            {"point", &Vtl15ImgrWaveform::point},
            {"nextPoint", &Vtl15ImgrWaveform::nextPoint},
            {"previousPoint", &Vtl15ImgrWaveform::previousPoint},
            {"firstPoint", &Vtl15ImgrWaveform::firstPoint},
            {"lastPoint", &Vtl15ImgrWaveform::lastPoint}};
        // No row uses -1 as a time, so finding it afterwards proves that out was not written.
        Vtl15SmgrDot out{-1, 0.0};
        const bool found =
            (f.waveform.*operations.value(operation))({reference, 0.0}, out, f.fullPlot());
        QCOMPARE(found, result >= 0);
        // The whole list is compared, so a needless call to the other half fails as well as a
        // missing or swapped one.
        QTEST(f.draw.calls, "calls");
        QCOMPARE(out.x, result);
    }

    // B's type wins when the models disagree. The warning is repeated on each query, not just on
    // the first.
    void quantityTypeMismatchIsWarned()
    {
        FakeBoundedPlotModel modelA(pointsA(), 7);
        FakeBoundedPlotModel modelB(pointsB(), 12);
        Vtl15CmgrBoundedDualWaveform waveform;
        waveform.setDataModels(&modelA, &modelB);
        QTest::ignoreMessage(QtWarningMsg, "QuantityType mismatch. Model A: 7 Model B: 12");
        QCOMPARE(waveform.quantityType(), 12);
        // ignoreMessage covers a single message and fails the test if it does not arrive, so it is
        // needed again for the second query.
        QTest::ignoreMessage(QtWarningMsg, "QuantityType mismatch. Model A: 7 Model B: 12");
        QCOMPARE(waveform.quantityType(), 12);
    }

    void relaysFollowTheModels()
    {
        FakeBoundedPlotModel modelA(pointsA());
        FakeBoundedPlotModel modelB(pointsB());
        Vtl15CmgrBoundedDualWaveform waveform;
        QSignalSpy changed(&waveform, &Vtl15ImgrWaveform::signalModelChanged);
        QSignalSpy aboutToChange(&waveform, &Vtl15ImgrWaveform::signalModelAboutToChange);
        waveform.setDataModels(&modelA, &modelB);
        modelB.setPoints(pointsB());
        // The counts in this test are running totals. Setting the models emitted nothing, so this
        // 1 is the change of B alone.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(aboutToChange.count(), 1);
        // Setting the same models again keeps one relay per model.
        waveform.setDataModels(&modelA, &modelB);
        modelA.setPoints(pointsA());
        QCOMPARE(changed.count(), 2);
        // The same model as both halves relays once.
        waveform.setDataModels(&modelA, &modelA);
        modelA.setPoints(pointsA());
        // With one relay for each half, the shared model would have been counted twice and the
        // total would be 4.
        QCOMPARE(changed.count(), 3);
        waveform.setDataModels(nullptr, nullptr);
        modelA.setPoints(pointsA());
        modelB.setPoints(pointsB());
        // Removing the models cuts the relays: neither change adds to the 3.
        QCOMPARE(changed.count(), 3);
    }
};

// The Q_OBJECT class is defined in this source file, so its moc code is included here, after the
// class.
VTL_TEST_MAIN_CORE(TstVtl15CmgrBoundedDualWaveform)
#include "tst_vtl15cmgrboundeddualwaveform.moc"
