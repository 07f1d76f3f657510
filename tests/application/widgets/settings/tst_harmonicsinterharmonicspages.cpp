// ctest-labels: gui
// ctest-links: vtl_agents_application
// The four harmonics and interharmonics pages over a catalogue model: the order range each
// takes, the texts and units each shows for the relative and the absolute unit, the total bar,
// the range its table's editor takes, which of the THD-calculation and TDD groups each shows, the
// events each page keeps, and the per-order group's title above its boxes under the program's style
// sheet.
#include "FakeRecordingAnalyzer.h"
#include "ModelModules.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsAdditional.h"
#include "Vtl15CpsChoice.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CwdSpinBoxDelegate.h"
#include "Vtl15CwhXyBarSettingsHarmonics.h"
#include "Vtl15CwvHarmonicsCurrent.h"
#include "Vtl15CwvHarmonicsVoltage.h"
#include "Vtl15CwvInterharmonicsCurrent.h"
#include "Vtl15CwvInterharmonicsVoltage.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionGroupBox>
#include <QtWidgets/QTableWidget>

#include <cmath>
#include <functional>
#include <memory>

using namespace Vtl15;

namespace {

using Factory = std::function<Vtl15IwvHarmonicsInterharmonics*()>;

// Packs the construction of one page type into a Factory, so that a data row can carry the type as
// a value. Each call makes a new page which the caller owns; the tests hold it in a unique_ptr.
template <typename Page>
Factory factory()
{
    return [] { return new Page; };
}

// The settings document here is the presenter's shared one, not a copy for each test. What a test
// changes through this reference stays for the tests after it, so each sets the units, events and
// thresholds it depends on.
Vtl15CpsMeasurementPoint& point()
{
    return Vtl15CagPresenterSettings::instance()->settings(0).currentMeasurementPoint();
}

// Chooses the unit option named name for the measure; false when there is none.
bool chooseUnit(int measure, const QString& name)
{
    Vtl15CpsEventUnitChoice& units = point().event().unitChoice();
    const auto options = units.unitOptions(quint8(measure));
    // The position in the list of options is also the index the model stores, so the loop's
    // counter goes to setUnitIndex() as it is. The name must match exactly.
    for (int i = 0; i < options.size(); ++i) {
        if (options.at(i).name() == name) {
            units.setUnitIndex(quint8(measure), i);
            return true;
        }
    }
    return false;
}

// The per-order thresholds' range in the unit the page shows, as the table's editor must bound it.
DiscreteRange shownRange(int measure)
{
    const Vtl15CpsEvent& event = point().event();
    const auto options = event.unitChoice().unitOptions(quint8(measure));
    const int unit = event.unitChoice().unitIndex(quint8(measure));
    const DiscreteRange stored = event.eventThresholdLimits(quint8(measure), 2, 254);
    // With no valid choice, such as an index of -1, the limits are returned in the stored unit
    // instead of reading outside the option list.
    if (unit < 0 || unit >= options.size())
        return stored;
    // Both ends go through the shown option's conversion; the step is passed on as stored.
    return DiscreteRange(options.at(unit).toDisplay(stored.minimum()),
                         options.at(unit).toDisplay(stored.maximum()), stored.step());
}

} // namespace

// QTest keeps the values of a data column in QVariants, so a std::function can be a column only
// once it is declared as a metatype. The macro specializes a Qt template and must therefore stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Factory)

class TstHarmonicsInterharmonicsPages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the first init(), which already looks up a model in the
    // catalogue.
    void initTestCase() { installProgramModels(false); }

    // Runs before every test function and again before every data row, putting the general
    // settings back to one known state whatever the previous row left in the shared document.
    void init()
    {
        Vtl15CpsGeneral& general = point().general();
        general.setAnalyzer(Vtl15CmgModelCatalogue::instance().analyzerByName("OQT-R35"));
        general.setFirmwareVersion(QStringLiteral("1.50"));
        // With 50 as the highest order the harmonics tables have 49 columns, orders 2 to 50.
        // pages_data() and the bar position in barGraphDrawnOnALightGround() count on this number.
        general.setHarmonicsOrder(50);
        general.setAveragingTime(4);
        // Tries the clamps codes from 0 upwards until the model offers current harmonics, so no
        // code is tied to this model. The condition is tested before each set, so a clamps type
        // that already allows them is kept. If none of the 64 codes does, the loop ends with 63
        // set and reports nothing.
        for (int clamps = 0; clamps < 64 && !general.isMeasureAvailable(MTCurrentHarmonics);
             ++clamps)
            general.setClampsType(quint8(clamps));
        // Absolute thresholds are shown against the nominal values.
        general.setNominalVoltageValue(230.0);
    }

    void pages_data()
    {
        QTest::addColumn<Factory>("make");
        QTest::addColumn<int>("measure");
        // The count expected right after construction, before any refresh(); modelColumns is the
        // count after the first refresh(). Both are the same in the four rows, so a refresh must
        // not change the number of orders.
        QTest::addColumn<int>("builtColumns");
        QTest::addColumn<int>("modelColumns");
        QTest::addColumn<QString>("totalTitle");
        QTest::addColumn<QString>("ordersTitle");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("limitLabel");
        QTest::addColumn<bool>("thdShown");
        QTest::addColumn<bool>("tddShown");
        // The one row that expects both the THD-calculation and the TDD group.
        QTest::newRow("current harmonics") << factory<Vtl15CwvHarmonicsCurrent>()
                                           << int(MTCurrentHarmonics) << 49 << 49 << "Current THD"
                                           << "Current harmonics amplitudes"
                                           << "Harmonics"
                                           << "A"
                                           << "THD I" << true << true;
        QTest::newRow("voltage harmonics") << factory<Vtl15CwvHarmonicsVoltage>()
                                           << int(MTVoltageHarmonics) << 49 << 49 << "Voltage THD"
                                           << "Voltage harmonics amplitudes"
                                           << "Harmonics"
                                           << "V"
                                           << "THD U" << true << false;
        // The interharmonics rows expect neither group and no limit label. A null QString compares
        // equal to an empty one, so the page may return either.
        QTest::newRow("current interharmonics")
            << factory<Vtl15CwvInterharmonicsCurrent>() << int(MTCurrentInterharmonics) << 51 << 51
            << "Current TID"
            << "Current interharmonics amplitudes"
            << "Interharmonics"
            << "A" << QString() << false << false;
        QTest::newRow("voltage interharmonics")
            << factory<Vtl15CwvInterharmonicsVoltage>() << int(MTVoltageInterharmonics) << 51 << 51
            << "Voltage TID"
            << "Voltage interharmonics amplitudes"
            << "Interharmonics"
            << "V" << QString() << false << false;
    }

    // Checks one page twice, first in percent and then in its absolute unit, without building it
    // again. The second pass therefore also shows that refresh() replaces the titles, headers,
    // limit line and editor range left by the first.
    void pages()
    {
        QFETCH(Factory, make);
        QFETCH(int, measure);
        QFETCH(int, builtColumns);
        QFETCH(int, modelColumns);
        QFETCH(QString, totalTitle);
        QFETCH(QString, ordersTitle);
        QFETCH(QString, kind);
        QFETCH(QString, unit);
        QFETCH(QString, limitLabel);
        QFETCH(bool, thdShown);
        QFETCH(bool, tddShown);

        // A failing QVERIFY or QCOMPARE returns from the function at once; the unique_ptr still
        // deletes the page then.
        const std::unique_ptr<Vtl15IwvHarmonicsInterharmonics> page(make());
        // The strings given to findChild() are the object names of the page's widgets and have to
        // change together with them.
        auto* table = page->findChild<QTableWidget*>("table");
        QCOMPARE(table->columnCount(), builtColumns);

        // The unit is written to the model, not to the page, so a refresh() must follow before the
        // page is read.
        QVERIFY(chooseUnit(measure, QStringLiteral("%")));
        page->refresh();
        QCOMPARE(table->columnCount(), modelColumns);
        QCOMPARE(page->findChild<QGroupBox*>("groupBox_THD_TID")->title(), totalTitle);
        QCOMPARE(page->findChild<QGroupBox*>("groupBox_Harmonics_Interharmonics")->title(),
                 ordersTitle);
        // The page is not shown in this test, so isVisible() would be false for both groups.
        // isHidden() tells a group the page has hidden from one that merely waits for its parent
        // to be shown.
        QCOMPARE(page->findChild<QGroupBox*>("groupBox_THDCalculation")->isHidden(), !thdShown);
        QCOMPARE(page->findChild<QGroupBox*>("groupBox_TDDCalculation")->isHidden(), !tddShown);
        QCOMPARE(page->graph()->limitLabel(), limitLabel);

        const QString relativeTitle = kind + " amplitudes limits (relative to the fundamental)";
        QCOMPARE(page->findChild<QGroupBox*>("groupBox_plot")->title(), relativeTitle);
        QCOMPARE(page->findChild<QLabel*>("title")->text(), relativeTitle);
        QCOMPARE(table->verticalHeaderItem(0)->text(), QStringLiteral("Max [%]"));
        QCOMPARE(table->verticalHeaderItem(0)->sizeHint(), QSize(80, 0));
        QVERIFY(page->graph()->seriesRecord(Vtl15CwhXyBarSettingsHarmonics::kBars).visible);
        // The limit line belongs to the relative unit: it must be visible here and gone after the
        // change to the absolute unit below.
        QVERIFY(page->graph()->seriesRecord(Vtl15CwhXyBarSettingsHarmonics::kLimit).visible);
        QVERIFY(page->graph()->scaleRecord(1).title.contains(QStringLiteral("%")));
        // Compares the pointers, so that the range and decimals read from tableDelegate() are
        // those of the delegate the table really edits with.
        QCOMPARE(table->itemDelegate(), page->tableDelegate());
        // The expected range is worked out from the model's current unit choice, so the same call
        // serves both units.
        QCOMPARE(page->tableDelegate()->range(), shownRange(measure));
        QCOMPARE(page->tableDelegate()->decimals(), 2);

        QVERIFY(chooseUnit(measure, unit));
        page->refresh();
        const QString header = "Max [" + unit + "]";
        QCOMPARE(page->findChild<QGroupBox*>("groupBox_plot")->title(),
                 kind + " amplitudes limits");
        QCOMPARE(table->verticalHeaderItem(0)->text(), header);
        // The row header's width grows with its text: "Max [A]" has 7 characters, which gives 10 *
        // (7 + 1) = 80, the same as for "Max [%]" above.
        QCOMPARE(table->verticalHeaderItem(0)->sizeHint(), QSize(10 * (header.size() + 1), 0));
        QVERIFY(!page->graph()->seriesRecord(Vtl15CwhXyBarSettingsHarmonics::kLimit).visible);
        QVERIFY(page->graph()->scaleRecord(1).title.contains(unit));
        // The editor's bounds follow the shown unit.
        QCOMPARE(page->tableDelegate()->range(), shownRange(measure));
        // Two ranges that both end at 0 would pass the comparison above, so the maximum is also
        // checked on its own.
        QVERIFY(page->tableDelegate()->range().maximum() > 0.0);
    }

    // The bar graph under the table is drawn on a light ground with its grid and labels: with
    // the voltage harmonics logged and the 3rd order's limit at 50 % of the 0 to 100 % scale,
    // that order's bar shows the gradient's cyan at its foot. (The ground was left unset and the
    // whole graph read black.)
    void barGraphDrawnOnALightGround()
    {
        QVERIFY(chooseUnit(MTVoltageHarmonics, QStringLiteral("%")));
        Vtl15CpsEvent& event = point().event();
        event.setEventChecked(MTVoltageHarmonics, true);
        // Clears orders 2 to 50 first, because the thresholds are kept in the shared document.
        // After the next step the 3rd order alone has a bar.
        for (int order = 2; order <= 50; ++order)
            event.setEventThresholdValue(MTVoltageHarmonics, 2, 254, order, 0.0);
        event.setEventThresholdValue(MTVoltageHarmonics, 2, 254, 3, 50.0);
        Vtl15CwvHarmonicsVoltage page;
        page.setEditable(Vtl15IwvSettings::SourceType(0));
        page.resize(1000, 700);
        page.show();
        // The canvas has its final size only once the window is up and laid out, and the pixel
        // positions below are derived from that size.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QWidget* canvas = page.findChild<QWidget*>("canvas");
        QVERIFY(canvas->isEnabled());
        // The image is measured in device pixels while the margins are fixed numbers, so the
        // positions below hold for a device pixel ratio of 1.
        const QImage image = canvas->grab().toImage();
        // The margins the page gives: left 60, right 50, top 10, bottom 25.
        const int right = image.width() - 1 - 50;
        // The first row of the bottom margin, just under the plot: in an image 200 pixels high
        // foot is 175, and rows 175 to 199 hold the labels.
        const int foot = image.height() - 25;
        // Makes sure the plot is tall enough for the samples below to fall inside it.
        QVERIFY(foot - 10 > 20);
        // Inside the plot, above every bar and clear of the grid lines (8 equal bands).
        const QColor ground = image.pixelColor(right - 3, 10 + 3);
        // Lightness runs from 0 for black to 255 for white, so a ground left black fails clearly.
        // The message gives the colour found.
        QVERIFY2(ground.lightness() > 200, qPrintable(ground.name()));
        // Labels are written under the plot (the orders) and beside it (the values), each
        // reading at 4.5:1 at least on the white ground: its darkest pixel's relative luminance
        // L gives (1 + 0.05) / (L + 0.05).
        const auto luminance = [](const QColor& colour) {
            const auto channel = [](double c) {
                return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
                + 0.0722 * channel(colour.blueF());
        };
        // Returns the contrast of the darkest pixel in the area against white. An area without any
        // writing gives 1.05 / 1.05 = 1 and fails. To reach 4.5 the darkest pixel's luminance may
        // be at most 1.05 / 4.5 - 0.05, about 0.183.
        const auto contrastIn = [&](const QRect& area) {
            double darkest = 1.0;
            // QRect's bottom() and right() are the last row and column inside the area, hence the
            // inclusive comparisons.
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x)
                    darkest = std::min(darkest, luminance(image.pixelColor(x, y)));
            }
            return 1.05 / (darkest + 0.05);
        };
        // Reads 20 rows starting 2 below the plot, which stays inside the margin of 25 and keeps
        // the plot's own edge from counting as writing.
        const double orders = contrastIn(QRect(60, foot + 2, right - 60, 20));
        QVERIFY2(orders >= 4.5, qPrintable(QString::number(orders)));
        // Stops at column 54, short of the plot at column 60, for the same reason.
        const double values = contrastIn(QRect(0, 10, 55, foot - 10));
        QVERIFY2(values >= 4.5, qPrintable(QString::number(values)));
        // The 3rd order is the second of 49 columns.
        const double unit = (right - 60 - 4) / (49 * 28.0);
        const int middle = int(60 + 5 + 28 * unit + 11 * unit);
        const QColor bar = image.pixelColor(middle, foot - 2);
        QVERIFY2(bar.red() < 60 && bar.green() > 200 && bar.blue() > 200, qPrintable(bar.name()));
    }

    // Each page keeps the events of its own two measures: the total distortion and the orders.
    void eachPageLogsItsOwnMeasures_data()
    {
        QTest::addColumn<Factory>("make");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("orders");
        // Together the four rows name each of the eight codes cleared by the test exactly once, so
        // a page that wrote to another page's measure would be caught.
        QTest::newRow("voltage harmonics") << factory<Vtl15CwvHarmonicsVoltage>() << 22 << 15;
        QTest::newRow("current harmonics") << factory<Vtl15CwvHarmonicsCurrent>() << 23 << 16;
        QTest::newRow("voltage interharmonics")
            << factory<Vtl15CwvInterharmonicsVoltage>() << 31 << 29;
        QTest::newRow("current interharmonics")
            << factory<Vtl15CwvInterharmonicsCurrent>() << 32 << 30;
    }
    void eachPageLogsItsOwnMeasures()
    {
        QFETCH(Factory, make);
        QFETCH(int, total);
        QFETCH(int, orders);
        const QList<int> codes{15, 16, 22, 23, 29, 30, 31, 32};
        Vtl15CpsEvent& event = point().event();
        // An earlier row leaves its two events switched on in the shared document, so all eight
        // are cleared before the page is built and reads them.
        for (int code : codes)
            event.setEventChecked(quint8(code), false);
        const std::unique_ptr<Vtl15IwvHarmonicsInterharmonics> page(make());
        page->setEditable(Vtl15IwvSettings::SourceType_Local);
        page->refresh();
        page->findChild<QCheckBox*>("THDTIDLogEvents")->setChecked(true);
        page->findChild<QCheckBox*>("HarmonicsInterharmonicsLogEvents")->setChecked(true);
        // Ticking the boxes changes the widgets; the page's state goes to the document with this
        // call.
        page->storeAndRefresh();
        // Checks both directions: the page's own two codes must be on and the other six still off.
        // The message names the code that differs.
        for (int code : codes)
            QVERIFY2(event.isEventChecked(quint8(code)) == (code == total || code == orders),
                     qPrintable(QString::number(code)));
    }

    void ordersTitleStandsAboveItsBoxes_data()
    {
        QTest::addColumn<Factory>("make");
        QTest::newRow("current harmonics") << factory<Vtl15CwvHarmonicsCurrent>();
        QTest::newRow("voltage harmonics") << factory<Vtl15CwvHarmonicsVoltage>();
        QTest::newRow("current interharmonics") << factory<Vtl15CwvInterharmonicsCurrent>();
        QTest::newRow("voltage interharmonics") << factory<Vtl15CwvInterharmonicsVoltage>();
    }

    // The style sheet places a group's title by the group's alignment, its vertical part
    // included: the per-order group's title, centred vertically, was drawn across its fourth
    // check box ("Amplituden der Spannungsoberschwingungen" over "Momentanwert").
    void ordersTitleStandsAboveItsBoxes()
    {
        QFETCH(Factory, make);
        const QString sheet = QStringLiteral(":/styles/desktop/styles.qss");
        // Without the resource the title would be measured under the plain style, and the test
        // would say nothing about the program's sheet.
        QVERIFY(QFile::exists(sheet));
        qApp->setStyleSheet(QStringLiteral("file:///") + sheet);
        const std::unique_ptr<Vtl15IwvHarmonicsInterharmonics> page(make());
        page->resize(1000, 700);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        auto* group =
            page->findChild<QGroupBox*>(QStringLiteral("groupBox_Harmonics_Interharmonics"));
        auto* boxes =
            page->findChild<QWidget*>(QStringLiteral("HarmonicsInterharmonicsCheckBoxes"));
        QVERIFY(group && boxes);
        // The option is filled by hand because QGroupBox::initStyleOption() is protected. It needs
        // what the style uses to place the title, above all the text and the alignment.
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.textAlignment = group->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.lineWidth = 1;
        const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, group);
        // Brings the top of the boxes into the group's coordinates, in which the style has given
        // the title's rectangle.
        const int firstBox = boxes->mapTo(group, QPoint(0, 0)).y();
        // The sheet applies to the whole application. It is taken off before the check, since a
        // failing check returns and would leave it on for the following tests.
        qApp->setStyleSheet(QString());
        // bottom() is the last row of the title itself: a title ending at 19 with boxes from 20
        // passes, one ending at 20 does not.
        QVERIFY2(title.bottom() < firstBox,
                 qPrintable(QStringLiteral("title ends at %1, boxes begin at %2")
                                .arg(title.bottom())
                                .arg(firstBox)));
    }

    void unitChoiceStoresWithoutReload()
    {
        QVERIFY(chooseUnit(MTCurrentHarmonics, QStringLiteral("%")));
        Vtl15CwvHarmonicsCurrent page;
        page.refresh();
        auto* combo = page.findChild<QComboBox*>("HarmonicsInterharmonicsUnit");
        QVERIFY(combo->count() >= 2);
        // Picks an index that differs from the current one, so that the store below can be told
        // from no change.
        const int other = combo->currentIndex() == 0 ? 1 : 0;
        combo->setCurrentIndex(other);
        // QComboBox has no signalChanged, so it is reached by name through the combo's own
        // meta-object. Selecting an index in code does not stand for a user's choice; this signal
        // does.
        QMetaObject::invokeMethod(combo, "signalChanged"); // the user's choice
        QCOMPARE(point().event().unitChoice().unitIndex(MTCurrentHarmonics), other);
        // The table changes unit at the next refresh only.
        QCOMPARE(page.findChild<QTableWidget*>("table")->verticalHeaderItem(0)->text(),
                 QStringLiteral("Max [%]"));
        page.refresh();
        QCOMPARE(page.findChild<QTableWidget*>("table")->verticalHeaderItem(0)->text(),
                 QStringLiteral("Max [A]"));
    }

    // Keeps both pages alive on the same measurement point and refreshes the current page first.
    // Showing the TDD group there must not bring it up on the voltage page.
    void voltagePageHidesTddAfterCurrentPage()
    {
        Vtl15CwvHarmonicsCurrent current;
        Vtl15CwvHarmonicsVoltage voltage;
        current.refresh();
        voltage.refresh();
        QVERIFY(!current.findChild<QGroupBox*>("groupBox_TDDCalculation")->isHidden());
        QVERIFY(voltage.findChild<QGroupBox*>("groupBox_TDDCalculation")->isHidden());
    }

    void thdCalculationFollowsDocument()
    {
        Vtl15CwvHarmonicsCurrent page;
        page.refresh();
        auto* combo = page.findChild<QComboBox*>("comboBox_THDCalculation");
        const QList<int> codes = point().choice().thdCalculations();
        QCOMPARE(combo->count(), codes.size());
        // The combo's rows follow the model's list, so the stored code's position there is the row
        // expected. A code missing from the list gives -1, which is also a combo's index for no
        // selection.
        QCOMPARE(combo->currentIndex(), codes.indexOf(point().additional().thdCalculation()));
        QCOMPARE(combo->isEnabled(),
                 codes.size() >= 2 && !point().additional().isThdCalculationForced());
    }

    // A THD-calculation code the page cannot name is left out without shifting the others: the
    // item shown and the code stored stay those of the model's list.
    void thdCalculationSkipsUnnamedCodes()
    {
        FakeRecordingAnalyzer model;
        // The unknown code 7 comes first on purpose: code 1 is at position 1 in the model's list
        // but in row 0 of the combo. A page that stored by row number would write 7.
        model.thdModes = {7, 1};
        Vtl15CpsChoice& choice = point().choice();
        Vtl15CpsAdditional& additional = point().additional();
        // The fake is local to this test while the settings are shared, so the former capabilities
        // are kept here and put back at the end.
        const Vtl15IpsRecordingCapabilities* choiceBefore = choice.recordingCapabilities();
        const Vtl15IpsRecordingCapabilities* additionalBefore = additional.recordingCapabilities();
        choice.setRecordingCapabilities(&model);
        additional.setRecordingCapabilities(&model);
        additional.setThdCalculation(1);
        QCOMPARE(additional.thdCalculation(), 1);
        {
            // The page lives in a block of its own, so it is gone before the capabilities are
            // changed back.
            Vtl15CwvHarmonicsCurrent page;
            page.refresh();
            auto* combo = page.findChild<QComboBox*>("comboBox_THDCalculation");
            QCOMPARE(combo->count(), 1);
            QCOMPARE(combo->currentText(), QStringLiteral("40 harmonics"));
            // Stores without any choice by the user; the code must come back as it was, although
            // its row differs from its position in the list.
            page.storeAndRefresh();
            QCOMPARE(additional.thdCalculation(), 1);
            QCOMPARE(combo->currentText(), QStringLiteral("40 harmonics"));
        }
        choice.setRecordingCapabilities(choiceBefore);
        additional.setRecordingCapabilities(additionalBefore);
    }
};

// The .moc file included next holds the meta-object code of the test class, which is needed here
// because the class is defined in a source file and not in a header.
VTL_TEST_MAIN(TstHarmonicsInterharmonicsPages)
#include "tst_harmonicsinterharmonicspages.moc"
