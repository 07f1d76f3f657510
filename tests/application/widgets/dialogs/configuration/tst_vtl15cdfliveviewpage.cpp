// ctest-labels: gui
#include "EditedConfigurationSource.h"
#include "Vtl15CdfHarmonics.h"
#include "Vtl15CdfInterharmonics.h"
#include "Vtl15CdfMeasurements.h"
#include "Vtl15CdfPhasor.h"
#include "Vtl15Cpl.h"
#include "Vtl15CwgBoolean.h"
#include "Vtl15CwgColorSelector.h"
#include "Vtl15Wire.h"
#include "VtlTest.h"

#include <QtCore/QTranslator>
#include <QtTest/QtTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableWidget>

#include <functional>
#include <memory>

using namespace Vtl15;

namespace {

// Gives the pages a live-mode working copy (or none), as the open configuration window does.
class LiveModeSource : public EditedConfigurationSource
{
public:
    // None for this and the next one, so whatever a test finds stored has gone through
    // editedLiveMode().
    Vtl15Cpc* editedConfiguration() override { return nullptr; }
    Vtl15CpaConfiguration* editedPresentationConfiguration() override { return nullptr; }
    Vtl15Cpl* editedLiveMode() override { return model; }

    // Not owned. init() points it at the test object's m_model; null stands for a configuration
    // window that is not open.
    Vtl15Cpl* model = nullptr;
};

const Wire kWires[] = {Wire_L1, Wire_L2, Wire_L3, Wire_N};

// The caller owns the returned page, and the tests hand it straight to m_page. The last page is
// the fall-through, so a data row with any other name also gets the interharmonics page and must
// be spelled exactly.
Vtl15CdfLiveViewPage* makePage(const QString& name)
{
    if (name == "measurements")
        return new Vtl15CdfMeasurements;
    if (name == "phasor")
        return new Vtl15CdfPhasor;
    if (name == "harmonics")
        return new Vtl15CdfHarmonics;
    return new Vtl15CdfInterharmonics;
}

// Translates the texts of one context by a prefix.
class MarkingTranslator final : public QTranslator
{
public:
    // The context is kept as a QByteArray of its own, so the comparison in translate() is by
    // content and not by pointer.
    explicit MarkingTranslator(const QByteArray& context)
        : m_context(context)
    {
    }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // A null string tells Qt that this translator knows no such text, and the source text is
        // then used. A text looked up in a wrong context therefore comes out without the prefix,
        // which is how the test notices it.
        if (m_context != context)
            return QString();
        // "Visibility" comes back as "T:Visibility", so a translated text can be told from an
        // untranslated one by its first two characters.
        return QStringLiteral("T:") + QString::fromUtf8(sourceText);
    }

private:
    QByteArray m_context;
};

// The header texts of a table, both orientations.
QStringList headerTexts(const QTableWidget* table)
{
    // Column texts come first, then row texts. A section without a header item gives a null
    // pointer here, so the function is for tables in which every column and row has been given
    // one.
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << table->horizontalHeaderItem(column)->text();
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->verticalHeaderItem(row)->text();
    return texts;
}

// As the colour dialog does when the user picks another colour.
void pick(Vtl15CwgColorSelector* button, const QColor& colour)
{
    // The button holds the new colour before the signal goes out, so a slot that reads the colour
    // back from the button finds the new one.
    button->setColor(colour);
    emit button->signalColorChanged(colour);
}

} // namespace

// The live-mode option pages of the measurements, phasor, harmonics and interharmonics views:
// every cell writes its own field of the view's user settings in the working copy, a refresh
// shows them, the dependent switches follow the quantities they need, only one wire is active,
// and without a working copy nothing is stored.
class TstVtl15CdfLiveViewPage : public QObject
{
    Q_OBJECT

    LiveModeSource m_source;
    // One model serves all tests and is put back to defaults by init(). It is declared before
    // m_page, so on destruction the page goes first and the model it works on goes after it.
    Vtl15Cpl m_model;
    // Each test creates its own page; a second reset() within a test deletes the page before it.
    std::unique_ptr<Vtl15CdfLiveViewPage> m_page;

    // The names serve both as row tags and as the value makePage() is given, so a new page has to
    // be added in both places.
    void addPages()
    {
        QTest::addColumn<QString>("page");
        for (const char* name : {"measurements", "phasor", "harmonics", "interharmonics"})
            QTest::newRow(name) << name;
    }
    // On the two harmonics pages the column is the wire: 0 is L1, 1 is L2, 2 is L3 and 3 is N. The
    // measurements and phasor pages have one column, hence the default.
    Vtl15CwgBoolean* toggle(int row, int column = 0) { return m_page->visibilityCell(row, column); }
    Vtl15CwgColorSelector* button(int row, int column = 0)
    {
        return m_page->colorCell(row, column);
    }
    // A reference into m_model, so a test can read what the page stored and also change the
    // settings behind the page's back.
    Vtl15CplHarmonicsUser& harmonics(Wire wire) { return m_model.harmonics().user(wire); }
    Vtl15CplInterharmonicsUser& interharmonics(Wire wire)
    {
        return m_model.interharmonics().user(wire);
    }

private slots:
    void init()
    {
        // The settings are overwritten in place and the model object stays the same, so pointers
        // and references to it remain good while every test starts from the defaults.
        m_model.assignUserSettings(Vtl15Cpl());
        m_source.model = &m_model;
        EditedConfigurationSource::setInstalled(&m_source);
    }
    // The page is destroyed while the source is still installed and answering, and then the source
    // is taken out so that no pointer to m_source outlives the test.
    void cleanup()
    {
        m_page.reset();
        EditedConfigurationSource::setInstalled(nullptr);
    }

    void formHasTheCellsOfItsView_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("visibilityRows");
        QTest::addColumn<int>("colorRows");
        // The number of rows at the bottom of the colour table whose single button stretches over
        // all wire columns. With 11 colour rows and 2 of them spanning, rows 9 and 10 have one
        // button and rows 0 to 8 have four.
        QTest::addColumn<int>("spanningRows");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("activity");
        QTest::addColumn<QString>("lastVisibilityLabel");
        QTest::addColumn<QString>("lastColorLabel");
        QTest::newRow("measurements")
            << "measurements"
            << "Measurements" << 1 << 7 << 7 << 0 << 100 << false << "Temperature"
            << "Temperature";
        // Two more colour rows than visibility rows: background and grid have a colour but no
        // switch. They count as not spanning because the table has a single column anyway.
        QTest::newRow("phasor") << "phasor"
                                << "Phasors" << 1 << 4 << 6 << 0 << 100 << false << "Type"
                                << "Grid";
        QTest::newRow("harmonics") << "harmonics"
                                   << "Form" << 4 << 9 << 11 << 2 << 40 << true << "Q"
                                   << "Grid";
        // Two quantities per wire, with background and grid below them in the colour table, which
        // makes 2 and 4 rows.
        QTest::newRow("interharmonics") << "interharmonics"
                                        << "Form" << 4 << 2 << 4 << 2 << 40 << true << "Current"
                                        << "Grid";
    }
    void formHasTheCellsOfItsView()
    {
        QFETCH(QString, page);
        QFETCH(QString, title);
        QFETCH(int, columns);
        QFETCH(int, visibilityRows);
        QFETCH(int, colorRows);
        QFETCH(int, spanningRows);
        QFETCH(int, width);
        QFETCH(bool, activity);
        QFETCH(QString, lastVisibilityLabel);
        QFETCH(QString, lastColorLabel);
        m_page.reset(makePage(page));
        // The object name is derived from the data row's page name: "harmonics" becomes
        // "Vtl15CdfHarmonics". The translation test relies on the same name as its context.
        const QString className = "Vtl15Cdf" + page.left(1).toUpper() + page.mid(1);
        QCOMPARE(m_page->objectName(), className);
        QCOMPARE(m_page->windowTitle(), title);
        QTableWidget* visibility = m_page->visibilityTable();
        QTableWidget* colours = m_page->colorTable();
        QCOMPARE(visibility->rowCount(), visibilityRows);
        QCOMPARE(colours->rowCount(), colorRows);
        for (QTableWidget* table : {visibility, colours}) {
            // Checked before the last column is used below, since columns - 1 serves as an index
            // from here on.
            QCOMPARE(table->columnCount(), columns);
            // The form's width, or more where the title needs more.
            const int shown = table->columnWidth(columns - 1);
            // A lower bound and not an exact value, because the width of a title depends on the
            // font of the machine the test runs on.
            QVERIFY2(shown >= width, qPrintable(QString::number(shown)));
            // May be null where a column has no title; then the minimum width is the whole
            // requirement.
            const QTableWidgetItem* header = table->horizontalHeaderItem(columns - 1);
            if (header)
                QVERIFY(table->horizontalHeader()->fontMetrics().horizontalAdvance(header->text())
                        < shown);
            QCOMPARE(table->rowHeight(0), 30);
            QCOMPARE(table->selectionMode(), QAbstractItemView::NoSelection);
        }
        QCOMPARE(visibility->verticalHeaderItem(visibilityRows - 1)->text(), lastVisibilityLabel);
        QCOMPARE(colours->verticalHeaderItem(colorRows - 1)->text(), lastColorLabel);
        for (int row = 0; row < visibilityRows; ++row)
            for (int column = 0; column < columns; ++column)
                QVERIFY(toggle(row, column));
        for (int row = 0; row < colorRows; ++row) {
            // For interharmonics, 4 rows less 2 spanning ones gives 2, so rows 2 and 3 are
            // spanning and rows 0 and 1 are not.
            const bool spanning = row >= colorRows - spanningRows;
            QVERIFY(button(row, 0));
            // Starts at 1 because column 0 has a button in both kinds of row. In a spanning row
            // the cells to its right must be empty. On a one-column page the loop does not run.
            for (int column = 1; column < columns; ++column)
                QCOMPARE(button(row, column) != nullptr, !spanning);
            if (spanning)
                QCOMPARE(colours->columnSpan(row, 0), columns);
        }
        // Pages without wires have no activity table and return null, so the table and its cells
        // are touched only behind this flag.
        QCOMPARE(m_page->activityTable() != nullptr, activity);
        if (activity) {
            QCOMPARE(m_page->activityTable()->verticalHeaderItem(0)->text(), QString("Active"));
            for (int column = 0; column < columns; ++column)
                QVERIFY(m_page->activityCell(column));
        }
    }

    // The phasor page's power-factor label is the symbol in every language; the harmonics
    // page's labels are rich text in the bold header font.
    void labelsOfTheQuantities()
    {
        m_page.reset(new Vtl15CdfPhasor);
        QCOMPARE(m_page->colorTable()->verticalHeaderItem(2)->text(), QString::fromUtf8("cos(φ)"));
        // Replaces the phasor page, which is deleted here; no pointer into it may be used below.
        m_page.reset(new Vtl15CdfHarmonics);
        QTableWidgetItem* label = m_page->visibilityTable()->verticalHeaderItem(3);
        QCOMPARE(label->text(), QString::fromUtf8("φ<sub>U, I</sub>"));
        // On Qt's weight scale of 0 to 99, 75 is bold.
        QCOMPARE(label->font().weight(), 75);
        QCOMPARE(m_page->colorTable()->verticalHeaderItem(7)->text(),
                 QString("Harmonics active power"));
        // Compared by name, so the header class need not be included. The name carries the
        // namespace because the meta-object records the qualified class name.
        QVERIFY(
            m_page->visibilityTable()->verticalHeader()->inherits("Vtl15::Vtl15CwgHtmlHeaderView"));
    }

    // Every text of a page is translated in the context of its class name; only the phasor
    // page's power-factor symbol stays as it is.
    void textsAreTranslatedInTheClassContext_data() { addPages(); }
    void textsAreTranslatedInTheClassContext()
    {
        QFETCH(QString, page);
        m_page.reset(makePage(page));
        // The page's object name equals its class name, as formHasTheCellsOfItsView() checks, so
        // it can serve as the context to translate.
        MarkingTranslator translator(m_page->objectName().toLatin1());
        QCoreApplication::installTranslator(&translator);
        QEvent change(QEvent::LanguageChange);
        // Sent straight to the page, so its texts are renewed before this call returns and while
        // the translator is still installed.
        QCoreApplication::sendEvent(m_page.get(), &change);
        // A failed check returns from the function at once, so the translator is taken out before
        // the first of them.
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(m_page->windowTitle().startsWith("T:"));
        QStringList texts;
        for (const QGroupBox* group : m_page->findChildren<QGroupBox*>())
            texts << group->title();
        // Counted before the header texts are appended, so the number covers the group boxes
        // alone: visibility and colours, plus activity on the two pages with wires.
        QCOMPARE(texts.size(), m_page->activityTable() ? 3 : 2);
        QVERIFY(texts.contains("T:Visibility"));
        QVERIFY(texts.contains("T:Colors"));
        texts << headerTexts(m_page->visibilityTable()) << headerTexts(m_page->colorTable());
        if (m_page->activityTable()) {
            QVERIFY(texts.contains("T:Activity"));
            texts << headerTexts(m_page->activityTable());
            QCOMPARE(m_page->activityTable()->verticalHeaderItem(0)->text(), QString("T:Active"));
        }
        const QString symbol = QString::fromUtf8("cos(φ)");
        // Any text set outside the class context, or not renewed on the language change, lacks the
        // prefix and is named in the failure message. The exception holds for the phasor page
        // alone.
        for (const QString& text : texts)
            QVERIFY2(text.startsWith("T:") || (page == "phasor" && text == symbol),
                     qPrintable(text));
    }

    // Row r of the measurements page is row group r of the user settings.
    void measurementsRowsAreTheGroups()
    {
        m_page.reset(new Vtl15CdfMeasurements);
        Vtl15CplMeasurementsUser& user = m_model.measurements().user();
        // First direction, from model to page. The rows are given as enum names here and as plain
        // numbers below, which ties Index_Factors to row 4 and Index_Energy to row 3.
        user.setColor(QColor(1, 2, 3), Vtl15CplMeasurementsUser::Index_Factors);
        user.setVisible(true, Vtl15CplMeasurementsUser::Index_Energy);
        m_page->refresh();
        QCOMPARE(button(4)->color(), QColor(1, 2, 3));
        QVERIFY(toggle(3)->isChecked());
        // Row 5 was not touched and is off by default, so the switch of row 3 has not spilled
        // over.
        QVERIFY(!toggle(5)->isChecked());
        // Second direction, from page to model. By default row 6 is off and row 0 is on, so one
        // click each stores true for the first and false for the second.
        pick(button(6), QColor(7, 8, 9));
        toggle(6)->click();
        toggle(0)->click();
        QCOMPARE(user.color(Vtl15CplMeasurementsUser::Index_Temperature), QColor(7, 8, 9));
        QVERIFY(user.isVisible(Vtl15CplMeasurementsUser::Index_Temperature));
        QVERIFY(!user.isVisible(Vtl15CplMeasurementsUser::Index_Voltage));
        // Switching row 0 off has left its colour at the default blue: the two are separate
        // fields.
        QCOMPARE(user.color(Vtl15CplMeasurementsUser::Index_Voltage), QColor(0, 0, 255));
    }

    void phasorCellsAndBackground()
    {
        m_page.reset(new Vtl15CdfPhasor);
        m_page->refresh();
        Vtl15CplPhasorUser& user = m_model.phasor().user();
        // Before any edit the cells show the defaults: green for the last quantity and white for
        // the background.
        QCOMPARE(button(3)->color(), QColor(0, 255, 0));
        QCOMPARE(button(4)->color(), QColor(255, 255, 255));
        pick(button(3), QColor(1, 1, 1));
        // Rows 0 to 3 are the phasor quantities; row 4 is the background and row 5 the grid, which
        // have setters of their own and no index.
        pick(button(4), QColor(2, 2, 2));
        pick(button(5), QColor(3, 3, 3));
        QCOMPARE(user.color(Vtl15CplPhasorUser::Index_Type), QColor(1, 1, 1));
        QCOMPARE(user.background(), QColor(2, 2, 2));
        QCOMPARE(user.grid(), QColor(3, 3, 3));
        toggle(3)->click();
        QVERIFY(!user.isVisible(Vtl15CplPhasorUser::Index_Type));
    }

    // The power-factor phasor is shown only with the voltage and current phasors.
    void phasorPowerFactorNeedsVoltageAndCurrent_data()
    {
        // The rows to click in turn: 0 is voltage, 1 current and 2 power factor. All three start
        // switched on, so one click turns a row off and a second turns it on again.
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<bool>("powerFactor");
        QTest::newRow("voltage off") << QList<int>{0} << false;
        QTest::newRow("current off") << QList<int>{1} << false;
        // With the current off, a click on the power factor does not bring it on.
        QTest::newRow("current off, power factor on") << QList<int>{1, 2} << false;
        // Switching the voltage off took the power factor along, and switching it on again does
        // not bring it back; as the next row shows, that needs a click of its own.
        QTest::newRow("voltage off and on again") << QList<int>{0, 0} << false;
        QTest::newRow("voltage off and on, power factor on") << QList<int>{0, 0, 2} << true;
        QTest::newRow("power factor off") << QList<int>{2} << false;
    }
    void phasorPowerFactorNeedsVoltageAndCurrent()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(bool, powerFactor);
        m_page.reset(new Vtl15CdfPhasor);
        m_page->refresh();
        for (int row : clicks)
            toggle(row)->click();
        QCOMPARE(toggle(2)->isChecked(), powerFactor);
        // The stored flag has to follow as well as the box, or the refresh below would bring the
        // old state back.
        QCOMPARE(m_model.phasor().user().isVisible(Vtl15CplPhasorUser::Index_Angle), powerFactor);
        m_page->refresh();
        QCOMPARE(toggle(2)->isChecked(), powerFactor);
    }

    // Per wire: switching the voltage or current off takes the quantities that need them along.
    void harmonicsDependentRows_data()
    {
        // Rows 0 and 1 are voltage and current, 2 is the power factor and 3 the angle. The power
        // factor needs both of the first two, while the angle needs the current alone, which is
        // why the rows with the voltage off still expect the angle on.
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<bool>("powerFactor");
        QTest::addColumn<bool>("angle");
        QTest::newRow("current off") << QList<int>{1} << false << false;
        QTest::newRow("voltage off") << QList<int>{0} << false << true;
        QTest::newRow("voltage off, power factor on") << QList<int>{0, 2} << false << true;
        QTest::newRow("current off, angle on") << QList<int>{1, 3} << false << false;
        // The first click on the current drops power factor and angle together, the second
        // restores the current alone, and the third restores the angle; the power factor was not
        // clicked and stays off.
        QTest::newRow("current off and on, angle on") << QList<int>{1, 1, 3} << false << true;
        QTest::newRow("voltage off and on, power factor on") << QList<int>{0, 0, 2} << true << true;
    }
    void harmonicsDependentRows()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(bool, powerFactor);
        QFETCH(bool, angle);
        m_page.reset(new Vtl15CdfHarmonics);
        m_page->refresh();
        // Column 2 is wire L3, the one whose settings are read back below.
        for (int row : clicks)
            toggle(row, 2)->click();
        const Vtl15CplHarmonicsUser& l3 = harmonics(Wire_L3);
        // 9 and 17 are the codes of rows 2 and 3, as listed in
        // harmonicsCellsUseTheMeasureCodes_data().
        QCOMPARE(l3.isWireVisible(9), powerFactor);
        QCOMPARE(l3.isWireVisible(17), angle);
        QCOMPARE(toggle(2, 2)->isChecked(), powerFactor);
        QCOMPARE(toggle(3, 2)->isChecked(), angle);
        // The other wires keep their switches.
        for (Wire wire : {Wire_L1, Wire_L2, Wire_N}) {
            QVERIFY(harmonics(wire).isWireVisible(9));
            QVERIFY(harmonics(wire).isWireVisible(17));
        }
    }

    // Each parameter row is stored under its measure-type code, on its column's wire.
    void harmonicsCellsUseTheMeasureCodes_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("code");
        // Indexed by table row: row 0 is stored under 15, row 2 under 9 and row 4 under 224. The
        // codes follow the order of the rows and not of their values, so a changed row order has
        // to be repeated here.
        const int codes[] = {15, 16, 9, 17, 224, 225, 24, 18, 19};
        for (int row = 0; row < 9; ++row)
            QTest::addRow("row %d", row) << row << codes[row];
    }
    void harmonicsCellsUseTheMeasureCodes()
    {
        QFETCH(int, row);
        QFETCH(int, code);
        m_page.reset(new Vtl15CdfHarmonics);
        // Supplies the default colour of the code, against which the wire that was not edited is
        // compared.
        const Vtl15CplHarmonicsUser fresh;
        pick(button(row, 1), QColor(4, 5, 6));
        QCOMPARE(harmonics(Wire_L2).wireColor(code), QColor(4, 5, 6));
        QCOMPARE(harmonics(Wire_L1).wireColor(code), fresh.wireColor(code));
        harmonics(Wire_N).setWireColor(QColor(9, 9, 9), code);
        // Even rows are set visible and odd ones hidden, so that both states occur over the nine
        // data rows: row 2 shows code 9 as on, row 3 shows code 17 as off.
        harmonics(Wire_N).setWireVisible(row % 2 == 0, code);
        m_page->refresh();
        QCOMPARE(button(row, 3)->color(), QColor(9, 9, 9));
        QCOMPARE(toggle(row, 3)->isChecked(), harmonics(Wire_N).isWireVisible(code));
    }

    // Background and grid are kept on wire L1 only.
    void backgroundAndGridOfL1_data()
    {
        // These rows also feed oneWireIsActive() and showingAgainShowsTheCurrentValues(), so a
        // page added here must have an activity table too.
        QTest::addColumn<QString>("page");
        QTest::newRow("harmonics") << "harmonics";
        QTest::newRow("interharmonics") << "interharmonics";
    }
    void backgroundAndGridOfL1()
    {
        QFETCH(QString, page);
        m_page.reset(makePage(page));
        // Background and grid are the last two rows whatever the number of quantities: rows 9 and
        // 10 of 11 for harmonics, 2 and 3 of 4 for interharmonics. They span the columns, so their
        // button is in column 0.
        const int rows = m_page->colorTable()->rowCount();
        pick(button(rows - 2), QColor(1, 2, 3));
        pick(button(rows - 1), QColor(4, 5, 6));
        const bool spectrum = page == "harmonics";
        // Both views keep their settings in separate classes without a common type here, so the
        // two lambdas pick the model part that belongs to the page under test.
        auto background = [&](Wire wire) {
            return spectrum ? harmonics(wire).background() : interharmonics(wire).background();
        };
        auto grid = [&](Wire wire) {
            return spectrum ? harmonics(wire).grid() : interharmonics(wire).grid();
        };
        QCOMPARE(background(Wire_L1), QColor(1, 2, 3));
        QCOMPARE(grid(Wire_L1), QColor(4, 5, 6));
        for (Wire wire : {Wire_L2, Wire_L3, Wire_N}) {
            // White and black are the defaults, so a value copied to the other wires would show.
            QCOMPARE(background(wire), QColor(255, 255, 255));
            QCOMPARE(grid(wire), QColor(0, 0, 0));
        }
        // Set in both models to spare a branch; the page under test reads just its own.
        harmonics(Wire_L1).setBackground(QColor(7, 7, 7));
        interharmonics(Wire_L1).setBackground(QColor(7, 7, 7));
        m_page->refresh();
        QCOMPARE(button(rows - 2)->color(), QColor(7, 7, 7));
    }

    void interharmonicsCells()
    {
        m_page.reset(new Vtl15CdfInterharmonics);
        m_page->refresh();
        // Row 1 in column 2 is index 1 of wire L3. Index 0 of the same wire must keep its default
        // colour.
        pick(button(1, 2), QColor(1, 1, 1));
        // Row 0 in column 3 is index 0 of wire N, which starts visible and is off after one click.
        toggle(0, 3)->click();
        QCOMPARE(interharmonics(Wire_L3).color(1), QColor(1, 1, 1));
        QCOMPARE(interharmonics(Wire_L3).color(0), Vtl15CplInterharmonicsUser().color(0));
        QVERIFY(!interharmonics(Wire_N).isVisible(0));
        QVERIFY(interharmonics(Wire_N).isVisible(1));
        // No dependencies between the rows.
        toggle(1, 0)->click();
        // Unlike on the harmonics page, switching off row 1 leaves row 0 as it was.
        QVERIFY(interharmonics(Wire_L1).isVisible(0));
    }

    // One wire is active at most; activating another stores false for the previous one, and a
    // refresh shows a model without an active wire as none, even after one was active.
    void oneWireIsActive_data() { backgroundAndGridOfL1_data(); }
    void oneWireIsActive()
    {
        QFETCH(QString, page);
        m_page.reset(makePage(page));
        const bool spectrum = page == "harmonics";
        // Reads the stored flag and not the box, because clearing the previous wire has to reach
        // the model.
        auto active = [&](Wire wire) {
            return spectrum ? harmonics(wire).activity() : interharmonics(wire).activity();
        };
        m_page->activityCell(1)->click();
        QVERIFY(active(Wire_L2));
        m_page->activityCell(3)->click();
        QVERIFY(active(Wire_N));
        QVERIFY(!active(Wire_L2));
        QVERIFY(!m_page->activityCell(1)->isChecked());
        // Puts the model back to no active wire while the page still shows N as active, so the
        // refresh has to clear a box that is ticked.
        m_model.assignUserSettings(Vtl15Cpl());
        m_page->refresh();
        for (int column = 0; column < 4; ++column)
            QVERIFY(!m_page->activityCell(column)->isChecked());
        // Activates L3 in the model alone. The page learns of it through the refresh, and the
        // click on L1 below must still clear it although L3 was never clicked.
        if (spectrum)
            harmonics(Wire_L3).setActivity(true);
        else
            interharmonics(Wire_L3).setActivity(true);
        m_page->refresh();
        QVERIFY(m_page->activityCell(2)->isChecked());
        m_page->activityCell(0)->click();
        QVERIFY(!active(Wire_L3));
        QVERIFY(active(Wire_L1));
    }

    // Shown again after the settings changed elsewhere, a page shows the current values without
    // being asked to refresh.
    void showingAgainShowsTheCurrentValues_data() { backgroundAndGridOfL1_data(); }
    void showingAgainShowsTheCurrentValues()
    {
        QFETCH(QString, page);
        m_page.reset(makePage(page));
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        // The starting point: row 0 of L3 is on, so the off state seen at the end can only come
        // from the change made while hidden.
        QVERIFY(toggle(0, 2)->isChecked());
        m_page->hide();
        const QColor grid(21, 22, 23);
        if (page == "harmonics") {
            // Code 15 is row 0 of the harmonics table, the cell that toggle(0, 2) looks at for
            // wire L3.
            harmonics(Wire_L3).setWireVisible(false, 15);
            harmonics(Wire_L1).setGrid(grid);
            harmonics(Wire_N).setActivity(true);
        } else {
            interharmonics(Wire_L3).setVisible(false, 0);
            interharmonics(Wire_L1).setGrid(grid);
            interharmonics(Wire_N).setActivity(true);
        }
        // No refresh() between this and the checks: showing the page has to load the values by
        // itself.
        m_page->show();
        QVERIFY(!toggle(0, 2)->isChecked());
        QCOMPARE(button(m_page->colorTable()->rowCount() - 1)->color(), grid);
        QVERIFY(m_page->activityCell(3)->isChecked());
    }

    void withoutAWorkingCopyNothingIsStored_data() { addPages(); }
    void withoutAWorkingCopyNothingIsStored()
    {
        QFETCH(QString, page);
        m_page.reset(makePage(page));
        // Loads the defaults while there is still a model, so the clicks below change known
        // states.
        m_page->refresh();
        m_source.model = nullptr;
        pick(button(0), QColor(1, 1, 1));
        toggle(0)->click();
        // Null on the measurements and phasor pages, which have no activity table.
        if (m_page->activityCell(0))
            m_page->activityCell(0)->click();
        m_page->refresh();
        // Without a model the refresh has nothing to show and leaves the button with the colour
        // just picked.
        QCOMPARE(button(0)->color(), QColor(1, 1, 1));
        // The model is connected again so that the stray signals below have something they could
        // write to.
        m_source.model = &m_model;
        const Vtl15Cpl fresh;
        // The fields of all four views are checked whichever page is under test, so a write into
        // another view's settings would show too.
        QCOMPARE(m_model.measurements().user().color(0), fresh.measurements().user().color(0));
        QVERIFY(m_model.measurements().user().isVisible(0));
        QVERIFY(m_model.phasor().user().isVisible(0));
        QVERIFY(m_model.harmonics().user(Wire_L1).isWireVisible(15));
        QVERIFY(!m_model.harmonics().user(Wire_L1).activity());
        QVERIFY(m_model.interharmonics().user(Wire_L1).isVisible(0));
        // A signal from something that is no cell of the page stores nothing either.
        Vtl15CwgBoolean stray;
        m_page->slotVisibilityChanged(&stray);
        m_page->slotVisibilityChanged(nullptr);
        m_page->slotActivityChanged(&stray);
        // Called directly and not through a signal, so QObject::sender() is null inside it.
        m_page->slotColorChanged();
        QVERIFY(m_model.phasor().user().isVisible(0));
    }

    // The row labels take the width that the fixed-width columns leave.
    void resizeWidensTheRowLabels_data() { addPages(); }
    void resizeWidensTheRowLabels()
    {
        QFETCH(QString, page);
        m_page.reset(makePage(page));
        QTableWidget* table = m_page->colorTable();
        const int columns = table->columnCount();
        // Taken before the page is shown and resized, as the value the columns have to keep.
        const int width = table->columnWidth(0);
        m_page->resize(700, 500);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        // Retried because the layout settles only when events are processed. One pixel per column
        // is taken off as well: a table 600 wide with four columns of 40 leaves 600 - 160 - 4 =
        // 436 for the labels.
        QTRY_COMPARE(table->verticalHeader()->width(), table->width() - columns * width - columns);
        const int before = table->verticalHeader()->width();
        m_page->resize(1000, 500);
        QTRY_COMPARE(table->verticalHeader()->width(), table->width() - columns * width - columns);
        // Makes sure that the wider page really gave the labels more room; the formula alone would
        // also hold for a table that had not grown.
        QVERIFY(table->verticalHeader()->width() > before);
        QCOMPARE(table->columnWidth(0), width);
    }
};

// Supplies main() with an application object. The moc output is included after it because the
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstVtl15CdfLiveViewPage)
#include "tst_vtl15cdfliveviewpage.moc"
