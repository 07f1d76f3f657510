/*
 * Checks how Vtl15CesNonLinearScale turns the zoom level of an attached widget into an entry of
 * its table. FakeScale plays the widget: zoomTo() stores a level and emits signalZoomChanged, and
 * the tests then look at value() and at the count of valueChanged. Tests that count signals create
 * the spy after setScale(), so attaching a widget is not part of the count.
 */
#include "Vtl15CesNonLinearScale.h"
#include "VtlTest.h"
#include "ZoomLevelSource.h"

#include <QtTest/QSignalSpy>

#include <memory>

using namespace Vtl15;

namespace {

// A zoom-scale widget as the non-linear scale sees it.
class FakeScale : public QObject, public ZoomLevelSource
{
    Q_OBJECT

public:
    // Notifier and level source are the same object, so destroying the widget takes away both at
    // once.
    QObject* zoomNotifier() override { return this; }
    int zoomLevel() const override { return level; }

    void zoomTo(int newLevel)
    {
        // The level is stored before the signal goes out: a directly connected slot runs inside
        // the emit and would otherwise still read the old level.
        level = newLevel;
        emit signalZoomChanged(newLevel);
    }

    // Public so that a test can preset a level without emitting anything.
    int level = 0;

signals:
    void signalZoomChanged(int iScale);
};

} // namespace

// Zoom levels of a scale widget looked up in a table of spans.
class TstVtl15CesNonLinearScale : public QObject
{
    Q_OBJECT

private slots:
    void withoutTableTheValueIsOne()
    {
        Vtl15CesNonLinearScale scale;
        FakeScale widget;
        scale.setScale(&widget);
        QSignalSpy changed(&scale, &Vtl15CesNonLinearScale::valueChanged);
        QCOMPARE(scale.value(), qint64(1));
        // Must stand before the call that warns. The test also fails if the message never arrives,
        // so this line demands the warning: without a table even level 0 is out of range.
        QTest::ignoreMessage(QtWarningMsg, "Invalid param 0");
        widget.zoomTo(0);
        QCOMPARE(changed.count(), 0);
    }

    void levelsLookUpTheTable()
    {
        Vtl15CesNonLinearScale scale;
        FakeScale widget;
        scale.setValues({60, 600, 3600});
        scale.setScale(&widget);
        QSignalSpy changed(&scale, &Vtl15CesNonLinearScale::valueChanged);
        QCOMPARE(scale.value(), qint64(60));
        widget.zoomTo(2);
        QCOMPARE(changed.count(), 1);
        // The signal carries the table entry, not the level: level 2 gives 3600.
        QCOMPARE(changed.at(0).at(0).toLongLong(), qint64(3600));
        QCOMPARE(scale.value(), qint64(3600));
        QCOMPARE(scale.values(), QVector<qint64>({60, 600, 3600}));
    }

    void levelBeyondTheTable()
    {
        Vtl15CesNonLinearScale scale;
        FakeScale widget;
        scale.setValues({60, 600});
        scale.setScale(&widget);
        QSignalSpy changed(&scale, &Vtl15CesNonLinearScale::valueChanged);
        // The value falls back to the last entry, the signal only warns.
        QTest::ignoreMessage(QtWarningMsg, "Invalid param 5");
        widget.zoomTo(5);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(scale.value(), qint64(600));
        // A negative level also ends at the last entry, 600, not at the first.
        QTest::ignoreMessage(QtWarningMsg, "Invalid param -1");
        widget.zoomTo(-1);
        QCOMPARE(scale.value(), qint64(600));
        QCOMPARE(changed.count(), 0);
    }

    void secondWidgetReplacesTheFirst()
    {
        Vtl15CesNonLinearScale scale;
        FakeScale first;
        FakeScale second;
        scale.setValues({1, 2, 3});
        scale.setScale(&first);
        scale.setScale(&second);
        QSignalSpy changed(&scale, &Vtl15CesNonLinearScale::valueChanged);
        // The first widget is still alive and does emit, so a connection left over from it would
        // show in the count.
        first.zoomTo(1);
        QCOMPARE(changed.count(), 0);
        second.zoomTo(2);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(scale.value(), qint64(3));
        // Null detaches. The second widget then moves to level 1, whose entry is 2, yet the value
        // is 1, the entry for level 0.
        scale.setScale(nullptr);
        second.zoomTo(1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(scale.value(), qint64(1));
    }

    void destroyedWidgetIsNotAsked()
    {
        Vtl15CesNonLinearScale scale;
        scale.setValues({5, 6});
        auto widget = std::make_unique<FakeScale>();
        widget->level = 1;
        scale.setScale(widget.get());
        QCOMPARE(scale.value(), qint64(6));
        // Back from 6 to 5, the first entry, although the widget died at level 1.
        widget.reset();
        QCOMPARE(scale.value(), qint64(5));
        FakeScale next;
        scale.setScale(&next);
        QCOMPARE(scale.value(), qint64(5));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CesNonLinearScale)
#include "tst_vtl15cesnonlinearscale.moc"
