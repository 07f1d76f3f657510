// ctest-labels: gui
#include "EditedConfigurationSource.h"
#include "UserFiles.h"
#include "UserFolders.h"
#include "Vtl15CagConfigurationTracker.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CdfHarmonics.h"
#include "Vtl15CdfInterharmonics.h"
#include "Vtl15CdfLiveMode.h"
#include "Vtl15CdfMeasurements.h"
#include "Vtl15CdfPhasor.h"
#include "Vtl15CdfTimeplot.h"
#include "Vtl15CdfWaveforms.h"
#include "Vtl15Cpl.h"
#include "Vtl15CwgColorSelector.h"
#include "Vtl15Wire.h"
#include "VtlTest.h"

#include <QtCore/QEvent>
#include <QtCore/QTranslator>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTreeWidget>

#include <memory>

using namespace Vtl15;

namespace {

// The two colours differ from each other and from the default temperature colour, so a comparison
// tells whether a value came from the file, an edit or the defaults.
const QColor kStoredColor(10, 20, 30);
const QColor kEditedColor(200, 100, 50);

// Returns the presenter's own settings by reference, so writes through it change what
// saveUserSettings() stores.
Vtl15Cpl& presented()
{
    return *Vtl15CagPresenterLiveMode::instance()->liveMode();
}

constexpr int kTemperature = Vtl15CplMeasurementsUser::Index_Temperature;

QColor l2CurrentColor(Vtl15Cpl& model)
{
    // Index 5 is the current colour, the same index that writeUserFile() and the edits in the
    // tests set.
    return model.timePlot().user(Wire_L2).color(5);
}

QColor temperatureColor(Vtl15Cpl& model)
{
    return model.measurements().user().color(kTemperature);
}

// Writes the user's configuration file with the live-mode presenter's settings, L2's time-plot
// current colour and the measurements temperature colour set to colour and the temperature
// shown, then gives the presenter back its defaults.
void writeUserFile(const QColor& colour)
{
    presented().timePlot().user(Wire_L2).setColor(colour, 5);
    presented().measurements().user().setColor(colour, kTemperature);
    presented().measurements().user().setVisible(true, kTemperature);
    // The tracker takes no settings as arguments, so the values have to be in the presenter before
    // this call. If the comparison fails, the helper returns without restoring the defaults;
    // init() does that before the next test.
    QCOMPARE(Vtl15CagConfigurationTracker::instance()->saveUserSettings(), Status_Ok);
    // With the presenter back at its defaults, a stored colour seen later on the page can only
    // have been read from the file.
    presented().assignUserSettings(Vtl15Cpl());
}

// Gives the sub-pages the page's working copy, as the open configuration window does.
class PageSource : public EditedConfigurationSource
{
public:
    Vtl15Cpc* editedConfiguration() override { return nullptr; }
    Vtl15CpaConfiguration* editedPresentationConfiguration() override { return nullptr; }
    // Returns the page's live copy and not a duplicate, so a sub-page shows a changed colour as
    // soon as it is refreshed.
    Vtl15Cpl* editedLiveMode() override { return page ? &page->liveMode() : nullptr; }

    Vtl15CdfLiveMode* page = nullptr;
};

// Translates the texts of the page's own context by a prefix.
class MarkingTranslator final : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // A null string means that this translator has no answer, so Qt falls back to the source
        // text. The sub-pages, with contexts of their own, thus stay unmarked.
        if (QByteArray(context) != "Vtl15CdfLiveMode")
            return QString();
        return QStringLiteral("T:") + QString::fromUtf8(sourceText);
    }
};

} // namespace

// The live-mode option page: a tree of the six live views that switches the stack on a click,
// and a working copy that every reload re-reads from the user's configuration file, keeping what
// the file does not hold.
class TstVtl15CdfLiveMode : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;
    PageSource m_source;
    std::unique_ptr<Vtl15CdfLiveMode> m_page;

    // Null until the page has been shown once, because the form is built on the first show. Tests
    // must call showPage() before using this, stack() or clickItem().
    QTreeWidget* tree() { return m_page->findChild<QTreeWidget*>("treeWidget"); }
    QStackedWidget* stack() { return m_page->findChild<QStackedWidget*>("stacked"); }
    void showPage()
    {
        // The first call also loads the user's file into the working copy, so a test that needs a
        // stored file has to write it beforehand.
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    }
    void clickItem(int row)
    {
        // Takes the row's rectangle without scrolling to it, so the page must be on screen with
        // the row in view.
        const QRect cell = tree()->visualItemRect(tree()->topLevelItem(row));
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, cell.center());
    }

private slots:
    void init()
    {
        // Each test starts with no user file and a presenter at its defaults. The page is created
        // but not shown, so that tests can look at it before its form exists.
        QFile::remove(writableUserConfigurationFile("DefaultUser"));
        presented().assignUserSettings(Vtl15Cpl());
        m_page.reset(new Vtl15CdfLiveMode);
    }
    void cleanup()
    {
        // Uninstalled before the page is destroyed, because m_source may still point at it and
        // must not be asked for its settings any more.
        EditedConfigurationSource::setInstalled(nullptr);
        m_page.reset();
    }

    void formIsBuiltOnTheFirstShow()
    {
        // Neither a language change nor a refresh may build the form early, and both must cope
        // with widgets that do not exist yet.
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(m_page.get(), &change);
        m_page->refresh();
        QVERIFY(!m_page->hasChildObjects());
        QVERIFY(!m_page->viewPage(0));
        showPage();
        QCOMPARE(m_page->objectName(), QString("Vtl15CdfLiveMode"));
        QCOMPARE(m_page->windowTitle(), QString("Live mode"));
        QCOMPARE(tree()->headerItem()->text(0), QString("Live mode settings"));
        QStringList shown;
        for (int row = 0; row < tree()->topLevelItemCount(); ++row)
            shown << tree()->topLevelItem(row)->text(0);
        QCOMPARE(shown,
                 (QStringList{"Waveforms", "Time plots", "Measurements", "Phasor", "Harmonics",
                              "Interharmonics"}));
        QCOMPARE(tree()->currentItem(), tree()->topLevelItem(0));
        QCOMPARE(stack()->count(), Vtl15CdfLiveMode::kViewCount);
        QCOMPARE(stack()->currentWidget()->objectName(), QString("lwaveforms"));
        QCOMPARE(m_page->viewPage(5)->objectName(), QString("linterharmonics"));
        QCOMPARE(m_page->waveformsPage()->objectName(), QString("waveforms"));
        QCOMPARE(m_page->waveformsPage()->parentWidget(), m_page->viewPage(0));
        QCOMPARE(m_page->timeplotPage()->parentWidget(), m_page->viewPage(1));
        const QList<QWidget*> subPages{m_page->measurementsPage(), m_page->phasorPage(),
                                       m_page->harmonicsPage(), m_page->interharmonicsPage()};
        const QStringList subPageNames{"measurements", "phasor", "harmonics", "interharmonics"};
        // The list starts at the third view, hence the offset: measurements sits in view page 2
        // and interharmonics in view page 5.
        for (int index = 0; index < subPages.size(); ++index) {
            QVERIFY(subPages.at(index));
            QCOMPARE(subPages.at(index)->objectName(), subPageNames.at(index));
            QCOMPARE(subPages.at(index)->parentWidget(), m_page->viewPage(2 + index));
        }
        QCOMPARE(m_page->focusWidget(), m_page->waveformsPage());
        // A second show must reuse the form. Were it rebuilt, the stack found afterwards would be
        // another object and the user's place in it would be lost.
        QObject* built = stack();
        m_page->hide();
        m_page->show();
        QCOMPARE(stack(), built);
    }

    // The rows are clicked in order and the last one decides the page. Clicking time plots twice
    // checks that a click on the row already current does not change the page.
    void clicksSwitchTheStack_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("page");
        QTest::newRow("phasor") << QList<int>{3} << "lphasor";
        QTest::newRow("phasor then waveforms") << QList<int>{3, 0} << "lwaveforms";
        QTest::newRow("interharmonics") << QList<int>{5} << "linterharmonics";
        QTest::newRow("time plots twice") << QList<int>{1, 1} << "ltimeplots";
    }
    void clicksSwitchTheStack()
    {
        QFETCH(QList<int>, rows);
        QFETCH(QString, page);
        showPage();
        for (int row : rows)
            clickItem(row);
        QCOMPARE(stack()->currentWidget()->objectName(), page);
    }

    // Moving the current item with the keys, or an item that is no top-level item, leaves the
    // page shown.
    void onlyClicksOnViewItemsSwitch()
    {
        showPage();
        clickItem(3);
        // Key events act on the tree's current item, so the tree takes the focus first. Down then
        // moves from row 3 to row 4 while the stack stays on the phasor page.
        tree()->setFocus();
        QTest::keyClick(tree(), Qt::Key_Down);
        QCOMPARE(tree()->currentItem(), tree()->topLevelItem(4));
        QCOMPARE(stack()->currentWidget()->objectName(), QString("lphasor"));
        // This item belongs to no tree, so it has no top-level row to map to a page. The slot has
        // to ignore it, and a null item as well.
        QTreeWidgetItem stray;
        m_page->slotItemActivated(&stray);
        m_page->slotItemActivated(nullptr);
        QCOMPARE(stack()->currentWidget()->objectName(), QString("lphasor"));
    }

    // A reload gives back every value the file stores, the temperature row of the measurements
    // included; without a readable live-mode group every edit stays.
    void reloadReadsTheUserFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("stored") << "stored" << kStoredColor;
        QTest::newRow("no file") << "none" << kEditedColor;
        QTest::newRow("not XML") << "garbage" << kEditedColor;
        QTest::newRow("no live-mode group") << "empty root" << kEditedColor;
    }
    void reloadReadsTheUserFile()
    {
        QFETCH(QString, file);
        QFETCH(QColor, colour);
        const QString path = writableUserConfigurationFile("DefaultUser");
        // The value "none" matches no branch, and since init() removed the file there is nothing
        // to read.
        if (file == "stored")
            writeUserFile(kStoredColor);
        else if (file == "garbage")
            QCOMPARE(writeFile("not a configuration <", path), Status_Ok);
        else if (file == "empty root")
            QCOMPARE(writeFile("<VantrelConfiguration/>", path), Status_Ok);
        showPage();
        const bool stored = file == "stored";
        // This reference is used again after the reload, so it relies on reload() updating the
        // working copy in place and not replacing the object.
        auto& measurements = m_page->liveMode().measurements().user();
        // Showing the page has already read the file once: a stored colour is present before any
        // edit, and otherwise the defaults stand.
        QCOMPARE(l2CurrentColor(m_page->liveMode()),
                 stored ? kStoredColor : Vtl15Cpl().timePlot().user(Wire_L2).color(5));
        QCOMPARE(temperatureColor(m_page->liveMode()), stored ? kStoredColor : QColor(0, 255, 255));
        QCOMPARE(measurements.isVisible(kTemperature), stored);
        m_page->liveMode().timePlot().user(Wire_L2).setColor(kEditedColor, 5);
        measurements.setColor(kEditedColor, kTemperature);
        // Sets the opposite of what was loaded. With a stored file the temperature is hidden and
        // the reload must show it again; without one it is shown and the reload must leave it so.
        // Both cases end visible.
        measurements.setVisible(!stored, kTemperature);
        m_page->reload();
        QCOMPARE(l2CurrentColor(m_page->liveMode()), colour);
        QCOMPARE(temperatureColor(m_page->liveMode()), colour);
        // The file shows the temperature, and so does the edit that no file replaces.
        QVERIFY(measurements.isVisible(kTemperature));
        // Loading and reloading change the page's working copy and leave the presenter at its
        // defaults.
        QCOMPARE(l2CurrentColor(presented()), Vtl15Cpl().timePlot().user(Wire_L2).color(5));
    }

    // Every reload shows the re-read copy on the sub-pages.
    void reloadRefreshesTheSubPages()
    {
        // The sub-pages reach the working copy through the installed source, so it has to be in
        // place before the show that first fills them.
        m_source.page = m_page.get();
        EditedConfigurationSource::setInstalled(&m_source);
        writeUserFile(kStoredColor);
        showPage();
        auto colourCell = [](QWidget* page, int row, int column) {
            // The colour tables hold a selector widget in each cell that is read here. The cast
            // result is used unchecked, so the row and column must name such a cell.
            return qobject_cast<Vtl15CwgColorSelector*>(
                       page->findChild<QTableWidget*>("tableColor")->cellWidget(row, column))
                ->color();
        };
        // Row 1, column 1 of the time-plot table is the cell for L2's current, the colour that
        // index 5 holds in the model.
        QCOMPARE(colourCell(m_page->timeplotPage(), 1, 1), kStoredColor);
        QCOMPARE(colourCell(m_page->measurementsPage(), kTemperature, 0), kStoredColor);
        m_page->liveMode().timePlot().user(Wire_L2).setColor(kEditedColor, 5);
        m_page->liveMode().measurements().user().setColor(kEditedColor, kTemperature);
        // Changing the model does not repaint the cells. The refresh makes the edited colour
        // visible, so that finding the stored one after the reload proves the cell was updated
        // again.
        m_page->timeplotPage()->refresh();
        QCOMPARE(colourCell(m_page->timeplotPage(), 1, 1), kEditedColor);
        m_page->reload();
        QCOMPARE(colourCell(m_page->timeplotPage(), 1, 1), kStoredColor);
        QCOMPARE(colourCell(m_page->measurementsPage(), kTemperature, 0), kStoredColor);
    }

    // A language change reaches the texts once the form is built.
    void languageChangeTranslatesTheBuiltForm()
    {
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        QEvent change(QEvent::LanguageChange);
        // The form does not exist yet, so this event must pass without building it.
        QApplication::sendEvent(m_page.get(), &change);
        QVERIFY(!m_page->hasChildObjects());
        showPage();
        QApplication::sendEvent(m_page.get(), &change);
        // The widgets hold plain strings, so their marked texts outlast the translator until the
        // page handles another language change. The last event below triggers that, and T:Time
        // plots becomes Time plots again.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(m_page->windowTitle(), QString("T:Live mode"));
        QCOMPARE(tree()->headerItem()->text(0), QString("T:Live mode settings"));
        QCOMPARE(tree()->topLevelItem(0)->text(0), QString("T:Waveforms"));
        QCOMPARE(tree()->topLevelItem(5)->text(0), QString("T:Interharmonics"));
        QApplication::sendEvent(m_page.get(), &change);
        QCOMPARE(tree()->topLevelItem(1)->text(0), QString("Time plots"));
    }

    // Before its first show the page has no form but a reload still reads the file.
    void reloadBeforeTheFirstShow()
    {
        writeUserFile(kStoredColor);
        // The working copy exists apart from the form, so the reload can fill it while there are
        // no widgets to refresh.
        m_page->reload();
        QVERIFY(!m_page->hasChildObjects());
        QCOMPARE(l2CurrentColor(m_page->liveMode()), kStoredColor);
    }
};

QTEST_MAIN(TstVtl15CdfLiveMode)
#include "tst_vtl15cdflivemode.moc"
