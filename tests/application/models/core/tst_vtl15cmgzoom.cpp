/*
 * Checks Vtl15CmgZoom, which holds a falling list of zoom steps, a current value and the index of
 * a step. The list is built from a first value, a last value and a factor; the value may then be
 * set freely between steps, and the index follows to the nearest one. Stepping up moves towards
 * the last, smallest step and stepping down towards the first, so most checks depend on the calls
 * made before them on the same object.
 */
#include "Vtl15CmgZoom.h"
#include "VtlTest.h"

#include <limits>

using namespace Vtl15;

using Steps = QVector<qint64>;

class TstVtl15CmgZoom : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const Vtl15CmgZoom zoom;
        QCOMPARE(zoom.steps(), Steps{0});
        QCOMPARE(zoom.value(), qint64(0));
        QCOMPARE(zoom.stepIndex(), 0);
        QCOMPARE(zoom.lastStepIndex(), 0);
        QCOMPARE(zoom.lastStepValue(), qint64(0));
    }

    // Each step is the one before times the factor, rounded, for as long as it stays above the
    // last value; the last value then replaces the final step found. Inputs that cannot give a
    // falling list leave just the first value, or 0 if that is negative.
    void steps_data()
    {
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("last");
        QTest::addColumn<double>("factor");
        QTest::addColumn<Steps>("steps");
        // The products are 500, 250 and 125; the next, 63, is below 100. So 125 is the final step
        // found, and 100 takes its place.
        QTest::newRow("halving") << qint64(1000) << qint64(100) << 0.5
                                 << Steps{1000, 500, 250, 100};
        QTest::newRow("last loop step gives way")
            << qint64(400) << qint64(100) << 0.5 << Steps{400, 100};
        // The only step above the last one gives way to it, as every last loop step does.
        QTest::newRow("single loop step") << qint64(400) << qint64(200) << 0.5 << Steps{200};
        // 3.5 becomes 4, then 2, then 1, which is no longer above the last value; 1 replaces the
        // 2.
        QTest::newRow("halves round up") << qint64(7) << qint64(1) << 0.5 << Steps{7, 4, 1};
        // 2.5 goes up to 3 (not to the even 2, which would leave only 5 and 1).
        QTest::newRow("half to odd") << qint64(5) << qint64(1) << 0.5 << Steps{5, 3, 1};
        // 2^53 + 2 halved is the odd 2^52 + 1 exactly: no half to round, so it stays odd. Taking
        // floor(x + 0.5) there rounds x + 0.5 to the even neighbour above first.
        QTest::newRow("exact odd product above 2^52")
            << qint64(9007199254740994) << qint64(2251799813685248) << 0.5
            << Steps{9007199254740994, 4503599627370497, 2251799813685248};
        // 3 * 0.9 is 2.7, which rounds back to 3. The loop has to notice that the step did not
        // shrink, or it would never end.
        QTest::newRow("no progress") << qint64(3) << qint64(1) << 0.9 << Steps{3, 1};
        QTest::newRow("factor 1") << qint64(1000) << qint64(100) << 1.0 << Steps{1000};
        QTest::newRow("factor 0") << qint64(1000) << qint64(100) << 0.0 << Steps{1000};
        QTest::newRow("factor above 1") << qint64(1000) << qint64(100) << 2.0 << Steps{1000};
        QTest::newRow("last above first") << qint64(100) << qint64(1000) << 0.5 << Steps{100};
        QTest::newRow("last zero") << qint64(1000) << qint64(0) << 0.5 << Steps{1000};
        QTest::newRow("first negative") << qint64(-5) << qint64(-10) << 0.5 << Steps{0};
        // As a double the first value is 2^63, so the products are 2^62 and 2^61; 2^62 gives way
        // to the last value.
        QTest::newRow("huge first") << std::numeric_limits<qint64>::max() << qint64(1LL << 61)
                                    << 0.5 << Steps{std::numeric_limits<qint64>::max(), 1LL << 61};
    }

    void steps()
    {
        QFETCH(qint64, first);
        QFETCH(qint64, last);
        QFETCH(double, factor);
        QFETCH(Steps, steps);
        const Vtl15CmgZoom zoom(first, last, factor);
        QCOMPARE(zoom.steps(), steps);
        // The zoom starts on its first step, where a negative first value counts as 0.
        QCOMPARE(zoom.value(), first > 0 ? first : 0);
        QCOMPARE(zoom.stepIndex(), 0);
    }

    // The steps are 1000, 500, 250 and 100. A value between two steps is kept as set, and the next
    // move depends on which side of the indexed step it lies.
    void stepping()
    {
        Vtl15CmgZoom zoom(1000, 100, 0.5);
        QCOMPARE(zoom.stepUp(), qint64(500));
        QCOMPARE(zoom.stepIndex(), 1);
        zoom.setValue(260);
        QCOMPARE(zoom.stepIndex(), 2);
        QCOMPARE(zoom.value(), qint64(260));
        // 260 is not below step 250, so the step down leaves index 2.
        QCOMPARE(zoom.stepDown(), qint64(500));
        QCOMPARE(zoom.stepIndex(), 1);

        zoom.setValue(240);
        QCOMPARE(zoom.stepIndex(), 2);
        // 240 lies below step 250: stepping down first snaps back to 250.
        QCOMPARE(zoom.stepDown(), qint64(250));
        QCOMPARE(zoom.stepIndex(), 2);
        zoom.setValue(260);
        // 260 lies above step 250: stepping up first snaps to 250.
        QCOMPARE(zoom.stepUp(), qint64(250));
        QCOMPARE(zoom.stepIndex(), 2);

        zoom.toLastStep();
        QCOMPARE(zoom.stepIndex(), 3);
        // At either end a further step stays put and returns the end value again.
        QCOMPARE(zoom.stepUp(), qint64(100));
        QCOMPARE(zoom.stepIndex(), 3);
        zoom.toFirstStep();
        QCOMPARE(zoom.stepDown(), qint64(1000));
        QCOMPARE(zoom.stepIndex(), 0);
    }

    void setValueAndIndex()
    {
        Vtl15CmgZoom zoom(1000, 100, 0.5);
        zoom.setValue(375); // as near to 500 as to 250: the first wins
        QCOMPARE(zoom.stepIndex(), 1);
        // Zero and negative values are ignored, so 375 is still there afterwards.
        zoom.setValue(0);
        zoom.setValue(-3);
        QCOMPARE(zoom.value(), qint64(375));
        // A value beyond the first step is accepted and belongs to index 0.
        zoom.setValue(1000000);
        QCOMPARE(zoom.stepIndex(), 0);
        zoom.setStepIndex(3);
        QCOMPARE(zoom.value(), qint64(100));
        // An index outside 0 to 3 is ignored and neither wraps nor moves to the nearest end.
        zoom.setStepIndex(4);
        zoom.setStepIndex(-1);
        QCOMPARE(zoom.stepIndex(), 3);
        QCOMPARE(zoom.lastStepIndex(), 3);
        QCOMPARE(zoom.lastStepValue(), qint64(100));
    }

    // setSteps does not reset the index. While it lies past the new list, both step calls return
    // the current value, 100, and change nothing, so no step is read out of bounds.
    void indexPastNewStepsIsLeftAlone()
    {
        Vtl15CmgZoom zoom(1000, 100, 0.5);
        zoom.toLastStep();
        zoom.setSteps(400, 100, 0.5); // index 3 now lies past the two steps
        QCOMPARE(zoom.stepUp(), qint64(100));
        QCOMPARE(zoom.stepDown(), qint64(100));
        QCOMPARE(zoom.stepIndex(), 3);
    }

    // The value is compared as well as the index, since the two can differ after setValue.
    void copies()
    {
        Vtl15CmgZoom zoom(1000, 100, 0.5);
        zoom.setStepIndex(2);
        Vtl15CmgZoom copy(zoom);
        Vtl15CmgZoom assigned;
        assigned = zoom;
        for (const Vtl15CmgZoom* z : {&copy, &assigned}) {
            QCOMPARE(z->steps(), zoom.steps());
            QCOMPARE(z->stepIndex(), 2);
            QCOMPARE(z->value(), qint64(250));
        }
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmgZoom)
#include "tst_vtl15cmgzoom.moc"
