// ctest-labels: gui
#include "EditedConfigurationSource.h"
#include "UserFolders.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CdfApplication.h"
#include "Vtl15CdfDisplay.h"
#include "Vtl15CdfLanguage.h"
#include "Vtl15CdfUpdates.h"
#include "Vtl15Cpc.h"
#include "Vtl15CwgBoolean.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLayout>
#include <QtWidgets/QTableWidget>

#include <memory>

using namespace Vtl15;

namespace {

// Gives the pages the working copy of the page under test (or none), as the configuration
// window of the open configuration screen does.
class PageSource : public EditedConfigurationSource
{
public:
    // Hands out the page's own working copy by address, so the pointer is good only as long as
    // that page lives.
    Vtl15Cpc* editedConfiguration() override
    {
        return page ? &page->editedConfiguration() : nullptr;
    }
    Vtl15CpaConfiguration* editedPresentationConfiguration() override { return nullptr; }

    // Not owned. Null means that no working copy is on offer, even while the source stays
    // installed.
    Vtl15CdfApplication* page = nullptr;
};

// The boxes exist only once the form is built, so show the page before calling this; the callers
// use the result without a null check.
QCheckBox* box(QWidget* page, const char* name)
{
    return page->findChild<QCheckBox*>(QString::fromLatin1(name));
}

// The cast is unchecked: column 0 must hold a Vtl15CwgBoolean in every row that is asked for.
Vtl15CwgBoolean* tick(QTableWidget* table, int row)
{
    return static_cast<Vtl15CwgBoolean*>(table->cellWidget(row, 0));
}

// Collects every ticked row and does not stop at the first, so comparing with a one-element list
// also proves that no other row is ticked.
QList<int> tickedRows(QTableWidget* table)
{
    QList<int> rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (tick(table, row)->isChecked())
            rows << row;
    }
    return rows;
}

// The order must match the flag list in eachBoxEditsItsOwnFlag, which uses the same index for
// both. Entry 0 is also the one box expected to be off by default.
const char* const kBoxes[] = {"checkBox_fullScreen",
                              "checkBox_toolBar",
                              "checkBox_startupWindow",
                              "checkBox_showAnalyzerSettingsWindow",
                              "checkBox",
                              "checkBox_2"};

} // namespace

// The application option page and its language, display and update sub-pages: they edit only
// the working copy found through editedConfiguration, never the committed configuration, and
// change nothing without one.
class TstVtl15CdfApplication : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;
    PageSource m_source;
    std::unique_ptr<Vtl15CdfApplication> m_page;

    // This is the presenter's shared configuration, which outlives each page, so init resets it to
    // keep one test's values out of the next.
    Vtl15Cpc& committed() { return *Vtl15CagPresenterConfiguration::instance()->configuration(); }
    QTableWidget* table() { return m_page->findChild<QTableWidget*>("tableWidget"); }

private slots:
    void init()
    {
        committed() = Vtl15Cpc();
        m_page.reset(new Vtl15CdfApplication);
        m_source.page = m_page.get();
        EditedConfigurationSource::setInstalled(&m_source);
    }
    void cleanup()
    {
        // The source goes before the page, because it points to the page that is about to be
        // deleted.
        EditedConfigurationSource::setInstalled(nullptr);
        m_page.reset();
    }

    void formIsBuiltOnTheFirstShow()
    {
        // Both calls must cope with a form that does not exist yet, and must not build it
        // themselves.
        m_page->retranslate();
        m_page->refresh();
        QVERIFY(!m_page->hasChildObjects());
        // Set after the page was constructed, yet expected in the working copy below: the
        // committed values are taken over no later than the first show.
        committed().language().setCountry(QLocale::Germany);
        // Building the form keeps the size the page was given.
        m_page->resize(1300, 900);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        QCOMPARE(m_page->size(), QSize(1300, 900));
        QCOMPARE(m_page->objectName(), QString("Vtl15CdfApplication"));
        QCOMPARE(m_page->windowTitle(), QString("Application"));
        QCOMPARE(m_page->editedConfiguration().language().country(), QLocale::Germany);
        QCOMPARE(tickedRows(table()), QList<int>{4});
        QObject* language = m_page->languagePage();
        m_page->hide();
        m_page->show();
        // The same pointer shows that a second show reuses the form and does not build another.
        QCOMPARE(m_page->languagePage(), language);
    }

    void freshConfigurationShowsTheDefaults()
    {
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        QVERIFY(!box(m_page.get(), kBoxes[0])->isChecked());
        for (int i = 1; i < 6; ++i)
            QVERIFY2(box(m_page.get(), kBoxes[i])->isChecked(), kBoxes[i]);
        // A fresh configuration has no country chosen, which belongs to row 0, the system default.
        QCOMPARE(tickedRows(table()), QList<int>{0});
        QCOMPARE(table()->item(0, 2)->text(), QString("System default"));
        QCOMPARE(table()->item(5, 2)->text(), QString("Русский"));
    }

    void editsReachOnlyTheWorkingCopy()
    {
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        Vtl15Cpc& edited = m_page->editedConfiguration();
        QSignalSpy displaySignals(&edited.display(), SIGNAL(signalConfigChanged()));
        box(m_page.get(), "checkBox_fullScreen")->click();
        QVERIFY(edited.display().isFullscreen());
        QCOMPARE(displaySignals.count(), 1);
        QSignalSpy updateSignals(&edited.updates(), SIGNAL(signalConfigChanged()));
        box(m_page.get(), "checkBox_2")->click();
        QVERIFY(!edited.updates().isFirmware());
        // Unlike the display flag above, the firmware flag changes without a signal, so a listener
        // on signalConfigChanged does not hear of this edit.
        QCOMPARE(updateSignals.count(), 0);
        QVERIFY(!committed().display().isFullscreen());
        QVERIFY(committed().updates().isFirmware());

        // Discards the edits by writing the committed values back into the same working copy,
        // which is why the reference taken earlier still shows the result.
        m_page->reloadFromPresenter();
        QVERIFY(!box(m_page.get(), "checkBox_fullScreen")->isChecked());
        QVERIFY(box(m_page.get(), "checkBox_2")->isChecked());
        QVERIFY(!edited.display().isFullscreen());
    }

    // Each of the six boxes edits its own flag and no other.
    void eachBoxEditsItsOwnFlag_data()
    {
        QTest::addColumn<int>("index");
        for (int index = 0; index < 6; ++index)
            QTest::newRow(kBoxes[index]) << index;
    }
    void eachBoxEditsItsOwnFlag()
    {
        QFETCH(int, index);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        const Vtl15Cpc& edited = m_page->editedConfiguration();
        // Reads the flags afresh on each call, in the order of kBoxes, so the same lambda gives
        // the state before and after the click.
        const auto flags = [&edited] {
            return QList<bool>{edited.display().isFullscreen(),
                               edited.display().isTextUnderIconOnToolBar(),
                               edited.display().showStartupWindow(),
                               edited.display().showAnalyzerSettingsModesWindow(),
                               edited.updates().isEnabled(),
                               edited.updates().isFirmware()};
        };
        QList<bool> expected = flags();
        // For index 1 the defaults {off, on, on, on, on, on} become {off, off, on, on, on, on}.
        // Comparing the whole list catches a box that also touches another flag.
        expected[index] = !expected[index];
        box(m_page.get(), kBoxes[index])->click();
        QCOMPARE(flags(), expected);
    }

    void withoutWorkingCopyNothingChanges()
    {
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        // The page keeps its own configuration, but the lookup through the source now gives null.
        m_source.page = nullptr;
        committed().display().setFullscreen(true);
        // Full screen is now on in both the committed configuration and the page's own copy, so
        // the box would turn on if refresh read either one directly.
        m_page->editedConfiguration().display().setFullscreen(true);
        m_page->refresh();
        QVERIFY(!box(m_page.get(), "checkBox_fullScreen")->isChecked());
        // The box was ticked, so a click that got through would turn this flag off; selecting row
        // 4 would likewise store Germany.
        box(m_page.get(), "checkBox_toolBar")->click();
        table()->selectRow(4);
        QVERIFY(m_page->editedConfiguration().display().isTextUnderIconOnToolBar());
        QCOMPARE(m_page->editedConfiguration().language().country(), QLocale::AnyCountry);
    }

    // The countries are raw QLocale::Country numbers, for example 82 for Germany in row 4, so they
    // depend on Qt's numbering of that enum. The table also serves storedCountryTicksItsRow.
    void languageRowsStoreTheirCountry_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("country");
        QTest::newRow("system default") << 0 << 0;
        QTest::newRow("Polski") << 1 << 172;
        QTest::newRow("English") << 2 << 224;
        QTest::newRow("English (US)") << 3 << 225;
        QTest::newRow("Deutsch") << 4 << 82;
        QTest::newRow("Русский") << 5 << 178;
        QTest::newRow("Українська") << 6 << 222;
        QTest::newRow("Türkçe") << 7 << 217;
        QTest::newRow("Español") << 8 << 139;
        QTest::newRow("traditional Chinese") << 9 << 44;
        QTest::newRow("simplified Chinese") << 10 << 126;
        QTest::newRow("Nederlands") << 11 << 151;
    }
    void languageRowsStoreTheirCountry()
    {
        QFETCH(int, row);
        QFETCH(int, country);
        // Ties the page's mapping to the twelve data rows above; a language added to the page
        // needs a row there too.
        QCOMPARE(Vtl15CdfLanguage::languageRowByCountry().size(), 12);
        // Starting from Turkey makes row 0 prove a real write as well, since a fresh configuration
        // already holds that row's country. It also gives the committed copy a value to be checked
        // as untouched at the end.
        committed().language().setCountry(QLocale::Turkey);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        table()->selectRow(row);
        QCOMPARE(int(m_page->editedConfiguration().language().country()), country);
        QCOMPARE(tickedRows(table()), QList<int>{row});
        QCOMPARE(committed().language().country(), QLocale::Turkey);
    }

    // A stored country shows its own row ticked, and only that one.
    void storedCountryTicksItsRow_data() { languageRowsStoreTheirCountry_data(); }
    void storedCountryTicksItsRow()
    {
        QFETCH(int, row);
        QFETCH(int, country);
        // The reverse direction of the test above: 126 stored before the show must tick row 10,
        // and showing must leave the 126 in place.
        committed().language().setCountry(QLocale::Country(country));
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        QCOMPARE(tickedRows(table()), QList<int>{row});
        QCOMPARE(int(m_page->editedConfiguration().language().country()), country);
    }

    // The form's margins are the style's: a window's on its own, a page's inside another widget
    // (the configuration window's stack).
    void marginsFollowWhereThePageStands()
    {
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        QWidget plain;
        // The temporary layout on a bare top-level widget supplies the style's window margins, so
        // no pixel values are fixed here.
        QCOMPARE(m_page->layout()->contentsMargins(), QGridLayout(&plain).contentsMargins());
        QWidget window;
        // The window owns both the page and the plain child, which stands in as a reference for a
        // widget inside another. The page's layout is there to read only after the window has been
        // shown.
        auto* page = new Vtl15CdfApplication(&window);
        auto* child = new QWidget(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(page->layout()->contentsMargins(), QGridLayout(child).contentsMargins());
        // Makes sure that the style tells the two cases apart; with equal margins the comparisons
        // above would prove nothing.
        QVERIFY(page->layout()->contentsMargins() != m_page->layout()->contentsMargins());
    }

    void ticksActAsOneRadioGroup()
    {
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        tick(table(), 7)->click();
        QCOMPARE(table()->currentRow(), 7);
        QCOMPARE(m_page->editedConfiguration().language().country(), QLocale::Turkey);
        // Clicking the ticked row again must not clear it: as in a radio group, one row stays
        // ticked and the country is kept.
        tick(table(), 7)->click();
        QCOMPARE(tickedRows(table()), QList<int>{7});
        QCOMPARE(m_page->editedConfiguration().language().country(), QLocale::Turkey);
    }

    void unlistedCountryFallsBackToSystemDefault()
    {
        // France has no row in the table. Showing the page ticks row 0 and also changes the
        // working copy to AnyCountry, so here a mere show alters the stored value.
        committed().language().setCountry(QLocale::France);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        QCOMPARE(tickedRows(table()), QList<int>{0});
        QCOMPARE(m_page->editedConfiguration().language().country(), QLocale::AnyCountry);
    }
};

VTL_TEST_MAIN(TstVtl15CdfApplication)
#include "tst_vtl15cdfapplication.moc"
