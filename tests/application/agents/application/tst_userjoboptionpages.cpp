// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney
// The program options as the user works them from the main window: on each of the seven pages
// (main settings, recording defaults and norms, live mode, colour settings, data analysis, report
// and media settings) and on the tariff and live view pages below them one value is changed as
// the user changes it, Cancel leaves the program's configuration as it was, Save hands the value
// on, and the options opened again show it. "Factory", once its question is answered, brings back the
// default colours on the colour settings page. A language chosen in the main window's Language
// menu is kept as the options page keeps it.
#include "AnalysisColorGrid.h"
#include "ReportAdditionalData.h"
#include "UserJourney.h"
#include "Vtl15CagConfigurationTracker.h"
#include "Vtl15CagPresenterAnalysisConfiguration.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterMedia.h"
#include "Vtl15CagPresenterReport.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdfAnalysis.h"
#include "Vtl15CdfAnalysisColorTable.h"
#include "Vtl15CdfAnalysisEvents.h"
#include "Vtl15CdfAnalysisPlot.h"
#include "Vtl15CdfAnalyzer.h"
#include "Vtl15CdfApplication.h"
#include "Vtl15CdfEnergyCostCalculator.h"
#include "Vtl15CdfEnergyCostCalculatorAnnual.h"
#include "Vtl15CdfEnergyCostCalculatorMultiZone.h"
#include "Vtl15CdfEnergyCostCalculatorSingleZone.h"
#include "Vtl15CdfHarmonics.h"
#include "Vtl15CdfImport.h"
#include "Vtl15CdfInterharmonics.h"
#include "Vtl15CdfLiveMode.h"
#include "Vtl15CdfMeasurements.h"
#include "Vtl15CdfMedia.h"
#include "Vtl15CdfNormDefault.h"
#include "Vtl15CdfReport.h"
#include "Vtl15CdfSettings.h"
#include "Vtl15CpaConfiguration.h"
#include "Vtl15CpaPlotMeasure.h"
#include "Vtl15CpaPlotMeasurePhase.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcLanguage.h"
#include "Vtl15CpcTariffs.h"
#include "Vtl15Cpd.h"
#include "Vtl15CpiConfig.h"
#include "Vtl15Cpl.h"
#include "Vtl15CplHarmonics.h"
#include "Vtl15CplHarmonicsUser.h"
#include "Vtl15CplInterharmonics.h"
#include "Vtl15CplInterharmonicsUser.h"
#include "Vtl15CplMeasurements.h"
#include "Vtl15CplMeasurementsUser.h"
#include "Vtl15CwgBillingZone.h"
#include "Vtl15CwgBoolean.h"
#include "Vtl15CwgColorSelector.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgOneMonthBillingZone.h"
#include "Vtl15CwgTariffEditWithName.h"
#include "Vtl15CwgTimeFromTo.h"
#include "Vtl15CwiConfiguration.h"
#include "Vtl15CwsConfig.h"
#include "Vtl15CwsMain.h"
#include "Vtl15MessageId.h"
#include "Vtl15Wire.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QTreeWidget>

#include <cmath>
#include <functional>

using namespace Vtl15;

namespace {

// How often, in milliseconds, pickColour looks for the open colour dialog.
constexpr int kAnswerPollMs = 20;
// The colour the colour jobs pick. A job can tell changed from unchanged only while the program
// holds some other colour at its start, so this must not equal a colour already in use there. Jobs
// can share it because they write different settings.
const QColor kPicked(12, 34, 56);

Vtl15CagUserInterface* ui()
{
    return Vtl15CagUserInterface::instance();
}

// Null while there is no options screen. The window is looked up anew on each call, so a polling
// caller sees it as soon as it exists.
Vtl15CwiConfiguration* optionsWindow()
{
    Vtl15CwsConfig* screen = ui()->configScreen();
    return screen ? screen->configuration() : nullptr;
}

// The program's own configuration, not the values being edited on an open options page. Comparing
// the two is how the jobs tell an edit in progress from a saved one. The pointer is dereferenced
// unchecked, so the presenter must already have a configuration.
Vtl15Cpc& program()
{
    return *Vtl15CagPresenterConfiguration::instance()->configuration();
}

// The analysis colours have their own presenter, so they are read here and not through program().
Vtl15CpaConfiguration& colours()
{
    return *Vtl15CagPresenterAnalysisConfiguration::instance()->configuration();
}

// Clicks a tree entry as the user does, once the tree is laid out.
bool clickTreeItem(QTreeWidget* tree, QTreeWidgetItem* item)
{
    // An entry below a collapsed parent has no visible rectangle, so without this the wait below
    // would run out.
    if (item->parent())
        item->parent()->setExpanded(true);
    // The tree lays out an expanded entry later: scroll again until the entry is in view.
    if (!QTest::qWaitFor(
            [tree, item] {
                tree->scrollToItem(item);
                const QRect rect = tree->visualItemRect(item);
                // The centre is enough, since the click lands there; a row cut off at the
                // viewport's edge still counts as reachable.
                return rect.isValid() && tree->viewport()->rect().contains(rect.center());
            },
            VtlTest::kWaitTimeoutMs))
        return false;
    // The rectangle is asked for again because scrolling has moved the entry. It is in viewport
    // coordinates, so the click must go to the viewport and not to the tree widget itself.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    return true;
}

// Clicks a colour button and answers its colour dialog with the colour.
bool pickColour(Vtl15CwgColorSelector* selector, const QColor& colour)
{
    // The click opens a modal dialog that runs its own event loop, so mouseClick does not return
    // until the dialog closes. The timer ticks inside that loop and gives the answer. The lambda
    // refers to these locals, which is sound because the timer is destroyed with them.
    bool answered = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        // No modal widget yet, or one of another kind: leave the timer running and look again at
        // the next tick.
        if (!dialog)
            return;
        answered = true;
        // Stopped before the dialog is accepted, so no further tick handles a dialog that is
        // already closing.
        timer.stop();
        dialog->setCurrentColor(colour);
        dialog->accept();
    });
    // Must run before the click, since nothing after the click executes while the dialog is open.
    timer.start(kAnswerPollMs);
    QTest::mouseClick(selector, Qt::LeftButton);
    // False when the click returned without a colour dialog having been answered, for instance
    // because the button opened none.
    return answered;
}

// Finds the button by the table's object name and the row; the colour buttons sit in column 0.
// Null when the table is absent or the cell holds another kind of widget.
Vtl15CwgColorSelector* colourButton(QWidget* page, const char* table, int row)
{
    auto* widget = page->findChild<QTableWidget*>(QLatin1String(table));
    return widget ? qobject_cast<Vtl15CwgColorSelector*>(widget->cellWidget(row, 0)) : nullptr;
}

// One page's job: open its entry, change the value, and tell whether the program's
// configuration and the reopened page hold the changed value.
struct PageJob
{
    // Object name of the options window's action that switches to the page. Several jobs share one
    // name, because one page holds several of the tested values.
    const char* action;
    // Runs twice per job, once before Cancel and once before Save. It therefore finds its own way
    // to the widget and reads the starting value again. False means that the widget did not show
    // or the change did not take.
    std::function<bool(Vtl15CwiConfiguration*)> edit;
    // Must be false after the edit as long as Save has not been pressed, and true after it.
    std::function<bool()> programHasIt;
    // Runs on a reopened window and is compared with what the last edit stored: false after
    // Cancel, true after Save.
    std::function<bool(Vtl15CwiConfiguration*)> pageShowsIt;
};

// The values before the journey changes them.
bool g_textUnderIcons = false;
// The starting and chosen values are kept at file scope because a job's three lambdas capture
// nothing: edit writes them, and the two checks read them in later calls.
int g_timeZone = 0;

QCheckBox* textUnderIconsBox(Vtl15CwiConfiguration* window)
{
    return window->applicationPage()->findChild<QCheckBox*>(QStringLiteral("checkBox_toolBar"));
}

QRadioButton* utcButton(Vtl15CwiConfiguration* window)
{
    return window->importPage()->findChild<QRadioButton*>(QStringLiteral("set_utc_import_time"));
}

QRadioButton* localButton(Vtl15CwiConfiguration* window)
{
    return window->importPage()->findChild<QRadioButton*>(QStringLiteral("set_local_import_time"));
}

// Both numbers count from 0. A negative child selects the top-level entry itself: (3, -1) clicks
// the fourth top-level entry, while (0, 1) clicks the second child of the first one. The top-level
// entry must exist when a child is asked for.
bool showColourPage(Vtl15CwiConfiguration* window, int top, int child)
{
    Vtl15CdfAnalysis* page = window->analysisPage();
    auto* tree = page->findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
    if (!tree)
        return false;
    QTreeWidgetItem* item =
        child < 0 ? tree->topLevelItem(top) : tree->topLevelItem(top)->child(child);
    return clickTreeItem(tree, item);
}

// The default analyzer type's choice on the main settings page, once shown.
QString g_analyzerType;
// The text the combo box shows after the key press. It is later compared with the stored analyzer
// type, so the job relies on the two being the same string.
QString g_chosenAnalyzer;

Vtl15CwgComboBox* analyzerChoice(Vtl15CwiConfiguration* window)
{
    Vtl15CdfAnalyzer* page = window->applicationPage()->analyzerPage();
    // The page is waited for because switching to main settings does not mean that it is on screen
    // at once.
    if (!page || !QTest::qWaitFor([page] { return page->isVisible(); }))
        return nullptr;
    return page->comboBox();
}

// The default norm choice of the recording defaults and norms page, once the user has picked
// its entry in the page's tree; null when it did not show.
Vtl15CdfNormDefault* defaultNormChoice(Vtl15CwiConfiguration* window)
{
    Vtl15CdfSettings* page = window->settingsPage();
    // The tree view may still be null at the first polls, so the lambda asks the page for it each
    // time.
    if (!QTest::qWaitFor([page] { return page->treeView() && page->treeView()->isVisible(); }))
        return nullptr;
    QTreeView* tree = page->treeView();
    // The enumerator doubles as the row number in the tree, so the order of the enumeration and
    // that of the tree's entries must agree.
    const QModelIndex entry = tree->model()->index(Vtl15CdfSettings::Page_NormStats, 0);
    // Laid out: the entry lies inside the tree's viewport.
    if (!QTest::qWaitFor([tree, entry] {
            return tree->viewport()->rect().contains(tree->visualRect(entry).center());
        }))
        return nullptr;
    // The click is what brings up the norm page; its visibility is then the proof that the entry
    // was hit.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(entry).center());
    Vtl15CdfNormDefault* choice = page->normStatsPage();
    return QTest::qWaitFor([choice] { return choice->isVisible(); }) ? choice : nullptr;
}

// The norm the journey makes the default: one that is not the default yet.
QString g_chosenNorm;
// The table row of g_chosenNorm, or -1 while none is found. The check on the reopened page looks
// at the same row, so it relies on the norms being listed in the same order again.
int g_chosenRow = -1;

// The colour button of the live measurements view's voltage row, once its page is shown.
Vtl15CwgColorSelector* liveVoltageButton(Vtl15CwiConfiguration* window)
{
    auto* tree = window->liveModePage()->findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
    // The measurements view is the tree's third top-level entry, and clicking it shows the page
    // that is waited for below.
    if (!tree || !clickTreeItem(tree, tree->topLevelItem(2)))
        return nullptr;
    // Found by its type and not by an object name, so the live mode page should hold one widget of
    // this type.
    auto* page = window->liveModePage()->findChild<Vtl15CdfMeasurements*>();
    if (!page || !QTest::qWaitFor([page] { return page->isVisible(); }))
        return nullptr;
    // Row and column of the colour cell. The row constant is the same one liveVoltageColour()
    // uses, which ties the button to the stored setting.
    return page->colorCell(Vtl15CplMeasurementsUser::Index_Voltage, 0);
}

// Live view settings belong to the live mode presenter, so this is the place where a saved colour
// must turn up.
QColor liveVoltageColour()
{
    return Vtl15CagPresenterLiveMode::instance()->liveMode()->measurements().user().color(
        Vtl15CplMeasurementsUser::Index_Voltage);
}

// The background colour button of the graph colour page's last page.
Vtl15CwgColorSelector* backgroundButton(Vtl15CwiConfiguration* window)
{
    // Does not open the page in the tree. The edit clicks the tree entry first and waits until the
    // button is visible; the later check just reads the button's colour, which needs no visible
    // page.
    QWidget* page = window->analysisPage()->plotPage()->findChild<QWidget*>("page_30");
    return colourButton(page, "tableWidget", Vtl15CdfAnalysisPlot::kBackgroundRow);
}

// The L1 minimum colour button of the "Voltage crest factor" colour table (plot code 2), on the
// tree's second graph-colour entry, once shown.
Vtl15CwgColorSelector* crestFactorButton(Vtl15CwiConfiguration* window)
{
    // The tree entry is clicked first because the colour table must be visible before its button
    // can take a click.
    if (!showColourPage(window, 0, 1))
        return nullptr;
    auto* table = qobject_cast<Vtl15CdfAnalysisColorTable*>(
        window->analysisPage()->plotPage()->colorTable(2));
    if (!table || !QTest::qWaitFor([table] { return table->isVisible(); }))
        return nullptr;
    // Cell (0, 0) of the grid has to be the same setting that crestFactorColour() reads by its
    // codes; if one of the two changes, the other must follow.
    return table->grid().selector(0, 0);
}

// Reads the stored colour by measure 2, phase 1 and type 128, bypassing the page, so that the
// check does not depend on what the grid displays.
QColor crestFactorColour()
{
    constexpr int kPhaseL1 = 1;
    constexpr int kShortMinimum = 128;
    return colours().plot().measure(2).phase(kPhaseL1).type(kShortMinimum).color();
}

// The data analysis page's tariff entry (child -1) or one of its tariff pages, once shown.
template <typename Page>
Page* tariffPage(Vtl15CwiConfiguration* window, int child, Page* (Vtl15CdfImport::*page)() const)
{
    // The member pointer says which page to return, and the template gives the caller its concrete
    // type without a cast. The tree entry and the getter must match: child 0 goes with
    // singleZonePage, 1 with multiZonePage, 2 with annualPage, and -1 with ratesPage.
    Vtl15CdfImport* import = window->importPage();
    // Waits for the page's child objects as well as its visibility, since the tree searched for
    // below is one of them.
    if (!QTest::qWaitFor([import] { return import->hasChildObjects() && import->isVisible(); }))
        return nullptr;
    auto* tree = import->findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
    // Zero-based, so the tariffs are the fifth top-level entry.
    constexpr int kTariffsRow = 4;
    QTreeWidgetItem* item = tree ? tree->topLevelItem(kTariffsRow) : nullptr;
    if (item && child >= 0)
        item = item->child(child);
    // A row or child that does not exist gives a null item, which ends here as a null page and not
    // as a click.
    if (!item || !clickTreeItem(tree, item))
        return nullptr;
    // Asked for after the click, when the entry's page has been selected.
    Page* shown = (import->*page)();
    return QTest::qWaitFor([shown] { return shown->isVisible(); }) ? shown : nullptr;
}

// Types a price into a rate row's box and finishes it as the user does.
void typePrice(QWidget* row, double price)
{
    auto* box = row->findChild<QDoubleSpinBox*>(QStringLiteral("value"));
    // Focus and selection come first, so that the typed digits replace the old price and are not
    // inserted into it.
    box->setFocus();
    box->selectAll();
    // The number is written in the default locale, so its decimal separator is the one the box
    // expects: 0.2601 is typed as "0,2601" under a German locale. Four decimals are typed, and the
    // chosen price is rounded to match.
    QTest::keyClicks(box, QLocale().toString(price, 'f', 4));
    // Return finishes the input, as leaving the box would.
    QTest::keyClick(box, Qt::Key_Return);
}

// Prices pass through text and arithmetic, so exact equality would be too strict. The tolerance is
// far below 0.0001, the smallest step typePrice can type, so two different prices are still told
// apart.
bool samePrice(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

// The saved tariffs. The tariff jobs compare them with the import page's editedTariffs(), which
// holds the changes not yet saved.
const Vtl15CpcTariffs& tariffs()
{
    return program().tariffs();
}

// Opens the tariff entry itself, hence child -1. Null when the page did not show or has no such
// field.
QLineEdit* currencyField(Vtl15CwiConfiguration* window)
{
    Vtl15CdfEnergyCostCalculator* page = tariffPage(window, -1, &Vtl15CdfImport::ratesPage);
    return page ? page->findChild<QLineEdit*>(QStringLiteral("currencySymbol")) : nullptr;
}

// Returns the whole row and not its spin box, because typePrice looks for the box inside the row.
QWidget* hourRateRow(Vtl15CwiConfiguration* window)
{
    Vtl15CdfEnergyCostCalculatorSingleZone* page =
        tariffPage(window, 0, &Vtl15CdfImport::singleZonePage);
    return page ? page->findChild<QWidget*>(QStringLiteral("rateHourRate")) : nullptr;
}

// The values before the tariff and live-view jobs change them.
QString g_currency;
double g_hourRate = 0;
// Derived from the saved rate at each edit. As Cancel leaves that rate alone, the second edit
// arrives at the same value as the first.
double g_chosenHourRate = 0;
int g_zoneCount = 0;
// Read back from the editor after the key press and not calculated, so the checks compare with
// what the page really took.
int g_chosenZoneCount = 0;
// Whether July's evening peak was on before the edit; the job turns it to the opposite.
bool g_julyEvening = false;

// The harmonics view's visibility switch of a row for wire L1, once its page is shown.
Vtl15CdfHarmonics* harmonicsPage(Vtl15CwiConfiguration* window)
{
    auto* tree = window->liveModePage()->findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
    // Harmonics is the fifth top-level entry of the live mode tree.
    if (!tree || !clickTreeItem(tree, tree->topLevelItem(4)))
        return nullptr;
    Vtl15CdfHarmonics* page = window->liveModePage()->harmonicsPage();
    return QTest::qWaitFor([page] { return page->isVisible(); }) ? page : nullptr;
}

// Codes by which the stored harmonics settings know the rows. They are not the row numbers on the
// page, where current, its power factor and its angle are rows 1, 2 and 3.
constexpr int kHarmonicsVoltageCode = 15;
constexpr int kHarmonicsCurrentCode = 16;
constexpr int kHarmonicsPowerFactorCode = 9;
constexpr int kHarmonicsAngleCode = 17;

// Current, its power factor and its angle rows for wire L1, all off.
bool harmonicsCurrentRowsOff(Vtl15CdfHarmonics* page)
{
    // A null page counts as a failed check, so the result of harmonicsPage() can be passed in
    // directly. Column 0 is wire L1.
    return page && !page->visibilityCell(1, 0)->isChecked()
        && !page->visibilityCell(2, 0)->isChecked() && !page->visibilityCell(3, 0)->isChecked();
}

const Vtl15CplHarmonicsUser& liveHarmonicsL1()
{
    return Vtl15CagPresenterLiveMode::instance()->liveMode()->harmonics().user(Wire_L1);
}

// Opens the sixth top-level entry and returns the colour cell in row 3, column 0. The column
// stands for wire L1, as the job's check on the stored settings shows.
Vtl15CwgColorSelector* interharmonicsGridButton(Vtl15CwiConfiguration* window)
{
    auto* tree = window->liveModePage()->findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
    if (!tree || !clickTreeItem(tree, tree->topLevelItem(5)))
        return nullptr;
    Vtl15CdfInterharmonics* page = window->liveModePage()->interharmonicsPage();
    constexpr int kGridRow = 3;
    return QTest::qWaitFor([page] { return page->isVisible(); }) ? page->colorCell(kGridRow, 0)
                                                                 : nullptr;
}

const Vtl15CplInterharmonics& liveInterharmonics()
{
    return Vtl15CagPresenterLiveMode::instance()->liveMode()->interharmonics();
}

// Built at the first call and then shared. The test data refers to the jobs by their position
// here, so a new job belongs at the end; one put in the middle would shift the numbers of those
// after it.
const QList<PageJob>& jobs()
{
    static const QList<PageJob> table = {
        {"actionTB1",
         [](Vtl15CwiConfiguration* window) {
             QCheckBox* box = textUnderIconsBox(window);
             if (!box || !QTest::qWaitFor([box] { return box->isVisible(); }))
                 return false;
             // Taken from the program and not from the box, so the checks measure the change
             // against the stored setting.
             g_textUnderIcons = program().display().isTextUnderIconOnToolBar();
             // Clicks near the left edge, where the check mark is. The box can be wider than its
             // label, and a click in the middle could then miss the part that reacts.
             QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
             return box->isChecked() != g_textUnderIcons;
         },
         [] { return program().display().isTextUnderIconOnToolBar() != g_textUnderIcons; },
         [](Vtl15CwiConfiguration* window) {
             QCheckBox* box = textUnderIconsBox(window);
             return QTest::qWaitFor([box] { return box->isVisible(); })
                 && box->isChecked() != g_textUnderIcons;
         }},
        {"actionTB2",
         [](Vtl15CwiConfiguration* window) {
             Vtl15CdfNormDefault* choice = defaultNormChoice(window);
             if (!choice)
                 return false;
             const QAbstractItemModel* norms = choice->tableView()->model();
             g_chosenRow = -1;
             // Takes the first norm that is not the current default. With the default in row 0
             // this gives row 1; with the default further down it gives row 0. The norm's key is
             // read from the user role, since that is what normName() is compared with.
             for (int row = 0; row < norms->rowCount() && g_chosenRow < 0; ++row) {
                 if (norms->index(row, 0).data(Qt::UserRole).toString()
                     != program().defaultNorm().normName())
                     g_chosenRow = row;
             }
             // Every listed norm is the default already, so there is nothing to change to and the
             // job fails.
             if (g_chosenRow < 0)
                 return false;
             g_chosenNorm = norms->index(g_chosenRow, 0).data(Qt::UserRole).toString();
             Vtl15CwgBoolean* button = choice->rowSwitch(g_chosenRow);
             // Brings the row into view before its switch is clicked.
             choice->tableView()->scrollTo(norms->index(g_chosenRow, 0));
             QTest::mouseClick(button, Qt::LeftButton);
             return button->isChecked();
         },
         [] { return program().defaultNorm().normName() == g_chosenNorm; },
         [](Vtl15CwiConfiguration* window) {
             Vtl15CdfNormDefault* choice = defaultNormChoice(window);
             return choice && choice->rowSwitch(g_chosenRow)->isChecked();
         }},
        {"actionTB3",
         [](Vtl15CwiConfiguration* window) {
             Vtl15CwgColorSelector* button = liveVoltageButton(window);
             // The page being visible does not yet mean that the cell's button is, so the button
             // gets its own wait before the click.
             return button && QTest::qWaitFor([button] { return button->isVisible(); })
                 && pickColour(button, kPicked);
         },
         [] { return liveVoltageColour() == kPicked; },
         [](Vtl15CwiConfiguration* window) {
             Vtl15CwgColorSelector* button = liveVoltageButton(window);
             return button && button->color() == kPicked;
         }},
        {"actionTB4",
         [](Vtl15CwiConfiguration* window) {
             // The event colours are the fourth top-level entry, which is used without a child.
             if (!showColourPage(window, 3, -1))
                 return false;
             Vtl15CdfAnalysisEvents* events = window->analysisPage()->eventsPage();
             return QTest::qWaitFor([events] { return events->isVisible(); })
                 && pickColour(colourButton(events, "tableColor", 0), kPicked);
         },
         [] { return colours().plotEvent().eventStyle01().color() == kPicked; },
         [](Vtl15CwiConfiguration* window) {
             return showColourPage(window, 3, -1)
                 && colourButton(window->analysisPage()->eventsPage(), "tableColor", 0)->color()
                 == kPicked;
         }},
        {"actionTB4",
         [](Vtl15CwiConfiguration* window) {
             // The graph page is a child of the first entry, and its constant serves as the child
             // number in the tree.
             if (!showColourPage(window, 0, Vtl15CdfAnalysisPlot::kGraphPage))
                 return false;
             Vtl15CwgColorSelector* button = backgroundButton(window);
             return QTest::qWaitFor([button] { return button->isVisible(); })
                 && pickColour(button, kPicked);
         },
         [] { return colours().plot().backgroundColor() == kPicked; },
         [](Vtl15CwiConfiguration* window) {
             return backgroundButton(window)->color() == kPicked;
         }},
        {"actionTB4",
         [](Vtl15CwiConfiguration* window) {
             Vtl15CwgColorSelector* button = crestFactorButton(window);
             return button && pickColour(button, kPicked);
         },
         [] { return crestFactorColour() == kPicked; },
         [](Vtl15CwiConfiguration* window) {
             Vtl15CwgColorSelector* button = crestFactorButton(window);
             return button && button->color() == kPicked;
         }},
        {"actionTB5",
         [](Vtl15CwiConfiguration* window) {
             auto* tree = window->importPage()->findChild<QTreeWidget*>("treeWidget");
             if (!tree || !clickTreeItem(tree, tree->topLevelItem(3)))
                 return false;
             g_timeZone = program().importConfig().timeZone();
             // Picks the button of the setting that is not in force: local when the program uses
             // UTC, UTC otherwise. The click is then a real change whichever setting the job
             // starts from.
             QRadioButton* button = g_timeZone == Vtl15CpiConfig::kTimeZoneUtc ? localButton(window)
                                                                               : utcButton(window);
             if (!QTest::qWaitFor([button] { return button->isVisible(); }))
                 return false;
             QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
             return button->isChecked();
         },
         [] { return program().importConfig().timeZone() != g_timeZone; },
         [](Vtl15CwiConfiguration* window) {
             // Chosen by the remembered time zone and not by the current one. After Save the
             // current one has flipped, and asking it would point at the other button.
             return (g_timeZone == Vtl15CpiConfig::kTimeZoneUtc ? localButton(window)
                                                                : utcButton(window))
                 ->isChecked();
         }},
        {"actionTB6",
         [](Vtl15CwiConfiguration* window) {
             auto* edit = window->reportPage()->findChild<QLineEdit*>(
                 QStringLiteral("measurement_places_description"));
             if (!edit || !QTest::qWaitFor([edit] { return edit->isVisible(); }))
                 return false;
             edit->setFocus();
             // Selected first, so that typing replaces a place entered earlier; otherwise the text
             // would be added to it and the comparison would fail.
             edit->selectAll();
             QTest::keyClicks(edit, QStringLiteral("Hall 3"));
             return true;
         },
         [] {
             // The place belongs to the report presenter's user data and not to the program
             // configuration.
             return Vtl15CagPresenterReport::instance()->userAdditionalData()->place()
                 == QStringLiteral("Hall 3");
         },
         [](Vtl15CwiConfiguration* window) {
             return window->reportPage()
                        ->findChild<QLineEdit*>(QStringLiteral("measurement_places_description"))
                        ->text()
                 == QStringLiteral("Hall 3");
         }},
        {"actionTB7",
         [](Vtl15CwiConfiguration* window) {
             auto* box = window->mediaPage()->findChild<QCheckBox*>(QStringLiteral("check_wifi"));
             // The check box may not exist yet when the page is first shown, so its creation is
             // waited for before its visibility.
             if (!QTest::qWaitFor([window] {
                     return window->mediaPage()->findChild<QCheckBox*>(
                         QStringLiteral("check_wifi"));
                 }))
                 return false;
             // Looked up again after the wait, because the first lookup may have come too early
             // and returned null.
             box = window->mediaPage()->findChild<QCheckBox*>(QStringLiteral("check_wifi"));
             // The job switches Wi-Fi on, so it must start switched off. Starting from on, the
             // later checks could not tell a saved change from the old state.
             if (!QTest::qWaitFor([box] { return box->isVisible(); }) || box->isChecked())
                 return false;
             QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
             return box->isChecked();
         },
         [] { return Vtl15CagPresenterMedia::instance()->media()->wifi().isEnabled(); },
         [](Vtl15CwiConfiguration* window) {
             return window->mediaPage()
                 ->findChild<QCheckBox*>(QStringLiteral("check_wifi"))
                 ->isChecked();
         }},
        {"actionTB1",
         [](Vtl15CwiConfiguration* window) {
             Vtl15CwgComboBox* combo = analyzerChoice(window);
             // With fewer than two analyzer types there is no other one to choose.
             if (!combo || combo->count() < 2)
                 return false;
             g_analyzerType = program().analyzer().type();
             combo->setFocus();
             // Moves down one entry, or up when the last one is current. With three entries, index
             // 0 goes to 1 because 1 < 3, while index 2 goes to 1 because 3 < 3 fails. A plain
             // Down on the last entry would change nothing.
             QTest::keyClick(
                 combo, combo->currentIndex() + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
             g_chosenAnalyzer = combo->currentText();
             return g_chosenAnalyzer != g_analyzerType;
         },
         [] { return program().analyzer().type() == g_chosenAnalyzer; },
         [](Vtl15CwiConfiguration* window) {
             Vtl15CwgComboBox* combo = analyzerChoice(window);
             return combo && combo->currentText() == g_chosenAnalyzer;
         }},
        {"actionTB5",
         [](Vtl15CwiConfiguration* window) {
             QLineEdit* field = currencyField(window);
             if (!field)
                 return false;
             g_currency = tariffs().currency();
             field->setFocus();
             field->selectAll();
             QTest::keyClicks(field, QStringLiteral("CHF"));
             QTest::keyClick(field, Qt::Key_Return);
             // Checks the page's edited copy, which shows that the input was taken over; that the
             // program does not have it yet is checked by the test itself.
             return window->importPage()->editedTariffs().currency() == QStringLiteral("CHF");
         },
         [] { return tariffs().currency() == QStringLiteral("CHF"); },
         [](Vtl15CwiConfiguration* window) {
             QLineEdit* field = currencyField(window);
             return field && field->text() == QStringLiteral("CHF");
         }},
        {"actionTB5",
         [](Vtl15CwiConfiguration* window) {
             QWidget* row = hourRateRow(window);
             if (!row)
                 return false;
             g_hourRate =
                 tariffs().singleZone().rate(Vtl15CetfTariffsSettings::TariffRateType_AllDay);
             // Adds a little over one cent and rounds to the four decimals that typePrice types,
             // so the value read back can match. A rate of 0.25 becomes 0.2601; a rate of 0.123456
             // gives 0.133556, which is rounded to 0.1336.
             g_chosenHourRate = std::round((g_hourRate + 0.0101) * 1e4) / 1e4;
             typePrice(row, g_chosenHourRate);
             // The typed price must have reached the page's edited tariffs before Cancel or Save
             // is tried.
             return samePrice(window->importPage()->editedTariffs().singleZone().rate(
                                  Vtl15CetfTariffsSettings::TariffRateType_AllDay),
                              g_chosenHourRate);
         },
         [] {
             return samePrice(
                 tariffs().singleZone().rate(Vtl15CetfTariffsSettings::TariffRateType_AllDay),
                 g_chosenHourRate);
         },
         [](Vtl15CwiConfiguration* window) {
             QWidget* row = hourRateRow(window);
             return row
                 && samePrice(row->findChild<QDoubleSpinBox*>(QStringLiteral("value"))->value(),
                              g_chosenHourRate);
         }},
        {"actionTB5",
         [](Vtl15CwiConfiguration* window) {
             Vtl15CdfEnergyCostCalculatorMultiZone* page =
                 tariffPage(window, 1, &Vtl15CdfImport::multiZonePage);
             if (!page)
                 return false;
             g_zoneCount = tariffs().multiZone().visibleBillingZoneCount();
             auto* count = page->tariffEditor()->findChild<Vtl15CwgComboBox*>(
                 QStringLiteral("tariffCountValue"));
             count->setFocus();
             // Below three zones the count goes one entry down the list, otherwise one up, so the
             // key press has somewhere to go from either state.
             QTest::keyClick(count, g_zoneCount < 3 ? Qt::Key_Down : Qt::Key_Up);
             g_chosenZoneCount = page->tariffEditor()->zoneCount();
             // A key press that left the count as it was fails here. The edited tariffs must agree
             // with the editor as well.
             return g_chosenZoneCount != g_zoneCount
                 && window->importPage()->editedTariffs().multiZone().visibleBillingZoneCount()
                 == g_chosenZoneCount;
         },
         [] { return tariffs().multiZone().visibleBillingZoneCount() == g_chosenZoneCount; },
         [](Vtl15CwiConfiguration* window) {
             Vtl15CdfEnergyCostCalculatorMultiZone* page =
                 tariffPage(window, 1, &Vtl15CdfImport::multiZonePage);
             // The third zone must be hidden exactly when fewer than three are chosen: a count of
             // 2 expects hidden, a count of 3 expects shown. isHidden() tells whether the widget
             // itself was hidden, whatever state its parents are in.
             return page && page->tariffEditor()->zoneCount() == g_chosenZoneCount
                 && page->billingZone(Vtl15CetfTariffsSettings::ZoneType_Multi3)->isHidden()
                 == (g_chosenZoneCount < 3);
         }},
        {"actionTB5",
         [](Vtl15CwiConfiguration* window) {
             Vtl15CdfEnergyCostCalculatorAnnual* page =
                 tariffPage(window, 2, &Vtl15CdfImport::annualPage);
             if (!page)
                 return false;
             // In the stored tariffs, July's zone being enabled is what the page shows as an
             // active evening peak; the job relies on these two flags meaning the same.
             g_julyEvening = tariffs()
                                 .annual()
                                 .billingZone(Vtl15CetfTariffsSettings::ZoneType_Month7)
                                 .isEnabled();
             Vtl15CwgOneMonthBillingZone* july =
                 page->billingZone(Vtl15CetfTariffsSettings::ZoneType_Month7);
             // Searches July's widget first, then its evening part, then the check box inside, so
             // a box of the same name in another month or part is not picked. click() needs no
             // mouse position, so the month need not be scrolled into view.
             july->findChild<Vtl15CwgTimeFromTo*>(QStringLiteral("timeFromToEvening"))
                 ->findChild<QCheckBox*>(QStringLiteral("topEvening"))
                 ->click();
             return july->isEveningActive() != g_julyEvening;
         },
         [] {
             return tariffs()
                        .annual()
                        .billingZone(Vtl15CetfTariffsSettings::ZoneType_Month7)
                        .isEnabled()
                 != g_julyEvening;
         },
         [](Vtl15CwiConfiguration* window) {
             Vtl15CdfEnergyCostCalculatorAnnual* page =
                 tariffPage(window, 2, &Vtl15CdfImport::annualPage);
             // The inequality binds tighter than the conjunction: the page must exist, and its
             // evening state must differ from the one before the edit.
             return page
                 && page->billingZone(Vtl15CetfTariffsSettings::ZoneType_Month7)->isEveningActive()
                 != g_julyEvening;
         }},
        {"actionTB3",
         [](Vtl15CwiConfiguration* window) {
             Vtl15CdfHarmonics* page = harmonicsPage(window);
             // All three rows must be on at the start, or finding them off later would prove
             // nothing. As the edit runs again after Cancel, this also checks that Cancel left
             // them on.
             if (!page || !page->visibilityCell(1, 0)->isChecked()
                 || !page->visibilityCell(2, 0)->isChecked()
                 || !page->visibilityCell(3, 0)->isChecked())
                 return false;
             // One click on the current row; the power factor and angle rows are expected to go
             // off with it.
             QTest::mouseClick(page->visibilityCell(1, 0), Qt::LeftButton);
             return harmonicsCurrentRowsOff(page);
         },
         [] {
             const Vtl15CplHarmonicsUser& l1 = liveHarmonicsL1();
             // The voltage must stay visible, which shows that switching off the current did not
             // clear the whole wire.
             return l1.isWireVisible(kHarmonicsVoltageCode)
                 && !l1.isWireVisible(kHarmonicsCurrentCode)
                 && !l1.isWireVisible(kHarmonicsPowerFactorCode)
                 && !l1.isWireVisible(kHarmonicsAngleCode);
         },
         [](Vtl15CwiConfiguration* window) {
             return harmonicsCurrentRowsOff(harmonicsPage(window));
         }},
        {"actionTB3",
         [](Vtl15CwiConfiguration* window) {
             Vtl15CwgColorSelector* button = interharmonicsGridButton(window);
             return button && QTest::qWaitFor([button] { return button->isVisible(); })
                 && pickColour(button, kPicked);
         },
         [] {
             // L2 is checked too, so that a colour written to more wires than the one edited is
             // noticed.
             return liveInterharmonics().user(Wire_L1).grid() == kPicked
                 && liveInterharmonics().user(Wire_L2).grid() != kPicked;
         },
         [](Vtl15CwiConfiguration* window) {
             Vtl15CwgColorSelector* button = interharmonicsGridButton(window);
             return button && button->color() == kPicked;
         }},
    };
    return table;
}

} // namespace

// Drives the jobs and two further journeys through the program's single instances. Nothing puts
// the settings back between the slots or data rows, so what one saves is what the next one finds.
// A new test should set or read its own starting state and leave the options closed.
class TstUserJobOptionPages : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobOptionPages(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    // Held by reference and not owned, so the program has to outlive this object.
    VtlTest::JourneyProgram& m_program;

    // The options from the main window's command, on the page of the action; null when they
    // did not open.
    static Vtl15CwiConfiguration* openOptions(const char* action)
    {
        ui()->mainWindow()->action(QStringLiteral("actionConfiguration"))->trigger();
        // The window pointer may be null during the first polls, so it is fetched and tested
        // inside the lambda. The screen must be registered as open and also be visible before
        // widgets are clicked.
        if (!QTest::qWaitFor(
                [] {
                    Vtl15CwiConfiguration* window = optionsWindow();
                    return ui()->isScreenOpen(ScreenType_Config) && window && window->isVisible();
                },
                VtlTest::kWaitTimeoutMs))
            return nullptr;
        Vtl15CwiConfiguration* window = optionsWindow();
        auto* page = window->findChild<QAction*>(QLatin1String(action));
        // Triggering a disabled action does nothing, and the job would then go on with whatever
        // page happens to be in front.
        if (!page || !page->isEnabled())
            return nullptr;
        // Selects the page without waiting for its contents; the jobs wait for the widgets they
        // need.
        page->trigger();
        return window;
    }

    // Presses a button that closes the options and waits until the screen is gone; false when it
    // stays open. The options and the named button must exist. Afterwards callers take a new
    // window from openOptions and do not go on using the old pointer.
    static bool press(const char* button)
    {
        optionsWindow()->findChild<QToolButton*>(QLatin1String(button))->click();
        return QTest::qWaitFor([] { return !ui()->isScreenOpen(ScreenType_Config); },
                               VtlTest::kWaitTimeoutMs);
    }

private slots:
    void pageEditsAreSavedAndShownAgain_data()
    {
        QTest::addColumn<int>("job");
        // The number is the job's position in the list returned by jobs(), so names and positions
        // must be kept in step.
        QTest::newRow("main settings: text under icons") << 0;
        QTest::newRow("recording defaults and norms: default norm") << 1;
        QTest::newRow("live mode: measurements voltage colour") << 2;
        QTest::newRow("colour settings: swells colour") << 3;
        QTest::newRow("colour settings: graph background") << 4;
        QTest::newRow("colour settings: voltage crest factor table") << 5;
        QTest::newRow("data analysis: time display") << 6;
        QTest::newRow("report settings: measurement place") << 7;
        QTest::newRow("media settings: Wi-Fi") << 8;
        QTest::newRow("main settings: default analyzer type") << 9;
        QTest::newRow("data analysis: currency symbol") << 10;
        QTest::newRow("data analysis: single-zone hour rate") << 11;
        QTest::newRow("data analysis: multi-zone number of zones") << 12;
        QTest::newRow("data analysis: annual July evening peak") << 13;
        QTest::newRow("live mode: harmonics current off for L1") << 14;
        QTest::newRow("live mode: interharmonics grid colour") << 15;
    }
    void pageEditsAreSavedAndShownAgain()
    {
        QFETCH(int, job);
        const PageJob& row = jobs().at(job);

        // Changed and cancelled: the program keeps its value, and so does the reopened page.
        Vtl15CwiConfiguration* window = openOptions(row.action);
        QVERIFY(window);
        QVERIFY(row.edit(window));
        // Editing alone must not reach the program; otherwise the check after Cancel could not
        // tell whether Cancel did its work.
        QVERIFY(!row.programHasIt());
        QVERIFY(press("toolButton_cancel"));
        QVERIFY(!row.programHasIt());
        window = openOptions(row.action);
        QVERIFY(window);
        // Uses the values stored by the edit that was just cancelled.
        QVERIFY(!row.pageShowsIt(window));

        // Changed and saved: the program has it, and the reopened page shows it.
        QVERIFY(row.edit(window));
        QVERIFY(press("toolButton_save"));
        QVERIFY(row.programHasIt());
        window = openOptions(row.action);
        QVERIFY(window);
        QVERIFY(row.pageShowsIt(window));
        // Named after the job number, so job 3 gives "option-page-3".
        VtlTest::screenshot(QStringLiteral("option-page-%1").arg(job));
        // Closes the reopened options, so the next data row starts from the main window.
        QVERIFY(press("toolButton_cancel"));
    }

    void factoryBringsBackTheDefaultColours()
    {
        // A default-constructed configuration holds the factory colours and supplies the expected
        // values, so none has to be written out here.
        const Vtl15CpaConfiguration defaults;
        // Puts a colour that is not the factory one straight into the program before the options
        // open, so the page starts from a state in which the reset can be seen.
        colours().plotEvent().setEventStyle01(Vtl15CpaPlotMeasurePhaseType(kPicked));
        Vtl15CwiConfiguration* window = openOptions("actionTB4");
        QVERIFY(window);
        QVERIFY(showColourPage(window, 3, -1));
        Vtl15CwgColorSelector* swells =
            colourButton(window->analysisPage()->eventsPage(), "tableColor", 0);
        QCOMPARE(swells->color(), kPicked);

        // Refused, nothing changes; accepted, the page shows the factory colours.
        VtlTest::MessageAnswers messages;
        // The answer is prepared before the action is triggered, because the question comes up
        // while trigger() is running. Here 0 refuses and 1, further down, accepts.
        messages.answer(Message_FactoryConfiguration, 0);
        window->findChild<QAction*>(QStringLiteral("actionFactory"))->trigger();
        // Exactly one question was asked, which shows that the unchanged colour below comes from
        // the refusal and not from an action that did nothing.
        QCOMPARE(messages.asked(), QList<int>{Message_FactoryConfiguration});
        QCOMPARE(swells->color(), kPicked);
        messages.answer(Message_FactoryConfiguration, 1);
        window->findChild<QAction*>(QStringLiteral("actionFactory"))->trigger();
        // The same button is read again without reopening the page, so the reset has to refresh
        // the open page as well.
        QCOMPARE(swells->color(), defaults.plotEvent().eventStyle01().color());
        QVERIFY(press("toolButton_save"));
        // The page alone showing the factory colour is not enough; Save must have replaced the
        // colour set directly at the start.
        QCOMPARE(colours().plotEvent().eventStyle01().color(),
                 defaults.plotEvent().eventStyle01().color());
    }

    // The language picked in the Language menu is in the program configuration's file, which
    // the next start reads, as the options page's choice is.
    void languageMenuChoiceIsKept_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("country");
        // The choice is checked by its country, so each menu entry is paired with the one expected
        // for it: Spanish with Mexico, English with the United Kingdom. It is passed as an int, a
        // type the data table can hold as it is.
        QTest::newRow("Deutsch") << "actionGerman" << int(QLocale::Germany);
        QTest::newRow("Español") << "actionSpanish_Mexico" << int(QLocale::Mexico);
        QTest::newRow("English") << "actionEnglish" << int(QLocale::UnitedKingdom);
    }
    void languageMenuChoiceIsKept()
    {
        QFETCH(QString, action);
        QFETCH(int, country);
        auto* menu = ui()->mainWindow()->findChild<QMenu*>(QStringLiteral("menuLanguage"));
        QVERIFY(menu);
        QAction* entry = ui()->mainWindow()->action(action);
        // The entry must really be in the menu; triggering an action that the menu does not offer
        // would not stand for a user's choice.
        QVERIFY(entry && menu->actions().contains(entry));
        entry->trigger();
        QVERIFY(entry->isChecked());
        Vtl15CpcLanguage& language =
            Vtl15CagPresenterConfiguration::instance()->configuration()->language();
        // Overwrites the country in memory, so that the value compared below can come only from
        // the file. Without this step the test would pass even if the choice had never been
        // written.
        language.setCountry(QLocale::AnyCountry);
        // Reads the settings back into the same configuration object that the language reference
        // belongs to; for "actionGerman" the country goes from AnyCountry back to Germany.
        QCOMPARE(Vtl15CagConfigurationTracker::instance()->loadUserSettings(), Status_Ok);
        QCOMPARE(int(language.country()), country);
    }
};

// Supplies the program's entry point. The moc output is included after it because a class with
// Q_OBJECT that is defined in a .cpp file needs its generated code in the same translation unit.
VTL_JOURNEY_MAIN(TstUserJobOptionPages)
#include "tst_userjoboptionpages.moc"
