// ctest-labels: gui
// ctest-links: vtl_serializers_xml
// The recording-settings windows over the settings presenter's documents with the program's
// models: the form built on the first show (the point window at once), the source type kept
// until the form exists, the point window's recordings tab by source, and the tab rules of the
// analyzer, harmonics and interharmonics windows by the document's model; each window's pages
// in their tabs, taking the window's source, and the power window's quadrant layout for an
// opened recording.
#include "ModelModules.h"
#include "RegistrationTimeline.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15Csxps.h"
#include "Vtl15CwiAnalyzerSettings.h"
#include "Vtl15CwiAnalyzerSimple.h"
#include "Vtl15CwiCurrentSettings.h"
#include "Vtl15CwiHarmonicsSettings.h"
#include "Vtl15CwiInterharmonicsSettings.h"
#include "Vtl15CwiPointSettings.h"
#include "Vtl15CwiPowerSettings.h"
#include "Vtl15CwiStandardSettings.h"
#include "Vtl15CwiVoltageSettings.h"
#include "Vtl15IpsRecordingCapabilities.h"
#include "Vtl15IwvSettings.h"
#include "VtlTest.h"
#include "WarningCollector.h"

#include <functional>
#include <memory>

#include <QtCore/QRegularExpression>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>

using namespace Vtl15;

namespace {

// Returns a reference into the presenter's shared document, not a copy, so a model set through it
// outlasts the test that set it. Tests that depend on the local model therefore begin by choosing
// one themselves.
Vtl15CpsGeneral& localGeneral()
{
    return Vtl15CagPresenterSettings::instance()
        ->settings(Vtl15CagPresenterSettings::SettingsSource_Local)
        .currentMeasurementPoint()
        .general();
}

void useModel(const QString& moduleName)
{
    // An empty name stores a null analyzer, the state of a document that names no model. The
    // windows are not told of the change here: one that is already open needs onConfigChanged() to
    // take it up.
    localGeneral().setAnalyzer(moduleName.isEmpty()
                                   ? nullptr
                                   : Vtl15CmgModelCatalogue::instance().analyzerByName(moduleName));
}

QList<bool> enabledTabs(const Vtl15IwiRecordingSettingsWindow& window)
{
    // The position in the list equals the tab index, so a whole rule can be compared at once:
    // {true, false, false} means that only the first tab can be used.
    QList<bool> enabled;
    for (int tab = 0; tab < window.tabWidget()->count(); ++tab)
        enabled << window.tabWidget()->isTabEnabled(tab);
    return enabled;
}

using WindowFactory = std::function<Vtl15IwiRecordingSettingsWindow*()>;

// Wraps a constructor in a function of one common type, so that windows of different classes fit
// in one test column or list. A new window without a parent is made at each call, and the caller
// owns it.
template <class Window>
WindowFactory make()
{
    return [] { return new Window(); };
}

// The settings pages of a window, in the order of their tabs.
QList<Vtl15IwvSettings*> pagesOf(const Vtl15IwiRecordingSettingsWindow& window)
{
    // A page can be the tab widget itself or lie directly inside it, so both places are searched.
    // The search stops at direct children, which keeps settings widgets nested deeper in a page
    // out of the list.
    QList<Vtl15IwvSettings*> pages;
    for (int tab = 0; tab < window.tabWidget()->count(); ++tab) {
        QWidget* holder = window.tabWidget()->widget(tab);
        if (auto* page = qobject_cast<Vtl15IwvSettings*>(holder))
            pages << page;
        pages << holder->findChildren<Vtl15IwvSettings*>(QString(), Qt::FindDirectChildrenOnly);
    }
    return pages;
}

} // namespace

// QTest keeps column values as QVariant, which needs the metatype for addColumn and QFETCH. The
// macro specialises a Qt template and so has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(WindowFactory)

class TstVtl15IwiRecordingSettingsWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the other slots, whose lookups by model name need the installed models. If it
    // fails, QTest runs none of the tests.
    void initTestCase() { QVERIFY(installProgramModels(false)); }
    void formIsBuiltOnTheFirstShow();
    void pointWindowKeepsItsRecordingsTabForAnAnalysis_data();
    void pointWindowKeepsItsRecordingsTabForAnAnalysis();
    void tabRulesFollowTheModel_data();
    void tabRulesFollowTheModel();
    void documentWithoutModelChangesNoTab();
    void windowsHoldTheirPages_data();
    void windowsHoldTheirPages();
    void pagesTakeTheWindowsSource();
    void pointWindowFollowsTheEventPeriodsAndTheRecordings();
    void previewPowerWindowTakesTheRecordingsQuadrants();
};

// Before the first show there is no tab widget, yet the source can be set and store() and
// retranslate() called. The checks before show() prove that none of these calls builds the form
// early.
void TstVtl15IwiRecordingSettingsWindow::formIsBuiltOnTheFirstShow()
{
    useModel(QStringLiteral("OQT-R35"));
    Vtl15CwiVoltageSettings window;
    window.setSourceType(Vtl15IwiRecordingSettingsWindow::SourceType_Remote);
    window.store();
    window.retranslate();
    QVERIFY(!window.hasChildObjects());
    QVERIFY(!window.tabWidget());
    window.show();
    QVERIFY(window.tabWidget());
    // The source was given while no form existed, so this shows that building the form did not
    // reset it.
    QCOMPARE(window.sourceType(), int(Vtl15IwiRecordingSettingsWindow::SourceType_Remote));
    QCOMPARE(window.tabWidget()->count(), 2);
    QCOMPARE(window.tabWidget()->tabText(1), QStringLiteral("Additional"));
    QCOMPARE(window.tabWidget()->currentIndex(), 0);
    // A second show reloads and keeps the form.
    QTabWidget* tabs = window.tabWidget();
    // The same pointer after the second show means that the tab widget was not built anew, so
    // pointers to it stay valid while the window is hidden and shown.
    window.hide();
    window.show();
    QCOMPARE(window.tabWidget(), tabs);
}

void TstVtl15IwiRecordingSettingsWindow::pointWindowKeepsItsRecordingsTabForAnAnalysis_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("tabs");
    // The value -1 stands for not calling setSourceType() at all, and the window then has all
    // three tabs. Local and remote sources leave two.
    QTest::newRow("never set") << -1 << 3;
    QTest::newRow("local") << int(Vtl15IwiRecordingSettingsWindow::SourceType_Local) << 2;
    QTest::newRow("remote") << int(Vtl15IwiRecordingSettingsWindow::SourceType_Remote) << 2;
    QTest::newRow("analysis") << int(Vtl15IwiRecordingSettingsWindow::SourceType_Analysis) << 3;
}

void TstVtl15IwiRecordingSettingsWindow::pointWindowKeepsItsRecordingsTabForAnAnalysis()
{
    QFETCH(int, source);
    QFETCH(int, tabs);
    Vtl15CwiPointSettings window;
    // No show() comes before this check: the point window has its form as soon as it is
    // constructed.
    QVERIFY(window.tabWidget());
    if (source >= 0) {
        // The source is set twice on purpose. For a local source the first call takes the count
        // from 3 to 2, and the second must leave it at 2 and not take away another tab.
        window.setSourceType(source);
        window.setSourceType(source);
    }
    QCOMPARE(window.tabWidget()->count(), tabs);
}

void TstVtl15IwiRecordingSettingsWindow::tabRulesFollowTheModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QList<bool>>("analyzerTabs");
    QTest::addColumn<bool>("harmonicsAdditional");
    // The three flags follow the tab order of the analyzer window: type, memory, GPS. The last
    // column is the state of the third harmonics tab.
    QTest::newRow("OQT-R35") << QStringLiteral("OQT-R35") << QList<bool>{true, true, true} << true;
    QTest::newRow("OQT-R18: one point, no GPS, no additional harmonics")
        << QStringLiteral("OQT-R18") << QList<bool>{true, false, false} << false;
}

void TstVtl15IwiRecordingSettingsWindow::tabRulesFollowTheModel()
{
    QFETCH(QString, model);
    QFETCH(QList<bool>, analyzerTabs);
    QFETCH(bool, harmonicsAdditional);
    // Built under another model first: the rules run again on the refresh.
    useModel(model == QLatin1String("OQT-R18") ? QStringLiteral("OQT-R35")
                                               : QStringLiteral("OQT-R18"));
    // Both windows are built and shown under the opposite model, so tab states left over from the
    // build would fail the comparison. For the OQT-R35 row the analyzer tabs start under OQT-R18
    // as {true, false, false} and must all be enabled after the refresh.
    Vtl15CwiAnalyzerSettings analyzer;
    Vtl15CwiHarmonicsSettings harmonics;
    analyzer.show();
    harmonics.show();
    useModel(model);
    analyzer.onConfigChanged();
    harmonics.onConfigChanged();
    QCOMPARE(enabledTabs(analyzer), analyzerTabs);
    QCOMPARE(enabledTabs(harmonics).at(2), harmonicsAdditional);
}

void TstVtl15IwiRecordingSettingsWindow::documentWithoutModelChangesNoTab()
{
    useModel(QStringLiteral("OQT-R18"));
    Vtl15CwiInterharmonicsSettings window;
    window.show();
    // Taken while OQT-R18 is still set. The refresh without a model is compared with this state
    // and not with fixed flags, so the test holds whichever tabs the model enables.
    const QList<bool> before = enabledTabs(window);
    useModel(QString());
    // A document that names no model yet is no fault to warn of.
    QStringList warnings;
    {
        // The inner block limits the collector to the refresh, so warnings from building the
        // window or changing the model are not counted.
        const VtlTest::WarningCollector collector(&warnings);
        window.onConfigChanged();
    }
    QCOMPARE(enabledTabs(window), before);
    QCOMPARE(warnings, QStringList());
}

void TstVtl15IwiRecordingSettingsWindow::windowsHoldTheirPages_data()
{
    // The column holds factories, not windows, so that adding the rows constructs no widget. Each
    // window is made only when its own row runs.
    QTest::addColumn<WindowFactory>("window");
    // tab object, page object, page class; an empty page object: the tab is the page.
    QTest::addColumn<QStringList>("pages");
    QTest::newRow("analyzer") << make<Vtl15CwiAnalyzerSettings>()
                              << QStringList{"tab",   "type",   "Vtl15::Vtl15CwvAnalyzerType",
                                             "tab_1", "memory", "Vtl15::Vtl15CwvAnalyzerMemory",
                                             "tab_2", "gps",    "Vtl15::Vtl15CwvAnalyzerGps"};
    // The tab names keep a gap here: this window has tab and tab_2 but no tab_1, as it has no
    // memory page.
    QTest::newRow("analyzer of an opened recording")
        << make<Vtl15CwiAnalyzerSimple>()
        << QStringList{"tab",   "type", "Vtl15::Vtl15CwvAnalyzerType",
                       "tab_2", "gps",  "Vtl15::Vtl15CwvAnalyzerGps"};
    // The third group has an empty page name because the timeline is itself the tab and not a
    // child of one.
    QTest::newRow("point") << make<Vtl15CwiPointSettings>()
                           << QStringList{"tab1",
                                          "base",
                                          "Vtl15::Vtl15CwvPoint",
                                          "tab2",
                                          "additional",
                                          "Vtl15::Vtl15CwvPointAdditional",
                                          "tabRegistration",
                                          "",
                                          "Vtl::RegistrationTimeline"};
    QTest::newRow("current") << make<Vtl15CwiCurrentSettings>()
                             << QStringList{"tab_1", "current", "Vtl15::Vtl15CwvCurrent"};
    QTest::newRow("power") << make<Vtl15CwiPowerSettings>()
                           << QStringList{
                                  "tab_1", "power",        "Vtl15::Vtl15CwvPowerPower",
                                  "tab_2", "coefficients", "Vtl15::Vtl15CwvPowerCoefficients",
                                  "tab_3", "energy",       "Vtl15::Vtl15CwvPowerEnergy"};
    QTest::newRow("harmonics") << make<Vtl15CwiHarmonicsSettings>()
                               << QStringList{
                                      "tab_1", "voltage",    "Vtl15::Vtl15CwvHarmonicsVoltage",
                                      "tab_2", "current",    "Vtl15::Vtl15CwvHarmonicsCurrent",
                                      "tab_3", "additional", "Vtl15::Vtl15CwvHarmonicsAdditional"};
    QTest::newRow("interharmonics")
        << make<Vtl15CwiInterharmonicsSettings>()
        << QStringList{"tab_1", "voltage",        "Vtl15::Vtl15CwvInterharmonicsVoltage",
                       "tab_2", "current",        "Vtl15::Vtl15CwvInterharmonicsCurrent",
                       "tab_3", "controlSignals", "Vtl15::Vtl15CwvControlSignalsBoxes"};
    QTest::newRow("voltage") << make<Vtl15CwiVoltageSettings>()
                             << QStringList{
                                    "tab1", "base",       "Vtl15::Vtl15CwvVoltageBase",
                                    "tab2", "additional", "Vtl15::Vtl15CwvVoltageAdditional"};
    QTest::newRow("norm") << make<Vtl15CwiStandardSettings>()
                          << QStringList{"tab_1", "base", "Vtl15::Vtl15CwvStandardBaseNew"};
}

void TstVtl15IwiRecordingSettingsWindow::windowsHoldTheirPages()
{
    QFETCH(WindowFactory, window);
    QFETCH(QStringList, pages);
    useModel(QStringLiteral("OQT-R35"));
    // The pointer deletes the window at the end of the row, also when a failed check returns
    // early.
    std::unique_ptr<Vtl15IwiRecordingSettingsWindow> shown(window());
    // The analysis source is needed for the point window's row: with a local or remote source its
    // third tab is gone and tabRegistration would not be found among the tabs.
    shown->setSourceType(Vtl15IwiRecordingSettingsWindow::SourceType_Analysis);
    shown->show();
    // The list is read in groups of three. Nine strings give the starts 0, 3 and 6, and an
    // incomplete last group would be skipped.
    for (int row = 0; row + 2 < pages.size(); row += 3) {
        QWidget* tab = shown->tabWidget()->findChild<QWidget*>(pages.at(row));
        // Finding the name is not enough, since QTabWidget does not delete a page when its tab is
        // removed. The index shows that the widget is still one of the tabs.
        QVERIFY2(tab && shown->tabWidget()->indexOf(tab) >= 0, qPrintable(pages.at(row)));
        QWidget* page = pages.at(row + 1).isEmpty()
            ? tab
            : tab->findChild<QWidget*>(pages.at(row + 1), Qt::FindDirectChildrenOnly);
        QVERIFY2(page, qPrintable(pages.at(row + 1)));
        // The class name comes from the meta-object, so it includes the namespace and must be the
        // exact class; a page of a derived class with its own Q_OBJECT would fail.
        QCOMPARE(QString::fromLatin1(page->metaObject()->className()), pages.at(row + 2));
    }
}

void TstVtl15IwiRecordingSettingsWindow::pagesTakeTheWindowsSource()
{
    useModel(QStringLiteral("OQT-R35"));
    const QList<WindowFactory> factories{
        make<Vtl15CwiAnalyzerSettings>(),  make<Vtl15CwiAnalyzerSimple>(),
        make<Vtl15CwiCurrentSettings>(),   make<Vtl15CwiPowerSettings>(),
        make<Vtl15CwiHarmonicsSettings>(), make<Vtl15CwiInterharmonicsSettings>(),
        make<Vtl15CwiStandardSettings>(),  make<Vtl15CwiPointSettings>(),
        make<Vtl15CwiVoltageSettings>()};
    for (const WindowFactory& factory : factories) {
        std::unique_ptr<Vtl15IwiRecordingSettingsWindow> window(factory());
        // Set before the form exists on the windows built on the first show.
        window->setSourceType(Vtl15IwiRecordingSettingsWindow::SourceType_Remote);
        window->show();
        // The pages are collected once and checked again after the source changes, so the window
        // has to update these same objects and not replace them.
        const QList<Vtl15IwvSettings*> pages = pagesOf(*window);
        // Without this check a window with no pages would pass, because the loops below would have
        // nothing to compare.
        QVERIFY(!pages.isEmpty());
        for (Vtl15IwvSettings* page : pages) {
            // The window and its pages have separate source enumerations: the window's remote
            // source must arrive at the page as its analyzer source, which makes the page
            // read-only.
            QCOMPARE(page->source(), Vtl15IwvSettings::SourceType_Analyzer);
            QVERIFY(!page->isEditable());
        }
        window->setSourceType(Vtl15IwiRecordingSettingsWindow::SourceType_Local);
        for (Vtl15IwvSettings* page : pages)
            QVERIFY2(page->isEditable(), page->metaObject()->className());
    }
}

void TstVtl15IwiRecordingSettingsWindow::pointWindowFollowsTheEventPeriodsAndTheRecordings()
{
    Vtl15CwiPointSettings window;
    window.setSourceType(Vtl15IwiRecordingSettingsWindow::SourceType_Analysis);
    window.show();
    QWidget* additional = window.findChild<QWidget*>(QStringLiteral("additional"));
    QVERIFY(additional);
    const int additionalTab = window.tabWidget()->indexOf(additional->parentWidget());
    QCOMPARE(additionalTab, 1);
    // With the analysis source the window follows the opened recording's document, so the model is
    // changed there. Setting it through useModel() would change only the local document.
    Vtl15CpsGeneral& general = Vtl15CagPresenterSettings::instance()
                                   ->settings(Vtl15CagPresenterSettings::SettingsSource_Recording)
                                   .currentMeasurementPoint()
                                   .general();
    for (const QString& model : {QStringLiteral("OQT-R35"), QStringLiteral("OQT-R18")}) {
        general.setAnalyzer(Vtl15CmgModelCatalogue::instance().analyzerByName(model));
        window.onConfigChanged();
        // The expected state is read from the model's capabilities, so the tab must agree with
        // them after each refresh.
        QCOMPARE(window.tabWidget()->isTabEnabled(additionalTab),
                 general.analyzerRecordingCapabilities()->areEventPeriodsConfigurable());
    }

    auto* timeline =
        window.findChild<Vtl::RegistrationTimeline*>(QStringLiteral("tabRegistration"));
    QVERIFY(timeline);
    const RecordingPeriod period(1'000'000'000, 2'000'000'000);
    // Two equal periods must still give two table rows: duplicates are not merged.
    window.setRegistrations(QVector<RecordingPeriod>(2, period), 0);
    QVERIFY(window.tabWidget()->isTabEnabled(2));
    QCOMPARE(timeline->table()->rowCount(), 2);
    // An empty list disables the recordings tab but does not remove it, so the count stays 3 and
    // the tab indexes remain the same.
    window.setRegistrations({}, 0);
    QCOMPARE(window.tabWidget()->count(), 3);
    QVERIFY(!window.tabWidget()->isTabEnabled(2));
}

void TstVtl15IwiRecordingSettingsWindow::previewPowerWindowTakesTheRecordingsQuadrants()
{
    useModel(QStringLiteral("OQT-R18"));
    Vtl15Cps& local = Vtl15CagPresenterSettings::instance()->settings(
        Vtl15CagPresenterSettings::SettingsSource_Local);
    Vtl15Cps& recording = Vtl15CagPresenterSettings::instance()->settings(
        Vtl15CagPresenterSettings::SettingsSource_Recording);
    recording.currentMeasurementPoint().general().setAnalyzer(
        Vtl15CmgModelCatalogue::instance().analyzerByName(QStringLiteral("OQT-R18")));
    // Unset recording periods are written as the time of writing.
    const auto asText = [](Vtl15Cps& document) {
        // The pattern stops at the next quote, so only the time value goes: startDT="..." becomes
        // start. Both texts compared at the end are cut in the same way.
        return QString::fromUtf8(
                   Vtl15Csxps(&document, &Vtl15CmgModelCatalogue::instance(), nullptr).serialize())
            .remove(QRegularExpression(QStringLiteral("DT=\"[^\"]*\"")));
    };
    // Taken after the model is set and before a window exists, so any later difference comes from
    // the windows below.
    const QString localBefore = asText(local);

    for (const bool fourQuadrant : {true, false}) {
        // Each layout needs a fresh window, because setFourQuadrant() counts only before the first
        // show.
        Vtl15CwiPowerSettings window;
        window.setSourceType(Vtl15IwiRecordingSettingsWindow::SourceType_Analysis);
        window.setFourQuadrant(fourQuadrant);
        window.show();
        for (const char* quadrants : {"widget_4", "widget_10"}) {
            QWidget* widget = window.findChild<QWidget*>(QLatin1String(quadrants));
            QVERIFY(widget);
            // isHidden() tells whether the widget itself was hidden. isVisible() would also be
            // false for a widget on a tab that is not the current one.
            QCOMPARE(!widget->isHidden(), fourQuadrant);
        }
        // Too late once shown.
        window.setFourQuadrant(!fourQuadrant);
        // The second show reloads the window, which would be the chance for the late value to take
        // effect; the quadrants must still follow the first one.
        window.hide();
        window.show();
        QCOMPARE(!window.findChild<QWidget*>(QStringLiteral("widget_4"))->isHidden(), fourQuadrant);
    }
    // The layouts wrote the opened recording's settings, never the locally edited ones.
    QCOMPARE(asText(local), localBefore);
}

// As QtWidgets is included, the macro creates a QApplication, without which no widget can be
// constructed.
QTEST_MAIN(TstVtl15IwiRecordingSettingsWindow)
#include "tst_vtl15iwirecordingsettingswindow.moc"
