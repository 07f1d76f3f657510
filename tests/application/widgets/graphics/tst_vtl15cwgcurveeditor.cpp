// ctest-labels: gui
// The voltage-tolerance curve editor: the view above the bar whose time and voltage boxes show
// the selected point and move it within its curve's rules when typed into, on whole pixels of the
// plot; the time box follows the axis (decimals and step); "Reset plot" reaches resetCurve.
#include "Vtl15CmgrCurveLimits.h"
#include "Vtl15CwgCurveEditor.h"
#include "Vtl15CwgCurveEditorBar.h"
#include "Vtl15CwgCurveEditorView.h"
#include "VtlTest.h"

#include <QtGui/QMouseEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include <cmath>

using namespace Vtl15;

namespace {

class ResettingEditor : public Vtl15CwgCurveEditor
{
public:
    void resetCurve() override { ++resets; }
    int resets = 0;
};

void addPoints(Vtl15ImgrCurve& curve, const QVector<QPointF>& points)
{
    for (const QPointF& p : points)
        curve.appendPoint(Vtl15CmgrCurvePoint(float(p.x()), float(p.y())));
}

// The ANSI page's set-up: curve type 0 over 0 to 200 %; upper curve (0, 0.9) (0.3, 0.8)
// (0.6, 0.7) (1, 0.6), lower (0, 0.1) (1, 0.3); CBEMA upper (0.1, 0.9) (0.4, 0.5) (0.9, 0.4).
struct Fixture
{
    explicit Fixture(int curveType = 0)
    {
        Vtl15CmgrCurveANSI& upper = limits.ansi().upperCurve();
        addPoints(upper, {{0, 0.9}, {0.3, 0.8}, {0.6, 0.7}, {1, 0.6}});
        for (int i = 0; i < 3; ++i)
            upper.appendLine(Vtl15CmgrCurveLine());
        addPoints(limits.ansi().lowerCurve(), {{0, 0.1}, {1, 0.3}});
        limits.ansi().lowerCurve().appendLine(Vtl15CmgrCurveLine());
        addPoints(limits.cbema().upperCurve(), {{0.1, 0.9}, {0.4, 0.5}, {0.9, 0.4}});
        addPoints(limits.cbema().lowerCurve(), {{0.1, 0.1}, {0.4, 0.2}, {0.9, 0.25}});
        editor.resize(600, 420);
        editor.setCurveType(curveType);
        if (curveType == 0)
            editor.setVerticalRange(Vtl15CmgrDoubleRange(0, 200));
        editor.setCurveLimits(&limits);
        editor.show();
    }
    Vtl15CwgCurveEditorView* view() const { return editor.view(); }
    Vtl15CwgCurveEditorBar* bar() const { return editor.bar(); }
    QDoubleSpinBox* time() const { return editor.bar()->timeSpinBox(); }
    QDoubleSpinBox* voltage() const { return editor.bar()->voltageSpinBox(); }
    QPoint devicePoint(const Vtl15CmgrCurvePoint& p) const
    {
        const QMargins m = view()->margins();
        return QPoint(qRound(m.left() + p.x() * view()->plotWidth()),
                      qRound(m.top() + (1 - p.y()) * view()->plotHeight()));
    }
    void click(const QPoint& position) const
    {
        QMouseEvent event(QEvent::MouseButtonPress, position, view()->mapToGlobal(position),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view(), &event);
    }

    Vtl15CmgrCurveLimits limits;
    Vtl15CwgCurveEditor editor;
};

} // namespace

class TstVtl15CwgCurveEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { VtlTest::prepareEnvironment(); }

    void barShowsNothingSelectedOnTheDefaultAxes()
    {
        Vtl15CwgCurveEditor editor;
        Vtl15CwgCurveEditorBar* bar = editor.bar();
        QCOMPARE(bar->parentWidget(), &editor);
        QCOMPARE(bar->frameShape(), QFrame::Box);
        QCOMPARE(bar->timeSpinBox()->minimum(), 0.001);
        QCOMPARE(bar->timeSpinBox()->maximum(), 100.0);
        QCOMPARE(bar->timeSpinBox()->decimals(), 7);
        QCOMPARE(bar->voltageSpinBox()->minimum(), 0.0);
        QCOMPARE(bar->voltageSpinBox()->maximum(), 300.0);
        QVERIFY(!bar->timeSpinBox()->isEnabled());
        QVERIFY(!bar->voltageSpinBox()->isEnabled());
        QCOMPARE(bar->timeLabel()->text(), QString("Time"));
        QCOMPARE(bar->voltageLabel()->text(), QString("Voltage"));
        QCOMPARE(bar->unitLabel()->text(), QString("%"));
        QCOMPARE(bar->timeLabel()->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(bar->resetButton()->text(), QString("Reset plot"));
        QCOMPARE(bar->resetButton()->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        auto* layout = qobject_cast<QHBoxLayout*>(bar->layout());
        QVERIFY(layout != nullptr);
        const QList<QWidget*> order = {bar->timeLabel(), bar->timeSpinBox(), bar->voltageLabel(),
                                       bar->voltageSpinBox(), bar->unitLabel()};
        for (int i = 0; i < order.size(); ++i)
            QCOMPARE(layout->itemAt(i)->widget(), order.at(i));
        QVERIFY(layout->itemAt(5)->spacerItem() != nullptr);
        QCOMPARE(layout->itemAt(6)->widget(), bar->resetButton());
        // The view above the bar.
        QCOMPARE(editor.layout()->itemAt(0)->widget(), editor.view());
        QCOMPARE(editor.layout()->itemAt(1)->widget(), bar);
    }

    void timeBoxFollowsTheTimeAxis_data()
    {
        QTest::addColumn<qint64>("begin");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("decimals");
        QTest::newRow("1 ms to 100 s")
            << qint64(1000000) << qint64(100000000000) << 0.001 << 100.0 << 7;
        QTest::newRow("10 us to 1 s") << qint64(10000) << qint64(1000000000) << 0.00001 << 1.0 << 5;
        // Enough decimals to show the begin, which so stays on the axis.
        QTest::newRow("1 us to 1 s") << qint64(1000) << qint64(1000000000) << 0.000001 << 1.0 << 6;
        QTest::newRow("5 ms to 10 s")
            << qint64(5000000) << qint64(10000000000) << 0.005 << 10.0 << 8;
        QTest::newRow("1 s to 1000 s")
            << qint64(1000000000) << qint64(1000000000000) << 1.0 << 1000.0 << 10;
        // One nanosecond past a decade takes the next whole decade's decimals (8, to which the
        // box rounds its minimum).
        QTest::newRow("1 ms and 1 ns")
            << qint64(1000001) << qint64(100000000000) << 0.001 << 100.0 << 8;
        // A begin of 0 has no decade: the decimals stay those of the axis before.
        QTest::newRow("begin 0") << qint64(0) << qint64(100000000000) << 0.0 << 100.0 << 7;
    }
    void timeBoxFollowsTheTimeAxis()
    {
        QFETCH(qint64, begin);
        QFETCH(qint64, end);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(int, decimals);
        Vtl15CwgCurveEditor editor;
        editor.setHorizontalRange(Vtl15CmgrInt64Range(begin, end));
        editor.setVerticalRange(Vtl15CmgrDoubleRange(-10, 200));
        QDoubleSpinBox* time = editor.bar()->timeSpinBox();
        QCOMPARE(time->decimals(), decimals);
        QCOMPARE(time->minimum(), minimum);
        QCOMPARE(time->maximum(), maximum);
        QCOMPARE(editor.bar()->voltageSpinBox()->minimum(), -10.0);
        QCOMPARE(editor.bar()->voltageSpinBox()->maximum(), 200.0);
    }

    void clickingAPointShowsItOnItsOwnPixel()
    {
        Fixture f;
        Vtl15CmgrCurvePoint& point = f.limits.ansi().upperCurve().point(1);
        f.click(f.devicePoint(point));

        QVERIFY(f.time()->isEnabled());
        QVERIFY(f.voltage()->isEnabled());
        // (0.3, 0.8): 10^7.5 ns and 160 % of 200, within a pixel of the plot.
        const double decadesPerPixel = 5.0 / f.view()->plotWidth();
        QVERIFY(std::fabs(std::log10(f.time()->value()) + 1.5) <= decadesPerPixel);
        QCOMPARE(f.voltage()->value(), 160.0);
        // The typing path ran with what the boxes show: the point stays on its pixel.
        QVERIFY(std::fabs(point.x() - 0.3) <= 0.5 / f.view()->plotWidth() + 1e-6);
        QVERIFY(std::fabs(point.y() - 0.8) <= 0.5 / f.view()->plotHeight() + 1e-6);
        const QPointF target = f.bar()->readTarget();
        QVERIFY(std::fabs(target.x() - point.x()) < 1e-6);
        QVERIFY(std::fabs(target.y() - point.y()) < 1e-6);

        // Away from every point: nothing selected, nothing to type.
        f.click(QPoint(f.view()->margins().left() + f.view()->plotWidth() / 2,
                       f.view()->margins().top() + f.view()->plotHeight() / 2));
        QVERIFY(!f.time()->isEnabled());
        QVERIFY(!f.voltage()->isEnabled());
    }

    void typedVoltageKeepsAnUpperCurveFalling()
    {
        Fixture f;
        Vtl15CmgrCurveANSI& upper = f.limits.ansi().upperCurve();
        f.limits.ansi().select(&upper, 1);

        // Above the left point's 180 %: the point stops there and the box shows it.
        f.voltage()->setValue(190);
        QCOMPARE(upper.pointAt(1).y(), upper.pointAt(0).y());
        QCOMPARE(f.voltage()->value(), 180.0);

        // Between the neighbours: the typed voltage, on a whole pixel.
        f.voltage()->setValue(150);
        QVERIFY(std::fabs(upper.pointAt(1).y() - 0.75) <= 0.5 / f.view()->plotHeight() + 1e-6);
    }

    // Typed key by key, a voltage whose first digits lie outside the neighbours' band still
    // lands where the whole number says once Return is pressed; the digits on their way move
    // nothing.
    void voltageTypedKeyByKeyIsAppliedWhole()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.editor));
        Vtl15CmgrCurveANSI& upper = f.limits.ansi().upperCurve();
        f.click(f.devicePoint(upper.pointAt(1)));
        const float before = upper.pointAt(1).y();
        QDoubleSpinBox* box = f.voltage();
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("150"));
        QCOMPARE(upper.pointAt(1).y(), before);
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(std::fabs(upper.pointAt(1).y() - 0.75) <= 0.5 / f.view()->plotHeight() + 1e-6);
        QCOMPARE(box->value(), 150.0);
    }

    // Two editors on one curve limits, one per set (the ANSI and CBEMA option pages): picking a
    // point in one leaves the other's selected point and its boxes as they were.
    void aSelectionInTheOtherSetMovesNothing()
    {
        Fixture f;
        Vtl15CwgCurveEditor cbema;
        cbema.resize(600, 420);
        cbema.setCurveType(1);
        cbema.setCurveLimits(&f.limits);
        cbema.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cbema));
        Vtl15CmgrCurveCBEMA& cbemaUpper = f.limits.cbema().upperCurve();
        f.limits.cbema().select(&cbemaUpper, 1);
        const Vtl15CmgrCurvePoint before = cbemaUpper.pointAt(1);
        const double shownVoltage = cbema.bar()->voltageSpinBox()->value();
        QVERIFY(cbema.bar()->voltageSpinBox()->isEnabled());

        f.click(f.devicePoint(f.limits.ansi().upperCurve().pointAt(2)));
        QCOMPARE(f.limits.ansi().selectedIndex(), 2);
        QCOMPARE(cbemaUpper.pointAt(1), before);
        QCOMPARE(cbema.bar()->voltageSpinBox()->value(), shownVoltage);
        QVERIFY(cbema.bar()->voltageSpinBox()->isEnabled());
    }

    void typedValuesForTheFirstPointMoveOnlyItsTime()
    {
        Fixture f;
        Vtl15CmgrCurveANSI& upper = f.limits.ansi().upperCurve();
        f.limits.ansi().select(&upper, 0);
        const QString shownTime = f.time()->text();

        // Beyond the second point's time: on the second point's time.
        f.time()->setValue(1.0);
        QCOMPARE(upper.pointAt(0).x(), upper.pointAt(1).x());
        QVERIFY(f.time()->text() != shownTime);
        QVERIFY(f.time()->value() < 0.04);

        f.voltage()->setValue(50);
        QCOMPARE(upper.pointAt(0).y(), 0.9f);
    }

    void typedValuesKeepTheCbemaMiddleInside()
    {
        Fixture f(1);
        Vtl15CmgrCurveCBEMA& upper = f.limits.cbema().upperCurve();
        f.limits.cbema().select(&upper, 1);
        f.voltage()->setValue(300);
        QCOMPARE(upper.pointAt(1).y(), float(double(0.9f) - 0.000001));
        f.time()->setValue(100);
        QCOMPARE(upper.pointAt(1).x(), float(double(0.9f) - 0.000001));
    }

    void timeStepFollowsTheValue_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("step");
        QTest::newRow("2 s") << 2.0 << 0.1;
        QTest::newRow("100 s") << 100.0 << 5.0;
        QTest::newRow("not below the minimum") << 0.01 << 0.001;
    }
    void timeStepFollowsTheValue()
    {
        QFETCH(double, value);
        QFETCH(double, step);
        Fixture f;
        f.time()->setValue(value);
        QCOMPARE(f.time()->singleStep(), step);
    }

    void resetButtonResetsTheCurvesOnce()
    {
        ResettingEditor editor;
        QTest::mouseClick(editor.bar()->resetButton(), Qt::LeftButton);
        QCOMPARE(editor.resets, 1);
    }

    void barOutsideAnEditorChangesNothing()
    {
        Vtl15CmgrCurveLimits limits;
        addPoints(limits.ansi().upperCurve(), {{0.5, 0.5}});
        limits.ansi().select(&limits.ansi().upperCurve(), 0);
        Vtl15CwgCurveEditorBar bar;
        bar.timeSpinBox()->setRange(0, 100);
        bar.timeSpinBox()->setValue(3);
        bar.slotPointSelected(&limits.ansi().upperCurve(), 0);
        QVERIFY(bar.timeSpinBox()->isEnabled());
        QCOMPARE(bar.timeSpinBox()->value(), 3.0);
        QCOMPARE(bar.readTarget(), QPointF(0, 0));
        bar.applyTarget(QPointF(0.9, 0.9));
        QCOMPARE(limits.ansi().upperCurve().pointAt(0), Vtl15CmgrCurvePoint(0.5f, 0.5f));
        // Only a view's range change is taken.
        bar.slotHorizontalRangeChanged();
        QCOMPARE(bar.timeSpinBox()->maximum(), 100.0);
    }

    void editorForwardsToItsView()
    {
        Fixture f;
        QCOMPARE(f.editor.curveLimits(), &f.limits);
        QCOMPARE(f.editor.curveType(), 0);
        QCOMPARE(f.view()->verticalRange().to(), 200.0);
        f.editor.setCurveType(1);
        QCOMPARE(f.view()->curveType(), 1);
    }
};

QTEST_MAIN(TstVtl15CwgCurveEditor)
#include "tst_vtl15cwgcurveeditor.moc"
