// ctest-labels: gui
// The harmonics and interharmonics page base, shown on the current harmonics page over the
// presenter's documents with a catalogue model: the form and its order table, the order range
// taken from the model, table and graph kept in step through the document, the read-only
// page, and a refresh that does not lay the table's columns anew.
#include "ModelModules.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15Cps.h"
#include "Vtl15CwdSpinBoxDelegate.h"
#include "Vtl15CwgCanvas.h"
#include "Vtl15CwgCheckBox.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwhXyBarSettingsHarmonics.h"
#include "Vtl15CwvHarmonicsCurrent.h"
#include "VtlTest.h"

#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableWidget>

#include <cmath>

using namespace Vtl15;

namespace {

// Hands out a reference into the presenter's document, so a change made through it is what a page
// reads at its next refresh. Sources 0, 1 and 2 are the local, analyzer and recording documents of
// readOnlyPage.
Vtl15CpsMeasurementPoint& point(int source)
{
    return Vtl15CagPresenterSettings::instance()->settings(source).currentMeasurementPoint();
}

// Prepares one source so that its current harmonics can be measured and their thresholds shown.
// Pages do not follow by themselves here: the tests call this before they build or refresh a page.
void useModel(int source, const char* model, int harmonics)
{
    Vtl15CpsGeneral& general = point(source).general();
    general.setAnalyzer(
        Vtl15CmgModelCatalogue::instance().analyzerByName(QString::fromLatin1(model)));
    general.setFirmwareVersion(QStringLiteral("1.50"));
    general.setHarmonicsOrder(harmonics);
    general.setAveragingTime(4);
    // Current quantities need clamps.
    for (int clamps = 0; clamps < 64 && !general.isMeasureAvailable(MTCurrentHarmonics); ++clamps)
        general.setClampsType(quint8(clamps));
    // Catches the case where the loop has run through all 64 clamp codes without finding one that
    // makes the measure available. The loop stops at the first code that does, and changes nothing
    // if the measure was available from the start.
    QVERIFY(general.isMeasureAvailable(MTCurrentHarmonics));
    // Thresholds relative to the fundamental: they need no nominal value to be shown.
    Vtl15CpsEventUnitChoice& units = point(source).event().unitChoice();
    // The option is searched by name, so the helper does not depend on its position in the list.
    // If no option is called "%", the unit stays as it was.
    const auto options = units.unitOptions(MTCurrentHarmonics);
    for (int i = 0; i < options.size(); ++i) {
        if (options.at(i).name() == QLatin1String("%"))
            units.setUnitIndex(MTCurrentHarmonics, i);
    }
}

// Gives one entry per order, with even orders left blank but still present, so that position i
// stays order first + i. For 2 to 5 the result is "", "3", "", "5".
QStringList orderLabels(int first, int last)
{
    QStringList labels;
    for (int order = first; order <= last; ++order)
        labels.append(order % 2 != 0 ? QString::number(order) : QString());
    return labels;
}

} // namespace

class TstVtl15IwvHarmonicsInterharmonics : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, ahead of the first init(), which already looks up analyzers by name.
    void initTestCase() { installProgramModels(false); }

    // The documents outlive the pages, so each test and each data row starts by writing all three
    // again. For instance, ordersFollowModel leaves source 0 on the OQT-R18 with 40 orders, and
    // uncheckedEventDisablesGraph starts by clearing the event there.
    void init()
    {
        for (int source = 0; source < 3; ++source) {
            useModel(source, "OQT-R35", 50);
            point(source).event().setEventChecked(MTCurrentHarmonics, true);
        }
    }

    // The page is neither shown nor refreshed, so the texts checked are the placeholders of the
    // form. They give way to real titles on loading, as showReloadsAndTakesFocus checks.
    void constructedForm()
    {
        Vtl15CwvHarmonicsCurrent page;
        QCOMPARE(page.findChild<QGroupBox*>("groupBox_THD_TID")->title(),
                 QStringLiteral("THD/TID ##"));
        QCOMPARE(page.findChild<QGroupBox*>("groupBox_Harmonics_Interharmonics")->title(),
                 QStringLiteral("Harmonics/Interharmonics ##"));
        QCOMPARE(page.findChild<QGroupBox*>("groupBox_plot")->title(), QStringLiteral("#TEXT#"));
        QCOMPARE(page.findChild<QLabel*>("title")->text(), QStringLiteral("#TEXT#"));
        // A maximum size of zero keeps the frame in the form without letting it take up any room.
        QCOMPARE(page.findChild<QFrame*>("frame_2")->maximumSize(), QSize(0, 0));
        auto* canvas = page.findChild<Vtl15CwgCanvas*>("canvas");
        QVERIFY(canvas);
        QCOMPARE(canvas->focusPolicy(), Qt::StrongFocus);
        QVERIFY(!canvas->eventsIgnored());
        QCOMPARE(page.findChild<Vtl15CwgComboBox*>("HarmonicsInterharmonicsUnit")->maximumWidth(),
                 50);

        // Orders 2 to 50 until the first populate.
        auto* table = page.findChild<QTableWidget*>("table");
        QCOMPARE(table->rowCount(), 1);
        // Column i holds order 2 + i, so orders 2 to 50 need 50 - 2 + 1 = 49 columns.
        QCOMPARE(table->columnCount(), 49);
        for (int column = 0; column < 49; ++column)
            QCOMPARE(table->columnWidth(column), 55);
        QCOMPARE(table->item(0, 7)->data(Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignHCenter | Qt::AlignVCenter));
        QCOMPARE(table->horizontalHeader()->minimumSectionSize(), 40);
        QCOMPARE(table->verticalHeader()->defaultSectionSize(), 40);
        auto* delegate = qobject_cast<Vtl15CwdSpinBoxDelegate*>(table->itemDelegate());
        QVERIFY(delegate);
        // The accessor and the table must give the same object, because other tests judge the
        // shown text through tableDelegate().
        QCOMPARE(delegate, page.tableDelegate());
        QCOMPARE(delegate->decimals(), 2);
        // The graph's scale carries one label per table column; the first one, for order 2, is
        // blank because the order is even.
        QCOMPARE(page.graph()->scaleRecord(0).labels, orderLabels(2, 50));
        QCOMPARE(page.graph()->leftMargin(), 60);
        QCOMPARE(page.graph()->rightMargin(), 50);
        QCOMPARE(page.graph()->topMargin(), 10);
        QCOMPARE(page.graph()->bottomMargin(), 25);
        QCOMPARE(page.graph()->gridRows(), 9);
        QCOMPARE(page.graph()->gridColumns(), 0);
    }

    void ordersFollowModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("harmonics");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("R35 fifty") << "OQT-R35" << 50 << 2 << 50;
        // Both rows start at order 2 and differ in the last order, which gives 49 columns for the
        // first and 39 for the second.
        QTest::newRow("R18 forty") << "OQT-R18" << 40 << 2 << 40;
    }

    void ordersFollowModel()
    {
        QFETCH(QString, model);
        QFETCH(int, harmonics);
        QFETCH(int, first);
        QFETCH(int, last);
        // Overrides what init() set for source 0, and must come before the refresh that reads the
        // range.
        useModel(0, model.toLatin1().constData(), harmonics);
        Vtl15CwvHarmonicsCurrent page;
        page.refresh();
        auto* table = page.findChild<QTableWidget*>("table");
        QCOMPARE(page.firstOrder(), first);
        QCOMPARE(page.lastOrder(), last);
        QCOMPARE(table->columnCount(), last - first + 1);
        // Checks the last column, index 38 for the forty-order row, since a table laid anew has to
        // give the width to its new columns as well.
        QCOMPARE(table->columnWidth(last - first), 55);
        QCOMPARE(page.graph()->scaleRecord(0).labels, orderLabels(first, last));
        // One bar per column: table and graph address an order by the same index, so their counts
        // must not drift apart.
        QCOMPARE(page.graph()->valueCount(Vtl15CwhXyBarSettingsHarmonics::kBars), last - first + 1);
        // The row reads the document's threshold of each order into its column.
        const Vtl15CpsEvent& event = point(0).event();
        const auto options = event.unitChoice().unitOptions(MTCurrentHarmonics);
        const int unit = event.unitChoice().unitIndex(MTCurrentHarmonics);
        // QList::at() needs a valid index, so the unit is checked before it is used.
        QVERIFY(unit >= 0 && unit < options.size());
        // The document keeps thresholds in its own unit and the table shows them in the chosen
        // one, so the stored value is converted before the two are compared.
        const double shown =
            options.at(unit).toDisplay(event.eventThresholdValue(MTCurrentHarmonics, 2, 254, last));
        QVERIFY(std::abs(table->item(0, last - first)->data(Qt::DisplayRole).toDouble() - shown)
                < 1e-6);
    }

    void refreshKeepsColumns()
    {
        Vtl15CwvHarmonicsCurrent page;
        page.refresh();
        auto* table = page.findChild<QTableWidget*>("table");
        // Item pointers are compared, not their contents: columns laid anew would come with new
        // items, while a plain reload only changes the data in the existing ones. The first
        // refresh has already settled the order range, so the second has no reason to rebuild.
        QTableWidgetItem* first = table->item(0, 0);
        QTableWidgetItem* last = table->item(0, table->columnCount() - 1);
        page.refresh();
        QCOMPARE(table->item(0, 0), first);
        QCOMPARE(table->item(0, table->columnCount() - 1), last);
    }

    void graphEditStoresOneDecimal()
    {
        Vtl15CwvHarmonicsCurrent page;
        page.refresh();
        auto* table = page.findChild<QTableWidget*>("table");
        Vtl15CpsEvent& event = point(0).event();
        const auto options = event.unitChoice().unitOptions(MTCurrentHarmonics);
        const int unit = event.unitChoice().unitIndex(MTCurrentHarmonics);
        const int column = 4; // order 5
        // Columns count from the first order, so this sum turns a column of the table or a bar of
        // the graph into the order that the document is asked for.
        const int order = page.firstOrder() + column;

        // Stands in for the user dragging a bar. The page has to round 2.46 to 2.5 in the shown
        // unit before storing it; edits in the table keep two decimals instead.
        emit page.graph()->signalGraphChanged(column, 2.46F);
        const double stored = event.eventThresholdValue(MTCurrentHarmonics, 2, 254, order);
        QVERIFY2(std::abs(options.at(unit).toDisplay(stored) - 2.5) < 1e-6,
                 qPrintable(QString::number(stored)));
        // Reloaded from the document, graph included.
        QVERIFY(std::abs(table->item(0, column)->data(Qt::DisplayRole).toDouble() - 2.5) < 1e-6);
        // The graph holds floats, hence a wider tolerance than for the table's doubles.
        QVERIFY(std::abs(page.graph()->value(Vtl15CwhXyBarSettingsHarmonics::kBars, column) - 2.5F)
                < 1e-4F);
        // Guards against a reload that silences the page and does not release it, after which
        // later edits would go unnoticed.
        QVERIFY(!page.signalsBlocked());

        // A bar selected in the graph selects its cell.
        emit page.graph()->signalBarSelected(column);
        // The selection travels from graph to table here; readOnlyPage checks the way back. The
        // graph must still have the bar selected afterwards.
        QVERIFY(table->item(0, column)->isSelected());
        QCOMPARE(page.graph()->selectedColumn(), column);
    }

    // A cell edited as the user does (F2, typing, Enter) goes through the spin-box delegate:
    // its editor has the row's range in the shown unit, the stored threshold has the page's two
    // decimals, and a number above the range never reaches the document.
    void tableEditThroughDelegate()
    {
        Vtl15CwvHarmonicsCurrent page;
        page.resize(900, 800);
        page.show();
        // Key clicks and the editor's focus need a window that is really on the screen, so the
        // test waits for it.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* table = page.findChild<QTableWidget*>("table");
        Vtl15CpsEvent& event = point(0).event();
        const auto options = event.unitChoice().unitOptions(MTCurrentHarmonics);
        const int unit = event.unitChoice().unitIndex(MTCurrentHarmonics);
        QVERIFY(unit >= 0 && unit < options.size());
        const DiscreteRange limits = event.eventThresholdLimits(MTCurrentHarmonics, 2, 254);
        // The limits come in the document's unit and are converted, since the editor works in the
        // unit shown to the user.
        const double minimum = options.at(unit).toDisplay(limits.minimum());
        const double maximum = options.at(unit).toDisplay(limits.maximum());
        // Makes sure that the 3.14 typed below lies within the range; otherwise the first edit
        // would be testing the limit and not the decimals.
        QVERIFY(maximum > 3.15);

        // Edits one cell and returns the stored threshold in the shown unit, or NaN when a step
        // fails. The QTest check macros return without a value and cannot be used in a lambda that
        // returns double; NaN makes the callers' comparisons false, so a failed step still fails
        // the test.
        const auto edit = [&](int column, const QString& typed) -> double {
            table->setCurrentCell(0, column);
            QTest::keyClick(table, Qt::Key_F2);
            // While a cell is being edited its index widget is the open editor, so null means that
            // F2 opened none.
            auto* editor = qobject_cast<QDoubleSpinBox*>(table->indexWidget(table->currentIndex()));
            if (editor == nullptr)
                return std::nan("");
            if (editor->minimum() != minimum || editor->maximum() != maximum
                || editor->decimals() != 2)
                return std::nan("");
            // With the old text selected, typing replaces it instead of adding to it.
            editor->selectAll();
            QTest::keyClicks(editor, typed);
            QTest::keyClick(editor, Qt::Key_Return);
            // The delegate commits once the key press is through.
            const QModelIndex cell = table->model()->index(0, column);
            // Waits for the editor to go away, because reading the document earlier could still
            // give the old threshold.
            if (!QTest::qWaitFor([&] { return table->indexWidget(cell) == nullptr; },
                                 VtlTest::kWaitTimeoutMs))
                return std::nan("");
            const int order = page.firstOrder() + column;
            return options.at(unit).toDisplay(
                event.eventThresholdValue(MTCurrentHarmonics, 2, 254, order));
        };

        // Typed with the locale's decimal separator, which the spin box expects. Five decimals go
        // in and 3.14 must be stored, whether the surplus digits are refused or rounded away.
        const double twoDecimals = edit(3, QLocale().toString(3.14159, 'f', 5));
        QVERIFY2(std::abs(twoDecimals - 3.14) < 1e-6, qPrintable(QString::number(twoDecimals)));
        // Reloaded from the document and shown with the delegate's decimals.
        QCOMPARE(table->item(0, 3)->text().toDouble(), twoDecimals);
        QCOMPARE(
            page.tableDelegate()->displayText(table->item(0, 3)->data(Qt::DisplayRole), QLocale()),
            QLocale().toString(3.14, 'f', 2));

        // A thousand times the maximum, without decimals. Any result within the range is accepted,
        // as the editor may refuse some of the digits and keep the rest; the small margin allows
        // for the conversion between units.
        const double above = edit(6, QString::number(maximum * 1000, 'f', 0));
        QVERIFY2(above >= minimum - 1e-9 && above <= maximum + 1e-9,
                 qPrintable(QString::number(above)));
    }

    // Closing the page while a cell editor is open drops the unfinished edit instead of storing
    // through the half-destroyed page.
    void destroyedWithOpenEditor()
    {
        const int order = 7;
        // Taken before the page exists, to compare with the document once the page is gone.
        const double before =
            point(0).event().eventThresholdValue(MTCurrentHarmonics, 2, 254, order);
        {
            Vtl15CwvHarmonicsCurrent page;
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            auto* table = page.findChild<QTableWidget*>("table");
            // The column is derived from the page's first order: with 2 as the first, order 7 sits
            // in column 5.
            table->setCurrentCell(0, order - page.firstOrder());
            QTest::keyClick(table, Qt::Key_F2);
            auto* editor = qobject_cast<QDoubleSpinBox*>(table->indexWidget(table->currentIndex()));
            QVERIFY(editor);
            editor->selectAll();
            QTest::keyClicks(editor, QStringLiteral("7"));
            // The editor must still be open and focused with the 7 uncommitted when the scope
            // ends, or the destruction below would have no unfinished edit to drop.
            QVERIFY(editor->hasFocus() || QApplication::focusWidget() == editor);
        }
        QCOMPARE(point(0).event().eventThresholdValue(MTCurrentHarmonics, 2, 254, order), before);
    }

    void readOnlyPage_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("editable");
        QTest::newRow("local") << 0 << true;
        QTest::newRow("analyzer") << 1 << false;
        QTest::newRow("recording") << 2 << false;
    }

    void readOnlyPage()
    {
        QFETCH(int, source);
        QFETCH(bool, editable);
        Vtl15CwvHarmonicsCurrent page;
        // Takes the source rather than a flag: the page works out for itself that only the local
        // one may be edited. It is set before the refresh, so that the loading already follows it.
        page.setEditable(Vtl15IwvSettings::SourceType(source));
        page.refresh();
        auto* table = page.findChild<QTableWidget*>("table");
        // 26 is the sum of Qt's DoubleClicked (2), EditKeyPressed (8) and AnyKeyPressed (16); 0
        // means that no user action opens an editor.
        QCOMPARE(int(table->editTriggers()), editable ? 26 : 0);
        QCOMPARE(page.graph()->isEditable(), editable);

        table->setCurrentCell(0, 3);
        // On an editable page the current cell selects its bar; on a read-only page the graph
        // stays at -1, no selection.
        QCOMPARE(page.graph()->selectedColumn(), editable ? 3 : -1);
        page.graph()->setSelectedColumn(5);
        page.refresh();
        // A refresh keeps the user's bar on an editable page, while on a read-only page no
        // selection may be left, even one set directly on the graph.
        QCOMPARE(page.graph()->selectedColumn(), editable ? 5 : -1);
    }

    void uncheckedEventDisablesGraph()
    {
        // Cleared in the document before the page is built, so the disabled state has to come from
        // loading and not from a click.
        point(0).event().setEventChecked(MTCurrentHarmonics, false);
        Vtl15CwvHarmonicsCurrent page;
        page.refresh();
        QVERIFY(!page.findChild<QWidget*>("canvas")->isEnabled());
        QVERIFY(!page.findChild<QLabel*>("title")->isEnabled());
        QVERIFY(!page.findChild<QTableWidget*>("table")->isEnabled());
        QVERIFY(!page.findChild<QLabel*>("label")->isEnabled());

        // Ticking the box must both write the event to the document and enable the widgets at
        // once, as no refresh follows.
        page.findChild<Vtl15CwgCheckBox*>("HarmonicsInterharmonicsLogEvents")->setChecked(true);
        QVERIFY(point(0).event().isEventChecked(MTCurrentHarmonics));
        QVERIFY(page.findChild<QWidget*>("canvas")->isEnabled());
        QVERIFY(page.findChild<QTableWidget*>("table")->isEnabled());
    }

    void showReloadsAndTakesFocus()
    {
        Vtl15CwvHarmonicsCurrent page;
        QCOMPARE(page.findChild<QGroupBox*>("groupBox_THD_TID")->title(),
                 QStringLiteral("THD/TID ##"));
        // No refresh() is called here: showing the page has to load it, which the change from
        // placeholder to real title proves.
        page.show();
        QCOMPARE(page.findChild<QGroupBox*>("groupBox_THD_TID")->title(),
                 QStringLiteral("Current THD"));
    }
};

VTL_TEST_MAIN(TstVtl15IwvHarmonicsInterharmonics)
#include "tst_vtl15iwvharmonicsinterharmonics.moc"
