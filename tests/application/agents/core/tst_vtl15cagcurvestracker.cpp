/*
 * Checks the curve limits held by the tracker singleton: the default ANSI and CBEMA curves value
 * by value, the choice of a set by kind, and the refusal of text that cannot be read. The table
 * rows address a curve by two integers, the kind that goes to curveSet() and the index that
 * curveOf() maps to the upper or lower curve. Two tests read through the shared instance; the
 * third takes a copy of its limits and gives that copy to the static readCurves(), so the target
 * of the failed reads is a local object.
 */
#include "Vtl15CagCurvesTracker.h"
#include "Vtl15CmgrCurveANSI.h"
#include "Vtl15CmgrCurveLine.h"
#include "Vtl15CmgrCurvePoint.h"
#include "VtlTest.h"

#include <QtCore/QPointF>
#include <QtCore/QVector>
#include <QtTest/QtTest>

using namespace Vtl15;

namespace {

// Ints rather than the enum type, because the rows stream them into a QList<int> column.
constexpr int M = Vtl15CmgrCurveLine::LineType_Manhattan;
constexpr int L = Vtl15CmgrCurveLine::LineType_Line;

// Index 0 is the upper curve and any other value the lower one. The result refers into the set,
// which must outlive it.
const Vtl15ImgrCurve& curveOf(const Vtl15ImgrCurveSet& set, int index)
{
    return index == 0 ? set.upperCurve() : set.lowerCurve();
}

} // namespace

class TstVtl15CagCurvesTracker : public QObject
{
    Q_OBJECT

private slots:
    // The built-in resource gives the default ANSI and CBEMA curves point by point.
    void defaultCurves_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("curve");
        QTest::addColumn<double>("lastYMax");
        QTest::addColumn<double>("lastYMin");
        QTest::addColumn<QVector<QPointF>>("points");
        QTest::addColumn<QList<int>>("lines"); // empty for CBEMA curves, which have none

        // The first two points are equal and still count as two, with a line of their own between
        // them: 5 points and 4 line types here, 4 and 3 in the lower curve.
        QTest::newRow("ANSI upper") << 0 << 0 << 1.0 << 0.5
                                    << QVector<QPointF>{{0, 1},
                                                        {0, 1},
                                                        {0.0948419, 0.700957},
                                                        {0.800333, 0.600478},
                                                        {1, 0.550239}}
                                    << QList<int>{L, L, M, M};
        QTest::newRow("ANSI lower") << 0 << 1 << 0.5 << 0.0
                                    << QVector<QPointF>{{0.259567, 0},
                                                        {0.540765, 0.349282},
                                                        {0.800333, 0.399522},
                                                        {1, 0.449761}}
                                    << QList<int>{M, M, M};
        // In both sets the upper curve's lastYMin equals the lower curve's lastYMax, 0.5 for ANSI
        // and 0.3333333 here. The last point lies within its range: 0.4 between 0.3333333 and 1,
        // 0.2 between 0 and 0.3333333.
        QTest::newRow("CBEMA upper")
            << 1 << 0 << 1.0 << 0.3333333 << QVector<QPointF>{{0.2, 1}, {0.25, 0.5}, {1, 0.4}}
            << QList<int>();
        QTest::newRow("CBEMA lower")
            << 1 << 1 << 0.3333333 << 0.0 << QVector<QPointF>{{0.3, 0}, {0.35, 0.1}, {1, 0.2}}
            << QList<int>();
    }
    void defaultCurves()
    {
        QFETCH(int, kind);
        QFETCH(int, curve);
        QFETCH(double, lastYMax);
        QFETCH(double, lastYMin);
        QFETCH(QVector<QPointF>, points);
        QFETCH(QList<int>, lines);

        const Vtl15CagCurvesTracker& tracker = *Vtl15CagCurvesTracker::instance();
        // Comes before the values, so that a failed load is reported as such and not as a wrong
        // point.
        QCOMPARE(tracker.loadStatus(), Status_Ok);
        const Vtl15ImgrCurve& read = curveOf(tracker.curveSet(kind), curve);
        QCOMPARE(read.curveType(), kind);
        QCOMPARE(read.lastYMax(), lastYMax);
        QCOMPARE(read.lastYMin(), lastYMin);
        // QCOMPARE leaves the function on a mismatch, so the loop below does not ask for a point
        // past the end.
        QCOMPARE(read.pointCount(), points.size());
        for (int i = 0; i < points.size(); ++i) {
            // The table holds doubles; a value such as 0.0948419 has to be narrowed to float
            // before it can match the stored coordinate.
            QCOMPARE(read.pointAt(i).x(), float(points.at(i).x()));
            QCOMPARE(read.pointAt(i).y(), float(points.at(i).y()));
        }
        // The cast is unchecked and relies on curveType() having matched kind above.
        if (kind == Vtl15ImgrCurve::CurveType_ANSI) {
            const auto& ansi = static_cast<const Vtl15CmgrCurveANSI&>(read);
            QList<int> readLines;
            for (int i = 0; i < ansi.lineCount(); ++i)
                readLines << ansi.lineAt(i).type();
            QCOMPARE(readLines, lines);
        }
    }

    // Kind 1 is the CBEMA set; 0 and every other kind the ANSI set, as are the direct accessors.
    void curveSetByKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("cbema");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("2") << 2 << false;
        QTest::newRow("-1") << -1 << false;
    }
    void curveSetByKind()
    {
        QFETCH(int, kind);
        QFETCH(bool, cbema);
        const Vtl15CagCurvesTracker& tracker = *Vtl15CagCurvesTracker::instance();
        const Vtl15ImgrCurveSet* expected = cbema
            ? static_cast<const Vtl15ImgrCurveSet*>(&tracker.cbemaCurves())
            : &tracker.ansiCurves();
        // Addresses are compared, so an equal copy of the set would not pass.
        QCOMPARE(&tracker.curveSet(kind), expected);
    }

    // Text that is not a whole curve-limits document is refused and changes nothing.
    void unreadableTextLeavesCurves_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("not XML") << QByteArray("<CurveLimits");
        QTest::newRow("other root") << QByteArray("<Curves/>");
        // Well-formed, with the right root and two ANSI curves. A reader that stored the ANSI part
        // before it noticed the gap would replace the 5 points checked below.
        QTest::newRow("no CBEMA set") << QByteArray("<CurveLimits><CurveSetANSI>"
                                                    "<CurveANSI/><CurveANSI/>"
                                                    "</CurveSetANSI></CurveLimits>");
    }
    void unreadableTextLeavesCurves()
    {
        QFETCH(QByteArray, text);
        Vtl15CmgrCurveLimits limits;
        // Starting from the filled defaults makes the check meaningful: in an empty object, kept
        // and cleared content would look the same.
        limits = Vtl15CagCurvesTracker::instance()->curveLimits();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("default curves could not be read"));
        QVERIFY(Vtl15CagCurvesTracker::readCurves(text, &limits) != Status_Ok);
        // One curve from each set is sampled; 5 and 3 are the point counts of the ANSI upper and
        // CBEMA lower rows above.
        QCOMPARE(limits.ansi().upperCurve().pointCount(), 5);
        QCOMPARE(limits.cbema().lowerCurve().pointCount(), 3);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CagCurvesTracker)
#include "tst_vtl15cagcurvestracker.moc"
