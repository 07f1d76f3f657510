// ctest-labels: gui
// ctest-variants: de_DE
// The harmonics norm page over every norm of the tracker's catalogue: its form (both tabs), the
// groups shown by the norm's kind, every limit and range the norm holds in its box, table, graph
// and range edit, edits of every kind stored at once into the tracker's current norm, the radio
// buttons switching the pages, and the read-only page of the preview.
#include "FormPlaces.h"
#include "Norm.h"
#include "NormParameters.h"
#include "NormTracker.h"
#include "RestyledLabels.h"
#include "Vtl15CwdSpinBoxDelegate.h"
#include "Vtl15CwgCanvas.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwhXyBarSettingsHarmonics.h"
#include "Vtl15CwvStandardHarmonics.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>

#include <cmath>

using namespace Vtl15;
using namespace FormPlaces;
using Norms::NormParameters;

namespace {

// Six norm files, picked so that the page takes a different shape with each: harmonic voltage
// limits alone, the harmonic factor group with its own tables, current harmonics by order, odd
// limits by current range, odd and even limits by current range, and the three-row form of the
// latter. Tests load one, drive the page's widgets and compare the result with the norm held by
// the tracker. initTestCase checks that the catalogue has these names, so a renamed file stops the
// run there and not in some later comparison.
const QString kEn50160 = QStringLiteral("en50160_lv_default.xml");
const QString kGost = QStringLiteral("gost32144_lv_ru.xml");
const QString kChile = QStringLiteral("cl_lv_ld.xml");
const QString kMicro = QStringLiteral("microinstallations_50kW.xml");
const QString kIeee = QStringLiteral("ieee519_lv.xml");
const QString kIeeeHv = QStringLiteral("ieee519_hv_161kV.xml");

using Page = Vtl15CwvStandardHarmonics;

// The tracker is one instance for the whole test program, so the current norm and changed norm
// data outlive a single test function. Tests that store through the page therefore copy the data
// first and put it back with setData.
NormTracker* tracker()
{
    return NormTracker::instance();
}

// Makes the norm of this file the tracker's current one and returns a reference to it, not a copy.
// Tests rely on that alias: after an edit on the page they read the stored value through the same
// reference. Call it before an edit, because the page stores into whichever norm is current.
Norm& selectNorm(const QString& file)
{
    tracker()->setCurrentItem(&tracker()->itemDefinitionForFile(file));
    return tracker()->currentNormProperties();
}

// Every norm file the catalogue lists, once.
QStringList catalogueFiles()
{
    // Walks countries and then their items, keeping first appearances in order. The same file may
    // be listed under more than one country, and an item may have no file name: the names a, b, a
    // and an empty one give the list a, b. Without the filter, the loop over the catalogue would
    // test a norm twice or ask for one without a name.
    QStringList files;
    for (int index = 0; index < tracker()->countryDefinitionCount(); ++index) {
        const Norms::NormCountryDefinition* country = tracker()->countryDefinition(index);
        for (int item = 0; item < country->itemCount(); ++item) {
            const QString file = country->item(item)->file();
            if (!file.isEmpty() && !files.contains(file))
                files.append(file);
        }
    }
    return files;
}

// The text a table cell must have for a stored limit: 3.5 becomes "3.50", while NaN or infinity
// becomes an empty string. QString::number formats with a dot whatever the locale, so under the
// German variant the comparisons also expect a dot in the cells.
QString twoDecimals(double value)
{
    return std::isfinite(value) ? QString::number(value, 'f', 2) : QString();
}

// Searches the whole widget tree below the page by object name and type. The result is null if the
// name is not there or belongs to another class, and callers use it without a check, so the name
// passed must be one of the form's.
Vtl15CwgDoubleSpinBox* box(const QWidget& page, const QString& name)
{
    return page.findChild<Vtl15CwgDoubleSpinBox*>(name);
}

// Lets data rows name a table by its object name, for tables that have no Page::Editor value, such
// as the limit tables by current range.
QTableWidget* tableNamed(const QWidget& page, const QString& name)
{
    return page.findChild<QTableWidget*>(name);
}

QString cell(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item != nullptr ? item->text() : QStringLiteral("<none>");
}

// The user's finished edit of a spin box.
void typeInto(Vtl15CwgDoubleSpinBox* spin, double value)
{
    // setValue puts the number in and slotFinish is called directly for the end of the edit, so no
    // focus change or key press is needed and the page need not be shown. The box may clamp the
    // number to its range, so pass one that lies inside.
    spin->setValue(value);
    spin->slotFinish();
}

// Ties a spin box to its place in the norm. The same type number can address two values:
// VoltageTHDPartial with tolerance set is the limit, and without it the time share, so the flag
// and the type are needed together.
struct SingleValue
{
    // Object name of the spin box. normValue and normRange don't read it, which is why
    // editsStoreAtOnce can pass an empty one.
    const char* name;
    // True reads the norm's tolerances at index 0, false its time intervals.
    bool tolerance;
    int type;
};

// Where each single value of the page lives in the norm.
const SingleValue kSingleValues[] = {
    {"THDTolerance", true, NormParameters::VoltageTHDPartial},
    {"THDToleranceWeek", true, NormParameters::VoltageTHDWeek},
    {"THDTimeLimit", false, NormParameters::VoltageTHDPartial},
    {"THDTimeLimitWeek", false, NormParameters::VoltageTHDWeek},
    {"HighOrderTimeLimit", false, NormParameters::HarmonicsPartial},
    {"HighOrderTimeLimitWeek", false, NormParameters::HarmonicsWeek},
    {"THD_I_Tolerance", true, NormParameters::CurrentTHDPartial},
    {"THD_I_TimeLimit", false, NormParameters::CurrentTHDPartial},
    {"CurrentHarmonicsHighOrderTimeLimit", false, NormParameters::CurrentHarmonicsPartial},
    {"LimitOddHarmonicsAboveThreshold_edit", false, NormParameters::OddHarmonics},
    {"HarmonicsFactorKUTimeLimit", false, NormParameters::VoltageTHDPartial},
    {"HarmonicsFactorKUTolerancePlus", true, NormParameters::VoltageTHDPartial},
    {"HarmonicsFactorKU100TolerancePlus", true, NormParameters::VoltageTHDWeek},
};

// Reads the stored value that belongs to a box. Two boxes may share one value: THDTolerance and
// HarmonicsFactorKUTolerancePlus both stand for the tolerance of VoltageTHDPartial. A load fills
// both, but a store has to take the one that belongs to the kind of norm, which
// gostStoresOnlyItsValues checks.
double normValue(const Norm& norm, const SingleValue& value)
{
    return value.tolerance ? norm.tolerances().tolerance(value.type, 0)
                           : norm.timeInterval().timeInterval(value.type);
}

// Must choose its branch the same way as normValue, or a box's limits would be compared with the
// range of another quantity.
DiscreteRange normRange(const Norm& norm, const SingleValue& value)
{
    return value.tolerance ? norm.tolerances().range(value.type, 0)
                           : norm.timeInterval().range(value.type);
}

// The shown orders of a one-row table and its graph hold the norm's limits of that table.
void compareOrders(const Page& page, Page::Editor editor, const Norm& norm, int lastOrder, int type,
                   bool current, const QString& file)
{
    // A failing QCOMPARE in a helper leaves just the helper: the test is marked as failed, but the
    // caller goes on. That is why the file name is passed along for a message, since the caller
    // loops over many norms.
    const QTableWidget* table = page.table(editor);
    for (int column = 0; column < table->columnCount(); ++column) {
        // The tables start at order 2, so column 0 is order 2 and column 38 is order 40. With
        // lastOrder 40 a table of 49 columns must hide columns 39 to 48, and a table of 39 columns
        // hides none.
        const int order = column + 2;
        QCOMPARE(table->isColumnHidden(column), order > lastOrder);
        if (order > lastOrder)
            continue;
        // Voltage and current limits are held under separate accessors, so the flag, not the type
        // alone, decides which one is asked.
        const double limit = current ? norm.tolerances().currentHarmonicTolerance(order, type)
                                     : norm.tolerances().harmonicTolerance(order, type);
        // Checked before the text comparison, because twoDecimals turns a non-finite limit into an
        // empty string, and an empty cell would then match a limit that isn't there.
        QVERIFY2(std::isfinite(limit), qPrintable(QStringLiteral("%1 %2").arg(file).arg(order)));
        QCOMPARE(cell(table, 0, column), twoDecimals(limit));
        // The limit is narrowed to float because the graph returns floats: a double such as 0.1
        // differs from its float form, and QCOMPARE wants two operands of one type.
        QCOMPARE(page.graph(editor)->value(0, column), float(limit));
    }
    // Orders 2 to lastOrder make lastOrder - 1 bars, 39 for order 40 and 49 for order 50. The axis
    // needs as many labels, or the numbers below the bars would be out of step with them.
    QCOMPARE(page.graph(editor)->valueCount(0), lastOrder - 1);
    QCOMPARE(page.graph(editor)->scaleRecord(0).labels.size(), lastOrder - 1);
}

// Every cell (row, column) of a short-circuit-ratio table shows limit index 10 row + column + 1.
void compareLimitTable(const QTableWidget* table, const QList<int>& held,
                       double (Norms::NormTolerancesData::*limit)(int) const,
                       const Norms::NormTolerancesData& data)
{
    // Both directions are checked: a cell whose index the norm holds shows that limit, and a cell
    // whose index it doesn't hold must be empty. The member pointer lets the same loop serve the
    // odd and the even limits, so the index list and the accessor passed in have to be of the same
    // kind.
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            // Row 0 covers indexes from 1, row 1 from 11, so row 1, column 0 is index 11 and row
            // 4, column 6 is index 47. The tables have at most seven columns, which keeps the
            // indexes of two rows from meeting.
            const int index = 10 * row + column + 1;
            QCOMPARE(cell(table, row, column),
                     held.contains(index) ? twoDecimals((data.*limit)(index)) : QString());
        }
    }
}

} // namespace

// QtTest runs the private slots in the order of their declaration and feeds a slot from the one
// with the same name and the suffix _data. Page objects are local to the tests, while the tracker
// is shared. The temporary folder is a member so that it exists for as long as the tests run and
// is removed with the test object.
class TstVtl15CwvStandardHarmonics : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    // Runs once before the other slots, and QtTest skips those if it fails. The tracker has to be
    // initialised here, since the catalogue and the norms that the tests ask for come from it.
    void initTestCase()
    {
        // Must come before the tracker is given the path: a QTemporaryDir that could not be
        // created has no usable folder behind it.
        QVERIFY(m_folder.isValid());
        tracker()->initialise(m_folder.path());
        const QStringList files = catalogueFiles();
        for (const QString& file : {kEn50160, kGost, kChile, kMicro, kIeee, kIeeeHv})
            QVERIFY2(files.contains(file), qPrintable(file));
    }

    // The row name is the widget's object name, so a failure names the widget at once. A place is
    // the layout's name with an index, as in "horizontalLayout #3", or with row and column, as in
    // "gridLayout_3 (1, 0) span 1x2" for one row by two columns.
    void formWidgets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("bold");
        // The text goes through fromUtf8 because some captions hold the sign for "greater or
        // equal", which Latin-1 cannot express. The names, classes and places are plain ASCII.
        const auto row = [](const char* name, const char* kind, const char* text, const char* place,
                            bool bold) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind)
                                << QString::fromUtf8(text) << QString::fromLatin1(place) << bold;
        };
        row("tabWidget", "QTabWidget", "", "verticalLayout #0", false);
        row("groupTHD_U", "QGroupBox", "THD U", "verticalLayout_4 #0", true);
        row("groupHarmonicsFactorGost", "QGroupBox", "Harmonic factor", "verticalLayout_4 #1",
            true);
        row("groupHarmonics", "QGroupBox", "Voltage harmonics amplitudes", "verticalLayout_4 #2",
            true);
        row("label_26", "QLabel", "Time interval", "gridLayout_3 (0, 0) span 1x4", true);
        row("THDTimeLimit", "Vtl15CwgDoubleSpinBox", "", "gridLayout_3 (1, 0) span 1x2", false);
        row("label_25", "QLabel", "% of measurements", "gridLayout_3 (1, 2) span 1x2", false);
        row("label_25_IEEE519", "QLabel", "% of measurements (3 s)", "gridLayout_3 (1, 4)", false);
        row("THDTimeLimitWeek", "Vtl15CwgDoubleSpinBox", "", "gridLayout_3 (2, 0) span 1x2", false);
        row("label_Thd_Week", "QLabel", "100% of measurements", "gridLayout_3 (2, 2) span 1x2",
            false);
        row("label_Thd_Week_IEEE519", "QLabel", "% of measurements (10 min)", "gridLayout_3 (2, 4)",
            false);
        row("line", "QFrame", "", "gridLayout_2 (0, 1)", true);
        row("label_29", "QLabel", "Threshold", "gridLayout_10 (0, 0) span 2x3", true);
        row("THDTolerance", "Vtl15CwgDoubleSpinBox", "", "gridLayout_10 (2, 0) span 1x2", false);
        row("label_28", "QLabel", "%", "gridLayout_10 (2, 2)", false);
        row("THDToleranceWeek", "Vtl15CwgDoubleSpinBox", "", "gridLayout_10 (3, 0) span 1x2",
            false);
        row("label_285", "QLabel", "%", "gridLayout_10 (3, 2)", false);
        row("label_3", "QLabel", "Time interval", "gridLayout_4 (1, 0)", true);
        row("frame_3", "QFrame", "", "gridLayout_4 (1, 3)", true);
        row("label_Threshold", "QLabel", "Threshold", "verticalLayout_2 #0", true);
        row("label_KU_", "QLabel", "+KU [%]", "verticalLayout_2 #1", true);
        row("frame_6", "QFrame", "", "gridLayout_4 (4, 0)", true);
        row("HarmonicsFactorKUTimeLimit", "Vtl15CwgDoubleSpinBox", "", "horizontalLayout_6 #0",
            false);
        row("frame_2", "QFrame", "", "horizontalLayout_6 #1", true);
        row("label", "QLabel", "% of measurements (T1)", "horizontalLayout_3 #0", false);
        row("HarmonicsFactorKUTolerancePlus", "Vtl15CwgDoubleSpinBox", "", "gridLayout_4 (4, 3)",
            false);
        row("line_7", "QFrame", "", "gridLayout_4 (5, 0) span 1x2", true);
        row("line_5", "QFrame", "", "gridLayout_4 (5, 3) span 1x2", true);
        row("frame", "QFrame", "", "gridLayout_4 (6, 0) span 1x2", true);
        row("label_2", "QLabel", "100% of measurements (T2)", "verticalLayout_3 #0", false);
        row("HarmonicsFactorKU100TolerancePlus", "Vtl15CwgDoubleSpinBox", "", "gridLayout_4 (6, 3)",
            false);
        // The indexes in this row of widgets skip 1, 4 and 8 and stop at 13. The places 1, 4, 8
        // and 14 are taken by spacers, which formLayoutAndTables checks, so a widget added here
        // shifts the numbers in both tests.
        row("label_30", "QLabel", "Time interval", "horizontalLayout #0", true);
        row("radio_harmonicsTimeIntervalPartial", "QRadioButton", "", "horizontalLayout #2", true);
        row("HighOrderTimeLimit", "Vtl15CwgDoubleSpinBox", "", "horizontalLayout #3", false);
        row("label_T1_11", "QLabel", "% of measurements (T1)", "horizontalLayout #5", false);
        row("label_50160HarmonicTimePartial", "QLabel", "% of measurements", "horizontalLayout #6",
            false);
        row("label_IEEE519HarmonicTimePartial", "QLabel", "% of measurements (3 s)",
            "horizontalLayout #7", false);
        row("radio_harmonicsTimeIntervalWeek", "QRadioButton", "", "horizontalLayout #9", true);
        row("HighOrderTimeLimitWeek", "Vtl15CwgDoubleSpinBox", "", "horizontalLayout #10", false);
        row("label_T2_22", "QLabel", "100% of measurements (T2)", "horizontalLayout #11", false);
        row("label_50160HarmonicTimeWeek", "QLabel", "100% of measurements", "horizontalLayout #12",
            false);
        row("label_IEEE519HarmonicTimeWeek", "QLabel", "% of measurements (10 min)",
            "horizontalLayout #13", false);
        row("label_6", "QLabel", "Harmonics amplitudes limits", "gridLayout (3, 0) span 1x2", true);
        row("stackedHarmonics", "QStackedWidget", "", "gridLayout (4, 0) span 1x2", true);
        row("stacked_Gost", "QStackedWidget", "", "gridLayout (6, 0) span 1x2", true);
        row("canvas_harmonicsPartial", "Vtl15CwgCanvas", "", "gridLayout_8 (1, 0)", true);
        row("table_harmonicsPartial", "QTableWidget", "", "gridLayout_8 (2, 0)", false);
        row("canvas_harmonicsWeek", "Vtl15CwgCanvas", "", "gridLayout_11 (0, 0)", true);
        row("table_harmonicsWeek", "QTableWidget", "", "gridLayout_11 (1, 0)", false);
        row("canvas_GostPartial", "Vtl15CwgCanvas", "", "gridLayout_5 (0, 0) span 2x2", true);
        row("table_GostPartial", "QTableWidget", "", "gridLayout_5 (2, 0) span 1x2", false);
        row("canvas_GostWeek", "Vtl15CwgCanvas", "", "gridLayout_6 (0, 0)", true);
        row("table_GostWeek", "QTableWidget", "", "gridLayout_6 (1, 0)", false);
        row("groupTHD_I", "QGroupBox", "THD I", "verticalLayout_5 #0", true);
        row("groupCurrentHarmonics", "QGroupBox", "Current harmonics amplitudes",
            "verticalLayout_5 #1", true);
        row("label_36", "QLabel", "Time interval", "gridLayout_12 (0, 0) span 1x3", true);
        row("THD_I_TimeLimit", "Vtl15CwgDoubleSpinBox", "", "gridLayout_12 (1, 0) span 1x2", false);
        row("label_35", "QLabel", "% of measurements", "gridLayout_12 (1, 2)", false);
        row("line_3", "QFrame", "", "gridLayout_9 (0, 1)", true);
        row("label_37", "QLabel", "Threshold", "gridLayout_13 (0, 0) span 2x3", true);
        row("THD_I_Tolerance", "Vtl15CwgDoubleSpinBox", "", "gridLayout_13 (2, 0) span 1x2", false);
        row("label_38", "QLabel", "%", "gridLayout_13 (2, 2)", false);
        // As in the voltage row, the gaps in the numbering belong to spacers: 1, 4, 6 and 9 appear
        // in the spacer list of formLayoutAndTables.
        row("label_31", "QLabel", "Time interval", "groupCurrentHarmonicsTimeIntervalPartial #0",
            true);
        row("radioButtonCurrentHarmonicsTimeIntervalPartial", "QRadioButton", "",
            "groupCurrentHarmonicsTimeIntervalPartial #2", true);
        row("CurrentHarmonicsHighOrderTimeLimit", "Vtl15CwgDoubleSpinBox", "",
            "groupCurrentHarmonicsTimeIntervalPartial #3", false);
        row("label_50160CurrentHarmonicTime", "QLabel", "% of measurements",
            "groupCurrentHarmonicsTimeIntervalPartial #5", false);
        row("radioButtonCurrentHarmonicsTimeIntervalWeek", "QRadioButton", "",
            "groupCurrentHarmonicsTimeIntervalPartial #7", true);
        row("label_CurrentHarmonicTimeWeek", "QLabel", "100% of measurements",
            "groupCurrentHarmonicsTimeIntervalPartial #8", false);
        row("groupCurrentHarmonicsAmplitudesLimits", "QWidget", "", "gridLayout_7 (1, 0)", false);
        row("label_currentHarmonics", "QLabel", "Harmonics amplitudes limits",
            "verticalLayout_6 #0", false);
        row("stackedCurrentHarmonics", "QStackedWidget", "", "verticalLayout_6 #1", false);
        row("canvas_currentHarmonicsPartial", "Vtl15CwgCanvas", "", "gridLayout_14 (0, 0)", false);
        row("table_currentHarmonicsPartial", "QTableWidget", "", "gridLayout_14 (1, 0)", false);
        row("canvas_currentHarmonicsWeek", "Vtl15CwgCanvas", "", "gridLayout_15 (0, 0)", false);
        row("table_currentHarmonicsWeek", "QTableWidget", "", "gridLayout_15 (1, 0)", false);
        row("groupLimitsOddHarmonicsWidget", "QWidget", "", "gridLayout_7 (2, 0)", true);
        row("groupLimitsOddHarmonics", "QGroupBox", "Limits of odd harmonics",
            "verticalLayout_8 #0", true);
        row("groupLimitsSmallOddHarmonics", "QGroupBox", "Limits of odd and even harmonics",
            "gridLayout_7 (3, 0)", true);
        row("groupLimitsOddAndEvenHarmonics", "QGroupBox", "Limits of odd and even harmonics",
            "gridLayout_7 (4, 0)", true);
        // From here on the place is empty: these widgets are not laid out. Where their exact
        // position matters, formLayoutAndTables compares coordinates.
        row("radioButtonOddHarmonics", "QRadioButton", "Odd", "", true);
        row("radioButtonEvenHarmonicsSmall", "QRadioButton", "Even", "", true);
        row("label_13", "QLabel", "I<sub>SC</sub>/I<sub>L</sub>", "", true);
        row("LimitOddHarmonicsThreshold_label_0", "QLabel", "<", "", false);
        row("LimitOddHarmonicsThreshold_label_9", "QLabel", "\u2265", "", false);
        row("LimitOddAndEvenHarmonicsThreshold_relation_6", "QLabel", "<", "", false);
        // The rich text is compared as markup, not as it looks, so a change of a single tag in the
        // form fails this row.
        row("label_5", "QLabel",
            "<html><head/><body><p><span style=\" vertical-align:sub;\">Even harmonics limits "
            "[%]: odd harmonics above *</span></p></body></html>",
            "", false);
    }

    void formWidgets()
    {
        // Builds a fresh page for the row and compares one widget with it. The font is the
        // resolved one, so a bold or a family inherited from a parent counts as well: changing the
        // font of a group can fail rows for the widgets inside it.
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, place);
        QFETCH(bool, bold);
        Page page;
        QCOMPARE(page.objectName(), QStringLiteral("Vtl15CwvStandardHarmonics"));
        // Looks for any QWidget with the name, so that a widget of the wrong class is found and
        // reported by the class comparison, instead of ending as a bare null.
        auto* widget = page.findChild<QWidget*>(name);
        QVERIFY(widget != nullptr);
        QCOMPARE(widgetClass(widget), kind);
        QCOMPARE(widgetText(widget), text);
        QCOMPARE(widgetPlace(widget), place);
        QCOMPARE(widget->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(widget->font().bold(), bold);
    }

    // The spacers of the laid-out groups, the stacked pages and tabs as the form leaves them,
    // the order headers in both tabs and the fixed rows of the range groups.
    void formLayoutAndTables()
    {
        // Sets the form up on a plain widget, without the page's constructor. What the constructor
        // adds, such as the table items, the hidden groups and the checked voltage button, would
        // otherwise cover the form's own state. pageAsBuilt checks that second stage.
        QWidget host;
        Ui_Vtl15CwvStandardHarmonics ui;
        ui.setupUi(&host);
        QCOMPARE(host.objectName(), QStringLiteral("Vtl15CwvStandardHarmonics"));
        QCOMPARE(host.size(), QSize(1645, 1631));
        // Spacers have no object name to search for, so they are listed by layout and position.
        // The order of the list counts too, because whole string lists are compared.
        QCOMPARE(spacerPlaces(ui.groupTHD_U->layout()),
                 QStringList({"gridLayout_3 (1, 5)", "gridLayout_3 (2, 5)"}));
        QCOMPARE(spacerPlaces(ui.groupHarmonicsFactorGost->layout()),
                 QStringList({"gridLayout_4 (1, 2)", "gridLayout_4 (2, 0)"}));
        QCOMPARE(spacerPlaces(ui.groupHarmonics->layout()),
                 QStringList({"horizontalLayout #1", "horizontalLayout #4", "horizontalLayout #8",
                              "horizontalLayout #14"}));
        QCOMPARE(
            spacerPlaces(ui.groupCurrentHarmonics->layout()),
            QStringList({"groupCurrentHarmonicsTimeIntervalPartial #1",
                         "groupCurrentHarmonicsTimeIntervalPartial #4",
                         "groupCurrentHarmonicsTimeIntervalPartial #6",
                         "groupCurrentHarmonicsTimeIntervalPartial #9", "gridLayout_7 (5, 0)"}));

        QCOMPARE(ui.tabWidget->count(), 2);
        QCOMPARE(ui.tabWidget->currentIndex(), 0);
        QCOMPARE(ui.tabWidget->tabText(0), QStringLiteral("Voltage"));
        QCOMPARE(ui.tabWidget->tabText(1), QStringLiteral("Current"));
        // The form leaves the voltage and current stacks on their week pages, while the GOST stack
        // starts with the partial one. These are just starting states: after a load the pages
        // follow the radio buttons, as radioButtonsSwitchThePages shows.
        QCOMPARE(ui.stackedHarmonics->currentWidget(), ui.page_harmonicsWeek);
        QCOMPARE(ui.stacked_Gost->currentWidget(), ui.page_GostPartial);
        QCOMPARE(ui.stackedCurrentHarmonics->currentWidget(), ui.page_currentHarmonicsWeek);
        QCOMPARE(ui.stackedOddAndEvenHarmonics->currentWidget(), ui.pageOddHarmonics);
        // Neither voltage button is checked in the form. The page's constructor makes the choice,
        // and pageAsBuilt expects the partial button to be checked there.
        QVERIFY(!ui.radio_harmonicsTimeIntervalPartial->isChecked());
        QVERIFY(!ui.radio_harmonicsTimeIntervalWeek->isChecked());
        QVERIFY(ui.radioButtonCurrentHarmonicsTimeIntervalPartial->isChecked());
        QVERIFY(ui.radioButtonOddHarmonics->isChecked()
                && ui.radioButtonOddHarmonicsSmall->isChecked());

        // The number is the count of order columns: 49 covers orders 2 to 50, 39 covers orders 2
        // to 40. The voltage tables of the general norms are the long ones.
        const QList<QPair<QTableWidget*, int>> orderTables = {
            {ui.table_harmonicsPartial, 49},
            {ui.table_harmonicsWeek, 49},
            {ui.table_GostPartial, 39},
            {ui.table_GostWeek, 39},
            {ui.table_currentHarmonicsPartial, 39},
            {ui.table_currentHarmonicsWeek, 39}};
        for (const auto& entry : orderTables) {
            QTableWidget* table = entry.first;
            QCOMPARE(table->columnCount(), entry.second);
            QCOMPARE(table->rowCount(), 1);
            QCOMPARE(table->verticalHeaderItem(0)->text(), QStringLiteral("Threshold [%]"));
            QCOMPARE(table->horizontalHeader()->defaultSectionSize(), 40);
            for (int column = 0; column < entry.second; ++column) {
                QCOMPARE(table->horizontalHeaderItem(column)->text(), QString::number(column + 2));
                // The form gives the order tables headers but no cell items. The page has to
                // create them, since code that sets a cell's text through item() needs one to
                // exist.
                QVERIFY(table->item(0, column) == nullptr);
            }
        }
        QCOMPARE(ui.table_harmonicsPartial->maximumHeight(), 90);
        QCOMPARE(ui.table_GostWeek->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(ui.canvas_currentHarmonicsWeek->minimumHeight(), 300);
        QCOMPARE(ui.canvas_GostWeek->minimumHeight(), 200);

        // Range rows: the first holds only a bound after "<", the last only one after "≥", and
        // the rows are 36 pixels apart with the bound one pixel below its label.
        const QList<QPair<QStringList, int>> rangeRows = {
            {{"LimitOddHarmonicsThreshold_label_0", "LimitOddHarmonicsThreshold_label_9",
              "LimitOddHarmonicsThreshold_label_8", "LimitOddHarmonicsThreshold_label_7",
              "LimitOddHarmonicsThreshold_label_4"},
             93},
            {{"LimitOddHarmonicsThreshold_label_11", "LimitOddHarmonicsThreshold_label_6",
              "LimitOddHarmonicsThreshold_label_5"},
             153},
            {{"LimitOddAndEvenHarmonicsThreshold_label_1",
              "LimitOddAndEvenHarmonicsThreshold_label_9",
              "LimitOddAndEvenHarmonicsThreshold_label_8",
              "LimitOddAndEvenHarmonicsThreshold_label_7",
              "LimitOddAndEvenHarmonicsThreshold_label_6"},
             143}};
        // The numbers in the label names don't follow the rows, so the lists give the labels from
        // top to bottom, and the position in the list is the row. With a first row at 93, the rows
        // lie at 93, 129, 165, 201 and 237.
        for (const auto& rows : rangeRows) {
            for (int row = 0; row < rows.first.size(); ++row) {
                auto* relation = host.findChild<QLabel*>(rows.first.at(row));
                QVERIFY2(relation != nullptr, qPrintable(rows.first.at(row)));
                QCOMPARE(relation->y(), rows.second + 36 * row);
                QCOMPARE(relation->text(),
                         row == 0 ? QStringLiteral("<") : QStringLiteral("\u2265"));
            }
        }
        // This edit belongs to row 2 of the first group: 93 + 2 * 36 = 165 for the label, and one
        // pixel more for the edit.
        QCOMPARE(ui.LimitOddHarmonicsThreshold_edit_2l->geometry(), QRect(62, 166, 85, 27));
        QCOMPARE(ui.LimitOddHarmonicsThreshold_edit_2l->maximum(), 1000000.0);
        // Row 1 of the group that starts at 153: 153 + 36 = 189 for the label, 190 for the edit.
        QCOMPARE(ui.LimitSmallOddHarmonicsThreshold_edit_1u->geometry(), QRect(137, 190, 85, 27));
        QCOMPARE(ui.LimitOddHarmonicsAboveThreshold_edit->singleStep(), 0.01);

        // Only the seven-column tables have "7 ≤ h < 11"; row 0 lacks that one item.
        QCOMPARE(ui.tableLimitsOddHarmonics->columnCount(), 6);
        QCOMPARE(ui.tableLimitsOddHarmonics->horizontalHeaderItem(1)->text(),
                 QStringLiteral("2 \u2264 h < 11\n[%]"));
        QCOMPARE(ui.tableLimitsOddHarmonics->horizontalHeaderItem(5)->text(),
                 QStringLiteral("35 \u2264 h \u2264 50\n[%]"));
        // The four tables with a separate odd or even set share their columns and headers and
        // differ in the number of rows, which is three for the small pair's table and five for the
        // larger pair's, as checked after the loop.
        for (QTableWidget* table :
             {ui.tableLimitsOddHarmonicsIEEE, ui.tableLimitsEvenHarmonicsIEEE,
              ui.tableLimitsOddHarmonicsIEEESmall, ui.tableLimitsEvenHarmonicsIEEESmall}) {
            QCOMPARE(table->columnCount(), 7);
            QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("TDD\n[%]"));
            QCOMPARE(table->horizontalHeaderItem(2)->text(),
                     QStringLiteral("7 \u2264 h < 11\n[%]"));
            QVERIFY(table->item(0, 2) == nullptr);
            QVERIFY(table->item(0, 1) != nullptr && table->item(1, 0) != nullptr);
            // The host is never shown, so isVisible would be false for any widget here.
            // isVisibleTo asks whether the header would show if the host did.
            QVERIFY(!table->verticalHeader()->isVisibleTo(&host));
        }
        QCOMPARE(ui.tableLimitsOddHarmonicsIEEESmall->rowCount(), 3);
        QCOMPARE(ui.tableLimitsEvenHarmonicsIEEE->rowCount(), 5);
    }

    // A language change reaches every caption, the translatable headers and the tab texts,
    // keeps the radio buttons empty and the order numbers and fixed headers as they are, and
    // running it twice gives the same texts.
    void formRetranslates()
    {
        // The form is set up before the translator exists, so the captions start in the source
        // language and a bracketed text can come only from retranslateUi.
        QWidget host;
        Ui_Vtl15CwvStandardHarmonics ui;
        ui.setupUi(&host);
        // Answers lookups in this one context with the source text in square brackets, which makes
        // a translated text easy to tell from one that was left alone. It is a local object and
        // has to outlive both passes.
        const ContextTranslator translator("Vtl15CwvStandardHarmonics");
        // The second pass would show a text that is built from the one on the widget instead of
        // from the source: "[Current]" would then turn into "[[Current]]".
        for (int pass = 0; pass < 2; ++pass) {
            ui.retranslateUi(&host);
            QCOMPARE(ui.groupTHD_U->title(), QStringLiteral("[THD U]"));
            QCOMPARE(ui.label_IEEE519HarmonicTimeWeek->text(),
                     QStringLiteral("[% of measurements (10 min)]"));
            QCOMPARE(ui.label_KU_->text(), QStringLiteral("[+KU [%]]"));
            QCOMPARE(ui.groupLimitsOddHarmonics->title(),
                     QStringLiteral("[Limits of odd harmonics]"));
            QCOMPARE(ui.LimitOddAndEvenHarmonicsThreshold_label_9->text(),
                     QStringLiteral("[\u2265]"));
            QCOMPARE(ui.tabWidget->tabText(1), QStringLiteral("[Current]"));
            QCOMPARE(ui.table_GostWeek->verticalHeaderItem(0)->text(),
                     QStringLiteral("[Threshold [%]]"));
            // These buttons have no caption, since separate labels stand beside them. An empty
            // text has to stay empty and must not come out as a pair of brackets.
            for (QRadioButton* radio :
                 {ui.radio_harmonicsTimeIntervalPartial, ui.radio_harmonicsTimeIntervalWeek,
                  ui.radioButtonCurrentHarmonicsTimeIntervalPartial,
                  ui.radioButtonCurrentHarmonicsTimeIntervalWeek})
                QCOMPARE(radio->text(), QString());
            QCOMPARE(ui.radioButtonEvenHarmonics->text(), QStringLiteral("[Even]"));
            // Column 48 is order 50, a plain number set outside the translation. In the current
            // tables the line runs between order 25 in column 23, which stays fixed, and order 26
            // in column 24, which is translated.
            QCOMPARE(ui.table_harmonicsPartial->horizontalHeaderItem(48)->text(),
                     QStringLiteral("50"));
            QCOMPARE(ui.table_currentHarmonicsWeek->horizontalHeaderItem(23)->text(),
                     QStringLiteral("25"));
            QCOMPARE(ui.table_currentHarmonicsWeek->horizontalHeaderItem(24)->text(),
                     QStringLiteral("[26]"));
            // The headers of one table are mixed: the one for orders 7 to 10 is translated, the
            // one for orders 2 to 6 is fixed, so the test has to look at both.
            QCOMPARE(ui.tableLimitsOddHarmonicsIEEE->horizontalHeaderItem(2)->text(),
                     QStringLiteral("[7 \u2264 h < 11\n[%]]"));
            QCOMPARE(ui.tableLimitsOddHarmonicsIEEE->horizontalHeaderItem(1)->text(),
                     QStringLiteral("2 \u2264 h < 7\n[%]"));
        }
    }

    // Under the application's style sheet no label is styled again while the page is made: its
    // tabs, the contents of its scroll areas and its tables' stacked pages are made in their
    // containers, where they stay, and never moved in.
    void madeInPlace()
    {
        // The page is made and destroyed inside the callback, and the helper returns how many
        // labels were restyled meanwhile. Under a style sheet Qt styles a widget again when it
        // gets another parent, so a label created elsewhere and then moved into a tab or scroll
        // area would raise the count above 0.
        QCOMPARE(VtlTest::labelRestylesWhileMaking([] { Page page; }), 0);
    }

    // What the page makes of its form before any norm: graphs on all six canvases, the
    // tables' cells, delegates and widths, the exclusive voltage interval pair, the groups it
    // hides and the disabled current tab.
    void pageAsBuilt()
    {
        Page page;
        const auto& ui = page.form();
        // Indexed by Page::Editor, so the order has to be that of the enumeration: a new editor
        // needs an entry here at the matching place, or the loop reads beyond the array.
        const int columns[] = {49, 49, 39, 39, 39, 39};
        for (int editor = 0; editor < Page::Editor_Count; ++editor) {
            const auto kind = Page::Editor(editor);
            QTableWidget* table = page.table(kind);
            for (int column = 0; column < columns[editor]; ++column) {
                // The form leaves these cells without items, so the page must have filled them by
                // now, before any norm is loaded.
                QVERIFY(table->item(0, column) != nullptr);
                // The page widens the columns: the form's default section size is 40.
                QCOMPARE(table->columnWidth(column), 45);
            }
            QCOMPARE(table->itemDelegateForRow(0), page.delegate(kind));
            // Links graph and canvas of the same editor. A mix-up here would draw one table's
            // limits on another page.
            QCOMPARE(page.graph(kind)->viewport(), page.canvas(kind));
            // Bars and the THD line are drawn at all, readable over the chart's ground.
            QVERIFY(page.graph(kind)->seriesRecord(0).visible);
            QVERIFY(page.graph(kind)->seriesRecord(1).visible);
            QVERIFY(page.graph(kind)->leftMargin() > 0 && page.graph(kind)->bottomMargin() > 0);
            QCOMPARE(page.graph(kind)->backgroundColor(), QColor(Qt::white));
            // Before a load the axis has 39 labels in all six graphs, also in the two whose tables
            // have 49 columns. compareOrders checks that a load brings the labels in line with the
            // norm's highest order.
            QCOMPARE(page.graph(kind)->scaleRecord(0).labels.size(), 39);
            QVERIFY(page.graph(kind)->isEditable());
        }
        for (QTableWidget* table : {ui.tableLimitsOddHarmonics, ui.tableLimitsOddHarmonicsIEEE,
                                    ui.tableLimitsEvenHarmonicsIEEESmall}) {
            QCOMPARE(table->itemDelegateForRow(0), page.limitDelegate());
            // In the tables with seven columns the form leaves out the item of row 0, column 2, so
            // this one is the page's work.
            QVERIFY(table->item(0, 2) != nullptr);
            QVERIFY(!table->showGrid());
            QCOMPARE(table->verticalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
        }
        // The limit tables use a delegate class of their own, unlike the order tables, where table
        // and delegate belong to one editor.
        QVERIFY(qobject_cast<SpinBoxOddEvenHarmonicsDelegate*>(page.limitDelegate()) != nullptr);
        QVERIFY(ui.radio_harmonicsTimeIntervalPartial->isChecked());
        QVERIFY(ui.radio_harmonicsTimeIntervalPartial->group() != nullptr);
        QVERIFY(ui.radio_harmonicsTimeIntervalPartial->group()->exclusive());
        // isHidden reads the widget's own flag, so it gives a true answer although the page has
        // not been shown. The same test with isVisible would pass for any widget.
        QVERIFY(ui.groupLimitsOddHarmonicsWidget->isHidden());
        QVERIFY(ui.groupLimitsSmallOddHarmonics->isHidden());
        QVERIFY(ui.groupLimitsOddAndEvenHarmonics->isHidden());
        QVERIFY(ui.groupTHD_I->isHidden());
        QVERIFY(!ui.tabWidget->isTabEnabled(1));
        QCOMPARE(ui.LimitOddHarmonicsThreshold_edit_1l->property("style").toString(),
                 QStringLiteral("narrow"));
        QCOMPARE(page.helpPage(),
                 QStringLiteral("qthelp://oqt/doc/html/"
                                "analyzer_configuration_Chapter2.2.html#"
                                "50160_harmonics"));
    }

    void oddIntervalEdits_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        // The lowest range has an upper bound alone, and its edit is named "edit_0l" in spite of
        // the "u" used for other upper bounds. The last range, type 4 here and type 2 in the small
        // group, has a lower bound alone. An empty name stands for the missing edit.
        QTest::newRow("odd 0") << int(Page::IntervalGroup_OddHarmonics) << 0 << ""
                               << "LimitOddHarmonicsThreshold_edit_0l";
        QTest::newRow("odd 3") << int(Page::IntervalGroup_OddHarmonics) << 3
                               << "LimitOddHarmonicsThreshold_edit_3l"
                               << "LimitOddHarmonicsThreshold_edit_3u";
        QTest::newRow("odd 4") << int(Page::IntervalGroup_OddHarmonics) << 4
                               << "LimitOddHarmonicsThreshold_edit_4l"
                               << "";
        QTest::newRow("odd and even 0") << int(Page::IntervalGroup_OddAndEvenHarmonics) << 0 << ""
                                        << "LimitOddAndEvenHarmonicsThreshold_edit_0l";
        QTest::newRow("odd and even 2") << int(Page::IntervalGroup_OddAndEvenHarmonics) << 2
                                        << "LimitOddAndEvenHarmonicsThreshold_edit_2l"
                                        << "LimitOddAndEvenHarmonicsThreshold_edit_2u";
        QTest::newRow("small 1") << int(Page::IntervalGroup_SmallOddHarmonics) << 1
                                 << "LimitSmallOddHarmonicsThreshold_edit_1l"
                                 << "LimitSmallOddHarmonicsThreshold_edit_1u";
        QTest::newRow("small 2") << int(Page::IntervalGroup_SmallOddHarmonics) << 2
                                 << "LimitSmallOddHarmonicsThreshold_edit_2l"
                                 << "";
    }

    void oddIntervalEdits()
    {
        QFETCH(int, group);
        QFETCH(int, type);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        Page page;
        const auto kind = Page::IntervalGroup(group);
        // Turns a null edit into an empty name, so that "no edit at this end" can be compared like
        // any other row.
        const auto name = [](const QWidget* widget) {
            return widget != nullptr ? widget->objectName() : QString();
        };
        QCOMPARE(name(page.oddIntervalEdit(kind, type, false)), lower);
        QCOMPARE(name(page.oddIntervalEdit(kind, type, true)), upper);
    }

    void oddIntervalEditOutsideAGroupWarns()
    {
        Page page;
        // ignoreMessage must come before the call that warns, and the test fails if the warning
        // doesn't come. Type 3 is the first beyond the small group, whose types are 0 to 2,
        // although the odd group has a type 3. So the limit depends on the group.
        QTest::ignoreMessage(QtWarningMsg, "Invalid odd harmonics interval type: 3");
        QVERIFY(page.oddIntervalEdit(Page::IntervalGroup_SmallOddHarmonics, 3, true) == nullptr);
        QTest::ignoreMessage(QtWarningMsg, "Invalid odd harmonics interval type: -1");
        QVERIFY(page.oddIntervalEdit(Page::IntervalGroup_OddHarmonics, -1, false) == nullptr);
    }

    // What each kind of norm shows; the page is loaded with another kind first, so that a part
    // a norm does not show must be hidden again.
    void groupsFollowTheNormKind_data()
    {
        // "Shown" and "hidden" refer to the widget's own flag, not to what a user sees. The last
        // column says whether the tab for the current values is enabled.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<bool>("currentTab");
        // The amplitude limits of the current count as shown here although their tab is disabled,
        // because a disabled tab doesn't set the hidden flag of the widgets inside it.
        QTest::newRow("EN 50160") << kEn50160
                                  << QStringList{"groupTHD_U",
                                                 "stackedHarmonics",
                                                 "label_50160HarmonicTimePartial",
                                                 "label_25",
                                                 "groupCurrentHarmonicsAmplitudesLimits",
                                                 "label_5"}
                                  << QStringList{"groupHarmonicsFactorGost",
                                                 "stacked_Gost",
                                                 "radio_harmonicsTimeIntervalWeek",
                                                 "THDToleranceWeek",
                                                 "HighOrderTimeLimitWeek",
                                                 "groupLimitsOddHarmonicsWidget",
                                                 "groupLimitsOddAndEvenHarmonics",
                                                 "groupLimitsSmallOddHarmonics",
                                                 "groupTHD_I",
                                                 "label_T1_11",
                                                 "label_Thd_Week"}
                                  << false;
        QTest::newRow("GOST") << kGost << QStringList{"groupHarmonicsFactorGost",
                                                      "stacked_Gost",
                                                      "radio_harmonicsTimeIntervalPartial",
                                                      "radio_harmonicsTimeIntervalWeek",
                                                      "label_T1_11",
                                                      "label_T2_22"}
                              << QStringList{"groupTHD_U", "stackedHarmonics",
                                             "label_50160HarmonicTimePartial",
                                             "label_IEEE519HarmonicTimePartial", "groupTHD_I"}
                              << false;
        QTest::newRow("extended thresholds")
            << kChile << QStringList{"groupTHD_I", "groupCurrentHarmonicsAmplitudesLimits"}
            << QStringList{"groupLimitsOddHarmonicsWidget", "radio_harmonicsTimeIntervalWeek",
                           "radioButtonCurrentHarmonicsTimeIntervalWeek"}
            << true;
        // This norm has a choice of interval but no time limit for the week: the button and its
        // caption are shown, while the week boxes for the time stay hidden. The IEEE 519 row below
        // is the opposite case, where the week boxes are shown.
        QTest::newRow("micro-installations")
            << kMicro
            << QStringList{"groupLimitsOddHarmonicsWidget",
                           "radio_harmonicsTimeIntervalWeek",
                           "label_50160HarmonicTimeWeek",
                           "THDToleranceWeek",
                           "label_Thd_Week",
                           "radioButtonCurrentHarmonicsTimeIntervalWeek",
                           "label_CurrentHarmonicTimeWeek",
                           "LimitOddHarmonicsAboveThreshold_edit"}
            << QStringList{"groupCurrentHarmonicsAmplitudesLimits", "groupTHD_I",
                           "HighOrderTimeLimitWeek", "THDTimeLimitWeek",
                           "groupLimitsOddAndEvenHarmonics"}
            << true;
        QTest::newRow("IEEE 519") << kIeee
                                  << QStringList{"groupLimitsOddAndEvenHarmonics",
                                                 "stackedOddAndEvenHarmonics",
                                                 "HighOrderTimeLimitWeek",
                                                 "THDTimeLimitWeek",
                                                 "label_25_IEEE519",
                                                 "label_IEEE519HarmonicTimeWeek",
                                                 "radio_harmonicsTimeIntervalWeek"}
                                  << QStringList{"groupLimitsSmallOddHarmonics",
                                                 "groupLimitsOddHarmonicsWidget",
                                                 "groupCurrentHarmonicsAmplitudesLimits",
                                                 "label_25",
                                                 "label_5",
                                                 "LimitOddHarmonicsAboveThreshold_edit",
                                                 "label_50160HarmonicTimePartial",
                                                 "radioButtonCurrentHarmonicsTimeIntervalWeek",
                                                 "groupTHD_I"}
                                  << true;
        QTest::newRow("IEEE 519 above 161 kV")
            << kIeeeHv << QStringList{"groupLimitsSmallOddHarmonics", "HighOrderTimeLimitWeek"}
            << QStringList{"groupLimitsOddAndEvenHarmonics", "stackedOddAndEvenHarmonics",
                           "groupLimitsOddHarmonicsWidget"}
            << true;
    }

    void groupsFollowTheNormKind()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        QFETCH(bool, currentTab);
        Page page;
        // Five loads in a row leave behind what a page could wrongly keep, such as shown groups,
        // checked buttons or an enabled tab. The norms are fetched by file and are not made
        // current, since this test stores nothing.
        for (const QString& other : {kChile, kMicro, kGost, kIeee, kIeeeHv})
            page.reload(tracker()->normProperties(other));
        page.reload(tracker()->normProperties(file));
        for (const QString& name : shown) {
            auto* widget = page.findChild<QWidget*>(name);
            QVERIFY2(widget != nullptr && !widget->isHidden(), qPrintable(name));
        }
        for (const QString& name : hidden) {
            auto* widget = page.findChild<QWidget*>(name);
            QVERIFY2(widget != nullptr && widget->isHidden(), qPrintable(name));
        }
        QCOMPARE(page.form().tabWidget->isTabEnabled(1), currentTab);
    }

    // The micro-installations' current intervals and odd-order limits lie on the current tab:
    // the user reaches and edits them there.
    void microInstallationsCurrentLimitsEditable()
    {
        Page page;
        // EN 50160 disables the tab for the current values, so the following load has to enable it
        // again and can't just leave it as it was.
        page.reload(tracker()->normProperties(kEn50160));
        page.reload(tracker()->normProperties(kMicro));
        QTabWidget* tabs = page.form().tabWidget;
        QVERIFY(tabs->isTabEnabled(1));
        tabs->setCurrentIndex(1);
        for (const char* name :
             {"radioButtonCurrentHarmonicsTimeIntervalPartial",
              "radioButtonCurrentHarmonicsTimeIntervalWeek", "tableLimitsOddHarmonics"}) {
            // isEnabled is false for a child of a disabled parent, so this also covers the tab
            // page around the widget. The ancestor check then proves that the widget lies on the
            // second tab and not on the voltage tab.
            auto* widget = page.findChild<QWidget*>(QLatin1String(name));
            QVERIFY2(widget != nullptr && widget->isEnabled(), name);
            QVERIFY2(tabs->widget(1)->isAncestorOf(widget), name);
        }
    }

    // Every norm of the catalogue: each value, range and limit the page shows is the norm's, the
    // columns beyond the norm's highest order are hidden, and loading then storing the shown
    // values leaves the norm as it was without a change signal.
    void loadsEveryNormOfTheCatalogue()
    {
        const QStringList files = catalogueFiles();
        for (const QString& file : files) {
            // A new page for each file keeps a value of the previous norm from hiding a box that
            // this load left out.
            Page page;
            // Connected before the load, so the count at the end covers both loads and the store
            // between them.
            QSignalSpy changes(&page, &Vtl15Iwv50160::signalDataChanged);
            Norm& norm = selectNorm(file);
            // A copy of the data, taken before the page sees the norm. Comparing with the
            // reference itself after the store would prove nothing.
            const Norms::NormData before = norm.data();
            page.reload(norm);

            for (const SingleValue& value : kSingleValues) {
                Vtl15CwgDoubleSpinBox* spin = box(page, QString::fromLatin1(value.name));
                const DiscreteRange range = normRange(norm, value);
                // Makes sure there is a real number to compare, so that a value missing from the
                // norm is reported by the name of its box.
                QVERIFY2(std::isfinite(normValue(norm, value)), value.name);
                QCOMPARE(spin->value(), normValue(norm, value));
                QCOMPARE(spin->minimum(), range.minimum());
                QCOMPARE(spin->maximum(), range.maximum());
            }

            const Norms::NormTolerancesData& data = norm.tolerances().data();
            const int lastOrder = norm.tolerances().maxHarmonicOrder();
            const auto& ui = page.form();
            if (norm.isGost()) {
                // The last order is a fixed 40 here, because the GOST tables have just the 39
                // columns for orders 2 to 40.
                compareOrders(page, Page::Editor_GostPartial, norm, 40,
                              NormParameters::HarmonicsPartial, false, file);
                compareOrders(page, Page::Editor_GostWeek, norm, 40, NormParameters::HarmonicsWeek,
                              false, file);
                // Series 0 holds the bars and series 1 the THD line. The line of the week graph
                // has to come from the week tolerance, not from the partial one.
                QCOMPARE(page.graph(Page::Editor_GostWeek)->value(1, 0),
                         float(norm.tolerances().tolerance(NormParameters::VoltageTHDWeek, 0)));
            } else {
                compareOrders(page, Page::Editor_VoltagePartial, norm, lastOrder,
                              NormParameters::HarmonicsPartial, false, file);
                QCOMPARE(page.graph(Page::Editor_VoltagePartial)->value(1, 0),
                         float(norm.tolerances().tolerance(NormParameters::VoltageTHDPartial, 0)));
                QCOMPARE(page.graph(Page::Editor_VoltagePartial)->scaleRecord(1).title,
                         QStringLiteral("U[%]"));
                QCOMPARE(page.graph(Page::Editor_VoltagePartial)->limitLabel(),
                         QStringLiteral("THD"));
                // The week table is compared only for norms that have limits for a second interval
                // outside the GOST pages.
                if (norm.isMicroinstallations() || norm.isIeee519())
                    compareOrders(page, Page::Editor_VoltageWeek, norm, lastOrder,
                                  NormParameters::HarmonicsWeek, false, file);
                // A norm with odd limits shows those by current range instead of by order, so its
                // current table is not compared.
                if (norm.hasExtendedHarmonicThresholds() && !norm.hasOddHarmonicLimits()) {
                    compareOrders(page, Page::Editor_CurrentPartial, norm, 40,
                                  NormParameters::CurrentHarmonicsPartial, true, file);
                    QCOMPARE(page.graph(Page::Editor_CurrentPartial)->scaleRecord(1).title,
                             QStringLiteral("I[%]"));
                }
            }

            // Count stands for "no range edits" and makes the boundary check below skip the norm.
            Page::IntervalGroup group = Page::IntervalGroup_Count;
            // The narrower question comes first: a norm that also answers yes to isIeee519 would
            // otherwise be compared with the larger tables and the wrong group of edits.
            if (norm.isIeee519Above161kV()) {
                group = Page::IntervalGroup_SmallOddHarmonics;
                compareLimitTable(ui.tableLimitsOddHarmonicsIEEESmall, data.oddHarmonicIndexes(),
                                  &Norms::NormTolerancesData::oddHarmonicLimit, data);
                compareLimitTable(ui.tableLimitsEvenHarmonicsIEEESmall, data.evenHarmonicIndexes(),
                                  &Norms::NormTolerancesData::evenHarmonicLimit, data);
            } else if (norm.isIeee519()) {
                group = Page::IntervalGroup_OddAndEvenHarmonics;
                compareLimitTable(ui.tableLimitsOddHarmonicsIEEE, data.oddHarmonicIndexes(),
                                  &Norms::NormTolerancesData::oddHarmonicLimit, data);
                compareLimitTable(ui.tableLimitsEvenHarmonicsIEEE, data.evenHarmonicIndexes(),
                                  &Norms::NormTolerancesData::evenHarmonicLimit, data);
            } else if (norm.hasOddHarmonicLimits()) {
                group = Page::IntervalGroup_OddHarmonics;
                compareLimitTable(ui.tableLimitsOddHarmonics, data.oddHarmonicIndexes(),
                                  &Norms::NormTolerancesData::oddHarmonicLimit, data);
            }
            if (group != Page::IntervalGroup_Count) {
                const QList<int> types = group == Page::IntervalGroup_SmallOddHarmonics
                    ? NormTolerances::smallOddIntervalTypes()
                    : NormTolerances::oddIntervalTypes();
                // Neighbouring ranges share a boundary, so five types have four boundaries and
                // three types have two. For index 0 the limit must stand in the upper edit of the
                // first type and in the lower edit of the second.
                for (int index = 0; index + 1 < types.size(); ++index) {
                    const double limit = norm.tolerances().oddIntervalLimit(types.at(index));
                    QVERIFY2(std::isfinite(limit), qPrintable(file));
                    QCOMPARE(page.oddIntervalEdit(group, types.at(index), true)->value(), limit);
                    QCOMPARE(page.oddIntervalEdit(group, types.at(index + 1), false)->value(),
                             limit);
                }
            }

            // Stores what the load has put into the widgets, with no edit in between. A value that
            // lost digits in a box or a cell on the way would come back changed and show up in the
            // comparison of the whole data.
            page.store();
            QVERIFY2(norm.data() == before, qPrintable(file));
            page.reload(norm);
            QCOMPARE(changes.count(), 0);
        }
    }

    // The ranges of the range edits: the upper bound of a type lies one step inside the
    // boundaries around it, the lower bound of the next type inherits that range.
    void rangeEditsLieOneStepInside()
    {
        Page page;
        const Norm& norm = tracker()->normProperties(kIeee);
        page.reload(norm);
        const auto group = Page::IntervalGroup_OddAndEvenHarmonics;
        // For a range of 20 to 50 with step 1, the edit would accept 21 to 49. The step kept free
        // at both ends stops a boundary from landing on its neighbour, which would leave an empty
        // range between them.
        const DiscreteRange range1 = norm.tolerances().oddIntervalRange(1);
        Vtl15CwgDoubleSpinBox* upper1 = page.oddIntervalEdit(group, 1, true);
        QCOMPARE(upper1->minimum(), range1.minimum() + range1.step());
        QCOMPARE(upper1->maximum(), range1.maximum() - range1.step());
        QCOMPARE(upper1->decimals(), 2);
        // The lower edit of type 2 shows the same boundary as the upper edit of type 1, so the two
        // must accept the same numbers. Otherwise one of them would clamp a value that the other
        // allows.
        Vtl15CwgDoubleSpinBox* lower2 = page.oddIntervalEdit(group, 2, false);
        QCOMPARE(lower2->minimum(), upper1->minimum());
        QCOMPARE(lower2->maximum(), upper1->maximum());
        // The same rule one boundary lower: the lower edit of type 1 takes its range from type 0.
        const DiscreteRange range0 = norm.tolerances().oddIntervalRange(0);
        QCOMPARE(page.oddIntervalEdit(group, 1, false)->maximum(),
                 range0.maximum() - range0.step());
    }

    // The first load of a norm with orders to 40 after one with orders to 50, and back.
    void highestOrderHidesTheColumnsBeyond()
    {
        Page page;
        page.reload(tracker()->normProperties(kIeee));
        page.reload(tracker()->normProperties(kMicro));
        QTableWidget* table = page.table(Page::Editor_VoltagePartial);
        // Columns 0 to 38 hold orders 2 to 40 and stay, columns 39 to 48 hold orders 41 to 50 and
        // go.
        for (int column = 0; column < 49; ++column)
            QCOMPARE(table->isColumnHidden(column), column > 38);
        QCOMPARE(page.graph(Page::Editor_VoltagePartial)->valueCount(0), 39);
        QCOMPARE(page.graph(Page::Editor_VoltagePartial)->scaleRecord(0).labels.last(),
                 QStringLiteral("40"));
        page.reload(tracker()->normProperties(kIeee));
        // Column 48 is order 50. Loading the longer norm again must bring back the columns that
        // the shorter one hid, in the table and in the graph.
        QVERIFY(!table->isColumnHidden(48));
        QCOMPARE(page.graph(Page::Editor_VoltagePartial)->valueCount(0), 49);
    }

    // The flag and the type say where the value must arrive, in the terms of SingleValue. A new
    // value has to lie inside the range of its box, because a clamped one would no longer match
    // the number compared.
    void editsStoreAtOnce_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("tolerance");
        QTest::addColumn<int>("type");
        QTest::newRow("THD") << kEn50160 << "THDTolerance" << 7.5 << true
                             << int(NormParameters::VoltageTHDPartial);
        QTest::newRow("THD time") << kEn50160 << "THDTimeLimit" << 90.5 << false
                                  << int(NormParameters::VoltageTHDPartial);
        QTest::newRow("high orders time") << kMicro << "HighOrderTimeLimit" << 97.0 << false
                                          << int(NormParameters::HarmonicsPartial);
        QTest::newRow("IEEE THD week time")
            << kIeee << "THDTimeLimitWeek" << 98.0 << false << int(NormParameters::VoltageTHDWeek);
        QTest::newRow("IEEE high orders week") << kIeee << "HighOrderTimeLimitWeek" << 96.0 << false
                                               << int(NormParameters::HarmonicsWeek);
        QTest::newRow("THD I") << kChile << "THD_I_Tolerance" << 12.0 << true
                               << int(NormParameters::CurrentTHDPartial);
        QTest::newRow("current time") << kChile << "CurrentHarmonicsHighOrderTimeLimit" << 93.0
                                      << false << int(NormParameters::CurrentHarmonicsPartial);
        // The box for the limit above the threshold is stored among the time intervals under the
        // type OddHarmonics, hence the false in the tolerance column.
        QTest::newRow("even share") << kMicro << "LimitOddHarmonicsAboveThreshold_edit" << 30.0
                                    << false << int(NormParameters::OddHarmonics);
        QTest::newRow("GOST factor") << kGost << "HarmonicsFactorKUTolerancePlus" << 9.0 << true
                                     << int(NormParameters::VoltageTHDPartial);
        QTest::newRow("GOST factor week") << kGost << "HarmonicsFactorKU100TolerancePlus" << 11.0
                                          << true << int(NormParameters::VoltageTHDWeek);
        QTest::newRow("GOST time") << kGost << "HarmonicsFactorKUTimeLimit" << 94.0 << false
                                   << int(NormParameters::VoltageTHDPartial);
    }

    void editsStoreAtOnce()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QFETCH(double, value);
        QFETCH(bool, tolerance);
        QFETCH(int, type);
        Page page;
        Norm& norm = selectNorm(file);
        const Norms::NormData original = norm.data();
        page.reload(norm);
        typeInto(box(page, name), value);
        // The name stays empty because the lookup of a value needs just the flag and the type.
        const SingleValue target{"", tolerance, type};
        QCOMPARE(normValue(norm, target), value);
        // Nothing else moved.
        Norm expected(original);
        // Makes the same change directly on a copy of the original norm. Comparing the whole data
        // afterwards shows a stray write as well, for instance when a store also rounds a
        // neighbouring value.
        if (tolerance)
            expected.tolerances().setTolerance(type, 0, value);
        else
            expected.timeInterval().setTimeInterval(type, value);
        QVERIFY(norm.data() == expected.data());
        // Puts the shared norm back, so that later tests start from the catalogue's values.
        norm.setData(original);
    }

    // The last column chooses how the cell is found in the norm. For "odd" and "even" it is the
    // limit index: row 2, column 4 gives 25, and row 4, column 6 gives 47. Otherwise it is the
    // order: column 3 is order 5 and column 38 is order 40. A number is passed on as the harmonic
    // table type.
    void cellEditsStoreAtOnce_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("limit"); // harmonic table type, "current", "odd" or "even"
        QTest::newRow("voltage partial")
            << kEn50160 << "table_harmonicsPartial" << 0 << 3 << 4.25 << "12";
        QTest::newRow("voltage week") << kMicro << "table_harmonicsWeek" << 0 << 38 << 1.5 << "20";
        QTest::newRow("GOST partial") << kGost << "table_GostPartial" << 0 << 0 << 2.75 << "12";
        QTest::newRow("GOST week") << kGost << "table_GostWeek" << 0 << 38 << 0.5 << "20";
        QTest::newRow("current") << kChile << "table_currentHarmonicsPartial" << 0 << 9 << 3.5
                                 << "current";
        QTest::newRow("odd") << kMicro << "tableLimitsOddHarmonics" << 2 << 4 << 0.8 << "odd";
        QTest::newRow("IEEE odd") << kIeee << "tableLimitsOddHarmonicsIEEE" << 1 << 3 << 1.6
                                  << "odd";
        QTest::newRow("IEEE even")
            << kIeee << "tableLimitsEvenHarmonicsIEEE" << 4 << 6 << 2.2 << "even";
        QTest::newRow("IEEE small even")
            << kIeeeHv << "tableLimitsEvenHarmonicsIEEESmall" << 2 << 5 << 0.9 << "even";
    }

    void cellEditsStoreAtOnce()
    {
        QFETCH(QString, file);
        QFETCH(QString, table);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(double, value);
        QFETCH(QString, limit);
        Page page;
        Norm& norm = selectNorm(file);
        const Norms::NormData original = norm.data();
        page.reload(norm);
        // Created after the load, so that just the edit is counted.
        QSignalSpy changes(&page, &Vtl15Iwv50160::signalDataChanged);
        tableNamed(page, table)->item(row, column)->setText(QString::number(value, 'f', 2));
        // Exactly one signal: if the page writes the cell or a linked cell itself while storing,
        // that must not be reported as another edit.
        QCOMPARE(changes.count(), 1);
        Norm expected(original);
        // Has a meaning for the limit tables alone. For the order tables the branches below use
        // column + 2.
        const int index = 10 * row + column + 1;
        if (limit == QLatin1String("odd")) {
            QCOMPARE(norm.tolerances().oddHarmonicLimit(index), value);
            expected.tolerances().setOddHarmonicLimit(index, value);
        } else if (limit == QLatin1String("even")) {
            QCOMPARE(norm.tolerances().evenHarmonicLimit(index), value);
            expected.tolerances().setEvenHarmonicLimit(index, value);
        } else if (limit == QLatin1String("current")) {
            QCOMPARE(norm.tolerances().currentHarmonicTolerance(column + 2), value);
            expected.tolerances().setCurrentHarmonicTolerance(column + 2, value);
        } else {
            QCOMPARE(norm.tolerances().harmonicTolerance(column + 2, limit.toInt()), value);
            // The setter takes the value between order and type, while the getter takes order and
            // type. Swapping the last two arguments would still compile, because int and double
            // convert into each other.
            expected.tolerances().setHarmonicTolerance(column + 2, value, limit.toInt());
        }
        QVERIFY(norm.data() == expected.data());
        norm.setData(original);
    }

    // A dragged bar writes its cell with two decimals and the norm at once; the graph clamps a
    // drag above its top to 20. An emptied cell keeps the stored limit.
    void dragsStoreAtOnce()
    {
        Page page;
        Norm& norm = selectNorm(kGost);
        const Norms::NormData original = norm.data();
        page.reload(norm);
        Vtl15CwhXyBarSettingsHarmonics* graph = page.graph(Page::Editor_GostWeek);
        // Sends the graph's own signal instead of moving the mouse. Column 4 is order 6, so the
        // week limit of order 6 must change and the partial limit of the same order must not.
        emit graph->signalGraphChanged(4, 3.5f);
        QCOMPARE(cell(page.table(Page::Editor_GostWeek), 0, 4), QStringLiteral("3.50"));
        QCOMPARE(norm.tolerances().harmonicTolerance(6, NormParameters::HarmonicsWeek), 3.5);
        QCOMPARE(
            norm.tolerances().harmonicTolerance(6, NormParameters::HarmonicsPartial),
            Norm(original).tolerances().harmonicTolerance(6, NormParameters::HarmonicsPartial));

        // The graph of another editor writes only its own table.
        emit page.graph(Page::Editor_GostPartial)->signalGraphChanged(0, 1.25f);
        // Column 0 is order 2. The week table's cell for that order has to keep its original text,
        // though both graphs send the same signal.
        QCOMPARE(norm.tolerances().harmonicTolerance(2, NormParameters::HarmonicsPartial), 1.25);
        QCOMPARE(cell(page.table(Page::Editor_GostWeek), 0, 0),
                 twoDecimals(Norm(original).tolerances().harmonicTolerance(
                     2, NormParameters::HarmonicsWeek)));

        // Column 7 is order 9. An empty text is no number, so the store must pass over this cell
        // and not write a zero.
        page.table(Page::Editor_GostWeek)->item(0, 7)->setText(QString());
        QCOMPARE(norm.tolerances().harmonicTolerance(9, NormParameters::HarmonicsWeek),
                 Norm(original).tolerances().harmonicTolerance(9, NormParameters::HarmonicsWeek));
        norm.setData(original);

        // setData changed the norm behind the page's back. Without this load the widgets would
        // still hold the dragged values, and the next store would write them again.
        page.reload(norm);
        page.show();
        // The second half sends real mouse and key events, so the window has to be on the screen
        // and its layouts settled first.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.form().tabWidget->setCurrentIndex(0);
        // Brings the week page to the front. Its canvas is hidden as long as the partial page is
        // the current one.
        page.form().radio_harmonicsTimeIntervalWeek->click();
        Vtl15CwgCanvas* canvas = page.canvas(Page::Editor_GostWeek);
        QTRY_VERIFY(canvas->isVisible() && canvas->height() > 100);
        // Ten pixels right of the left margin falls into the first bar, and half the height keeps
        // the point away from the axes. The check of the selected column below confirms that the
        // click hit column 0.
        const QPoint bar(graph->leftMargin() + 10, canvas->height() / 2);
        QTest::mouseDClick(canvas, Qt::LeftButton, Qt::NoModifier, bar);
        QCOMPARE(graph->selectedColumn(), 0);
        // Page Up drives the selected bar up to the graph's top, and the result has to reach cell
        // and norm just as the emitted signal did above.
        QTest::keyClick(canvas, Qt::Key_PageUp);
        QCOMPARE(cell(page.table(Page::Editor_GostWeek), 0, 0), QStringLiteral("20.00"));
        QCOMPARE(norm.tolerances().harmonicTolerance(2, NormParameters::HarmonicsWeek), 20.0);
        norm.setData(original);
    }

    // A GOST norm takes only its own values: the hidden THD boxes of other norms stay out.
    void gostStoresOnlyItsValues()
    {
        Page page;
        Norm& norm = selectNorm(kGost);
        const Norms::NormData original = norm.data();
        page.reload(norm);
        // Changes controls that belong to other kinds of norm. THDTolerance matters most, since it
        // shares its place in the norm with the box of the +KU limit: if the store read it, the
        // 3.0 would replace the GOST limit.
        box(page, QStringLiteral("THDTolerance"))->setValue(3.0);
        box(page, QStringLiteral("THDTimeLimitWeek"))->setValue(50.0);
        page.table(Page::Editor_VoltagePartial)->item(0, 0)->setText(QStringLiteral("9.99"));
        // A finished edit of a box that does belong to the norm starts the store. The comparison
        // then expects this single change, so anything taken from the hidden boxes or the other
        // table shows up.
        typeInto(box(page, QStringLiteral("HarmonicsFactorKUTimeLimit")), 92.0);
        Norm expected(original);
        expected.timeInterval().setTimeInterval(NormParameters::VoltageTHDPartial, 92.0);
        QVERIFY(norm.data() == expected.data());
        norm.setData(original);
    }

    // Column 0 is shared by the odd and the even table: an edit in the shown table reaches both
    // limits and the other table, so that a later edit there keeps it.
    void sharedColumnReachesBothTables()
    {
        Page page;
        Norm& norm = selectNorm(kIeee);
        const Norms::NormData original = norm.data();
        page.reload(norm);
        const auto& ui = page.form();
        ui.radioButtonEvenHarmonics->click();
        QCOMPARE(ui.stackedOddAndEvenHarmonics->currentWidget(), ui.pageEvenHarmonics);
        // Row 1, column 0 is index 11 in both tables. The odd table is on the hidden page at this
        // moment and still has to follow.
        ui.tableLimitsEvenHarmonicsIEEE->item(1, 0)->setText(QStringLiteral("25.00"));
        QCOMPARE(norm.tolerances().evenHarmonicLimit(11), 25.0);
        QCOMPARE(norm.tolerances().oddHarmonicLimit(11), 25.0);
        QCOMPARE(cell(ui.tableLimitsOddHarmonicsIEEE, 1, 0), QStringLiteral("25.00"));

        ui.radioButtonOddHarmonics->click();
        QCOMPARE(ui.stackedOddAndEvenHarmonics->currentWidget(), ui.pageOddHarmonics);
        // Row 0, column 3 is index 4. This second edit is the real test: had the odd table kept
        // its old cell in column 0, storing from it would undo the 25.0 at index 11.
        ui.tableLimitsOddHarmonicsIEEE->item(0, 3)->setText(QStringLiteral("0.40"));
        QCOMPARE(norm.tolerances().oddHarmonicLimit(4), 0.4);
        QCOMPARE(norm.tolerances().evenHarmonicLimit(11), 25.0);
        QCOMPARE(norm.tolerances().oddHarmonicLimit(11), 25.0);
        // An odd-only column stays odd.
        QCOMPARE(norm.tolerances().evenHarmonicLimit(4),
                 Norm(original).tolerances().evenHarmonicLimit(4));
        norm.setData(original);
    }

    // Either edit of a range boundary changes the shared limit, the upper edit first; the next
    // load shows it in both.
    void rangeBoundariesStoreEitherEdit()
    {
        Page page;
        Norm& norm = selectNorm(kMicro);
        const Norms::NormData original = norm.data();
        page.reload(norm);
        const auto group = Page::IntervalGroup_OddHarmonics;
        const double limit1 = norm.tolerances().oddIntervalLimit(1);
        const double limit2 = norm.tolerances().oddIntervalLimit(2);
        // The middle between two boundaries lies inside the range of both, so the edit doesn't
        // clamp it.
        const double moved = (limit1 + limit2) / 2;
        // The lower edit of type 2 stands for the boundary above type 1, so the change is expected
        // in limit 1, not in limit 2.
        page.oddIntervalEdit(group, 2, false)->setValue(moved);
        QCOMPARE(norm.tolerances().oddIntervalLimit(1), moved);
        // At once: the other edit of the boundary follows, and the next boundary can no longer
        // be put below it.
        QCOMPARE(page.oddIntervalEdit(group, 1, true)->value(), moved);
        QCOMPARE(page.oddIntervalEdit(group, 2, true)->minimum(), moved + 0.1);
        // limit1 now lies below the moved boundary, so the edit clamps it to its new minimum, and
        // the norm takes moved + 0.1. The ranges stay in order whatever is typed.
        page.oddIntervalEdit(group, 2, true)->setValue(limit1);
        QCOMPARE(norm.tolerances().oddIntervalLimit(2), moved + 0.1);
        // Puts limit 2 back before the load, leaving the move of limit 1 as the one change that
        // both edits must show.
        page.oddIntervalEdit(group, 2, true)->setValue(limit2);
        page.reload(norm);
        QCOMPARE(page.oddIntervalEdit(group, 1, true)->value(), moved);
        QCOMPARE(page.oddIntervalEdit(group, 2, false)->value(), moved);

        // Both changed: the upper edit wins.
        const double lower = page.oddIntervalEdit(group, 3, false)->value() - 1;
        {
            // With its signals blocked, the lower edit changes without a store. When the upper
            // edit then stores, the two edits of one boundary disagree. For a boundary of 50, the
            // lower edit holds 49 and the upper one 49.5, and the norm must take 49.5. The inner
            // braces end the blocking before that store.
            const QSignalBlocker blocker(page.oddIntervalEdit(group, 3, false));
            page.oddIntervalEdit(group, 3, false)->setValue(lower);
        }
        page.oddIntervalEdit(group, 2, true)->setValue(lower + 0.5);
        QCOMPARE(norm.tolerances().oddIntervalLimit(2), lower + 0.5);
        // A boundary that was not touched must come through these stores unchanged.
        QCOMPARE(norm.tolerances().oddIntervalLimit(4),
                 Norm(original).tolerances().oddIntervalLimit(4));
        norm.setData(original);
    }

    // The radio buttons switch the stacked pages at once and enable the time limit that goes
    // with them.
    void radioButtonsSwitchThePages()
    {
        Page page;
        page.reload(selectNorm(kGost));
        const auto& ui = page.form();
        QCOMPARE(ui.stacked_Gost->currentWidget(), ui.page_GostPartial);
        ui.radio_harmonicsTimeIntervalWeek->click();
        QCOMPARE(ui.stacked_Gost->currentWidget(), ui.page_GostWeek);
        // The general voltage stack switches together with the GOST stack although this norm shows
        // just the latter, so both agree when another kind of norm is loaded.
        QCOMPARE(ui.stackedHarmonics->currentWidget(), ui.page_harmonicsWeek);
        // The time limit that doesn't belong to the chosen interval is disabled, so the user can't
        // edit a value for a page that isn't in view.
        QVERIFY(!ui.HighOrderTimeLimit->isEnabled());
        QVERIFY(ui.HighOrderTimeLimitWeek->isEnabled());
        ui.radio_harmonicsTimeIntervalPartial->click();
        QCOMPARE(ui.stacked_Gost->currentWidget(), ui.page_GostPartial);
        QVERIFY(ui.HighOrderTimeLimit->isEnabled());

        page.reload(selectNorm(kMicro));
        QCOMPARE(ui.stackedCurrentHarmonics->currentWidget(), ui.page_currentHarmonicsPartial);
        // The micro-installation norm shows the current interval choice in a disabled tab: a
        // load brings the pages in line with the chosen button.
        ui.radioButtonCurrentHarmonicsTimeIntervalWeek->setChecked(true);
        page.reload(selectNorm(kMicro));
        QCOMPARE(ui.stackedCurrentHarmonics->currentWidget(), ui.page_currentHarmonicsWeek);
        QVERIFY(!ui.CurrentHarmonicsHighOrderTimeLimit->isEnabled());

        // A norm without interval choice goes back to the partial limits.
        ui.radio_harmonicsTimeIntervalWeek->click();
        page.reload(selectNorm(kEn50160));
        QVERIFY(ui.radio_harmonicsTimeIntervalPartial->isChecked());
        QVERIFY(ui.radioButtonCurrentHarmonicsTimeIntervalPartial->isChecked());
        QCOMPARE(ui.stackedHarmonics->currentWidget(), ui.page_harmonicsPartial);
        QCOMPARE(ui.stackedCurrentHarmonics->currentWidget(), ui.page_currentHarmonicsPartial);

        page.reload(selectNorm(kIeeeHv));
        // The small group has its own pair of buttons and its own stack, apart from the larger
        // group's.
        ui.radioButtonEvenHarmonicsSmall->click();
        QCOMPARE(ui.stackedOddAndEvenHarmonicsSmall->currentWidget(), ui.pageEvenHarmonicsSmall);
    }

    // Table and graph selections follow each other within one editor; a selection in a range
    // table leaves every graph alone.
    void selectionKeepsTableAndGraphInStep()
    {
        Page page;
        page.reload(selectNorm(kIeee));
        QSignalSpy changes(&page, &Vtl15Iwv50160::signalDataChanged);
        // Sends the graph's signal for column 6. The table of the same editor must select the
        // cell, while the partial graph must stay at -1, which stands for no selection.
        emit page.graph(Page::Editor_VoltageWeek)->signalBarSelected(6);
        QVERIFY(page.table(Page::Editor_VoltageWeek)->item(0, 6)->isSelected());
        QCOMPARE(page.graph(Page::Editor_VoltagePartial)->selectedColumn(), -1);
        // The opposite direction, from table to graph, now in the other editor. The week graph has
        // to keep its column 6.
        page.table(Page::Editor_VoltagePartial)->setCurrentCell(0, 11);
        QCOMPARE(page.graph(Page::Editor_VoltagePartial)->selectedColumn(), 11);
        QCOMPARE(page.graph(Page::Editor_VoltageWeek)->selectedColumn(), 6);
        // Column 2 of a range table is no order column. If it were treated as one, some graph
        // would move its selection to 2, so the loop looks at all of them.
        page.form().tableLimitsOddHarmonicsIEEE->setCurrentCell(2, 2);
        for (int editor = 0; editor < Page::Editor_Count; ++editor) {
            const int expected = editor == Page::Editor_VoltagePartial ? 11
                : editor == Page::Editor_VoltageWeek                   ? 6
                                                                       : -1;
            QCOMPARE(page.graph(Page::Editor(editor))->selectedColumn(), expected);
        }
        // Selecting is not editing: nothing may be reported as changed.
        QCOMPARE(changes.count(), 0);
    }

    // The preview's page: nothing editable but the odd/even choice, which stays so after a
    // load, and showing norms never touches the tracker's current norm.
    void readOnlyPageWritesNothing()
    {
        Page page;
        // Set before the first load, so the loads below have to respect it: a load that shows or
        // enables widgets for a kind of norm must not make them editable again.
        page.setEditable(false);
        Norm& current = selectNorm(kIeee);
        const Norms::NormData before = current.data();
        const auto& ui = page.form();
        for (const QString& file : catalogueFiles()) {
            // A copy, apart from the tracker's norms, stands for the norm shown in the preview.
            // The current norm stays the one selected above, so a store by mistake would show up
            // in it.
            const Norm recording(tracker()->normProperties(file));
            page.reload(recording);
            for (int editor = 0; editor < Page::Editor_Count; ++editor) {
                QVERIFY(!page.graph(Page::Editor(editor))->isEditable());
                QVERIFY(!page.canvas(Page::Editor(editor))->isEnabled());
                QCOMPARE(page.table(Page::Editor(editor))->editTriggers(),
                         QAbstractItemView::NoEditTriggers);
            }
        }
        for (const char* name : {"THDTolerance", "HarmonicsFactorKUTimeLimit",
                                 "LimitSmallOddHarmonicsThreshold_edit_2l"})
            QVERIFY(box(page, QString::fromLatin1(name))->isReadOnly());
        QCOMPARE(ui.tableLimitsEvenHarmonicsIEEE->editTriggers(),
                 QAbstractItemView::NoEditTriggers);
        QVERIFY(!ui.radio_harmonicsTimeIntervalWeek->isEnabled());
        QVERIFY(!ui.radioButtonCurrentHarmonicsTimeIntervalPartial->isEnabled());
        // These buttons change no value, they choose which of two tables is seen. If they were
        // disabled, half of the limits could not be read in the preview.
        QVERIFY(ui.radioButtonEvenHarmonics->isEnabled()
                && ui.radioButtonOddHarmonicsSmall->isEnabled());
        ui.radioButtonEvenHarmonics->click();
        QCOMPARE(ui.stackedOddAndEvenHarmonics->currentWidget(), ui.pageEvenHarmonics);
        QVERIFY(current.data() == before);

        // Turning editing on again has to undo all of it: graphs, boxes, tables and the interval
        // buttons. The load afterwards applies the rules of the current norm.
        page.setEditable(true);
        page.reload(current);
        QVERIFY(page.graph(Page::Editor_VoltagePartial)->isEditable());
        QVERIFY(!box(page, QStringLiteral("THDTolerance"))->isReadOnly());
        QCOMPARE(ui.tableLimitsOddHarmonics->editTriggers(), QAbstractItemView::DoubleClicked);
        QVERIFY(ui.radio_harmonicsTimeIntervalWeek->isEnabled());
    }

    void showingThePageTakesTheFocus()
    {
        QWidget window;
        // A second widget that can take the focus. It holds the focus first, so the page can't
        // have it merely for being the sole candidate in the window.
        auto* other = new QLabel(&window);
        other->setFocusPolicy(Qt::StrongFocus);
        auto* page = new Page(&window);
        // A child is shown together with its window unless it was hidden explicitly. Without this
        // line the page would appear before the focus is given to the other widget.
        page->hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        other->setFocus();
        page->show();
        // Waits, because the focus depends on the window being active, which the window system may
        // report some time later.
        QTRY_VERIFY(page->hasFocus());
    }
};

// Supplies the main function for the class. As the class with Q_OBJECT is declared in a .cpp, its
// generated meta-object code has to be included after this line, or the program would not link.
VTL_TEST_MAIN(TstVtl15CwvStandardHarmonics)
#include "tst_vtl15cwvstandardharmonics.moc"
