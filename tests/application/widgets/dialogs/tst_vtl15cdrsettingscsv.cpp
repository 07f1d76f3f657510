// ctest-labels: gui
// ctest-links: vtl_widgets_dialogs_configuration
#include "ReportsModelSettingsCsv.h"
#include "Vtl15CagPresenterExport.h"
#include "Vtl15CdfReport.h"
#include "Vtl15CdrSettingsCsv.h"
#include "Vtl15CwgComboBox.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTreeWidget>

using namespace Vtl15;
using Reports::ReportsModelSettingsCsv;

namespace {

// Gives a reference into the export model of the shared presenter, so a test that assigns through
// it changes what widgets built afterwards read.
ReportsModelSettingsCsv& presented()
{
    return Vtl15CagPresenterExport::instance()->exportModel()->reportSettings();
}

// Looks up by type and object name together; findChild gives null when no descendant matches both,
// so the names must be spelled exactly as in the form.
template <typename T>
T* child(QWidget* widget, const char* name)
{
    return widget->findChild<T*>(QLatin1String(name));
}

// Clicks the centre of a tree row the way a user does.
void clickRow(QTreeWidget* tree, QTreeWidgetItem* item)
{
    // visualItemRect() is in viewport coordinates, hence the click goes to the viewport and not to
    // the tree. The rectangle is valid only for a row that is laid out, so the page has to be
    // shown before.
    const QRect rect = tree->visualItemRect(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
}

} // namespace

// The CSV options and the report settings page: the editors as a fresh configuration shows
// them, what each editor writes into the working copy, stored values outside the choices, and
// the working copy kept across the sub-pages until the page reloads from the presenters.
class TstVtl15CdrSettingsCsv : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. The presenter outlives them, so without
    // this the values stored by one test would be the starting point of the next.
    void init() { presented() = ReportsModelSettingsCsv(); }

    void freshConfiguration()
    {
        Vtl15CdrSettingsCsv csv;
        QVERIFY(child<QRadioButton>(&csv, "radioSeparatorSemicolon")->isChecked());
        // The field for a free separator has its own default text, although the semicolon button
        // is the one checked.
        QCOMPARE(child<QLineEdit>(&csv, "lineEditSeparator")->text(), QString("|"));
        QCOMPARE(child<Vtl15CwgComboBox>(&csv, "comboBoxDelimiter")->currentText(), QString("'"));
        QVERIFY(!child<QGroupBox>(&csv, "groupBoxSplit")->isChecked());
        QVERIFY(!child<QGroupBox>(&csv, "groupBoxColumnSplit")->isChecked());
        // A checkable group box disables its children while it is unchecked, so the spin box shows
        // its default but cannot be edited yet.
        QVERIFY(!child<QSpinBox>(&csv, "spinBoxSplit")->isEnabled());
        QCOMPARE(child<QSpinBox>(&csv, "spinBoxSplit")->value(), 65000);
        QCOMPARE(child<QSpinBox>(&csv, "spinBoxColumnSplit")->value(), 256);
        for (const char* name : {"spinBoxSplit", "spinBoxColumnSplit"}) {
            QCOMPARE(child<QSpinBox>(&csv, name)->minimum(), 1);
            QCOMPARE(child<QSpinBox>(&csv, name)->maximum(), 1000000);
        }
    }

    // The kind is the number of the separator type. The missing 1 is the semicolon a fresh
    // configuration starts with, so every row has to change the stored type.
    void editorsWriteTheWorkingCopy_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("comma") << "radioSeparatorComma" << 0 << ",";
        QTest::newRow("space") << "radioSeparatorSpace" << 2 << " ";
        QTest::newRow("tab") << "radioSeparatorTab" << 3 << "\t";
        QTest::newRow("other, empty") << "radioSeparatorOther" << 4 << "";
    }

    void editorsWriteTheWorkingCopy()
    {
        QFETCH(QString, separator);
        QFETCH(int, kind);
        QFETCH(QString, text);
        Vtl15CdrSettingsCsv csv;
        // Removes the default "|", so the row "other, empty" stores an empty separator. The
        // remaining rows take their text from the button alone.
        child<QLineEdit>(&csv, "lineEditSeparator")->clear();
        csv.findChild<QRadioButton*>(separator)->click();
        child<QGroupBox>(&csv, "groupBoxSplit")->setChecked(true);
        // setChecked() emits toggled but not clicked, which belongs to a user's click, so the
        // signal is sent by hand.
        emit child<QGroupBox>(&csv, "groupBoxSplit")->clicked(true);
        child<QSpinBox>(&csv, "spinBoxSplit")->setValue(1000);
        // The column group stays unchecked, yet its number must still arrive in the working copy:
        // setValue() also works on a disabled spin box.
        child<QSpinBox>(&csv, "spinBoxColumnSplit")->setValue(12);
        // Stands for a user picking the first delimiter; changing the index from code would not
        // emit activated.
        emit child<Vtl15CwgComboBox>(&csv, "comboBoxDelimiter")->activated(0);
        const ReportsModelSettingsCsv& copy = csv.csvSettings();
        QCOMPARE(int(copy.separatorType()), kind);
        QCOMPARE(copy.separator(), text);
        QVERIFY(copy.splitRows());
        QCOMPARE(copy.rowsPerFile(), 1000);
        QCOMPARE(copy.columnsPerFile(), 12);
        QCOMPARE(int(copy.textDelimiterType()), 0);
        // Nothing reaches the export presenter before the configuration window commits.
        QCOMPARE(int(presented().separatorType()), 1);
    }

    void storedValuesOutsideTheChoices()
    {
        // Both values lie outside the choices and must be stored before the widget is built,
        // because the expected messages come from its constructor.
        presented().setSeparatorType(ReportsModelSettingsCsv::FieldSeparator(9));
        presented().setTextDelimiterType(ReportsModelSettingsCsv::TextDelimiter(5));
        const VtlTest::DebugOutputOn debug("vtl.widgets.dialogs");
        // An announced message that does not arrive fails the test, so these lines demand the
        // messages as well as silencing them. They have to precede the constructor.
        QTest::ignoreMessage(QtDebugMsg, "Invalid field separator: 9");
        QTest::ignoreMessage(QtDebugMsg, "Invalid text delimiter: 5");
        Vtl15CdrSettingsCsv csv;
        QVERIFY(child<QRadioButton>(&csv, "radioSeparatorComma")->isChecked());
        QCOMPARE(child<Vtl15CwgComboBox>(&csv, "comboBoxDelimiter")->currentIndex(), 0);
        // The editors fall back to their first choice, but the working copy keeps 9 and 5. Opening
        // the widget alone therefore changes no stored value.
        QCOMPARE(int(csv.csvSettings().separatorType()), 9);
        QCOMPARE(int(csv.csvSettings().textDelimiterType()), 5);
        QTest::ignoreMessage(QtWarningMsg, "Invalid index for text delimiter");
        // Index 2 is past the delimiters offered: the slot warns and leaves the 5 in place.
        csv.slotTextDelimiterChanged(2);
        QCOMPARE(int(csv.csvSettings().textDelimiterType()), 5);
    }

    void reportPageChoosesItsSubPages()
    {
        Vtl15CdfReport page;
        // The rows need a real size and a shown window, as clickRow() aims at their rectangles.
        page.resize(900, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* tree = child<QTreeWidget>(&page, "treeWidget");
        auto* stack = child<QStackedWidget>(&page, "stackedWidget");
        QCOMPARE(tree->headerItem()->text(0), QString("Report settings"));
        QCOMPARE(tree->topLevelItem(1)->text(0), QString("CSV settings"));
        QCOMPARE(stack->currentIndex(), 0);
        clickRow(tree, tree->topLevelItem(1));
        QCOMPARE(stack->currentWidget()->objectName(), QString("page_2"));
        // An edit on the CSV widget outlives a look at the other sub-page and at other pages
        // of the window; only a reload from the presenters (Cancel, a new configuration)
        // throws it away.
        child<QRadioButton>(&page, "radioSeparatorTab")->click();
        QCOMPARE(int(page.csvSettings().separatorType()), 3);
        clickRow(tree, tree->topLevelItem(0));
        QCOMPARE(stack->currentIndex(), 0);
        clickRow(tree, tree->topLevelItem(1));
        QCOMPARE(int(page.csvSettings().separatorType()), 3);
        QVERIFY(child<QRadioButton>(&page, "radioSeparatorTab")->isChecked());
        // Showing the page again must not reload it, or the tab separator (3) chosen above would
        // fall back to the semicolon.
        page.hide();
        page.show();
        QCOMPARE(int(page.csvSettings().separatorType()), 3);
        page.reloadFromPresenter();
        // The presenter still holds the default from init(), type 1, because the edit to 3 stayed
        // in the page's working copy.
        QCOMPARE(int(page.csvSettings().separatorType()), 1);
        QVERIFY(child<QRadioButton>(&page, "radioSeparatorSemicolon")->isChecked());
    }
};

VTL_TEST_MAIN(TstVtl15CdrSettingsCsv)
#include "tst_vtl15cdrsettingscsv.moc"
