// ctest-labels: gui
// ctest-links: vtl_testformtree vtl_widgets_live vtl_widgets_dialogs_configuration
// ctest-links: vtl_widgets_screens vtl_widgets_wizards
// Every form of the program built on its own and its object tree compared with the golden file
// of the form (golden/<form>.txt): names, classes, layouts and their order, texts, tooltips,
// ranges and states, tab order. A change of a form that moves, renames or drops anything shows
// as a diff. VTL_FORMS_REGENERATE=1 writes the golden files anew from the forms as they are;
// VTL_FORMS_DESIGNER=<folder> also writes each form as a Designer file into that folder.
#include "FormTree.h"
#include "VersionTexts.h"
#include "Vtl15CdaSelectedEvents.h"
#include "Vtl15CdrForm.h"
#include "Vtl15CwgAnalysisGeneralTab.h"
#include "Vtl15CwgArrow.h"
#include "Vtl15CwgBook.h"
#include "Vtl15CwgConfigurationMenu.h"
#include "Vtl15CwgConfigurationMenuAnalysis.h"
#include "Vtl15CwgControlSignals.h"
#include "Vtl15CwgControlSignalsBox.h"
#include "Vtl15CwgDataRetrievalScreenTableModel.h"
#include "Vtl15CwgDataRetrievalTableModel.h"
#include "Vtl15CwgDateTimeInterval.h"
#include "Vtl15CwgEventsPreviewPage.h"
#include "Vtl15CwgEventsPreviewToolbox.h"
#include "Vtl15CwgHistoryRange.h"
#include "Vtl15CwgHistorySelector.h"
#include "Vtl15CwgMemoryAllocation.h"
#include "Vtl15CwgMinMax.h"
#include "Vtl15CwgProgress.h"
#include "Vtl15CwgRateDataHorizontal.h"
#include "Vtl15CwgRateDataVertical.h"
#include "Vtl15CwgTariffEdit.h"
#include "Vtl15CwgTariffEditSingleRate.h"
#include "Vtl15CwgTimelineSelectorDate.h"
#include "Vtl15CwgTimelineSelectorItem.h"
#include "Vtl15CwgTimelineSelectorMenu.h"
#include "Vtl15CwgTransientsCharts.h"
#include "Vtl15CwgWireSelector.h"
#include "Vtl15CwiStatus.h"
#include "Vtl15CwvAnalysis.h"
#include "Vtl15CwvAnalyzerGps.h"
#include "Vtl15CwvAnalyzerMemory.h"
#include "Vtl15CwvControlSignalsBoxes.h"
#include "Vtl15CwvCurrent.h"
#include "Vtl15CwvEventsHistory.h"
#include "Vtl15CwvEventsPreview.h"
#include "Vtl15CwvGeneralPreview.h"
#include "Vtl15CwvHarmonicsAdditional.h"
#include "Vtl15CwvHarmonicsVoltage.h"
#include "Vtl15CwvHistory.h"
#include "Vtl15CwvImportVtl10.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "Vtl15CwvPoint.h"
#include "Vtl15CwvPointAdditional.h"
#include "Vtl15CwvPowerCoefficients.h"
#include "Vtl15CwvPowerEnergy.h"
#include "Vtl15CwvPowerPower.h"
#include "Vtl15CwvSettingsPreview.h"
#include "Vtl15CwvStandardAdditional.h"
#include "Vtl15CwvStandardBase.h"
#include "Vtl15CwvStandardEvents.h"
#include "Vtl15CwvStandardHarmonics.h"
#include "Vtl15CwvStandardInterharmonics.h"
#include "Vtl15CwvStandardPreview.h"
#include "Vtl15CwvVoltageAdditional.h"
#include "Vtl15CwvVoltageBase.h"
#include "VtlTest.h"
#include "ui_IPlotWithZoomAndScrollBars.h"
#include "ui_Vtl15CwvImportDatabaseData.h"

#include "Vtl15CdaImportProgress.h"
#include "Vtl15CdbAddNew.h"
#include "Vtl15CdbDevicePin.h"
#include "Vtl15CdbEdit.h"
#include "Vtl15CdbGsmPin.h"
#include "Vtl15CdbGsmSettings.h"
#include "Vtl15CdbRemove.h"
#include "Vtl15CdbSimCardPinEnter.h"
#include "Vtl15CdbSimCardUnlock.h"
#include "Vtl15CdbWiFiSettings.h"
#include "Vtl15CwvAnalyzerType.h"
#include "Vtl15CwvDataRetrieval.h"
#include "Vtl15CwvR57DataRetrieval.h"
#include "Vtl15CwvR57DataRetrievalScreen.h"
#include "Vtl15CwvTimelineSelector.h"
#include "WiFiAccessPointSettings.h"
#include "WiFiSettings.h"

#include "OqtRecordingConfigurationData.h"
#include "RegistrationTimeline.h"
#include "ReportPlotSeries.h"
#include "TimePlot.h"
#include "Vtl15CwgBillingZone.h"
#include "Vtl15CwgOneMonthBillingZone.h"
#include "Vtl15CwgVScale.h"
#include "Vtl15CwgWeeksDays.h"
#include "Vtl15CwgpCompositePlotPhasor.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QPixmap>
#include <QtGui/QShowEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QToolBar>

#include <functional>
#include <memory>

#include "LivePresentation.h"
#include "Vtl15CwgDateTimeToggle.h"
#include "Vtl15CwgDayAndMonthFromTo.h"
#include "Vtl15CwgTariffCalculatorTable.h"
#include "Vtl15CwgTariffEditWithName.h"
#include "Vtl15CwgTimeFromTo.h"
#include "Vtl15CwgTransientsVoltage.h"
#include "Vtl15CwgTwix.h"
#include "Vtl15CwpTableHarmonics.h"
#include "Vtl15CwpTableInterharmonics.h"
#include "Vtl15CwpTableMeasurements.h"
#include "Vtl15CwpTablePhasor.h"
#include "Vtl15CwvHarmonics.h"
#include "Vtl15CwvInterharmonics.h"
#include "Vtl15CwvMeasurements.h"
#include "Vtl15CwvPhasor.h"
#include "Vtl15CwvStandardBaseNew.h"
#include "Vtl15CwvTimePlot.h"
#include "Vtl15CwvWaveforms.h"
#include "Vtl15CwvasAdditional.h"
#include "Vtl15CwvasClamps.h"
#include "Vtl15CwvasSerial.h"
#include "Vtl15CwvasTimeSecurity.h"
#include "Vtl15CwvasWireless.h"
#include "Vtl15CwwHarmonics.h"
#include "Vtl15CwwInterharmonics.h"
#include "Vtl15CwwMeasurements.h"
#include "Vtl15CwwPhasor.h"
#include "Vtl15CwwTimePlot.h"
#include "Vtl15CwwWaveforms.h"

#include "ActionChoiceDialog.h"
#include "FirmwareChangelogViewer.h"
#include "StandardSettingsUpdateDialog.h"
#include "Vtl15CdaAbout.h"
#include "Vtl15CdcAccessDenied.h"
#include "Vtl15CdcConnection.h"
#include "Vtl15CdcDeviceLocked.h"
#include "Vtl15CdcEnterPin.h"
#include "Vtl15CdcScanList.h"
#include "Vtl15CdcStateError.h"
#include "Vtl15CdcStatusOk.h"
#include "Vtl15CdcUpgradeAvailable.h"
#include "Vtl15CdcUpgradeFailure.h"
#include "Vtl15CdcUpgradeSuccess.h"
#include "Vtl15CdeCloseToExpire.h"
#include "Vtl15CdeEraseData.h"
#include "Vtl15CdeMain.h"
#include "Vtl15CdeOutOfDate.h"
#include "Vtl15CdfActiveMedia.h"
#include "Vtl15CdfAnalysis.h"
#include "Vtl15CdfAnalysisColorTable4Phase.h"
#include "Vtl15CdfAnalysisEvents.h"
#include "Vtl15CdfAnalysisMeasurements.h"
#include "Vtl15CdfAnalysisPlot.h"
#include "Vtl15CdfAnalyzer.h"
#include "Vtl15CdfApplication.h"
#include "Vtl15CdfDeviceAdd.h"
#include "Vtl15CdfDeviceEdit.h"
#include "Vtl15CdfDeviceRemove.h"
#include "Vtl15CdfDisplay.h"
#include "Vtl15CdfEnergyCostCalculator.h"
#include "Vtl15CdfEnergyCostCalculatorAnnual.h"
#include "Vtl15CdfEnergyCostCalculatorMultiZone.h"
#include "Vtl15CdfEnergyCostCalculatorSingleZone.h"
#include "Vtl15CdfHarmonics.h"
#include "Vtl15CdfImport.h"
#include "Vtl15CdfImportExclude.h"
#include "Vtl15CdfImportTimeSettings.h"
#include "Vtl15CdfInterharmonics.h"
#include "Vtl15CdfLanguage.h"
#include "Vtl15CdfLiveMode.h"
#include "Vtl15CdfMeasurements.h"
#include "Vtl15CdfMedia.h"
#include "Vtl15CdfMediaSerial.h"
#include "Vtl15CdfMediaTcpIpOverGprs.h"
#include "Vtl15CdfMediaTcpIpOverGprsRemove.h"
#include "Vtl15CdfNormDefault.h"
#include "Vtl15CdfPhasor.h"
#include "Vtl15CdfReport.h"
#include "Vtl15CdfSettings.h"
#include "Vtl15CdfUpdates.h"
#include "Vtl15CdfWaveforms.h"
#include "Vtl15CdrGenerateRaportMicroinstallation.h"
#include "Vtl15CdrSettingsCsv.h"
#include "Vtl15CdrStandardChoice.h"

#include "AnalysisPlotLineThickness.h"
#include "ButtonGroupWidgetAdapter.h"
#include "ConfigurationWizardAnalyzerPage.h"
#include "ConfigurationWizardFinalPage.h"
#include "ConfigurationWizardPresetPage.h"
#include "ConfigurationWizardSettingPage.h"
#include "ConfigurationWizardSidePanel.h"
#include "ListSettingsControllers.h"
#include "Vtl15CdcEstablishmentProgress.h"
#include "Vtl15CdcUpgradeProgress.h"
#include "Vtl15CdfSettingsAnalyzer.h"
#include "Vtl15Cdg.h"
#include "Vtl15CdqAnalysis.h"
#include "Vtl15CdqSettings.h"
#include "Vtl15CdrReportAdditionalData.h"
#include "Vtl15Cps.h"

#include "ModelModules.h"
#include "NormTracker.h"
#include "ReportPages.h"
#include "UserFolders.h"
#include "Vtl15CesSerialEnumerator.h"
#include "Vtl15CwgStatusBar.h"
#include "Vtl15CwiAnalyzerBase.h"
#include "Vtl15CwiConfiguration.h"
#include "Vtl15CwiCurrentSettings.h"
#include "Vtl15CwiPlot.h"
#include "Vtl15CwiReportUser.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsAnalyzerBase.h"
#include "Vtl15CwsConfig.h"
#include "Vtl15CwsLiveMode.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwsPlot.h"
#include "Vtl15CwsRecordingSettings.h"
#include "Vtl15CwsStartup.h"
#include "Vtl15CwsStatus.h"

using namespace Vtl15;

namespace {

using FormBuilder = std::function<std::shared_ptr<QWidget>()>;

// Builds the form on a fresh host as its page does: the form object lives as long as the host.
template <typename Form, typename Host = QWidget>
FormBuilder formOn()
{
    return [] {
        auto form = std::make_shared<Form>();
        std::shared_ptr<QWidget> host(new Host, [form](QWidget* widget) { delete widget; });
        form->setupUi(static_cast<Host*>(host.get()));
        return host;
    };
}

// Builds a widget that builds its form itself: the tree is the whole widget's, as a page shows it
// before it loads anything.
template <typename Widget>
FormBuilder widgetOf()
{
    return [] { return std::shared_ptr<QWidget>(new Widget); };
}

// Builds a live view on the live-mode presentation: the colour and visibility toggles of its
// plot or table follow the presentation's waveforms, so the tree is the same whether an earlier
// row reached the presentation or not.
template <typename Widget>
FormBuilder liveViewOf()
{
    return [] {
        livePresentation();
        return std::shared_ptr<QWidget>(new Widget);
    };
}

// Builds a widget that builds its form on its first show and shows it once: the tree is the one
// the page keeps from then on.
template <typename Widget>
FormBuilder shownWidgetOf(const std::function<void()>& prepare = {})
{
    return [prepare] {
        if (prepare)
            prepare();
        std::shared_ptr<QWidget> widget(new Widget);
        widget->show();
        return widget;
    };
}

// The program configuration window (or the screen that frames it) with one serial port,
// whatever the machine has; the other forms find none.
template <typename Window = Vtl15CwiConfiguration>
FormBuilder configurationWindow()
{
    return [] {
        Vtl15CesSerialEnumerator::setPortLister(
            [] { return QStringList{QStringLiteral("ttyS7")}; });
        std::shared_ptr<QWidget> window(new Window);
        Vtl15CesSerialEnumerator::setPortLister([] { return QStringList(); });
        return window;
    };
}

// The preview and description pages of a norm report window, on a bare window.
FormBuilder reportPages()
{
    return [] {
        auto* window = new QMainWindow;
        ReportPages::build(window);
        return std::shared_ptr<QWidget>(window);
    };
}

// The frame of the recording-settings windows, as the current settings window shows it: the
// window builds its form on the first show.
FormBuilder recordingSettingsWindow()
{
    return [] {
        auto* window = new Vtl15CwiCurrentSettings;
        window->show();
        return std::shared_ptr<QWidget>(window);
    };
}

// The same form gives the same tree every time, and the changed one another.
template <typename Build>
void verifyChangeShows(const Build& build, int change)
{
    const auto plain = build(-1);
    const auto changed = build(change);
    QCOMPARE(FormTree::dump(build(-1).get()), FormTree::dump(plain.get()));
    QVERIFY(FormTree::dump(changed.get()) != FormTree::dump(plain.get()));
}

// The norm catalogue the norm settings page shows, filled once below the test's user folders.
void prepareNorms()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    QVERIFY(installProgramModels(false));
    NormTracker::instance()->initialise(QDir::home().filePath(QStringLiteral("norms")));
}

// The main window as the program sets it up: its work area, menus, tool bar and status line. The
// start-up language it selects sets the default locale, which the forms after it keep otherwise.
FormBuilder mainWindow()
{
    return [] {
        const QLocale locale;
        std::shared_ptr<QWidget> host(new Vtl15CwsMain);
        static_cast<Vtl15CwsMain*>(host.get())->setUp();
        QLocale::setDefault(locale);
        return host;
    };
}

// The norm report choice over a three-phase recording without a stored norm, by a model that
// lists no norms and whose firmware may exclude flagged data.
FormBuilder standardChoice()
{
    return [] {
        Vtl15CdrStandardChoice::Recording recording;
        recording.mainsType = 3;
        recording.analyzerType = 7;
        recording.firmwareVersion = QStringLiteral("1.60");
        recording.flagsMinimumFirmware = QStringLiteral("1.41");
        return std::shared_ptr<QWidget>(
            new Vtl15CdrStandardChoice(nullptr, nullptr, recording, 12.5, 7.25,
                                       QStringLiteral("(basic)"), QStringLiteral("(additional)")));
    };
}

// The about box with what the build puts in its texts (the version, the build description, the
// year) replaced by markers: the golden holds the form, not the build.
FormBuilder aboutBox()
{
    return [] {
        auto* about = new Vtl15CdaAbout;
        QTextBrowser* version = about->versionText();
        version->setHtml(
            version->toHtml().replace(applicationVersionText(), QStringLiteral("@VERSION@")));
        version->setToolTip(QStringLiteral("@BUILD@"));
        about->copyright()->setText(
            about->copyright()->text().replace(applicationBuildYear(), QStringLiteral(" @YEAR@")));
        return std::shared_ptr<QWidget>(about);
    };
}

// The load-study time plot of a report over a recording without series: its frame, without
// the curves and buttons the series would add.
FormBuilder reportTimePlot()
{
    return [] {
        auto configuration = std::make_shared<OqtCommunication::OqtRecordingConfigurationData>();
        auto series = std::make_shared<PlotSeries>();
        return std::shared_ptr<QWidget>(
            new Zul::TimePlot(nullptr, 1, Zul::TimePlot::kFormHeightPx, *configuration, *series, 0),
            [configuration, series](QWidget* widget) { delete widget; });
    };
}

// A configuration wizard page over a settings document of its own, which lives as long as the
// page; the page is not in a wizard, so it shows the form before the wizard initialises it.
template <typename Page>
FormBuilder wizardPageOf()
{
    return [] {
        auto document = std::make_shared<Vtl15Cps>();
        return std::shared_ptr<QWidget>(new Page(nullptr, *document),
                                        [document](QWidget* page) { delete page; });
    };
}

// A configuration wizard setting page as the wizard makes one: a list setting below the picture
// and the description, side by side (Orientation_Horizontal) or one above the other; over a
// settings document of its own, which outlives the page.
FormBuilder settingPageOf(int orientation)
{
    return [orientation] {
        using Vtl::wizards::ConfigurationWizardSettingPage;
        auto document = std::make_shared<Vtl15Cps>();
        const ConfigurationWizardSettingPage::Controllers controllers{
            std::make_shared<Vtl::WizardAveragingTimeSettingsController>(
                std::make_unique<Vtl::ButtonGroupWidgetAdapter>())};
        std::shared_ptr<ConfigurationWizardSettingPage> page =
            ConfigurationWizardSettingPage::create(
                nullptr, *document, controllers, QStringLiteral("Measurement interval"),
                QStringLiteral("Please select measurement interval"), nullptr,
                QStringLiteral("Lower measurement interval time, more data."),
                QStringLiteral(":/pixmaps/qssimages/general/pocket_clock.png"), orientation);
        QWidget* widget = page.get();
        return std::shared_ptr<QWidget>(widget, [page, document](QWidget*) mutable {
            page.reset();
            document.reset();
        });
    };
}

// One entry of the wizard's side panel, for a page that is not passed yet.
FormBuilder sidePanelItem()
{
    return [] {
        return std::shared_ptr<QWidget>(new Vtl::wizards::ConfigurationWizardSidePanelItem(
            QPixmap(QStringLiteral(
                ":/pixmaps/qssimages/scrollbarhorizontal/scrollbar_horizontal_arrow_right.png")),
            QStringLiteral("Analyzer"), nullptr));
    };
}

QString goldenFolder()
{
    return QFINDTESTDATA("golden");
}

// Project widgets as a form holds them: a spin box showing its group separator and a box that
// builds its own focusable children.
class GroupedSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    GroupedSpinBox() { setGroupSeparatorShown(true); }
};

class PairBox : public QWidget
{
    Q_OBJECT
public:
    PairBox()
    {
        auto* layout = new QHBoxLayout(this);
        for (const char* name : {"pairFirst", "pairSecond"}) {
            auto* box = new QCheckBox;
            box->setObjectName(QLatin1String(name));
            layout->addWidget(box);
        }
    }
};

} // namespace

Q_DECLARE_METATYPE(FormBuilder)

class TstForms : public QObject
{
    Q_OBJECT

    // The windows and pages that read the user's files or the program's configuration (the analyzer
    // database, the pages built on their first show) read them from here.
    VtlTest::TemporaryUserFolders m_folders;

private slots:
    void initTestCase()
    {
        // The serial media page lists the ports it finds: none, whatever the machine has.
        qunsetenv("VTL_SERIAL_PORTS");
        Vtl15CesSerialEnumerator::setPortLister([] { return QStringList(); });
        // Every form that lists the program's models or norms lists them, whichever rows run.
        prepareNorms();
    }
    void cleanupTestCase() { Vtl15CesSerialEnumerator::setPortLister({}); }

    void formTreeMatchesGolden_data()
    {
        QTest::addColumn<FormBuilder>("build");
        // The class of the Designer form each becomes (its translation context).
        QTest::addColumn<QString>("formClass");
        QTest::newRow("Vtl15CwvStandardHarmonics") << formOn<Ui_Vtl15CwvStandardHarmonics>()
                                                   << QStringLiteral("Vtl15CwvStandardHarmonics");
        QTest::newRow("Vtl15CwvStandardBase")
            << formOn<Ui_Vtl15CwvStandardBase>() << QStringLiteral("Vtl15CwvStandardBase");
        QTest::newRow("Vtl15CwvStandardAdditional") << formOn<Ui_Vtl15CwvStandardAdditional>()
                                                    << QStringLiteral("Vtl15CwvStandardAdditional");
        QTest::newRow("Vtl15CwvStandardEvents")
            << formOn<Ui_Vtl15CwvStandardEvents>() << QStringLiteral("Vtl15CwvStandardEvents");
        QTest::newRow("Vtl15CwvStandardInterharmonics")
            << formOn<Ui_Vtl15CwvStandardInterharmonics>()
            << QStringLiteral("Vtl15CwvStandardInterharmonics");
        QTest::newRow("Vtl15CwiStatus")
            << formOn<Ui_Vtl15CwiStatus>() << QStringLiteral("Vtl15CwiStatus");
        QTest::newRow("Vtl15CwvHistory")
            << formOn<Ui_Vtl15CwvHistory>() << QStringLiteral("Vtl15CwvHistory");
        QTest::newRow("Vtl15CwvEventsHistory")
            << formOn<Ui_Vtl15CwvEventsHistory>() << QStringLiteral("Vtl15CwvEventsHistory");
        QTest::newRow("Vtl15CwgHistoryRange")
            << formOn<Ui_Vtl15CwgHistoryRange>() << QStringLiteral("Vtl15CwgHistoryRange");
        QTest::newRow("Vtl15CwgHistorySelector")
            << formOn<Ui_Vtl15CwgHistorySelector>() << QStringLiteral("Vtl15CwgHistorySelector");
        QTest::newRow("Vtl15CwvMeasurementsPreview")
            << formOn<Ui_Vtl15CwvMeasurementsPreview>()
            << QStringLiteral("Vtl15CwvMeasurementsPreview");
        QTest::newRow("Vtl15CwvAnalysis")
            << formOn<Ui_Vtl15CwvAnalysis>() << QStringLiteral("Vtl15CwvAnalysis");
        QTest::newRow("Vtl15CwvImportDatabaseData")
            << formOn<::Ui::Vtl15CwvImportDatabaseData, QDialog>()
            << QStringLiteral("Vtl15CwvImportDatabaseData");
        QTest::newRow("IPlotWithZoomAndScrollBars")
            << formOn<Zul::Ui::IPlotWithZoomAndScrollBars>()
            << QStringLiteral("Zul::IPlotWithZoomAndScrollBars");
        QTest::newRow("Vtl15CwvPoint")
            << widgetOf<Vtl15CwvPoint>() << QStringLiteral("Vtl15CwvPoint");
        QTest::newRow("Vtl15CdrForm")
            << widgetOf<Vtl15CdrForm>() << QStringLiteral("Vtl15::Vtl15CdrForm");
        QTest::newRow("Vtl15CwgMemoryAllocation")
            << widgetOf<Vtl15CwgMemoryAllocation>()
            << QStringLiteral("Vtl15::Vtl15CwgMemoryAllocation");
        QTest::newRow("Vtl15CwvVoltageBase")
            << widgetOf<Vtl15CwvVoltageBase>() << QStringLiteral("Vtl15CwvVoltageBase");
        QTest::newRow("Vtl15CwvVoltageAdditional")
            << widgetOf<Vtl15CwvVoltageAdditional>() << QStringLiteral("Vtl15CwvVoltageAdditional");
        QTest::newRow("Vtl15CwvCurrent")
            << widgetOf<Vtl15CwvCurrent>() << QStringLiteral("Vtl15CwvCurrent");
        // The form of the harmonics and interharmonics pages, as the voltage harmonics page shows it.
        QTest::newRow("Vtl15IwvHarmonicsInterharmonics")
            << widgetOf<Vtl15CwvHarmonicsVoltage>()
            << QStringLiteral("Vtl15::Vtl15IwvHarmonicsInterharmonics");
        QTest::newRow("Vtl15CwvPowerCoefficients")
            << widgetOf<Vtl15CwvPowerCoefficients>() << QStringLiteral("Vtl15CwvPowerCoefficients");
        QTest::newRow("Vtl15CwvPowerEnergy")
            << widgetOf<Vtl15CwvPowerEnergy>() << QStringLiteral("Vtl15CwvPowerEnergy");
        QTest::newRow("Vtl15CwvPowerPower")
            << widgetOf<Vtl15CwvPowerPower>() << QStringLiteral("Vtl15CwvPowerPower");
        QTest::newRow("Vtl15CwvHarmonicsAdditional")
            << widgetOf<Vtl15CwvHarmonicsAdditional>()
            << QStringLiteral("Vtl15CwvHarmonicsAdditional");
        QTest::newRow("Vtl15CwgDateTimeInterval")
            << widgetOf<Vtl15CwgDateTimeInterval>() << QStringLiteral("Vtl15CwgDateTimeInterval");
        QTest::newRow("Vtl15CwvControlSignalsBoxes")
            << widgetOf<Vtl15CwvControlSignalsBoxes>()
            << QStringLiteral("Vtl15CwvControlSignalsBoxes");
        QTest::newRow("Vtl15CwgAnalysisGeneralTab") << widgetOf<Vtl15CwgAnalysisGeneralTab>()
                                                    << QStringLiteral("Vtl15CwgAnalysisGeneralTab");
        // The data retrieval pages, the time line page, the import progress and the analyzer type.
        QTest::newRow("Vtl15CwvR57DataRetrieval")
            << widgetOf<Vtl15CwvR57DataRetrieval>()
            << QStringLiteral("Vtl15::Vtl15CwvR57DataRetrieval");
        QTest::newRow("Vtl15CwvTimelineSelector")
            << widgetOf<Vtl15CwvTimelineSelector>() << QStringLiteral("Vtl15CwvTimelineSelector");
        QTest::newRow("Vtl15CwvDataRetrieval")
            << widgetOf<Vtl15CwvDataRetrieval>() << QStringLiteral("Vtl15::Vtl15CwvDataRetrieval");
        QTest::newRow("Vtl15CwvR57DataRetrievalScreen")
            << widgetOf<Vtl15CwvR57DataRetrievalScreen>()
            << QStringLiteral("Vtl15::Vtl15CwvR57DataRetrievalScreen");
        QTest::newRow("Vtl15CdaImportProgress") << widgetOf<Vtl15CdaImportProgress>()
                                                << QStringLiteral("Vtl15::Vtl15CdaImportProgress");
        QTest::newRow("Vtl15CwvAnalyzerType")
            << widgetOf<Vtl15CwvAnalyzerType>() << QStringLiteral("Vtl15CwvAnalyzerType");
        // The live tariff calculator, the general editors and settings pages, the live tables.
        QTest::newRow("Vtl15CwgTariffCalculatorTable")
            << widgetOf<Vtl15CwgTariffCalculatorTable>()
            << QStringLiteral("Vtl15CwgTariffCalculatorTable");
        QTest::newRow("Vtl15CwgDayAndMonthFromTo")
            << widgetOf<Vtl15CwgDayAndMonthFromTo>() << QStringLiteral("Vtl15CwgDayAndMonthFromTo");
        QTest::newRow("Vtl15CwgDateTimeToggle")
            << widgetOf<Vtl15CwgDateTimeToggle>() << QStringLiteral("Vtl15CwgDateTimeToggle");
        QTest::newRow("Vtl15CwgTariffEditWithName") << widgetOf<Vtl15CwgTariffEditWithName>()
                                                    << QStringLiteral("Vtl15CwgTariffEditWithName");
        QTest::newRow("Vtl15CwvStandardBaseNew")
            << widgetOf<Vtl15CwvStandardBaseNew>() << QStringLiteral("Vtl15CwvStandardBaseNew");
        QTest::newRow("Vtl15CwvasSerial")
            << widgetOf<Vtl15CwvasSerial>() << QStringLiteral("Vtl15::Vtl15CwvasSerial");
        QTest::newRow("Vtl15CwvasTimeSecurity") << widgetOf<Vtl15CwvasTimeSecurity>()
                                                << QStringLiteral("Vtl15::Vtl15CwvasTimeSecurity");
        // The wireless, probes and additional pages of the analyzer settings.
        QTest::newRow("Vtl15CwvasWireless")
            << widgetOf<Vtl15CwvasWireless>() << QStringLiteral("Vtl15::Vtl15CwvasWireless");
        QTest::newRow("Vtl15CwvasClamps")
            << widgetOf<Vtl15CwvasClamps>() << QStringLiteral("Vtl15::Vtl15CwvasClamps");
        QTest::newRow("Vtl15CwvasAdditional")
            << widgetOf<Vtl15CwvasAdditional>() << QStringLiteral("Vtl15::Vtl15CwvasAdditional");
        // The panels the recording settings pages are made of: the transients of the voltage page,
        // a control signals box and the recording time of the control signals, the local and
        // remote configuration lists with their transfer buttons, and a tariff's peak hours.
        QTest::newRow("Vtl15CwgTransientsVoltage")
            << widgetOf<Vtl15CwgTransientsVoltage>() << QStringLiteral("Vtl15CwgTransientsVoltage");
        QTest::newRow("Vtl15CwgControlSignalsBox")
            << widgetOf<Vtl15CwgControlSignalsBox>() << QStringLiteral("Vtl15CwgControlSignalsBox");
        QTest::newRow("Vtl15CwgControlSignals")
            << widgetOf<Vtl15CwgControlSignals>() << QStringLiteral("Vtl15CwgControlSignals");
        QTest::newRow("Vtl15CwgTwix")
            << widgetOf<Vtl15CwgTwix>() << QStringLiteral("Vtl15::Vtl15CwgTwix");
        QTest::newRow("Vtl15CwgTimeFromTo")
            << widgetOf<Vtl15CwgTimeFromTo>() << QStringLiteral("Vtl15CwgTimeFromTo");
        QTest::newRow("Vtl15CwpTableInterharmonics")
            << widgetOf<Vtl15CwpTableInterharmonics>()
            << QStringLiteral("Vtl15::Vtl15CwpTableInterharmonics");
        QTest::newRow("Vtl15CwpTablePhasor")
            << widgetOf<Vtl15CwpTablePhasor>() << QStringLiteral("Vtl15CwpTablePhasor");
        QTest::newRow("Vtl15CwpTableHarmonics") << widgetOf<Vtl15CwpTableHarmonics>()
                                                << QStringLiteral("Vtl15::Vtl15CwpTableHarmonics");
        // The live views: the phasor view with its installation indicators, the measurements view
        // with its options and tariff calculator, and its table; the harmonics view with its plot
        // above its tables, and the interharmonics view likewise.
        QTest::newRow("Vtl15CwvPhasor")
            << liveViewOf<Vtl15CwvPhasor>() << QStringLiteral("Vtl15::Vtl15CwvPhasor");
        QTest::newRow("Vtl15CwvHarmonics")
            << liveViewOf<Vtl15CwvHarmonics>() << QStringLiteral("Vtl15::Vtl15CwvHarmonics");
        QTest::newRow("Vtl15CwvInterharmonics") << liveViewOf<Vtl15CwvInterharmonics>()
                                                << QStringLiteral("Vtl15::Vtl15CwvInterharmonics");
        QTest::newRow("Vtl15CwpTableMeasurements")
            << liveViewOf<Vtl15CwpTableMeasurements>()
            << QStringLiteral("Vtl15::Vtl15CwpTableMeasurements");
        QTest::newRow("Vtl15CwvMeasurements")
            << liveViewOf<Vtl15CwvMeasurements>() << QStringLiteral("Vtl15::Vtl15CwvMeasurements");
        // The live tabs, which build their form on their first show: the harmonics tab with its
        // view, wire selector and choices, and the interharmonics tab likewise.
        QTest::newRow("Vtl15CwwHarmonics")
            << shownWidgetOf<Vtl15CwwHarmonics>([] { livePresentation(); })
            << QStringLiteral("Vtl15::Vtl15CwwHarmonics");
        QTest::newRow("Vtl15CwwInterharmonics")
            << shownWidgetOf<Vtl15CwwInterharmonics>([] { livePresentation(); })
            << QStringLiteral("Vtl15::Vtl15CwwInterharmonics");
        // The time plot and waveforms views, and the tabs that hold them and the phasor and
        // measurements views (the phasor tab builds its form on its first show).
        QTest::newRow("Vtl15CwvTimePlot")
            << liveViewOf<Vtl15CwvTimePlot>() << QStringLiteral("Vtl15::Vtl15CwvTimePlot");
        QTest::newRow("Vtl15CwvWaveforms")
            << liveViewOf<Vtl15CwvWaveforms>() << QStringLiteral("Vtl15::Vtl15CwvWaveforms");
        QTest::newRow("Vtl15CwwPhasor") << shownWidgetOf<Vtl15CwwPhasor>([] { livePresentation(); })
                                        << QStringLiteral("Vtl15::Vtl15CwwPhasor");
        QTest::newRow("Vtl15CwwWaveforms")
            << liveViewOf<Vtl15CwwWaveforms>() << QStringLiteral("Vtl15::Vtl15CwwWaveforms");
        QTest::newRow("Vtl15CwwTimePlot")
            << liveViewOf<Vtl15CwwTimePlot>() << QStringLiteral("Vtl15::Vtl15CwwTimePlot");
        QTest::newRow("Vtl15CwwMeasurements")
            << liveViewOf<Vtl15CwwMeasurements>() << QStringLiteral("Vtl15::Vtl15CwwMeasurements");
        // The display options of the program configuration, the micro-installation report panel.
        QTest::newRow("Vtl15CdfDisplay")
            << widgetOf<Vtl15CdfDisplay>() << QStringLiteral("Vtl15::Vtl15CdfDisplay");
        QTest::newRow("Vtl15CdrGenerateRaportMicroinstallation")
            << widgetOf<Vtl15CdrGenerateRaportMicroinstallation>()
            << QStringLiteral("Vtl15::Vtl15CdrGenerateRaportMicroinstallation");
        // The update options and the language table of the program configuration.
        QTest::newRow("Vtl15CdfUpdates")
            << widgetOf<Vtl15CdfUpdates>() << QStringLiteral("Vtl15::Vtl15CdfUpdates");
        QTest::newRow("Vtl15CdfLanguage")
            << widgetOf<Vtl15CdfLanguage>() << QStringLiteral("Vtl15::Vtl15CdfLanguage");
        // The default analyzer type, the active media and the analysis time options.
        QTest::newRow("Vtl15CdfAnalyzer")
            << widgetOf<Vtl15CdfAnalyzer>() << QStringLiteral("Vtl15::Vtl15CdfAnalyzer");
        QTest::newRow("Vtl15CdfActiveMedia")
            << widgetOf<Vtl15CdfActiveMedia>() << QStringLiteral("Vtl15::Vtl15CdfActiveMedia");
        QTest::newRow("Vtl15CdfImportTimeSettings")
            << widgetOf<Vtl15CdfImportTimeSettings>()
            << QStringLiteral("Vtl15::Vtl15CdfImportTimeSettings");
        // The tariff pages of the data analysis options, without working tariffs: the rates of
        // the three tariffs and the currency, the single-zone, multi-zone and annual tariffs.
        QTest::newRow("Vtl15CdfEnergyCostCalculator")
            << widgetOf<Vtl15CdfEnergyCostCalculator>()
            << QStringLiteral("Vtl15CdfEnergyCostCalculator");
        QTest::newRow("Vtl15CdfEnergyCostCalculatorSingleZone")
            << widgetOf<Vtl15CdfEnergyCostCalculatorSingleZone>()
            << QStringLiteral("Vtl15CdfEnergyCostCalculatorSingleZone");
        QTest::newRow("Vtl15CdfEnergyCostCalculatorMultiZone")
            << widgetOf<Vtl15CdfEnergyCostCalculatorMultiZone>()
            << QStringLiteral("Vtl15CdfEnergyCostCalculatorMultiZone");
        QTest::newRow("Vtl15CdfEnergyCostCalculatorAnnual")
            << widgetOf<Vtl15CdfEnergyCostCalculatorAnnual>()
            << QStringLiteral("Vtl15CdfEnergyCostCalculatorAnnual");
        // The connection wizard: its stack of pages.
        QTest::newRow("Vtl15CdcConnection")
            << widgetOf<Vtl15CdcConnection>() << QStringLiteral("Vtl15::Vtl15CdcConnection");
        // The event-recording times of the measurement point.
        QTest::newRow("Vtl15CwvPointAdditional")
            << widgetOf<Vtl15CwvPointAdditional>()
            << QStringLiteral("Vtl15::Vtl15CwvPointAdditional");
        // The analyzer's GPS time synchronisation.
        QTest::newRow("Vtl15CwvAnalyzerGps")
            << widgetOf<Vtl15CwvAnalyzerGps>() << QStringLiteral("Vtl15::Vtl15CwvAnalyzerGps");
        // The sharing of the analyzer's memory card among the points.
        QTest::newRow("Vtl15CwvAnalyzerMemory") << widgetOf<Vtl15CwvAnalyzerMemory>()
                                                << QStringLiteral("Vtl15::Vtl15CwvAnalyzerMemory");
        // The colour settings of the program configuration: the page with its tree and stack, the
        // graph colours, the measurement colours, the colour grid of the graph colour tables (as
        // the four-conductor table shows it) and the colour list of the general and event pages.
        QTest::newRow("Vtl15CdfAnalysis")
            << shownWidgetOf<Vtl15CdfAnalysis>() << QStringLiteral("Vtl15CdfAnalysis");
        QTest::newRow("Vtl15CdfAnalysisPlot")
            << widgetOf<Vtl15CdfAnalysisPlot>() << QStringLiteral("Vtl15CdfAnalysisPlot");
        QTest::newRow("Vtl15CdfAnalysisMeasurements")
            << widgetOf<Vtl15CdfAnalysisMeasurements>()
            << QStringLiteral("Vtl15CdfAnalysisMeasurements");
        QTest::newRow("AnalysisColorGrid")
            << widgetOf<Vtl15CdfAnalysisColorTable4Phase>() << QStringLiteral("AnalysisColorGrid");
        QTest::newRow("ColourListForm")
            << widgetOf<Vtl15CdfAnalysisEvents>() << QStringLiteral("ColourListForm");
        // The live mode settings with their view pages, the wire curve page (as the waveforms
        // page shows it), the default standard and the report settings.
        QTest::newRow("Vtl15CdfLiveMode")
            << shownWidgetOf<Vtl15CdfLiveMode>() << QStringLiteral("Vtl15CdfLiveMode");
        // Each live view page on its own, with its name and size before the live mode page's
        // layout places it.
        QTest::newRow("Vtl15CdfMeasurements")
            << widgetOf<Vtl15CdfMeasurements>() << QStringLiteral("Vtl15CdfMeasurements");
        QTest::newRow("Vtl15CdfPhasor")
            << widgetOf<Vtl15CdfPhasor>() << QStringLiteral("Vtl15CdfPhasor");
        QTest::newRow("Vtl15CdfHarmonics")
            << widgetOf<Vtl15CdfHarmonics>() << QStringLiteral("Vtl15CdfHarmonics");
        QTest::newRow("Vtl15CdfInterharmonics")
            << widgetOf<Vtl15CdfInterharmonics>() << QStringLiteral("Vtl15CdfInterharmonics");
        QTest::newRow("Vtl15CdfWireCurves")
            << widgetOf<Vtl15CdfWaveforms>() << QStringLiteral("Vtl15::Vtl15CdfWireCurves");
        QTest::newRow("Vtl15CdfNormDefault")
            << widgetOf<Vtl15CdfNormDefault>() << QStringLiteral("Vtl15CdfNormDefault");
        QTest::newRow("Vtl15CdfReport")
            << widgetOf<Vtl15CdfReport>() << QStringLiteral("Vtl15::Vtl15CdfReport");
        // The analyzer database, the program configuration and the user report windows.
        QTest::newRow("Vtl15CwiAnalyzerBase")
            << widgetOf<Vtl15CwiAnalyzerBase>() << QStringLiteral("Vtl15::Vtl15CwiAnalyzerBase");
        // The pages of the analyzer database window, each on its own.
        QTest::newRow("Vtl15CdbAddNew")
            << widgetOf<Vtl15CdbAddNew>() << QStringLiteral("Vtl15::Vtl15CdbAddNew");
        QTest::newRow("Vtl15CdbGsmPin")
            << widgetOf<Vtl15CdbGsmPin>() << QStringLiteral("Vtl15::Vtl15CdbGsmPin");
        QTest::newRow("Vtl15CdbGsmSettings")
            << widgetOf<Vtl15CdbGsmSettings>() << QStringLiteral("Vtl15::Vtl15CdbGsmSettings");
        QTest::newRow("Vtl15CdbDevicePin")
            << widgetOf<Vtl15CdbDevicePin>() << QStringLiteral("Vtl15::Vtl15CdbDevicePin");
        QTest::newRow("Vtl15CdbEdit")
            << widgetOf<Vtl15CdbEdit>() << QStringLiteral("Vtl15::Vtl15CdbEdit");
        QTest::newRow("Vtl15CdbRemove")
            << widgetOf<Vtl15CdbRemove>() << QStringLiteral("Vtl15::Vtl15CdbRemove");
        QTest::newRow("WiFiSettings")
            << widgetOf<Vtl::WiFiSettings>() << QStringLiteral("Vtl::WiFiSettings");
        QTest::newRow("WiFiAccessPointSettings") << widgetOf<Vtl::WiFiAccessPointSettings>()
                                                 << QStringLiteral("Vtl::WiFiAccessPointSettings");
        QTest::newRow("Vtl15CdbWiFiSettings")
            << widgetOf<Vtl15CdbWiFiSettings>() << QStringLiteral("Vtl15::Vtl15CdbWiFiSettings");
        QTest::newRow("Vtl15CwiConfiguration")
            << configurationWindow<>() << QStringLiteral("Vtl15::Vtl15CwiConfiguration");
        QTest::newRow("Vtl15CwiReportUser")
            << widgetOf<Vtl15CwiReportUser>() << QStringLiteral("Vtl15::Vtl15CwiReportUser");
        QTest::newRow("ReportPages") << reportPages() << QStringLiteral("Vtl15::ReportPages");
        QTest::newRow("Vtl15IwiRecordingSettingsWindow")
            << recordingSettingsWindow()
            << QStringLiteral("Vtl15::Vtl15IwiRecordingSettingsWindow");
        // The application, recording defaults, media and data analysis pages of the program
        // configuration, as their first show builds them, and the pages they hold.
        QTest::newRow("Vtl15CdfApplication")
            << shownWidgetOf<Vtl15CdfApplication>() << QStringLiteral("Vtl15::Vtl15CdfApplication");
        QTest::newRow("Vtl15CdfSettings") << shownWidgetOf<Vtl15CdfSettings>(prepareNorms)
                                          << QStringLiteral("Vtl15::Vtl15CdfSettings");
        QTest::newRow("Vtl15CdfMedia")
            << shownWidgetOf<Vtl15CdfMedia>() << QStringLiteral("Vtl15::Vtl15CdfMedia");
        QTest::newRow("Vtl15CdfMediaSerial")
            << widgetOf<Vtl15CdfMediaSerial>() << QStringLiteral("Vtl15::Vtl15CdfMediaSerial");
        QTest::newRow("Vtl15CdfMediaTcpIpOverGprs")
            << widgetOf<Vtl15CdfMediaTcpIpOverGprs>()
            << QStringLiteral("Vtl15::Vtl15CdfMediaTcpIpOverGprs");
        QTest::newRow("Vtl15CdfImport")
            << shownWidgetOf<Vtl15CdfImport>() << QStringLiteral("Vtl15::Vtl15CdfImport");
        QTest::newRow("Vtl15CdfImportExclude")
            << widgetOf<Vtl15CdfImportExclude>() << QStringLiteral("Vtl15::Vtl15CdfImportExclude");
        // The three panels of the excluded-devices list.
        QTest::newRow("Vtl15CdfDeviceAdd")
            << widgetOf<Vtl15CdfDeviceAdd>() << QStringLiteral("Vtl15::Vtl15CdfDeviceAdd");
        QTest::newRow("Vtl15CdfDeviceEdit")
            << widgetOf<Vtl15CdfDeviceEdit>() << QStringLiteral("Vtl15::Vtl15CdfDeviceEdit");
        QTest::newRow("Vtl15CdfDeviceRemove")
            << widgetOf<Vtl15CdfDeviceRemove>() << QStringLiteral("Vtl15::Vtl15CdfDeviceRemove");
        // The events preview of the analysis and its pages of points and markers.
        QTest::newRow("Vtl15CwvEventsPreview")
            << widgetOf<Vtl15CwvEventsPreview>() << QStringLiteral("Vtl15CwvEventsPreview");
        QTest::newRow("Vtl15CwgEventsPreviewPage")
            << widgetOf<Vtl15CwgEventsPreviewPage>() << QStringLiteral("Vtl15CwgEventsPreviewPage");
        // The recording settings screen: the menu of settings beside their pages.
        QTest::newRow("Vtl15CwsRecordingSettings")
            << widgetOf<Vtl15CwsRecordingSettings>() << QStringLiteral("Vtl15CwsRecordingSettings");
        // The live mode screen: its six tabs.
        QTest::newRow("Vtl15CwsLiveMode")
            << widgetOf<Vtl15CwsLiveMode>() << QStringLiteral("Vtl15::Vtl15CwsLiveMode");
        // The analysis screen's frame, before it shows a page.
        QTest::newRow("Vtl15CwsAnalysis")
            << widgetOf<Vtl15CwsAnalysis>() << QStringLiteral("Vtl15::Vtl15CwsAnalysis");
        // The main window: its actions, menus, tool bar and work area.
        QTest::newRow("Vtl15CwsMain") << mainWindow() << QStringLiteral("Vtl15CwsMain");
        // The dialogs before a report, the erasing of data, the scans, the CSV options, the PIN, the
        // about box and the action choice.
        QTest::newRow("Vtl15CdrStandardChoice")
            << standardChoice() << QStringLiteral("Vtl15::Vtl15CdrStandardChoice");
        QTest::newRow("Vtl15CdeEraseData")
            << widgetOf<Vtl15CdeEraseData>() << QStringLiteral("Vtl15CdeEraseData");
        QTest::newRow("Vtl15CdcScanList")
            << widgetOf<Vtl15CdcScanList>() << QStringLiteral("Vtl15::Vtl15CdcScanList");
        QTest::newRow("Vtl15CdrSettingsCsv")
            << widgetOf<Vtl15CdrSettingsCsv>() << QStringLiteral("Vtl15::Vtl15CdrSettingsCsv");
        QTest::newRow("Vtl15CdcEnterPin")
            << widgetOf<Vtl15CdcEnterPin>() << QStringLiteral("Vtl15::Vtl15CdcEnterPin");
        QTest::newRow("Vtl15CdaAbout") << aboutBox() << QStringLiteral("Vtl15CdaAbout");
        QTest::newRow("ActionChoiceDialog")
            << widgetOf<Vtl::ActionChoiceDialog>() << QStringLiteral("ActionChoiceDialog");
        // The firmware offer of the connection wizard, the changelog it opens and the calibration
        // reminders' dialog.
        QTest::newRow("Vtl15CdcUpgradeAvailable")
            << widgetOf<Vtl15CdcUpgradeAvailable>()
            << QStringLiteral("Vtl15::Vtl15CdcUpgradeAvailable");
        QTest::newRow("FirmwareChangelogViewer") << FormBuilder([] {
            return std::shared_ptr<QWidget>(new Vtl::FirmwareChangelogViewer(QUrl()));
        }) << QStringLiteral("FirmwareChangelogViewer");
        QTest::newRow("Vtl15CdeMain")
            << widgetOf<Vtl15CdeMain>() << QStringLiteral("Vtl15::Vtl15CdeMain");
        // The notice after a standard's settings were brought up to date, with its OK button.
        QTest::newRow("StandardSettingsUpdateDialog") << FormBuilder([] {
            return std::shared_ptr<QWidget>(new StandardSettingsUpdateDialog(
                nullptr, 0, QStringLiteral("Settings"), 0,
                {QStringLiteral("first line"), QStringLiteral("second line")}));
        }) << QStringLiteral("Vtl15::StandardSettingsUpdateDialog");
        // The result views of the analysis: the general preview with its stack of tabs and arrow,
        // the events preview's tool box, the standard and settings previews, the old archive
        // import notice, the selected events table and the timeline selector's menu.
        QTest::newRow("Vtl15CwvGeneralPreview")
            << widgetOf<Vtl15CwvGeneralPreview>() << QStringLiteral("Vtl15CwvGeneralPreview");
        QTest::newRow("Vtl15CwgEventsPreviewToolbox")
            << widgetOf<Vtl15CwgEventsPreviewToolbox>()
            << QStringLiteral("Vtl15CwgEventsPreviewToolbox");
        QTest::newRow("Vtl15CwvStandardPreview")
            << widgetOf<Vtl15CwvStandardPreview>() << QStringLiteral("Vtl15CwvStandardPreview");
        QTest::newRow("Vtl15CwvSettingsPreview")
            << widgetOf<Vtl15CwvSettingsPreview>() << QStringLiteral("Vtl15CwvSettingsPreview");
        QTest::newRow("Vtl15CwvImportVtl10")
            << widgetOf<Vtl15CwvImportVtl10>() << QStringLiteral("Vtl15::Vtl15CwvImportVtl10");
        QTest::newRow("Vtl15CdaSelectedEvents")
            << widgetOf<Vtl15CdaSelectedEvents>() << QStringLiteral("Vtl15CdaSelectedEvents");
        QTest::newRow("Vtl15CwgTimelineSelectorMenu")
            << widgetOf<Vtl15CwgTimelineSelectorMenu>()
            << QStringLiteral("Vtl15CwgTimelineSelectorMenu");
        // The screens that frame a window in a sub-window of the main window (control, analyzer
        // database, program settings, plot), the plot window with its tool bar, the main
        // window's status line and the start-up splash.
        QTest::newRow("Vtl15CwsStatus")
            << widgetOf<Vtl15CwsStatus>() << QStringLiteral("Vtl15::Vtl15CwsStatus");
        QTest::newRow("Vtl15CwsAnalyzerBase")
            << widgetOf<Vtl15CwsAnalyzerBase>() << QStringLiteral("Vtl15::Vtl15CwsAnalyzerBase");
        QTest::newRow("Vtl15CwsConfig")
            << configurationWindow<Vtl15CwsConfig>() << QStringLiteral("Vtl15::Vtl15CwsConfig");
        QTest::newRow("Vtl15CwsPlot")
            << widgetOf<Vtl15CwsPlot>() << QStringLiteral("Vtl15::Vtl15CwsPlot");
        QTest::newRow("Vtl15CwiPlot") << widgetOf<Vtl15CwiPlot>() << QStringLiteral("Vtl15CwiPlot");
        QTest::newRow("Vtl15CwgStatusBar")
            << widgetOf<Vtl15CwgStatusBar>() << QStringLiteral("Vtl15::Vtl15CwgStatusBar");
        QTest::newRow("Vtl15CwsStartup")
            << widgetOf<Vtl15CwsStartup>() << QStringLiteral("Vtl15::Vtl15CwsStartup");
        // The general widgets the pages are made of: the configuration menus, a recording period
        // of the time line and its measurement point, the progress line, the tariff editors and
        // their rate row, the pair of limits, the empty-page notices and the data retrieval tables.
        QTest::newRow("Vtl15CwgConfigurationMenu")
            << widgetOf<Vtl15CwgConfigurationMenu>()
            << QStringLiteral("Vtl15::Vtl15CwgConfigurationMenu");
        QTest::newRow("Vtl15CwgConfigurationMenuAnalysis")
            << widgetOf<Vtl15CwgConfigurationMenuAnalysis>()
            << QStringLiteral("Vtl15::Vtl15CwgConfigurationMenuAnalysis");
        QTest::newRow("Vtl15CwgTimelineSelectorDate") << FormBuilder([] {
            return std::shared_ptr<QWidget>(new Vtl15CwgTimelineSelectorDate(0));
        }) << QStringLiteral("Vtl15CwgTimelineSelectorDate");
        QTest::newRow("Vtl15CwgTimelineSelectorItem")
            << widgetOf<Vtl15CwgTimelineSelectorItem>()
            << QStringLiteral("Vtl15::Vtl15CwgTimelineSelectorItem");
        QTest::newRow("Vtl15CwgProgress")
            << widgetOf<Vtl15CwgProgress>() << QStringLiteral("Vtl15::Vtl15CwgProgress");
        QTest::newRow("Vtl15CwgTariffEdit")
            << widgetOf<Vtl15CwgTariffEdit>() << QStringLiteral("Vtl15::Vtl15CwgTariffEdit");
        QTest::newRow("Vtl15CwgTariffEditSingleRate")
            << widgetOf<Vtl15CwgTariffEditSingleRate>()
            << QStringLiteral("Vtl15::Vtl15CwgTariffEditSingleRate");
        QTest::newRow("Vtl15CwgRateDataVertical")
            << widgetOf<Vtl15CwgRateDataVertical>()
            << QStringLiteral("Vtl15::Vtl15CwgRateDataVertical");
        QTest::newRow("Vtl15CwgRateDataHorizontal")
            << widgetOf<Vtl15CwgRateDataHorizontal>()
            << QStringLiteral("Vtl15::Vtl15CwgRateDataHorizontal");
        QTest::newRow("Vtl15CwgMinMax")
            << widgetOf<Vtl15CwgMinMax>() << QStringLiteral("Vtl15::Vtl15CwgMinMax");
        QTest::newRow("Vtl15CwgArrow")
            << widgetOf<Vtl15CwgArrow>() << QStringLiteral("Vtl15CwgArrow");
        QTest::newRow("Vtl15CwgBook") << widgetOf<Vtl15CwgBook>() << QStringLiteral("Vtl15CwgBook");
        QTest::newRow("Vtl15CwgDataRetrievalTableModel")
            << widgetOf<Vtl15CwgDataRetrievalTableModel>()
            << QStringLiteral("Vtl15CwgDataRetrievalTableModel");
        QTest::newRow("Vtl15CwgDataRetrievalScreenTableModel")
            << widgetOf<Vtl15CwgDataRetrievalScreenTableModel>()
            << QStringLiteral("Vtl15CwgDataRetrievalScreenTableModel");
        // The recording and pretrigger times of the transient charts, the phase selection, a
        // billing zone of the multi-zone tariff with its week days, a month of the annual tariff,
        // the vertical zoom scale, the phasor diagram with its controls, the report's time plot
        // and the recording periods page.
        QTest::newRow("Vtl15CwgTransientsCharts")
            << widgetOf<Vtl15CwgTransientsCharts>() << QStringLiteral("Vtl15CwgTransientsCharts");
        QTest::newRow("Vtl15CwgWireSelector")
            << widgetOf<Vtl15CwgWireSelector>() << QStringLiteral("Vtl15CwgWireSelector");
        QTest::newRow("Vtl15CwgBillingZone")
            << widgetOf<Vtl15CwgBillingZone>() << QStringLiteral("Vtl15::Vtl15CwgBillingZone");
        QTest::newRow("Vtl15CwgWeeksDays")
            << widgetOf<Vtl15CwgWeeksDays>() << QStringLiteral("Vtl15::Vtl15CwgWeeksDays");
        QTest::newRow("Vtl15CwgOneMonthBillingZone")
            << widgetOf<Vtl15CwgOneMonthBillingZone>()
            << QStringLiteral("Vtl15CwgOneMonthBillingZone");
        QTest::newRow("Vtl15CwgVScale")
            << widgetOf<Vtl15CwgVScale>() << QStringLiteral("Vtl15::Vtl15CwgVScale");
        QTest::newRow("Vtl15CwgpCompositePlotPhasor")
            << widgetOf<Vtl15CwgpCompositePlotPhasor>()
            << QStringLiteral("Vtl15::Vtl15CwgpCompositePlotPhasor");
        QTest::newRow("TimePlot") << reportTimePlot() << QStringLiteral("Zul::TimePlot");
        QTest::newRow("RegistrationTimeline")
            << widgetOf<Vtl::RegistrationTimeline>() << QStringLiteral("Vtl::RegistrationTimeline");
        // The connection wizard's pages after a refusal, a wrong PIN, a lock, a connection and a
        // firmware upgrade, each on its own.
        QTest::newRow("Vtl15CdcStateError")
            << widgetOf<Vtl15CdcStateError>() << QStringLiteral("Vtl15::Vtl15CdcStateError");
        QTest::newRow("Vtl15CdcStatusOk")
            << widgetOf<Vtl15CdcStatusOk>() << QStringLiteral("Vtl15::Vtl15CdcStatusOk");
        QTest::newRow("Vtl15CdcAccessDenied")
            << widgetOf<Vtl15CdcAccessDenied>() << QStringLiteral("Vtl15::Vtl15CdcAccessDenied");
        QTest::newRow("Vtl15CdcDeviceLocked")
            << widgetOf<Vtl15CdcDeviceLocked>() << QStringLiteral("Vtl15::Vtl15CdcDeviceLocked");
        QTest::newRow("Vtl15CdcUpgradeSuccess") << widgetOf<Vtl15CdcUpgradeSuccess>()
                                                << QStringLiteral("Vtl15::Vtl15CdcUpgradeSuccess");
        QTest::newRow("Vtl15CdcUpgradeFailure") << widgetOf<Vtl15CdcUpgradeFailure>()
                                                << QStringLiteral("Vtl15::Vtl15CdcUpgradeFailure");
        // The calibration reminder's two lists, before they list anything.
        QTest::newRow("Vtl15CdeOutOfDate")
            << widgetOf<Vtl15CdeOutOfDate>() << QStringLiteral("Vtl15::Vtl15CdeOutOfDate");
        QTest::newRow("Vtl15CdeCloseToExpire")
            << widgetOf<Vtl15CdeCloseToExpire>() << QStringLiteral("Vtl15::Vtl15CdeCloseToExpire");
        // The add, edit and remove dialogs of the GPRS address list.
        QTest::newRow("Vtl15CdfMediaTcpIpOverGprsAdd")
            << widgetOf<Vtl15CdfMediaTcpIpOverGprsAdd>()
            << QStringLiteral("Vtl15::Vtl15CdfMediaTcpIpOverGprsAdd");
        QTest::newRow("Vtl15CdfMediaTcpIpOverGprsEdit")
            << widgetOf<Vtl15CdfMediaTcpIpOverGprsEdit>()
            << QStringLiteral("Vtl15::Vtl15CdfMediaTcpIpOverGprsEdit");
        QTest::newRow("Vtl15CdfMediaTcpIpOverGprsRemove")
            << widgetOf<Vtl15CdfMediaTcpIpOverGprsRemove>()
            << QStringLiteral("Vtl15::Vtl15CdfMediaTcpIpOverGprsRemove");
        // The SIM card PIN and unlock dialogs of the analyzer database.
        QTest::newRow("Vtl15CdbSimCardPinEnter")
            << widgetOf<Vtl15CdbSimCardPinEnter>()
            << QStringLiteral("Vtl15::Vtl15CdbSimCardPinEnter");
        QTest::newRow("Vtl15CdbSimCardUnlock")
            << widgetOf<Vtl15CdbSimCardUnlock>() << QStringLiteral("Vtl15::Vtl15CdbSimCardUnlock");
        // The configuration wizard's analyzer, scenario, setting (both layouts) and last pages and
        // its side panel with one entry; the general message frame before its content, the save
        // questions of an analysis and of the settings, the connection wizard's link and firmware
        // progress pages, the report header dialog, the line thickness of the analysis plots and
        // the default settings files of the models (one row per installed model).
        QTest::newRow("ConfigurationWizardPresetPage")
            << wizardPageOf<Vtl::wizards::ConfigurationWizardPresetPage>()
            << QStringLiteral("Vtl::wizards::ConfigurationWizardPresetPage");
        QTest::newRow("ConfigurationWizardAnalyzerPage")
            << wizardPageOf<Vtl::wizards::ConfigurationWizardAnalyzerPage>()
            << QStringLiteral("Vtl::wizards::ConfigurationWizardAnalyzerPage");
        QTest::newRow("ConfigurationWizardSettingPage")
            << settingPageOf(Vtl::wizards::ConfigurationWizardImagePage::Orientation_Horizontal)
            << QStringLiteral("Vtl::wizards::ConfigurationWizardSettingPage");
        QTest::newRow("ConfigurationWizardSettingPageVertical")
            << settingPageOf(Vtl::wizards::ConfigurationWizardImagePage::Orientation_Vertical)
            << QStringLiteral("Vtl::wizards::ConfigurationWizardSettingPage");
        QTest::newRow("ConfigurationWizardFinalPage")
            << wizardPageOf<Vtl::wizards::ConfigurationWizardFinalPage>()
            << QStringLiteral("Vtl::wizards::ConfigurationWizardFinalPage");
        QTest::newRow("ConfigurationWizardSidePanel")
            << widgetOf<Vtl::wizards::ConfigurationWizardSidePanel>()
            << QStringLiteral("Vtl::wizards::ConfigurationWizardSidePanel");
        QTest::newRow("ConfigurationWizardSidePanelItem")
            << sidePanelItem() << QStringLiteral("Vtl::wizards::ConfigurationWizardSidePanelItem");
        QTest::newRow("Vtl15Cdg") << widgetOf<Vtl15Cdg>() << QStringLiteral("Vtl15::Vtl15Cdg");
        QTest::newRow("Vtl15CdqAnalysis")
            << widgetOf<Vtl15CdqAnalysis>() << QStringLiteral("Vtl15::Vtl15CdqAnalysis");
        QTest::newRow("Vtl15CdqSettings")
            << widgetOf<Vtl15CdqSettings>() << QStringLiteral("Vtl15::Vtl15CdqSettings");
        QTest::newRow("Vtl15CdcEstablishmentProgress")
            << widgetOf<Vtl15CdcEstablishmentProgress>()
            << QStringLiteral("Vtl15::Vtl15CdcEstablishmentProgress");
        QTest::newRow("Vtl15CdcUpgradeProgress")
            << widgetOf<Vtl15CdcUpgradeProgress>()
            << QStringLiteral("Vtl15::Vtl15CdcUpgradeProgress");
        QTest::newRow("Vtl15CdrReportAdditionalData")
            << widgetOf<Vtl15CdrReportAdditionalData>()
            << QStringLiteral("Vtl15::Vtl15CdrReportAdditionalData");
        QTest::newRow("AnalysisPlotLineThickness")
            << widgetOf<AnalysisPlotLineThickness>() << QStringLiteral("AnalysisPlotLineThickness");
        QTest::newRow("Vtl15CdfSettingsAnalyzer")
            << widgetOf<Vtl15CdfSettingsAnalyzer>() << QStringLiteral("Vtl15CdfSettingsAnalyzer");
    }
    void formTreeMatchesGolden()
    {
        QFETCH(FormBuilder, build);
        QFETCH(QString, formClass);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        const std::shared_ptr<QWidget> host = build();
        const QString tree = FormTree::dump(host.get());

        const QString designerFolder = qEnvironmentVariable("VTL_FORMS_DESIGNER");
        if (!designerFolder.isEmpty()) {
            QStringList warnings;
            QString designer;
            {
                const FormTree::MarkingTranslator marking;
                const std::shared_ptr<QWidget> marked = build();
                designer = FormTree::designerForm(marked.get(), formClass, &warnings);
            }
            QDir().mkpath(designerFolder);
            QFile file(QDir(designerFolder).filePath(name + QLatin1String(".ui")));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(designer.toUtf8());
            for (const QString& warning : warnings)
                qWarning("%s: %s", qPrintable(name), qPrintable(warning));
        }

        const QString folder = goldenFolder();
        QVERIFY2(!folder.isEmpty(), "the golden folder beside the test is missing");
        QFile golden(QDir(folder).filePath(name + QLatin1String(".txt")));
        if (qEnvironmentVariableIntValue("VTL_FORMS_REGENERATE") == 1) {
            QVERIFY(golden.open(QIODevice::WriteOnly | QIODevice::Truncate));
            golden.write(tree.toUtf8());
            return;
        }
        QVERIFY2(golden.open(QIODevice::ReadOnly), qPrintable(golden.fileName()));
        const QStringList expected = QString::fromUtf8(golden.readAll()).split(QLatin1Char('\n'));
        const QStringList actual = tree.split(QLatin1Char('\n'));
        // The first differing line, with its neighbours, says where the form moved.
        for (int i = 0; i < qMax(expected.size(), actual.size()); ++i) {
            if (expected.value(i) != actual.value(i)) {
                const QString where = QStringLiteral("line %1\n expected: %2\n actual:   %3")
                                          .arg(i + 1)
                                          .arg(expected.value(i), actual.value(i));
                QFAIL(qPrintable(where));
            }
        }
    }

    // The dump itself: a form that renames, moves or retitles a widget, changes the tab order, an
    // action's shortcut, a menu's order or an action group, no longer gives the same tree.
    void dumpShowsEveryKindOfChange_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("renamed widget") << 0;
        QTest::newRow("moved widget") << 1;
        QTest::newRow("changed text") << 2;
        QTest::newRow("changed range") << 3;
        QTest::newRow("changed tab order") << 4;
        QTest::newRow("changed tooltip") << 5;
        QTest::newRow("changed shortcut") << 6;
        QTest::newRow("reordered menu") << 7;
        QTest::newRow("action left out of its group") << 8;
    }
    void dumpShowsEveryKindOfChange()
    {
        QFETCH(int, change);
        auto build = [](int variant) {
            auto host = std::make_unique<QWidget>();
            host->setObjectName(QStringLiteral("host"));
            auto* layout = new QGridLayout(host.get());
            layout->setObjectName(QStringLiteral("grid"));
            auto* label =
                new QLabel(variant == 2 ? QStringLiteral("Limit:") : QStringLiteral("Limit"));
            label->setObjectName(variant == 0 ? QStringLiteral("labelLimit_2")
                                              : QStringLiteral("labelLimit"));
            auto* first = new QDoubleSpinBox;
            first->setObjectName(QStringLiteral("first"));
            first->setMaximum(variant == 3 ? 99.0 : 100.0);
            first->setToolTip(variant == 5 ? QStringLiteral("in %") : QString());
            auto* second = new QDoubleSpinBox;
            second->setObjectName(QStringLiteral("second"));
            layout->addWidget(label, 0, 0);
            layout->addWidget(first, 0, variant == 1 ? 2 : 1);
            layout->addWidget(second, 1, 1);
            if (variant == 4)
                QWidget::setTabOrder(second, first);
            auto* apply = new QAction(host.get());
            apply->setObjectName(QStringLiteral("actionApply"));
            apply->setShortcut(
                QKeySequence(variant == 6 ? QStringLiteral("Ctrl+B") : QStringLiteral("Ctrl+A")));
            auto* reset = new QAction(host.get());
            reset->setObjectName(QStringLiteral("actionReset"));
            auto* group = new QActionGroup(host.get());
            group->setObjectName(QStringLiteral("actionGroup"));
            group->addAction(apply);
            if (variant != 8)
                group->addAction(reset);
            auto* menu = new QMenu(host.get());
            menu->setObjectName(QStringLiteral("menuLimit"));
            menu->addAction(variant == 7 ? reset : apply);
            menu->addSeparator();
            menu->addAction(variant == 7 ? apply : reset);
            return host;
        };
        verifyChangeShows(build, change);
    }

    // The Designer file of a form uic compiles as it was built: a font gives only what the form
    // changed, a property uic has no setter for is dynamic, and a promoted widget's children are
    // not the form's tab stops.
    void designerFormWritesWhatUicBuilds_data()
    {
        QTest::addColumn<QString>("present");
        QTest::addColumn<QString>("absent");
        QTest::newRow("font with a size only")
            << QStringLiteral("<pointsize>") << QStringLiteral("<family>");
        QTest::newRow("group separator of a promoted spin box")
            << QStringLiteral("<property name=\"showGroupSeparator\" stdset=\"0\">")
            << QStringLiteral("<property name=\"showGroupSeparator\">");
        QTest::newRow("no tab stops inside a promoted widget")
            << QStringLiteral("name=\"pair\"") << QStringLiteral("<tabstop");
    }
    void designerFormWritesWhatUicBuilds()
    {
        QFETCH(QString, present);
        QFETCH(QString, absent);
        QWidget host;
        host.setObjectName(QStringLiteral("host"));
        auto* layout = new QGridLayout(&host);
        layout->setObjectName(QStringLiteral("grid"));
        auto* label = new QLabel(QStringLiteral("Limit"));
        label->setObjectName(QStringLiteral("label"));
        QFont font = label->font();
        font.setPointSize(font.pointSize() + 3);
        label->setFont(font);
        auto* spin = new GroupedSpinBox;
        spin->setObjectName(QStringLiteral("spin"));
        auto* pair = new PairBox;
        pair->setObjectName(QStringLiteral("pair"));
        layout->addWidget(label, 0, 0);
        layout->addWidget(spin, 0, 1);
        layout->addWidget(pair, 1, 0, 1, 2);
        QStringList warnings;
        const QString form = FormTree::designerForm(&host, QStringLiteral("Form"), &warnings);
        QVERIFY2(form.contains(present), qPrintable(form));
        QVERIFY2(!form.contains(absent), qPrintable(form));
    }

    // A main window's actions and bars: a changed shortcut or text of an action, another order
    // on the tool bar or another area of the bar no longer gives the same tree.
    void dumpShowsEveryActionChange_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("changed shortcut") << 0;
        QTest::newRow("changed text") << 1;
        QTest::newRow("moved on the bar") << 2;
        QTest::newRow("bar in another area") << 3;
    }
    void dumpShowsEveryActionChange()
    {
        QFETCH(int, change);
        auto build = [](int variant) {
            auto window = std::make_unique<QMainWindow>();
            window->setObjectName(QStringLiteral("window"));
            auto* open = new QAction(window.get());
            open->setObjectName(QStringLiteral("actionOpen"));
            open->setText(variant == 1 ? QStringLiteral("Open...") : QStringLiteral("Open"));
            open->setShortcut(
                QKeySequence(variant == 0 ? QStringLiteral("Ctrl+P") : QStringLiteral("Ctrl+O")));
            auto* close = new QAction(window.get());
            close->setObjectName(QStringLiteral("actionClose"));
            auto* bar = new QToolBar(window.get());
            bar->setObjectName(QStringLiteral("toolBar"));
            window->addToolBar(variant == 3 ? Qt::LeftToolBarArea : Qt::TopToolBarArea, bar);
            bar->addAction(variant == 2 ? close : open);
            bar->addSeparator();
            bar->addAction(variant == 2 ? open : close);
            return window;
        };
        verifyChangeShows(build, change);
    }
};

VTL_TEST_MAIN(TstForms)
#include "tst_forms.moc"
