// ctest-labels: gui
// The colour settings page and its sub-pages: the tree's choice of page, the working copy handed
// to the sub-pages and collected on Save, the event rows' styles, the measurement colour dialog
// and the background and grid colours.
#include "AnalysisPlotLineThickness.h"
#include "Vtl15CagPresenterAnalysisConfiguration.h"
#include "Vtl15CdfAnalysis.h"
#include "Vtl15CdfAnalysisColorTable1Phase.h"
#include "Vtl15CdfAnalysisEvents.h"
#include "Vtl15CdfAnalysisGeneral.h"
#include "Vtl15CdfAnalysisMeasurements.h"
#include "Vtl15CdfAnalysisPlot.h"
#include "Vtl15CpaConfiguration.h"
#include "Vtl15CpaPlotMeasure.h"
#include "Vtl15CpaPlotMeasurePhase.h"
#include "Vtl15CwgColorSelector.h"
#include "VtlTest.h"

#include <QtCore/QTranslator>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTreeWidget>

#include <memory>

using namespace Vtl15;

namespace {

// Time between two looks for an open dialog. The dialog runs its own event loop while the caller
// waits, so a timer is what can still act on it.
constexpr int kAnswerPollMs = 20;

// Returns the configuration shared by the whole program, not a copy: what a test writes here stays
// until cleanup() puts the saved values back.
Vtl15CpaConfiguration& presenter()
{
    return *Vtl15CagPresenterAnalysisConfiguration::instance()->configuration();
}

// Answers the next colour dialog with a colour, or cancels it when the colour is invalid; true
// once a dialog was answered.
std::shared_ptr<bool> answerColorDialog(const QColor& color)
{
    // Shared between the caller and the timer's handler, because the handler runs after this
    // function has returned.
    auto answered = std::make_shared<bool>(false);
    // Owned by the application and not by this function, as it has to go on running after the
    // return. It removes itself once it has answered a dialog.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, color, answered] {
        // The cast gives null both when nothing modal is open and when the modal widget is
        // something else; in either case the next tick looks again.
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        *answered = true;
        if (color.isValid()) {
            // Accepting hands over the dialog's current colour, so the colour has to be set first.
            dialog->setCurrentColor(color);
            dialog->accept();
        } else {
            dialog->reject();
        }
        // The timer is inside its own signal at this point, so its deletion is left to the event
        // loop.
        timer->deleteLater();
    });
    // Started before any dialog exists. The call that opens the dialog blocks until it is closed,
    // so a caller must arm the answer first and click afterwards.
    timer->start(kAnswerPollMs);
    return answered;
}

Vtl15CwgColorSelector* selectorAt(QWidget* page, int row)
{
    // The graph colour page's own table sits on its last page, beside the colour tables' ones.
    if (auto* graph = page->findChild<QWidget*>(QStringLiteral("page_30")))
        page = graph;
    auto* table = page->findChild<QTableWidget*>(QStringLiteral("tableColor"));
    // The pages name their colour table differently; the second name is tried only when the first
    // finds nothing.
    if (!table)
        table = page->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    // The colour button is the widget in column 0 of the row. The cast gives null if that cell
    // holds no colour selector.
    return qobject_cast<Vtl15CwgColorSelector*>(table->cellWidget(row, 0));
}

// Picks a colour with a row's button as the user does.
bool pickColor(QWidget* page, int row, const QColor& color)
{
    // The order is essential: click() returns only after the dialog it opens is closed. By then
    // the flag is final, and it is still false if no dialog was opened.
    auto answered = answerColorDialog(color);
    selectorAt(page, row)->click();
    return *answered;
}

// The colour of phase L1's first kind of value in a colour set.
QColor firstColor(const Vtl15CpaPlotMeasure& measure)
{
    // setAllColors() paints a whole set alike, so this one sample is enough to tell two such sets
    // apart.
    return measure.phase(1).type(128).color();
}

// Translates the texts of the colour settings page's own context by a prefix.
class PageTranslator final : public QTranslator
{
public:
    // Texts from other contexts get a null string, which makes Qt fall back to the source text.
    // The prefix "T:" therefore shows not just that a text was translated but that it was looked
    // up in the page's own context.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        return qstrcmp(context, "Vtl15CdfAnalysis") == 0
            ? QLatin1String("T:") + QString::fromUtf8(sourceText)
            : QString();
    }
    // Nothing is loaded into this translator, so the base class would call it empty, and Qt treats
    // installing an empty translator as no language change.
    bool isEmpty() const override { return false; }
};

// Uses a real mouse click because the page changes on a click and not when the current item moves.
// The item is scrolled into view first: its rectangle is in viewport coordinates, and a row far
// down, such as child 29 of the graph colours, could lie outside the visible part.
void clickItem(QTreeWidget* tree, QTreeWidgetItem* item)
{
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
}

} // namespace

class TstVtl15CdfAnalysis : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Vtl15CdfAnalysis> m_page;
    // Copy of the shared configuration taken before each test. The tests write to the real one, so
    // without it their colours would leak into the next test.
    Vtl15CpaConfiguration m_saved;

    // The form exists only after the first show, so tests that need sub-pages start here. Null
    // means that the window did not appear in time, which lets the callers wrap the call in
    // QVERIFY.
    Vtl15CdfAnalysis* shownPage()
    {
        m_page.reset(new Vtl15CdfAnalysis);
        m_page->resize(900, 600);
        m_page->show();
        return QTest::qWaitForWindowExposed(m_page.get()) ? m_page.get() : nullptr;
    }
    // Finds nothing before the first show, as the tree is part of the form built then.
    QTreeWidget* tree() { return m_page->findChild<QTreeWidget*>(QStringLiteral("treeWidget")); }

private slots:
    void init() { m_saved.assign(presenter()); }
    void cleanup()
    {
        // The page goes first, so that it no longer exists when the saved values are written back.
        m_page.reset();
        presenter().assign(m_saved);
    }

    void saveBeforeTheFirstShowKeepsThePresenter()
    {
        m_page.reset(new Vtl15CdfAnalysis);
        const QColor before = presenter().plot().backgroundColor();
        m_page->reloadFromPresenter();
        // Changes the page's own working copy. Magenta must not arrive in the presenter, because
        // the page has never been shown.
        m_page->configuration().plot().setBackgroundColor(Qt::magenta);
        m_page->retranslate();
        m_page->refresh();
        m_page->storeToPresenter();
        // None of the calls above may build the form, and Save without a form hands nothing on, so
        // the presenter keeps its old background.
        QVERIFY(!m_page->hasChildObjects());
        QCOMPARE(presenter().plot().backgroundColor(), before);
    }

    // A language change before the first show builds nothing; the first show builds the form.
    void formIsBuiltOnTheFirstShowOnly()
    {
        m_page.reset(new Vtl15CdfAnalysis);
        QEvent change(QEvent::LanguageChange);
        // Sent directly, so the page has handled it when the call returns and the checks below
        // need no event loop.
        QApplication::sendEvent(m_page.get(), &change);
        QVERIFY(!m_page->hasChildObjects());
        QVERIFY(!m_page->plotPage());
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        QVERIFY(m_page->plotPage());
        QCOMPARE(tree()->headerItem()->text(0), QStringLiteral("Color settings"));
        QCOMPARE(m_page->currentStackPage(), 0);
        Vtl15CdfAnalysisPlot* built = m_page->plotPage();
        m_page->hide();
        m_page->show();
        // The same pointer after hiding and showing means that the form was kept, together with
        // whatever had been edited on its sub-pages.
        QCOMPARE(m_page->plotPage(), built);
    }

    // The tree's texts are the page's own: a language change translates them in its context, and
    // cos(φ) stays as it is in every language.
    void treeTextsFollowTheLanguage()
    {
        QVERIFY(shownPage());
        PageTranslator translator;
        QCoreApplication::installTranslator(&translator);
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(m_page.get(), &change);
        QTreeWidgetItem* graph = tree()->topLevelItem(0);
        // One sample from each kind of text: the header, a top-level row, a quantity, the
        // untranslated cos(φ) and the last top-level row. They are copied now and compared after
        // the translator is gone, so that a failed check cannot leave it installed.
        const QStringList shown = {tree()->headerItem()->text(0), graph->text(0),
                                   graph->child(2)->text(0), graph->child(9)->text(0),
                                   tree()->topLevelItem(4)->text(0)};
        QCoreApplication::removeTranslator(&translator);
        // The second event, now without the translator, has to bring the source texts back.
        QApplication::sendEvent(m_page.get(), &change);
        const QStringList restored = {tree()->headerItem()->text(0), graph->child(2)->text(0)};
        QCOMPARE(shown,
                 QStringList({"T:Color settings", "T:Graph colors", "T:Current",
                              QStringLiteral("cos(φ)"), "T:Line thickness"}));
        QCOMPARE(restored, QStringList({"Color settings", "Current"}));
    }

    void treeChoosesThePage_data()
    {
        // "top" is the row clicked in the tree, and "child" a row below it or -1 for the top row
        // itself. "outerPage" is the expected page of the settings stack, "plotPage" the one of
        // the stack inside the graph colours page.
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("child");
        QTest::addColumn<int>("outerPage");
        QTest::addColumn<int>("plotPage");
        // The plot page starts on its page 0; "Graph colors" itself leaves it there.
        QTest::newRow("graph colors") << 0 << -1 << 0 << 0;
        QTest::newRow("general") << 1 << -1 << 1 << 0;
        QTest::newRow("measurements") << 2 << -1 << 2 << 0;
        QTest::newRow("events") << 3 << -1 << 3 << 0;
        QTest::newRow("line thickness") << 4 << -1 << 4 << 0;
        QTest::newRow("voltage crest factor is page 1") << 0 << 1 << 0 << 1;
        QTest::newRow("current is page 2") << 0 << 2 << 0 << 2;
        QTest::newRow("background and grid") << 0 << 29 << 0 << 29;
    }
    void treeChoosesThePage()
    {
        QFETCH(int, top);
        QFETCH(int, child);
        QFETCH(int, outerPage);
        QFETCH(int, plotPage);
        QVERIFY(shownPage());
        // The rows of the tree stand for pages by position, so the number of rows has to match the
        // number of pages on both levels.
        QCOMPARE(tree()->topLevelItemCount(), Vtl15CdfAnalysis::kStackPageCount);
        QTreeWidgetItem* graph = tree()->topLevelItem(0);
        QCOMPARE(graph->childCount(), Vtl15CdfAnalysisPlot::kStackPageCount);
        QCOMPARE(graph->child(9)->text(0), QStringLiteral("cos(φ)"));
        // An icon whose picture could not be loaded gives a null pixmap, so this shows that the
        // pictures are really there.
        QVERIFY(!tree()->headerItem()->icon(0).pixmap(24).isNull());
        for (int row = 0; row < tree()->topLevelItemCount(); ++row)
            QVERIFY(!tree()->topLevelItem(row)->icon(0).pixmap(24).isNull());
        QVERIFY(!m_page->lineThicknessPage()->isVisibleTo(m_page.get()));

        // Start away from the first page so that the click must move it.
        clickItem(tree(), tree()->topLevelItem(3));
        if (child >= 0) {
            // A row below a collapsed parent has no rectangle to click on, so the parent is opened
            // first.
            graph->setExpanded(true);
            clickItem(tree(), graph->child(child));
        } else {
            clickItem(tree(), tree()->topLevelItem(top));
        }
        QCOMPARE(m_page->currentStackPage(), outerPage);
        QCOMPARE(m_page->plotPage()->currentStackPage(), plotPage);
        // The line thickness page shows only for its own top-level row. Child 4 of the graph
        // colours would be a different page, hence the check on "child".
        QCOMPARE(m_page->lineThicknessPage()->isVisible(), top == 4 && child < 0);

        // The keyboard moves the current item but not the page.
        tree()->setFocus();
        QTest::keyClick(tree(), Qt::Key_Down);
        QCOMPARE(m_page->currentStackPage(), outerPage);
    }

    // The stack follows the tree, the widget numbers the plot codes: page 1 edits code 2.
    void quantityPagesEditTheirPlotCodes_data()
    {
        // "page" is the position in the stack and "code" the plot code of the table on it. They
        // differ for codes 1 and 2, which are swapped: page 1 holds code 2 and page 2 holds code
        // 1.
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("title");
        QTest::newRow("voltage") << 0 << 0 << "Voltage";
        QTest::newRow("voltage crest factor") << 1 << 2 << "Voltage crest factor";
        QTest::newRow("current") << 2 << 1 << "Current";
        QTest::newRow("cos phi") << 9 << 9 << QStringLiteral("cos(φ)");
        QTest::newRow("current unbalance")
            << 26 << 26 << "Current unbalance and symetrical components";
        QTest::newRow("plt") << 28 << 28 << "Long term flicker severity Plt";
    }
    void quantityPagesEditTheirPlotCodes()
    {
        QFETCH(int, page);
        QFETCH(int, code);
        QFETCH(QString, title);
        Vtl15CdfAnalysisPlot plot;
        QWidget* table = plot.colorTable(code);
        QVERIFY(table);
        // The widget names count from one, so code 2 is "widget_3" although it stands on page 1.
        QCOMPARE(table->objectName(), QStringLiteral("widget_%1").arg(code + 1));
        QCOMPARE(table->parentWidget(), plot.findChild<QStackedWidget*>()->widget(page));
        QCOMPARE(table->findChild<QGroupBox*>()->title(), title);
    }

    // A change in one table collects all 29 colour sets; codes the page does not show stay.
    void aTableChangeCollectsEveryCode()
    {
        Vtl15CdfAnalysisPlot page;
        Vtl15CpaPlotMeasure marked;
        marked.setAllColors(QColor(200, 100, 50));
        // Code 2 has a table on the page and code 36 has none; both start with the same
        // recognisable colour.
        page.plot().setMeasure(2, marked);
        page.plot().setMeasure(36, marked);
        page.refresh();
        // The page's own copy of code 2 differs from its table until a table changes.
        page.plot().setMeasure(2, Vtl15CpaPlotMeasure());
        auto* frequency = qobject_cast<Vtl15CdfAnalysisColorTable1Phase*>(page.colorTable(4));
        QVERIFY(frequency);
        // Goes through the table's own set, so the table reports a change and the page collects
        // from its tables.
        frequency->measure().setAllColors(QColor(10, 20, 30));
        QCOMPARE(firstColor(page.plot().measure(4)), QColor(10, 20, 30));
        // The page's copy of code 2 had been reset, so the marked colour can only have come back
        // from the table. This shows that a change in table 4 collects the others too.
        QCOMPARE(firstColor(page.plot().measure(2)), firstColor(marked));
        // No table holds code 36, so collecting must leave the page's copy alone and not replace
        // it with a default.
        QCOMPARE(firstColor(page.plot().measure(36)), firstColor(marked));
    }

    void plotPageKeepsItsPageOutsideTheStack_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("30") << 30;
        QTest::newRow("negative") << -1;
    }
    void plotPageKeepsItsPageOutsideTheStack()
    {
        QFETCH(int, index);
        Vtl15CdfAnalysisPlot page;
        // Page 5 is chosen first because it is neither the first nor the last. An index outside
        // the stack must be ignored; one pulled to the nearest valid page would end on 0 or 29.
        page.slotChangeCurrentStackIndex(5);
        page.slotChangeCurrentStackIndex(index);
        QCOMPARE(page.currentStackPage(), 5);
    }

    // Every colour edit stays on its sub-page until Save; a reload puts the presenter's values
    // back; Save hands them on, the line thickness too, and keeps what no page shows (event
    // style 27).
    void editsReachThePresenterOnlyOnSave()
    {
        // No row edits style 27, so a colour set here must come through Save unchanged. It is
        // written before the page is shown so that the page starts out with it.
        presenter().plotEvent().setEventStyle(27, Vtl15CpaPlotMeasurePhaseType(Qt::darkCyan));
        presenter().plotLine().setThickness(3);
        QVERIFY(shownPage());
        const QColor swells = presenter().plotEvent().eventStyle(1).color();
        QCOMPARE(selectorAt(m_page->eventsPage(), 0)->color(), swells);

        QVERIFY(pickColor(m_page->eventsPage(), 0, QColor(1, 2, 3)));
        QVERIFY(pickColor(m_page->eventsPage(), 26, QColor(4, 5, 6)));
        QVERIFY(pickColor(m_page->generalPage(), 2, QColor(7, 8, 9)));
        QVERIFY(pickColor(m_page->plotPage(), Vtl15CdfAnalysisPlot::kGridRow, QColor(10, 11, 12)));
        // The last row, 26, edits style 28, since style 27 has no row.
        QCOMPARE(m_page->eventsPage()->plotEvent().eventStyle(28).color(), QColor(4, 5, 6));
        QCOMPARE(presenter().plotEvent().eventStyle(1).color(), swells);

        // Throws the four edits away on the sub-pages as well as in the working copy; the buttons
        // must show the presenter's colours again.
        m_page->reloadFromPresenter();
        QCOMPARE(selectorAt(m_page->eventsPage(), 0)->color(), swells);
        QCOMPARE(m_page->eventsPage()->plotEvent().eventStyle(1).color(), swells);
        QCOMPARE(m_page->plotPage()->plot().gridColor(), presenter().plot().gridColor());

        // The reload discarded the first round, so the edits are made again, this time to be
        // saved.
        QVERIFY(pickColor(m_page->eventsPage(), 0, QColor(1, 2, 3)));
        QVERIFY(pickColor(m_page->eventsPage(), 26, QColor(4, 5, 6)));
        QVERIFY(pickColor(m_page->generalPage(), 2, QColor(7, 8, 9)));
        QVERIFY(pickColor(m_page->plotPage(), Vtl15CdfAnalysisPlot::kGridRow, QColor(10, 11, 12)));
        QVERIFY(pickColor(m_page->plotPage(), Vtl15CdfAnalysisPlot::kBackgroundRow,
                          QColor(13, 14, 15)));
        // The radio button can be clicked only while its page is visible, so the page is opened
        // through the tree first.
        clickItem(tree(), tree()->topLevelItem(Vtl15CdfAnalysis::kLineThicknessRow));
        auto* onePoint = m_page->lineThicknessPage()->findChild<QRadioButton*>("onePoint");
        QVERIFY(onePoint && onePoint->isVisible());
        // A radio button reacts on its indicator and text, not across its whole width. The click
        // goes to the left edge, as the centre of a wide button may lie beside the text.
        QTest::mouseClick(onePoint, Qt::LeftButton, {}, QPoint(4, onePoint->height() / 2));
        // The chosen button is not handed on yet: the presenter still has 3 here, and 1 after
        // Save.
        QCOMPARE(presenter().plotLine().thickness(), 3);
        m_page->storeToPresenter();
        QCOMPARE(presenter().plotEvent().eventStyle(1).color(), QColor(1, 2, 3));
        QCOMPARE(presenter().plotEvent().eventStyle(28).color(), QColor(4, 5, 6));
        QCOMPARE(presenter().plotEvent().eventStyle(27).color(), QColor(Qt::darkCyan));
        QCOMPARE(presenter().plotGeneral().waveformsStyle().color(), QColor(7, 8, 9));
        QCOMPARE(presenter().plot().gridColor(), QColor(10, 11, 12));
        QCOMPARE(presenter().plot().backgroundColor(), QColor(13, 14, 15));
        QCOMPARE(presenter().plotLine().thickness(), 1);
        // A reload puts the presenter's thickness back on its button.
        presenter().plotLine().setThickness(3);
        m_page->reloadFromPresenter();
        QVERIFY(m_page->lineThicknessPage()->findChild<QRadioButton*>("threePoints")->isChecked());
    }

    // Each event row shows and edits its own style: rows 0 to 25 the styles 1 to 26, the last
    // row style 28; style 27 stays as it was.
    void eventRowsEditTheirStyles_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("style");
        // The colour a newly built page shows in this row before any edit.
        QTest::addColumn<QColor>("initial");
        QTest::newRow("swells") << 0 << 1 << QColor("#00b4ff");
        QTest::newRow("power factor") << 12 << 13 << QColor("#ffff00");
        QTest::newRow("cos phi") << 13 << 14 << QColor("#7f00ff");
        QTest::newRow("current harmonics") << 25 << 26 << QColor("#ff0000");
        QTest::newRow("rapid voltage changes") << 26 << 28 << QColor("#00c8ff");
    }
    void eventRowsEditTheirStyles()
    {
        QFETCH(int, row);
        QFETCH(int, style);
        QFETCH(QColor, initial);
        Vtl15CdfAnalysisEvents events;
        events.show();
        QVERIFY(QTest::qWaitForWindowExposed(&events));
        // Kept for the comparison at the end, because no row shows style 27 and an edit shifted by
        // one would hit it: row 26 belongs to style 28.
        const QColor unrowed = events.plotEvent().eventStyle(27).color();
        QCOMPARE(selectorAt(&events, row)->color(), initial);
        QVERIFY(pickColor(&events, row, QColor(21, 22, 23)));
        QCOMPARE(events.plotEvent().eventStyle(style).color(), QColor(21, 22, 23));
        QCOMPARE(events.plotEvent().eventStyle(27).color(), unrowed);
    }

    void refreshDoesNotWriteBack()
    {
        Vtl15CdfAnalysisEvents events;
        Vtl15CdfAnalysisPlot plot;
        // Signal spies cannot be copied, so the list holds pointers, which are deleted at the end
        // of the test.
        QList<QSignalSpy*> spies;
        for (int row = 0; row < Vtl15CdfAnalysisEvents::kRowCount; ++row)
            spies << new QSignalSpy(selectorAt(&events, row),
                                    &Vtl15CwgColorSelector::signalColorChanged);
        spies << new QSignalSpy(selectorAt(&plot, 0), &Vtl15CwgColorSelector::signalColorChanged);
        // Style 5 is shown in row 4, as the styles count from one and the rows from zero.
        events.plotEvent().setEventStyle(5, Vtl15CpaPlotMeasurePhaseType(Qt::red));
        plot.plot().setBackgroundColor(Qt::green);
        events.refresh();
        plot.refresh();
        QCOMPARE(selectorAt(&events, 4)->color(), QColor(Qt::red));
        QCOMPARE(selectorAt(&plot, 0)->color(), QColor(Qt::green));
        // The buttons took the new colours without a signal. A signal would look like a user's
        // choice and make the page write back what it had just been given.
        for (QSignalSpy* spy : spies)
            QCOMPARE(spy->count(), 0);
        qDeleteAll(spies);
    }

    void measurementColorDialog_data()
    {
        // An invalid colour makes the helper cancel the dialog; "changed" tells whether the table
        // should take the answer.
        QTest::addColumn<QColor>("answer");
        QTest::addColumn<bool>("changed");
        QTest::newRow("new colour with alpha") << QColor(20, 30, 40, 128) << true;
        QTest::newRow("cancelled") << QColor() << false;
    }
    void measurementColorDialog()
    {
        QFETCH(QColor, answer);
        QFETCH(bool, changed);
        Vtl15CdfAnalysisMeasurements page;
        page.resize(600, 400);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(page.tableView()->model()->rowCount(), 49);
        const QColor before = page.plotMeasurement().color(3);
        QSignalSpy spy(page.tableView()->model(), &QAbstractItemModel::dataChanged);
        // Armed before the click, because the click does not return until the dialog is closed.
        auto answered = answerColorDialog(answer);
        const QModelIndex index = page.tableView()->model()->index(3, 0);
        // The click goes to the viewport, whose coordinates visualRect() uses, and not to the view
        // with its headers.
        QTest::mouseClick(page.tableView()->viewport(), Qt::LeftButton, {},
                          page.tableView()->visualRect(index).center());
        QVERIFY(*answered);
        QCOMPARE(page.plotMeasurement().color(3), changed ? answer : before);
        QCOMPARE(page.plotMeasurement().color(3).alpha(),
                 changed ? answer.alpha() : before.alpha());
        // One colour gives one change notice; a cancelled dialog gives none.
        QCOMPARE(spy.count(), changed ? 1 : 0);

        // The colour already shown changes nothing.
        spy.clear();
        // The dialog is accepted this time, not cancelled, so the quiet result means that an equal
        // colour is recognised as no change.
        answered = answerColorDialog(page.plotMeasurement().color(3));
        QTest::mouseClick(page.tableView()->viewport(), Qt::LeftButton, {},
                          page.tableView()->visualRect(index).center());
        QVERIFY(*answered);
        QCOMPARE(spy.count(), 0);
    }
};

VTL_TEST_MAIN(TstVtl15CdfAnalysis)
#include "tst_vtl15cdfanalysis.moc"
