/*
 * Checks what a scene inherits from Vtl15IegeScene: a horizontalRange() made of begin and end, and
 * a sceneRect() that joins this range with the vertical minimum and maximum. FixedScene supplies
 * the four limits and records the view given to paint(), while ClippedScene replaces the range
 * alone, which shows whether sceneRect() reads the range or the raw limits.
 */
#include "Vtl15CegeCoordinateMatrix.h"
#include "Vtl15IegeScene.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {

// A scene of fixed extent that remembers the view it was painted for.
class FixedScene : public Vtl15IegeScene
{
public:
    FixedScene(qint64 begin, qint64 end, qint64 minimum, qint64 maximum)
        : m_begin(begin)
        , m_end(end)
        , m_minimum(minimum)
        , m_maximum(maximum)
    {
    }

    // The painter is ignored, which lets a test pass null.
    void paint(QPainter*, const Vtl15CegeCoordinateMatrix& view) override { painted = view; }
    qint64 horizontalBegin() const override { return m_begin; }
    qint64 horizontalEnd() const override { return m_end; }
    qint64 verticalMinimum() const override { return m_minimum; }
    qint64 verticalMaximum() const override { return m_maximum; }

    // Held by value, because the view passed in the paint test is a temporary that is gone after
    // the call.
    Vtl15CegeCoordinateMatrix painted;

private:
    qint64 m_begin;
    qint64 m_end;
    qint64 m_minimum;
    qint64 m_maximum;
};

// A scene whose horizontal range is narrower than its begin and end.
class ClippedScene : public FixedScene
{
public:
    using FixedScene::FixedScene;
    QPair<qint64, qint64> horizontalRange() const override { return {150, 160}; }
};

} // namespace

// The scene interface's range and rectangle.
class TstVtl15IegeScene : public QObject
{
    Q_OBJECT

private slots:
    void sceneRectTakesRangeAndValues()
    {
        const FixedScene scene(1000, 5000, -20, 80);
        QCOMPARE(scene.horizontalRange(), qMakePair(qint64(1000), qint64(5000)));
        // The top edge is the smaller value.
        const Vtl15CmgeRect64 rect = scene.sceneRect();
        QCOMPARE(rect.left(), qint64(1000));
        QCOMPARE(rect.top(), qint64(-20));
        QCOMPARE(rect.right(), qint64(5000));
        QCOMPARE(rect.bottom(), qint64(80));
    }

    void sceneRectFollowsAnOverriddenRange()
    {
        const ClippedScene scene(100, 200, 0, 10);
        // Begin and end still return 100 and 200 here, so 150 and 160 can only come from the
        // override.
        QCOMPARE(scene.sceneRect().left(), qint64(150));
        QCOMPARE(scene.sceneRect().right(), qint64(160));
    }

    void invertedValuesAreNotNormalised()
    {
        const FixedScene scene(0, 10, 50, 20);
        // The height is bottom minus top, 20 - 50 = -30, without the extra one that QRect's
        // inclusive edges would add.
        QCOMPARE(scene.sceneRect().height(), qint64(-30));
        QCOMPARE(scene.sceneRect().top(), qint64(50));
    }

    void paintReceivesTheView()
    {
        FixedScene scene(0, 10, 0, 1);
        Vtl15IegeScene& asScene = scene;
        // Called through the base reference, so the view reaches FixedScene by virtual dispatch,
        // as it does for a caller that knows the interface alone.
        asScene.paint(nullptr, Vtl15CegeCoordinateMatrix(QRectF(0, 0, 40, 30), scene.sceneRect()));
        QCOMPARE(scene.painted.deviceRect(), QRectF(0, 0, 40, 30));
        QCOMPARE(scene.painted.sceneWidth(), qint64(10));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15IegeScene)
#include "tst_vtl15iegescene.moc"
