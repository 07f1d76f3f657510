// ctest-labels: gui
// The event-information tab: the marker check box set without a signal and toggled with one,
// the marker line following the box, the viewport or "No data to view" page, and the scene it
// keeps and shows.
#include "FakeBoundedPlotModel.h"
#include "Vtl15CegrGraphAnalysisPreview.h"
#include "Vtl15CwgAnalysisGeneralTab.h"
#include "Vtl15CwgeViewport.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTextEdit>

using namespace Vtl15;

// The tab is never shown in these tests, so they ask isHidden, which tells a widget's own state;
// isVisible would be false for all of them.
class TstVtl15CwgAnalysisGeneralTab : public QObject
{
    Q_OBJECT

private slots:
    void markerAndTexts();
    void pagesAndScene();
};

void TstVtl15CwgAnalysisGeneralTab::markerAndTexts()
{
    Vtl15CwgAnalysisGeneralTab tab;
    auto* box = tab.findChild<QCheckBox*>(QStringLiteral("checkBoxMarker"));
    auto* line = tab.findChild<QFrame*>(QStringLiteral("lineMarker"));
    QCOMPARE(box->text(), QStringLiteral("Set as marker in events"));
    QCOMPARE(tab.findChild<QGroupBox*>(QStringLiteral("groupInfo"))->title(),
             QStringLiteral("Event info"));
    // The spy stands before both setMarker calls, so the zero count below covers each of them.
    QSignalSpy toggled(&tab, &Vtl15CwgAnalysisGeneralTab::signalMarkerToggled);

    // The first argument shows or hides the box together with its line, the second sets the check
    // mark. The two are independent: a hidden box can be checked.
    tab.setMarker(false, true);
    QVERIFY(box->isChecked());
    QVERIFY(box->isHidden());
    QVERIFY(line->isHidden());
    tab.setMarker(true, false);
    QVERIFY(!box->isHidden());
    QVERIFY(!line->isHidden());
    QCOMPARE(toggled.count(), 0);
    // The box must not be left with its signals blocked after a silent set, or the user's next
    // click would go unreported.
    QVERIFY(!box->signalsBlocked());

    // The call above left the box unchecked, so this is a real change and is reported once, with
    // the new state as argument.
    box->setChecked(true);
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.at(0).at(0).toBool(), true);

    tab.setEventHtml(QStringLiteral("<b>Begin:</b> now"));
    tab.setInfoTitle(QStringLiteral("Event type: Dip"));
    // The plain text has lost its tags, which shows that the string was taken as HTML.
    QCOMPARE(tab.findChild<QTextEdit*>()->toPlainText(), QStringLiteral("Begin: now"));
    QCOMPARE(tab.findChild<QGroupBox*>(QStringLiteral("groupInfo"))->title(),
             QStringLiteral("Event type: Dip"));
}

void TstVtl15CwgAnalysisGeneralTab::pagesAndScene()
{
    Vtl15CwgAnalysisGeneralTab tab;
    auto* stack = tab.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    QCOMPARE(stack->currentIndex(), int(Vtl15CwgAnalysisGeneralTab::kPageViewport));
    tab.showViewport(false);
    QCOMPARE(stack->currentIndex(), int(Vtl15CwgAnalysisGeneralTab::kPageNoData));
    tab.showViewport(true);
    QCOMPARE(stack->currentIndex(), int(Vtl15CwgAnalysisGeneralTab::kPageViewport));

    // Both scenes below share this one model, so they differ only as objects and the comparisons
    // go by pointer.
    const QSharedPointer<Vtl15ImstBoundedDataPlotModel> model(
        new VtlTest::FakeBoundedPlotModel({{0, 1.0}, {10, 2.0}}));
    const QSharedPointer<Vtl15IegeScene> first(new Vtl15CegrGraphAnalysisPreview(
        model, qMakePair(0, 0), QColor(Qt::white), QColor(Qt::black), [](bool) { return 1; }));
    tab.setScene(first);
    QCOMPARE(tab.viewport()->scene(), first.data());

    // A second scene replaces the first, which the tab no longer keeps.
    const QSharedPointer<Vtl15IegeScene> second(new Vtl15CegrGraphAnalysisPreview(
        model, qMakePair(0, 0), QColor(Qt::white), QColor(Qt::black), [](bool) { return 1; }));
    // The test still holds the first scene, so both pointers are valid and distinct when compared.
    tab.setScene(second);
    QCOMPARE(tab.viewport()->scene(), second.data());
    QCOMPARE(tab.scene(), second);
}

VTL_TEST_MAIN(TstVtl15CwgAnalysisGeneralTab)
#include "tst_vtl15cwganalysisgeneraltab.moc"
