// ctest-labels: gui
// The zoom scale: levels between 0 and the maximum, changed by the slots, the buttons, the slider
// and the wheel, each change announced once; a scale of one level ignores everything.
#include "Vtl15CesNonLinearScale.h"
#include "Vtl15CwgVScale.h"
#include "VtlTest.h"

#include <QtGui/QWheelEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/QFrame>
#include <QtWidgets/QSlider>
#include <QtWidgets/QToolButton>

#include <limits>

using namespace Vtl15;

namespace {

// Whether the scale left the event to its parent (ignored it after its own step).
bool sendWheel(QWidget* widget, int delta)
{
    // The event is aimed at the middle of the widget, given both in local and in global
    // coordinates, because QWheelEvent takes the two positions separately.
    const QPointF centre(widget->width() / 2.0, widget->height() / 2.0);
    // The step travels in the y part of the angle delta, where 120 is one notch of an ordinary
    // wheel; the pixel delta stays null.
    QWheelEvent wheel(centre, widget->mapToGlobal(centre.toPoint()), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
    // A Qt event starts out accepted, so true means that it was explicitly ignored. It does not
    // tell whether the level moved, which callers check for themselves.
    return !wheel.isAccepted();
}

} // namespace

// Drives the zoom scale through its public slots, its child buttons and slider and synthetic wheel
// events, then compares the level, the slider and the signalZoomChanged emissions. Each test slot
// builds its own scale, and a slot with a _data partner runs once per row of that partner. Spies
// are attached after the starting state is set, so the preparation is not counted.
class TstVtl15CwgVScale : public QObject
{
    Q_OBJECT

private slots:
    void startsWithHundredLevels()
    {
        Vtl15CwgVScale scale;
        QCOMPARE(scale.scaleMaximum(), 99);
        QCOMPARE(scale.slider()->maximum(), 99);
        QCOMPARE(scale.slider()->value(), 0);
        QVERIFY(scale.isScaleEnabled());
        QVERIFY(scale.isEnabled());
    }

    void slotsMoveAndAnnounce_data()
    {
        // "action" is a keyword that the test turns into a call; "level" and "signals" are the
        // expected level and number of emissions, with ten levels (0 to 9).
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("signals");
        QTest::newRow("up") << 3 << "inc" << 4 << 1;
        // A step that is stopped at an end still announces the unchanged level, unlike the slider
        // row at the end of this table.
        QTest::newRow("up at the maximum still signals") << 9 << "inc" << 9 << 1;
        QTest::newRow("up by a large step") << 3 << "inc100" << 9 << 1;
        QTest::newRow("down") << 3 << "dec" << 2 << 1;
        QTest::newRow("down at 0 still signals") << 0 << "dec" << 0 << 1;
        QTest::newRow("down by a large step") << 3 << "dec100" << 0 << 1;
        // With 32-bit unsigned arithmetic, 3 + 4294967295 would wrap to 2, so this row fails if
        // the step is added before the limit is checked.
        QTest::newRow("up by the largest step stops at the maximum") << 3 << "incAll" << 9 << 1;
        // The same trap downwards: 3 - 4294967295 would wrap to 4 instead of stopping at 0.
        QTest::newRow("down by the largest step stops at 0") << 3 << "decAll" << 0 << 1;
        QTest::newRow("maximum") << 3 << "max" << 9 << 1;
        QTest::newRow("maximum at the maximum") << 9 << "max" << 9 << 1;
        QTest::newRow("minimum") << 3 << "min" << 0 << 1;
        QTest::newRow("minimum at 0") << 0 << "min" << 0 << 1;
        QTest::newRow("slider change") << 3 << "slider5" << 5 << 1;
        QTest::newRow("slider same level") << 3 << "slider3" << 3 << 0;
    }
    void slotsMoveAndAnnounce()
    {
        QFETCH(int, start);
        QFETCH(QString, action);
        Vtl15CwgVScale scale;
        // The count comes before the level, because a new count sends the level back to 0.
        scale.setScaleCount(10);
        scale.setScale(start);
        QCOMPARE(scale.scale(), start);
        QSignalSpy spy(&scale, &Vtl15IwgScale::signalZoomChanged);
        // Actions that match no keyword fall through to the last branch, which drops the six
        // letters of "slider" and reads the rest as the level: "slider5" gives 5. A new action
        // therefore needs its own branch here.
        if (action == "inc")
            scale.slotIncScale();
        else if (action == "inc100")
            scale.slotIncScale(100u);
        else if (action == "incAll")
            scale.slotIncScale(std::numeric_limits<uint>::max());
        else if (action == "decAll")
            scale.slotDecScale(std::numeric_limits<uint>::max());
        else if (action == "dec")
            scale.slotDecScale();
        else if (action == "dec100")
            scale.slotDecScale(100u);
        else if (action == "max")
            scale.maximumButton()->click();
        else if (action == "min")
            scale.minimumButton()->click();
        else
            scale.slotSliderScale(action.mid(6).toInt());
        QTEST(scale.scale(), "level");
        QTEST(int(spy.count()), "signals");
        // Whatever moved the level, the slider has to show the same one afterwards.
        QCOMPARE(scale.slider()->value(), scale.scale());
        // The "slider same level" row leaves the spy empty, and last() must not be called on an
        // empty list.
        if (!spy.isEmpty())
            QCOMPARE(spy.last().first().toInt(), scale.scale());
    }

    void buttonsStepOneLevel()
    {
        Vtl15CwgVScale scale;
        QSignalSpy spy(&scale, &Vtl15IwgScale::signalZoomChanged);
        scale.upButton()->click();
        scale.upButton()->click();
        scale.downButton()->click();
        // From 0 the clicks lead to 1, 2 and back to 1, one signal each.
        QCOMPARE(scale.scale(), 1);
        QCOMPARE(spy.count(), 3);
    }

    void movingTheSliderSignalsOnce()
    {
        Vtl15CwgVScale scale;
        QSignalSpy spy(&scale, &Vtl15IwgScale::signalZoomChanged);
        // The slider is moved directly, not through slotSliderScale, so this covers the connection
        // between the two; the level following the slider must not cause a second signal.
        scale.slider()->setValue(42);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toInt(), 42);
        QCOMPARE(scale.scale(), 42);
    }

    // A new level count puts the slider back on 0, and the level follows it there.
    void newCountReturnsToTheWidestLevel()
    {
        Vtl15CwgVScale scale;
        // Level 40 lies outside the new range of 0 to 9, and the result is 0, not the nearest
        // allowed level 9.
        scale.setScale(40);
        QSignalSpy spy(&scale, &Vtl15IwgScale::signalZoomChanged);
        scale.setScaleCount(10);
        QCOMPARE(scale.scaleMaximum(), 9);
        QCOMPARE(scale.slider()->maximum(), 9);
        QCOMPARE(scale.scale(), 0);
        // The number of signals during the change is left open; only the last one has to carry the
        // final level.
        QVERIFY(!spy.isEmpty());
        QCOMPARE(spy.last().first().toInt(), 0);
        spy.clear();
        // The level is already 0, so shrinking the range again from 10 to 5 levels changes nothing
        // that would need announcing.
        scale.setScaleCount(5);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(scale.scale(), 0);
    }

    void oneLevelDisablesTheScale_data()
    {
        QTest::addColumn<uint>("count");
        QTest::newRow("one") << 1u;
        // A count of 0 has to give the maximum 0 as well; count - 1 in unsigned arithmetic would
        // wrap to a huge number.
        QTest::newRow("none") << 0u;
    }
    void oneLevelDisablesTheScale()
    {
        QFETCH(uint, count);
        Vtl15CwgVScale scale;
        // Set while the default hundred levels still stand, so that level 4 ends up above the new
        // maximum of 0 and any later step would show.
        scale.setScale(4);
        scale.setScaleCount(count);
        QVERIFY(!scale.isScaleEnabled());
        QVERIFY(!scale.isEnabled());
        QCOMPARE(scale.scaleMaximum(), 0);
        QSignalSpy spy(&scale, &Vtl15IwgScale::signalZoomChanged);
        // Direct slot calls are not held back by the disabled state of the widget, so the slots
        // have to refuse the change themselves.
        scale.slotIncScale();
        scale.slotDecScale();
        scale.slotSliderScale(0);
        scale.maximumButton()->click();
        sendWheel(&scale, 120);
        QCOMPARE(spy.count(), 0);
        // The level is not touched by the new count itself.
        QCOMPARE(scale.scale(), 4);
    }

    void wheelStepsOneLevelAndLeavesTheEventToTheParent()
    {
        Vtl15CwgVScale scale;
        scale.setScale(5);
        QSignalSpy spy(&scale, &Vtl15IwgScale::signalZoomChanged);
        QVERIFY(sendWheel(&scale, -120));
        QCOMPARE(scale.scale(), 4);
        QVERIFY(sendWheel(&scale, 120));
        QVERIFY(sendWheel(&scale, 120));
        QCOMPARE(scale.scale(), 6);
        // A wheel event without a step counts as a step down.
        QVERIFY(sendWheel(&scale, 0));
        QCOMPARE(scale.scale(), 5);
        // The levels run 5, 4, 5, 6, 5: four events, four signals.
        QCOMPARE(spy.count(), 4);
    }

    // The style sheets pick the parts by their object names; the column runs maximise, zoom in,
    // slider, zoom out, minimise from top to bottom.
    void formNamesItsPartsTopToBottom()
    {
        Vtl15CwgVScale scale;
        QCOMPARE(scale.objectName(), QStringLiteral("Vtl15CwgVScale"));
        const QList<QWidget*> expected{scale.maximumButton(), scale.upButton(), scale.slider(),
                                       scale.downButton(), scale.minimumButton()};
        const QStringList names{"toolButton_1", "toolButton_2", "scroll", "toolButton_3",
                                "toolButton_4"};
        auto* frame = scale.findChild<QFrame*>(QStringLiteral("frame"));
        QVERIFY(frame);
        scale.show();
        // The layout gives the parts their final positions when the window is shown, so the y
        // values are read only after that.
        QVERIFY(QTest::qWaitForWindowExposed(&scale));
        int lastTop = -1;
        for (int i = 0; i < names.size(); ++i) {
            QWidget* part = frame->findChild<QWidget*>(names.at(i));
            // Searching below the frame shows that the part lies inside it and that name and
            // accessor lead to the same widget.
            QCOMPARE(part, expected.at(i));
            QVERIFY2(part->y() > lastTop, qPrintable(names.at(i)));
            lastTop = part->y();
        }
        for (QToolButton* button : frame->findChildren<QToolButton*>()) {
            QCOMPARE(button->size(), QSize(32, 32));
            QCOMPARE(button->iconSize(), QSize(24, 24));
        }
        // Tick settings belong to QSlider, not to QAbstractSlider, hence the cast.
        auto* slider = qobject_cast<QSlider*>(scale.slider());
        QVERIFY(slider);
        QCOMPARE(slider->orientation(), Qt::Vertical);
        QCOMPARE(slider->tickPosition(), QSlider::TicksRight);
        QCOMPARE(slider->tickInterval(), 1);
    }

    // The scale drives a graph's non-linear zoom table: each level picks its entry.
    void drivesTheNonLinearScale()
    {
        Vtl15CwgVScale scale;
        // Four levels for the four table values, so that each level from 0 to 3 has an entry.
        scale.setScaleCount(4);
        Vtl15CesNonLinearScale zoom;
        zoom.setValues({1, 10, 60, 3600});
        zoom.setScale(&scale);
        QSignalSpy spy(&zoom, &Vtl15CesNonLinearScale::valueChanged);
        QCOMPARE(zoom.value(), qint64(1));
        // Level 0 + 2 picks the third entry, 60; level 3 below picks 3600. That makes the two
        // valueChanged signals counted at the end.
        scale.slotIncScale(2);
        QCOMPARE(scale.zoomLevel(), 2);
        QCOMPARE(zoom.value(), qint64(60));
        scale.setScale(3);
        QCOMPARE(zoom.value(), qint64(3600));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.last().at(0).toLongLong(), qint64(3600));
    }
};

VTL_TEST_MAIN(TstVtl15CwgVScale)
#include "tst_vtl15cwgvscale.moc"
