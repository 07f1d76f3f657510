// ctest-labels: gui
// The ANSI and CBEMA pages of the data analysis options: their curve sets and voltage axes, the
// curves they bind on being shown (the open window's working curves, else their own), and
// "Reset plot", which restores the default points of its own set only.
#include "EditedConfigurationSource.h"
#include "Vtl15CagCurvesTracker.h"
#include "Vtl15CdfCurveANSI.h"
#include "Vtl15CdfCurveCBEMA.h"
#include "Vtl15CdfImport.h"
#include "Vtl15CmgrDoubleRange.h"
#include "Vtl15CwgCurveEditorBar.h"
#include "Vtl15CwgCurveEditorView.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include <functional>
#include <memory>

using namespace Vtl15;

namespace {

using Points = QList<QPointF>;

// The window's data analysis page as the curve pages find it, or none.
class PageSource final : public EditedConfigurationSource
{
public:
    Vtl15Cpc* editedConfiguration() override { return nullptr; }
    Vtl15CpaConfiguration* editedPresentationConfiguration() override { return nullptr; }
    Vtl15CpcCurves* editedCurves() override { return curves; }
    Vtl15CpcCurves* curves = nullptr;
};

Points pointsOf(const Vtl15ImgrCurve& curve)
{
    Points points;
    for (int i = 0; i < curve.pointCount(); ++i)
        points << QPointF(curve.pointAt(i).x(), curve.pointAt(i).y());
    return points;
}

QList<int> lineTypesOf(const Vtl15CmgrCurveANSI& curve)
{
    QList<int> types;
    for (int i = 0; i < curve.lineCount(); ++i)
        types << curve.lineAt(i).type();
    return types;
}

// The points as stored (floats), within a float's precision.
void comparePoints(const Vtl15ImgrCurve& curve, const Points& expected)
{
    const Points actual = pointsOf(curve);
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        QVERIFY2(qAbs(actual[i].x() - expected[i].x()) < 1e-6
                     && qAbs(actual[i].y() - expected[i].y()) < 1e-6,
                 qPrintable(QStringLiteral("point %1").arg(i)));
    }
}

constexpr int kLine = Vtl15CmgrCurveLine::LineType_Line;
constexpr int kManhattan = Vtl15CmgrCurveLine::LineType_Manhattan;

void compareDefaultAnsi(const Vtl15CmgrCurveSetANSI& set)
{
    comparePoints(set.upperCurve(),
                  {{0, 1}, {0, 1}, {0.0948419, 0.700957}, {0.800333, 0.600478}, {1, 0.550239}});
    QCOMPARE(lineTypesOf(set.upperCurve()), (QList<int>{kLine, kLine, kManhattan, kManhattan}));
    comparePoints(set.lowerCurve(),
                  {{0.259567, 0}, {0.540765, 0.349282}, {0.800333, 0.399522}, {1, 0.449761}});
    QCOMPARE(lineTypesOf(set.lowerCurve()), (QList<int>{kManhattan, kManhattan, kManhattan}));
}

void compareDefaultCbema(const Vtl15CmgrCurveSetCBEMA& set)
{
    comparePoints(set.upperCurve(), {{0.2, 1}, {0.25, 0.5}, {1, 0.4}});
    comparePoints(set.lowerCurve(), {{0.3, 0}, {0.35, 0.1}, {1, 0.2}});
}

// An edit the defaults do not have, on the point the user picks first.
void movePoint(Vtl15ImgrCurve& curve)
{
    curve.point(1).setY(0.125f);
}

} // namespace

class TstVtl15CdfCurvePages : public QObject
{
    Q_OBJECT

    PageSource m_source;

private slots:
    void init() { EditedConfigurationSource::setInstalled(&m_source); }
    void cleanup()
    {
        m_source.curves = nullptr;
        EditedConfigurationSource::setInstalled(nullptr);
    }

    // Each page draws its own set on its own voltage axis; it binds nothing and resets nothing
    // before it is shown, then the page's own curves while no window offers its working curves,
    // and the window's curves when it is shown again while one does.
    void bindingOnShow_data()
    {
        QTest::addColumn<bool>("ansi");
        QTest::addColumn<int>("curveType");
        QTest::addColumn<double>("voltageTo");
        QTest::newRow("ANSI") << true << 0 << 200.0;
        QTest::newRow("CBEMA") << false << 1 << 300.0;
    }
    void bindingOnShow()
    {
        QFETCH(bool, ansi);
        QFETCH(int, curveType);
        QFETCH(double, voltageTo);
        std::unique_ptr<Vtl15CwgCurveEditor> page;
        std::function<Vtl15CpcCurves&()> pageCurves;
        if (ansi) {
            auto* typed = new Vtl15CdfCurveANSI;
            pageCurves = [typed]() -> Vtl15CpcCurves& { return typed->curves(); };
            page.reset(typed);
        } else {
            auto* typed = new Vtl15CdfCurveCBEMA;
            pageCurves = [typed]() -> Vtl15CpcCurves& { return typed->curves(); };
            page.reset(typed);
        }
        QCOMPARE(page->curveType(), curveType);
        QCOMPARE(page->view()->verticalRange().from(), 0.0);
        QCOMPARE(page->view()->verticalRange().to(), voltageTo);

        Vtl15CpcCurves& own = pageCurves();
        QVERIFY(page->curveLimits() == nullptr);
        page->bar()->resetButton()->click();
        QCOMPARE(own.curveLimits().ansi().upperCurve().pointCount(), 0);
        QCOMPARE(own.curveLimits().cbema().upperCurve().pointCount(), 0);

        page->resize(600, 400);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QCOMPARE(page->curveLimits(), &own.curveLimits());

        Vtl15CpcCurves window;
        m_source.curves = &window;
        QCOMPARE(&pageCurves(), &window);
        page->hide();
        page->show();
        QCOMPARE(page->curveLimits(), &window.curveLimits());
        page->bar()->resetButton()->click();
        QCOMPARE(own.curveLimits().ansi().upperCurve().pointCount(), 0);
        QCOMPARE(own.curveLimits().cbema().upperCurve().pointCount(), 0);
        if (ansi)
            compareDefaultAnsi(window.curveLimits().ansi());
        else
            compareDefaultCbema(window.curveLimits().cbema());
    }

    // On the data analysis page, both pages edit its working curves; each page's "Reset plot"
    // brings back the default points of its set and keeps the edits of the other set.
    void resetKeepsTheOtherSet()
    {
        Vtl15CdfImport import;
        m_source.curves = &import.editedCurves();
        Vtl15CmgrCurveLimits& limits = import.editedCurves().curveLimits();
        limits = Vtl15CagCurvesTracker::instance()->curveLimits();
        import.resize(900, 600);
        import.show();
        QVERIFY(QTest::qWaitForWindowExposed(&import));
        auto* tree = import.findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
        for (int row : {1, 2}) {
            QTreeWidgetItem* item = tree->topLevelItem(row);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                              tree->visualItemRect(item).center());
            QCOMPARE(import.currentStackPage(), row);
        }
        Vtl15CdfCurveCBEMA* cbema = import.cbemaPage();
        Vtl15CdfCurveANSI* ansi = import.ansiPage();
        QCOMPARE(cbema->curveLimits(), &limits);
        QCOMPARE(ansi->curveLimits(), &limits);

        movePoint(limits.ansi().upperCurve());
        movePoint(limits.cbema().lowerCurve());
        ansi->bar()->resetButton()->click();
        compareDefaultAnsi(limits.ansi());
        QCOMPARE(limits.cbema().lowerCurve().pointAt(1).y(), 0.125f);

        movePoint(limits.ansi().lowerCurve());
        cbema->bar()->resetButton()->click();
        compareDefaultCbema(limits.cbema());
        QCOMPARE(limits.ansi().lowerCurve().pointAt(1).y(), 0.125f);
    }
};

VTL_TEST_MAIN(TstVtl15CdfCurvePages)
#include "tst_vtl15cdfcurvepages.moc"
