// ctest-labels: gui
// ctest-links: vtl_models_catalogue vtl_testfakes vtl_simulator vtl_testcuttexts vtl_agents_application
// The configuration wizard over the settings presenter's edited document with the installed
// models and built-in norms: the page sequence and its branch, the side panel along the path,
// every preset scenario and the standard recordings as the preset page applies them, the
// estimated recording time of the interval page, Cancel with and without confirmation, and the
// final page's send (over a transfer commander that keeps its tasks), save and advanced actions.
#include "ConfigurationWizard.h"
#include "ConfigurationWizardAnalyzerPage.h"
#include "ConfigurationWizardFinalPage.h"
#include "ConfigurationWizardPresetPage.h"
#include "ConfigurationWizardServices.h"
#include "ConfigurationWizardSettingPage.h"
#include "ConfigurationWizardSidePanel.h"
#include "CutTexts.h"
#include "DescriptiveButton.h"
#include "EstimatedRecordingTimeWidget.h"
#include "FakeTransferCommander.h"
#include "LongDurationText.h"
#include "ModelModules.h"
#include "NormTracker.h"
#include "PresetScenarioTable.h"
#include "RemoteSettingsServices.h"
#include "RemoteSettingsSynchronizer.h"
#include "SimModels.h"
#include "StandardPresets.h"
#include "StyleResources.h"
#include "TransducerWidget.h"
#include "Vtl15CagPresenterAppState.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagStyleSheetTracker.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTranslator.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15Ccs.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CmgModelDescription.h"
#include "Vtl15CmotAnalyzerControl.h"
#include "Vtl15CpgApplicationState.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsAdditional.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CpsMemory.h"
#include "Vtl15Csxps.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15IsxpsAnalyzerModels.h"
#include "Vtl15MessageId.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cmath>

using namespace Vtl15;
using namespace Vtl::wizards;

namespace {

double luminance(const QColor& colour)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
        + 0.0722 * channel(colour.blueF());
}

// The contrast ratio of two colours after the WCAG (1 to 21).
double contrast(const QColor& first, const QColor& second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

constexpr char kR35Standard[] = ":/settings/OQT-R35/OQTR35_Standard.settings";

Vtl15Cps& local()
{
    return Vtl15CagPresenterSettings::instance()->settings(
        Vtl15CagPresenterSettings::SettingsSource_Local);
}

QByteArray image(Vtl15Cps& document)
{
    return Vtl15Csxps(&document, Vtl15IsxpsAnalyzerModels::installed(), nullptr).serialize();
}

// Some files start their single recording period when they are read.
QByteArray withoutReadTimes(const QByteArray& text)
{
    return QString::fromUtf8(text)
        .replace(QRegularExpression(QStringLiteral("(start|stop)DT=\"[^\"]*\"")), QString())
        .toUtf8();
}

// The first line in which two settings files differ, for the failure message.
QByteArray firstDifference(const QByteArray& actual, const QByteArray& expected)
{
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> b = expected.split('\n');
    for (int i = 0; i < qMin(a.size(), b.size()); ++i) {
        if (a.at(i) != b.at(i))
            return a.at(i).trimmed() + "\n  expected: " + b.at(i).trimmed();
    }
    return a.size() == b.size() ? QByteArray() : QByteArray("the lengths differ");
}

class ScriptedMessages final : public Vtl15IdgMessages
{
public:
    int execMessage(int id, const QStringList&) override
    {
        asked.append(id);
        return answer;
    }
    QList<int> asked;
    int answer = 0;
};

class RemoteServices final : public Vtl::RemoteSettingsServices
{
public:
    Vtl15Cps& settings(int index) override
    {
        return Vtl15CagPresenterSettings::instance()->settings(index);
    }
    bool hasUnsavedChanges() const override { return false; }
    void setReadingFromAnalyzer(bool) override { }
    Vtl15CmgAnalyzerUnit presentUnit() const override { return unit; }
    std::optional<bool> allowsOnlineWork() const override { return true; }
    void showConnectionWizard() override { }
    QDateTime analyzerDateTime() const override
    {
        return QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    }
    int recordingState() const override { return 0; }
    int showMessage(MessageId message) override
    {
        messages << int(message);
        return kConfirmed;
    }
    bool askStartRecording() override { return false; }
    void showMissingNormSettings(const Vtl15CmgAnalyzerUnit&) override { }
    void showStatusScreen() override { }
    void refreshLiveMode() override { }
    void updateLiveModeTabs() override { }
    void restoreOverrideCursor() override { }

    Vtl15CmgAnalyzerUnit unit;
    QList<int> messages;
};

class NotingServices final : public ConfigurationWizardServices
{
public:
    void resetRecordingSettingsScreen() override { ++resets; }
    void showRecordingSettingsScreen() override { ++shown; }
    void activateMainWindow() override { ++activations; }
    QString chooseSettingsFileToSave() override
    {
        ++choices;
        return chosenPath;
    }
    Vtl::RemoteSettingsServices* remoteSettingsServices() override { return &remote; }

    RemoteServices remote;
    QString chosenPath;
    int resets = 0;
    int shown = 0;
    int activations = 0;
    int choices = 0;
};

Vtl15CmgAnalyzerUnit unitOf(const QString& model, const QString& firmware = QStringLiteral("1.60"))
{
    return Vtl15CmgAnalyzerUnit(Vtl15Imd(model, QStringLiteral("TA1234"), QStringLiteral("1"),
                                         firmware, model, QString(), Vtl15Imd::Medium_Usb),
                                QVariant(QStringLiteral("000")));
}

// The side panel's step names and summaries (the choices of the pages passed) that its column
// does not show whole: wider than the room the panel's scroll area gives, or cut at their end.
QStringList cutSummaries(ConfigurationWizard& wizard)
{
    QStringList cut;
    QList<QLabel*> labels = wizard.sidePanel()->findChildren<QLabel*>(QStringLiteral("summary"));
    labels += wizard.sidePanel()->findChildren<QLabel*>(QStringLiteral("title"));
    for (QLabel* summary : labels) {
        if (!summary->isVisible() || summary->text().isEmpty())
            continue;
        QWidget* viewport = summary->parentWidget();
        while (viewport && !qobject_cast<QScrollArea*>(viewport->parentWidget()))
            viewport = viewport->parentWidget();
        const int right =
            viewport ? summary->mapTo(viewport, QPoint(summary->width(), 0)).x() : summary->width();
        // A step name is checked within its own room by the cut-text walk (it may be bold).
        const int room = summary->contentsRect().width();
        const bool fits = summary->objectName() != QLatin1String("summary")
            || (summary->wordWrap()
                    ? summary->heightForWidth(summary->width()) <= summary->height()
                    : summary->fontMetrics().horizontalAdvance(summary->text()) <= room);
        if (!fits || (viewport && right > viewport->width()))
            cut << QStringLiteral("%1 \"%2\"").arg(summary->objectName(), summary->text());
    }
    return cut;
}

// Moves forward until the page of the id is current; false when the path does not reach it.
bool goTo(ConfigurationWizard& wizard, int id)
{
    for (int step = 0; step < 12 && wizard.currentId() != id; ++step) {
        const int before = wizard.currentId();
        wizard.next();
        if (wizard.currentId() == before)
            return false;
    }
    return wizard.currentId() == id;
}

QComboBox* analyzerList(ConfigurationWizard& wizard)
{
    return static_cast<ConfigurationWizardAnalyzerPage*>(
               wizard.wizardPage(ConfigurationWizard::Page_Analyzer))
        ->comboBox();
}

ConfigurationWizardPresetPage* presetPage(ConfigurationWizard& wizard)
{
    return static_cast<ConfigurationWizardPresetPage*>(
        wizard.wizardPage(ConfigurationWizard::Page_Preset));
}

QString moduleNameOf(Vtl15Cps& document)
{
    return Vtl15CmgModelCatalogue::instance().moduleName(
        document.currentMeasurementPoint().general().analyzer());
}

bool chooseModel(ConfigurationWizard& wizard, const QString& model)
{
    QComboBox* list = analyzerList(wizard);
    const int index = list->findText(model);
    list->setCurrentIndex(index);
    return index >= 0;
}

// The radio buttons of a setting page, in their order.
QList<QRadioButton*> radioButtons(ConfigurationWizard& wizard, int id)
{
    return wizard.wizardPage(id)->findChildren<QRadioButton*>();
}

QRadioButton* radioButtonWithText(ConfigurationWizard& wizard, int id, const QString& start)
{
    for (QRadioButton* button : radioButtons(wizard, id)) {
        if (button->text().startsWith(start))
            return button;
    }
    return nullptr;
}

} // namespace

class TstConfigurationWizard : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    FakeTransferCommander* m_commander = nullptr;
    ScriptedMessages m_messages;
    NotingServices m_services;

private slots:
    void initTestCase()
    {
        QVERIFY(installProgramModels(false));
        QVERIFY(m_folder.isValid());
        NormTracker::instance()->initialise(m_folder.path());
        auto commander = std::make_unique<FakeTransferCommander>();
        m_commander = commander.get();
        QVERIFY(Vtl15CagTaskAdmiral::instance()->installCommanders(std::move(commander), nullptr));
        Vtl15IdgMessages::setInstalled(&m_messages);
        ConfigurationWizardServices::setInstalled(&m_services);
    }

    void cleanupTestCase()
    {
        ConfigurationWizardServices::setInstalled(nullptr);
        Vtl15IdgMessages::setInstalled(nullptr);
    }

    void init()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(Vtl15Ccs::readSettingsFile(local(), QString::fromLatin1(kR35Standard),
                                            Vtl15IsxpsAnalyzerModels::installed()),
                 Status_Ok);
        local().setCurrentMeasurementPointNumber(Vtl15CmgMeasurementPointNumber(2));
        m_messages.asked.clear();
        m_messages.answer = 0;
        m_commander->queued.clear();
        m_services.remote.unit = Vtl15CmgAnalyzerUnit();
        m_services.remote.messages.clear();
        m_services.chosenPath.clear();
        m_services.resets = m_services.shown = m_services.activations = m_services.choices = 0;
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
    }

    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // The nine pages reach the wizard last first, so the ids run against the path; the schedule
    // page comes afterwards. The wizard starts on the analyzer page, point 1 current, the open
    // recording-settings screen back on its first page, and keeps its size.
    void pagesAndTheirIds_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("defaultNext");
        QTest::newRow("analyzer") << 8 << "Analyzer" << 7;
        QTest::newRow("preset") << 7 << "Scenarios" << 6;
        QTest::newRow("mains") << 6 << "Mains system" << 5;
        QTest::newRow("frequency") << 5 << "Nominal frequency fn" << 4;
        QTest::newRow("voltage") << 4 << "Nominal voltage Un" << 3;
        QTest::newRow("probes") << 3 << "Probes type" << 2;
        QTest::newRow("interval") << 2 << "Measurement interval" << 1;
        QTest::newRow("triggering") << 1 << "Triggering" << 0;
        QTest::newRow("schedule") << 9 << "Recording schedule" << 0;
        QTest::newRow("final") << 0 << "Wizard summary" << -1;
    }

    // Every page of the path, in English and in the longer languages, with the program's style:
    // no label, button, group title, tab or column title of the pages and the side panel is
    // wider than its own room (the step names, the nominal voltage radios, the probe labels),
    // and the side panel's column shows each summary of the pages passed whole.
    void pagesShowTheirTextsWhole_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("British English") << 1;
        QTest::newRow("German") << 8;
        QTest::newRow("Russian") << 9;
        QTest::newRow("Polish") << 5;
    }
    void pagesShowTheirTextsWhole()
    {
        QFETCH(int, language);
        QVERIFY(Vtl15CagTranslator::instance()->setLanguage(language));
        registerStyleResources();
        const QString sheet = qApp->styleSheet();
        qApp->setStyleSheet(Vtl15CagStyleSheetTracker::instance()->styleSheet(QLocale::Germany));
        QStringList cut;
        {
            ConfigurationWizard wizard(local());
            wizard.show();
            QVERIFY(QTest::qWaitForWindowExposed(&wizard));
            for (int step = 0; step < 12; ++step) {
                for (const QString& line : VtlTest::cutTextsOfEveryPage(&wizard, &wizard)) {
                    const QString where = QStringLiteral("page %1: ").arg(wizard.currentId());
                    if (!cut.contains(where + line))
                        cut << where + line;
                }
                const int before = wizard.currentId();
                wizard.next();
                if (wizard.currentId() == before)
                    break;
            }
            cut << cutSummaries(wizard);
        }
        qApp->setStyleSheet(sheet);
        QVERIFY(Vtl15CagTranslator::instance()->setLanguage(1));
        QVERIFY2(VtlTest::noneCut(cut), qPrintable(QStringLiteral("%1 texts cut").arg(cut.size())));
    }

    void pagesAndTheirIds()
    {
        QFETCH(int, id);
        QFETCH(QString, title);
        QFETCH(int, defaultNext);
        ConfigurationWizard wizard(local());
        QCOMPARE(wizard.pageIds().size(), 10);
        ConfigurationWizardPage* page = wizard.wizardPage(id);
        QVERIFY(page);
        QCOMPARE(wizard.page(id), static_cast<QWizardPage*>(page));
        QCOMPARE(page->id(), id);
        QCOMPARE(page->title(), title);
        QCOMPARE(page->defaultNextId(), defaultNext);
        QCOMPARE(wizard.sidePanel()->item(id)->titleLabel()->text(), title);

        QCOMPARE(wizard.startId(), int(ConfigurationWizard::Page_Analyzer));
        QCOMPARE(wizard.sidePanel()->startId(), int(ConfigurationWizard::Page_Analyzer));
        QCOMPARE(local().currentMeasurementPointNumber().index(), 0);
        QCOMPARE(m_services.resets, 1);
        QCOMPARE(wizard.windowTitle(), QStringLiteral("Recording settings wizard"));
        QCOMPARE(wizard.minimumSize(), QSize(920, 700));
        QCOMPARE(wizard.maximumSize(), QSize(920, 700));
        QCOMPARE(wizard.button(QWizard::NextButton)->text(), QStringLiteral("Next"));
        QVERIFY(QFileInfo(wizard.temporaryFilePath()).isFile());
    }

    // The triggering page leads to the schedule page only for the scheduled start (mode 3),
    // chosen on the page itself; the side panel lists the path the choice gives, and a changed
    // choice changes both again.
    void scheduledStartInsertsTheSchedule()
    {
        ConfigurationWizard wizard(local());
        wizard.show();
        QVERIFY(chooseModel(wizard, QStringLiteral("OQT-R35")));
        QVERIFY(goTo(wizard, ConfigurationWizard::Page_Triggering));
        const QList<int> direct{8, 7, 6, 5, 4, 3, 2, 1, 0};
        const QList<int> scheduled{8, 7, 6, 5, 4, 3, 2, 1, 9, 0};

        QRadioButton* schedule =
            radioButtonWithText(wizard, ConfigurationWizard::Page_Triggering, "According to");
        QRadioButton* immediate =
            radioButtonWithText(wizard, ConfigurationWizard::Page_Triggering, "Immediate");
        QVERIFY(schedule && immediate);
        immediate->click();
        QCOMPARE(wizard.wizardPage(ConfigurationWizard::Page_Triggering)->nextId(), 0);
        schedule->click();
        QCOMPARE(local().currentMeasurementPoint().additional().startMode(), quint8(3));
        QCOMPARE(wizard.wizardPage(ConfigurationWizard::Page_Triggering)->nextId(), 9);
        QCOMPARE(wizard.sidePanel()->shownIds(), direct);

        wizard.next();
        QCOMPARE(wizard.currentId(), int(ConfigurationWizard::Page_Schedule));
        QCOMPARE(wizard.sidePanel()->shownIds(), scheduled);
        // The schedule page has no picture.
        QVERIFY(static_cast<ConfigurationWizardImagePage*>(wizard.currentPage())
                    ->imageLabel()
                    ->pixmap(Qt::ReturnByValue)
                    .isNull());
        wizard.next();
        QCOMPARE(wizard.currentId(), int(ConfigurationWizard::Page_Final));

        wizard.back();
        wizard.back();
        QCOMPARE(wizard.currentId(), int(ConfigurationWizard::Page_Triggering));
        // Every page change fills the pages' choices anew.
        immediate = radioButtonWithText(wizard, ConfigurationWizard::Page_Triggering, "Immediate");
        QVERIFY(immediate);
        immediate->click();
        wizard.next();
        QCOMPARE(wizard.currentId(), int(ConfigurationWizard::Page_Final));
        QCOMPARE(wizard.sidePanel()->shownIds(), direct);
    }

    // The current page is bold with its arrow; a page passed shows its summary in orange; going
    // back clears the summary of the page left and marks the earlier page again.
    void sidePanelFollowsThePages()
    {
        ConfigurationWizard wizard(local());
        ConfigurationWizardSidePanel* panel = wizard.sidePanel();
        ConfigurationWizardSidePanelItem* analyzer =
            panel->item(ConfigurationWizard::Page_Analyzer);
        ConfigurationWizardSidePanelItem* preset = panel->item(ConfigurationWizard::Page_Preset);
        QCOMPARE(analyzer->titleLabel()->text(), QStringLiteral("Analyzer"));
        QVERIFY(analyzer->arrowLabel()->isHidden());

        wizard.show();
        QCOMPARE(panel->currentId(), int(ConfigurationWizard::Page_Analyzer));
        QCOMPARE(analyzer->titleLabel()->text(), QStringLiteral("<b>Analyzer</b>"));
        QVERIFY(!analyzer->arrowLabel()->isHidden());

        QVERIFY(chooseModel(wizard, QStringLiteral("OQT-R43")));
        wizard.next();
        QCOMPARE(analyzer->titleLabel()->text(), QStringLiteral("Analyzer"));
        QVERIFY(analyzer->arrowLabel()->isHidden());
        QCOMPARE(analyzer->summaryLabel()->text(), QStringLiteral("OQT-R43"));
        QCOMPARE(analyzer->summaryLabel()->textFormat(), Qt::PlainText);
        // The orange summary reads at 4.5:1 against what is painted under it.
        const QImage summary = analyzer->summaryLabel()->grab().toImage();
        QHash<QRgb, int> counts;
        for (int y = 0; y < summary.height(); ++y) {
            for (int x = 0; x < summary.width(); ++x)
                ++counts[summary.pixel(x, y) & RGB_MASK];
        }
        QRgb under = 0;
        for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
            under = it.value() > counts.value(under) ? it.key() : under;
        const QColor text =
            analyzer->summaryLabel()->palette().color(analyzer->summaryLabel()->foregroundRole());
        QVERIFY2(contrast(text, QColor(under)) >= 4.5,
                 qPrintable(text.name() + " on " + QColor(under).name()));
        QCOMPARE(preset->titleLabel()->text(), QStringLiteral("<b>Scenarios</b>"));

        presetPage(wizard)->scenarioList()->setCurrentIndex(1);
        wizard.next();
        QCOMPARE(preset->summaryLabel()->text(),
                 QStringLiteral("Scenario Data Logging (V, I, Hz, THD)"));
        wizard.back();
        QCOMPARE(panel->currentId(), int(ConfigurationWizard::Page_Preset));
        QCOMPARE(panel->item(ConfigurationWizard::Page_MainsSystem)->summaryLabel()->text(),
                 QString());
        wizard.back();
        QCOMPARE(analyzer->titleLabel()->text(), QStringLiteral("<b>Analyzer</b>"));
        QVERIFY(!analyzer->arrowLabel()->isHidden());
        QCOMPARE(preset->summaryLabel()->text(), QString());
    }

    // A choice is stored at once, and the controls of one page that constrain each other follow
    // it: the voltage transformer takes the nominal voltage over and gives it back.
    void settingPagesKeepTheirControlsInStep()
    {
        ConfigurationWizard wizard(local());
        wizard.show();
        QVERIFY(chooseModel(wizard, QStringLiteral("OQT-R35")));
        QVERIFY(goTo(wizard, ConfigurationWizard::Page_MainsSystem));
        const QList<QRadioButton*> systems =
            radioButtons(wizard, ConfigurationWizard::Page_MainsSystem);
        QVERIFY(systems.size() > 1);
        QRadioButton* other = systems.first()->isChecked() ? systems.at(1) : systems.first();
        other->click();
        const Vtl15CpsGeneral& general = local().currentMeasurementPoint().general();
        QCOMPARE(int(general.mainsType()), other->group()->id(other));

        QVERIFY(goTo(wizard, ConfigurationWizard::Page_NominalVoltage));
        auto* transducer = wizard.currentPage()->findChild<Vtl::TransducerWidget*>();
        QVERIFY(transducer && transducer->isEnabled());
        QCOMPARE(transducer->title(), QStringLiteral("Voltage transducers"));
        // The nominal voltages stand before the transducer widget's own buttons.
        QWidget* voltages =
            radioButtons(wizard, ConfigurationWizard::Page_NominalVoltage).first()->parentWidget();
        QVERIFY(voltages != transducer && voltages->isEnabled());
        QVERIFY(voltages->findChildren<QRadioButton*>().size() > 1);
        transducer->setChecked(true);
        QVERIFY(general.voltageTransducer().isChecked());
        QVERIFY(!voltages->isEnabled());
        QCOMPARE(voltages->findChildren<QRadioButton*>().size(), 1);
        transducer->setChecked(false);
        QVERIFY(!general.voltageTransducer().isChecked());
        QVERIFY(voltages->isEnabled());
        QVERIFY(voltages->findChildren<QRadioButton*>().size() > 1);
    }

    // The measurement interval is offered while no EN 50160 recording is on; with it, the page
    // shows the norm's interval and leaves it alone.
    void intervalIsTheNormsWhileEn50160IsOn_data()
    {
        QTest::addColumn<bool>("en50160");
        QTest::newRow("without EN 50160") << false;
        QTest::newRow("with EN 50160") << true;
    }

    void intervalIsTheNormsWhileEn50160IsOn()
    {
        QFETCH(bool, en50160);
        ConfigurationWizard wizard(local());
        wizard.show();
        QVERIFY(chooseModel(wizard, QStringLiteral("OQT-R35")));
        // The scenario of the preset page decides the norm; it is set after it.
        QVERIFY(goTo(wizard, ConfigurationWizard::Page_Probes));
        local().currentMeasurementPoint().general().setEn50160(en50160);
        QVERIFY(goTo(wizard, ConfigurationWizard::Page_MeasurementInterval));
        const QList<QRadioButton*> intervals =
            radioButtons(wizard, ConfigurationWizard::Page_MeasurementInterval);
        QVERIFY(intervals.size() > 1);
        for (QRadioButton* interval : intervals)
            QCOMPARE(interval->isEnabled(), !en50160);
    }

    // Leaving the analyzer page gives every point the chosen model; a micro-installation norm
    // that the model cannot record by is switched off.
    void analyzerPageSetsTheModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("normKept");
        QTest::newRow("R35 records by it") << "OQT-R35" << true;
        QTest::newRow("R18 cannot") << "OQT-R18" << false;
    }

    void analyzerPageSetsTheModel()
    {
        QFETCH(QString, model);
        QFETCH(bool, normKept);
        ConfigurationWizard wizard(local());
        Vtl15CpsGeneral& general = local().currentMeasurementPoint().general();
        general.setNormName(QStringLiteral("microinstallations_50kW.xml"));
        general.setEn50160(true);
        wizard.show();
        QCOMPARE(analyzerList(wizard)->findText(QStringLiteral("OQT-R18P")), -1);
        QVERIFY(chooseModel(wizard, model));
        wizard.next();
        QCOMPARE(wizard.currentId(), int(ConfigurationWizard::Page_Preset));
        QCOMPARE(general.isEn50160(), normKept);
        for (const Vtl15CmgMeasurementPointNumber& number : Vtl15CmgMeasurementPointNumber::all())
            QCOMPARE(local().measurementPoint(number).general().analyzer(),
                     Vtl15IsxpsAnalyzerModels::installed()->modelByName(model));
        QCOMPARE(wizard.wizardPage(ConfigurationWizard::Page_Analyzer)->summary(), model);
    }

    // Every scenario of every entry of the preset table, chosen on the preset page in the
    // entry's region, leaves in the document what its file holds, with the chosen model, the
    // point names and the region's nominal frequency.
    void everyScenarioAppliesItsFile_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("unitedStates");
        for (const PresetScenarioEntry& entry : PresetScenarioTable::build().entries())
            QTest::newRow(qPrintable(entry.modelName + QString::number(entry.unitedStates)))
                << entry.modelName << entry.unitedStates;
    }

    void everyScenarioAppliesItsFile()
    {
        QFETCH(QString, model);
        QFETCH(int, unitedStates);
        QLocale::setDefault(unitedStates ? QLocale(QLocale::English, QLocale::UnitedStates)
                                         : QLocale(QLocale::German, QLocale::Germany));
        ConfigurationWizard wizard(local());
        wizard.show();
        QVERIFY2(chooseModel(wizard, model), qPrintable(model));
        wizard.next();
        ConfigurationWizardPresetPage* page = presetPage(wizard);
        QCOMPARE(wizard.currentPage(), page);
        const QList<PresetScenario> scenarios =
            PresetScenarioTable::build().scenarios(model, unitedStates);
        QCOMPARE(page->scenarioList()->count(), scenarios.size());
        for (int i = 0; i < scenarios.size(); ++i) {
            page->scenarioList()->setCurrentIndex(i);
            QCOMPARE(page->scenarioList()->currentData().toString(), scenarios.at(i).resourcePath);
            QVERIFY(page->validatePage());
            Vtl15Cps expected;
            QCOMPARE(Vtl15Ccs::readSettingsFile(expected, scenarios.at(i).resourcePath,
                                                Vtl15IsxpsAnalyzerModels::installed()),
                     Status_Ok);
            const QStringList names{scenarios.at(i).name, "Voltages and currents", "Powers",
                                    "Powers and harmonics"};
            for (int point = 0; point < 4; ++point)
                expected.measurementPoint(Vtl15CmgMeasurementPointNumber(point))
                    .additional()
                    .setPointName(names.at(point));
            expected.measurementPoint(Vtl15CmgMeasurementPointNumber(0))
                .general()
                .setNominalFrequency(unitedStates ? 1 : 0);
            const QByteArray applied = withoutReadTimes(image(local()));
            const QByteArray file = withoutReadTimes(image(expected));
            QVERIFY2(applied == file, firstDifference(applied, file).constData());
            QCOMPARE(
                local().measurementPoint(Vtl15CmgMeasurementPointNumber(3)).general().analyzer(),
                Vtl15IsxpsAnalyzerModels::installed()->modelByName(model));
        }
        QCOMPARE(page->summary(), QStringLiteral("Scenario ") + scenarios.last().name);
    }

    // The standard recording: the model's standard file with the chosen norm, EN 50160 on, the
    // model's probes and the averaging the norm fixes; the micro-installation norm offers its
    // additional averaging only to the models that record by it. A model without a standard
    // file stays on the page.
    void standardRecordings_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("norm");
        QTest::addColumn<bool>("additionalShown");
        QTest::addColumn<int>("clamps");
        QTest::addColumn<int>("averaging");
        QTest::addColumn<bool>("rapidVoltageChanges");
        QTest::newRow("R35 micro-installations")
            << "OQT-R35"
            << "microinstallations_50kW.xml" << true << 16 << 13 << true;
        QTest::newRow("R35 IEEE 519") << "OQT-R35"
                                      << "ieee519_lv.xml" << false << 16 << 13 << false;
        QTest::newRow("R43 first norm") << "OQT-R43" << QString() << false << 16 << -1 << true;
        // The R18 logs no rapid voltage changes, whatever the norm.
        QTest::newRow("R18 first norm") << "OQT-R18" << QString() << false << 1 << -1 << false;
    }

    void standardRecordings()
    {
        QFETCH(QString, model);
        QFETCH(QString, norm);
        QFETCH(bool, additionalShown);
        QFETCH(int, clamps);
        QFETCH(int, averaging);
        QFETCH(bool, rapidVoltageChanges);
        ConfigurationWizard wizard(local());
        wizard.show();
        QVERIFY(chooseModel(wizard, model));
        wizard.next();
        ConfigurationWizardPresetPage* page = presetPage(wizard);
        QVERIFY(!page->standardList()->isEnabled());
        page->standardButton()->click();
        QVERIFY(page->standardList()->isEnabled());
        QVERIFY(!page->scenarioList()->isEnabled());
        const int index = norm.isEmpty() ? 0 : page->standardList()->findData(norm);
        QVERIFY(index >= 0);
        page->standardList()->setCurrentIndex(index);
        QCOMPARE(page->additionalAveragingList()->isVisibleTo(page), additionalShown);
        if (additionalShown)
            QCOMPARE(page->additionalAveragingList()->currentIndex(), 2);
        const QString file = page->standardList()->currentData().toString();
        const QString title = page->standardList()->currentText();
        QCOMPARE(page->summary(), QStringLiteral("Standard ") + title);

        QVERIFY(page->validatePage());
        const Vtl15CpsMeasurementPoint& point = local().currentMeasurementPoint();
        QCOMPARE(point.general().normName(), file);
        QVERIFY(point.general().isEn50160());
        QCOMPARE(int(point.general().clampsTypeStored()), clamps);
        QCOMPARE(point.additional().pointName(), title);
        QCOMPARE(point.general().nominalFrequencyCode(), quint8(0));
        if (averaging >= 0)
            QCOMPARE(int(point.general().averagingCode()), averaging);
        if (additionalShown)
            QCOMPARE(point.general().additionalAveragingCode(),
                     quint8(page->additionalAveragingList()->currentData().toInt()));
        QCOMPARE(
            point.event().isEventChecked(ConfigurationWizardPresetPage::kRapidVoltageChangeMeasure),
            rapidVoltageChanges);
    }

    // A file that cannot be read, or is no whole settings file, refuses the page and changes
    // nothing of the document.
    void unreadablePresetStaysOnThePage_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a settings file") << QByteArray("\x01\x02 no settings");
        QTest::newRow("cut short") << QByteArray("<AnalyzerConfiguration version=\"3.0\">\n <Memo");
        QTest::newRow("of another program") << QByteArray(
            "<SomethingElse version=\"3.0\"><Memory diskSize=\"4\"/></SomethingElse>");
    }

    void unreadablePresetStaysOnThePage()
    {
        QFETCH(QByteArray, content);
        QString path = QStringLiteral(":/settings/none.settings");
        if (!content.isEmpty()) {
            path = m_folder.filePath(QStringLiteral("preset.settings"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(content);
        }
        ConfigurationWizard wizard(local());
        wizard.show();
        QVERIFY(chooseModel(wizard, QStringLiteral("OQT-R35")));
        wizard.next();
        const QByteArray before = image(local());
        ConfigurationWizardPresetPage* page = presetPage(wizard);
        page->scenarioList()->setItemData(0, path);
        page->scenarioList()->setCurrentIndex(0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unable to read settings file"));
        wizard.next();
        QCOMPARE(wizard.currentPage(), page);
        QCOMPARE(image(local()), before);
    }

    // A model without a standard recording of its own has no file to load: choosing the
    // standard refuses the page and leaves the document as it was.
    void standardWithoutAPresetStaysOnThePage_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("simulated R69") << "OQT-R69P";
        QTest::newRow("simulated R18") << "OQT-R18P";
    }
    void standardWithoutAPresetStaysOnThePage()
    {
        QFETCH(QString, model);
        // The analyzer page offers a connected model that is not on its list.
        m_services.remote.unit = unitOf(model);
        ConfigurationWizard wizard(local());
        wizard.show();
        QVERIFY(chooseModel(wizard, model));
        wizard.next();
        ConfigurationWizardPresetPage* page = presetPage(wizard);
        QCOMPARE(wizard.currentPage(), page);
        page->standardButton()->click();
        const QByteArray before = image(local());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unable to read settings file"));
        wizard.next();
        QCOMPARE(wizard.currentPage(), page);
        QCOMPARE(image(local()), before);
    }

    // Cancel asks first: declined, the wizard stays with its changes; confirmed, the backup
    // written when it opened (point 1 current) is read back and the main window comes up. A
    // document without a model makes no readable file: its changes are undone all the same.
    void cancelRestoresTheBackup_data()
    {
        QTest::addColumn<bool>("withModel");
        QTest::newRow("settings of a model") << true;
        QTest::newRow("document without a model") << false;
    }

    void cancelRestoresTheBackup()
    {
        QFETCH(bool, withModel);
        if (!withModel) {
            const Vtl15Cps empty;
            local() = empty;
        }
        ConfigurationWizard wizard(local());
        const QByteArray opened = image(local());
        const QString backup = wizard.temporaryFilePath();
        wizard.show();
        QVERIFY(chooseModel(wizard, QStringLiteral("OQT-R18")));
        QVERIFY(goTo(wizard, ConfigurationWizard::Page_MainsSystem));
        QVERIFY(image(local()) != opened);

        wizard.reject();
        QCOMPARE(m_messages.asked, QList<int>{Message_ExitWizard});
        QVERIFY(wizard.isVisible());
        QCOMPARE(wizard.currentId(), int(ConfigurationWizard::Page_MainsSystem));
        QVERIFY(image(local()) != opened);

        m_messages.answer = 1;
        if (!withModel) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("analyzer model not installed"));
            QTest::ignoreMessage(QtWarningMsg, "Can't save temporary configuration");
        }
        wizard.reject();
        QVERIFY(!wizard.isVisible());
        QCOMPARE(wizard.result(), int(QDialog::Rejected));
        const QByteArray restored = image(local());
        QVERIFY2(restored == opened, firstDifference(restored, opened).constData());
        QCOMPARE(local().measurementPoint(Vtl15CmgMeasurementPointNumber(3)).general().analyzer()
                     != nullptr,
                 withModel);
        QCOMPARE(m_services.activations, 1);
        QCOMPARE(m_services.shown, 0);
        QVERIFY(QFileInfo::exists(backup));
    }

    // The backup goes with the wizard.
    void backupIsRemovedWithTheWizard()
    {
        QString backup;
        {
            ConfigurationWizard wizard(local());
            backup = wizard.temporaryFilePath();
            QVERIFY(QFileInfo::exists(backup));
        }
        QVERIFY(!QFileInfo::exists(backup));
        QVERIFY(!QFileInfo::exists(QFileInfo(backup).path()));
    }

    // Send goes through the synchronizer and, but for the single-point R18 models, queues the
    // change of the analyzer's active point to point 1; the exchange's end closes the wizard
    // whatever its outcome. Without an analyzer nothing is queued and the wizard stays.
    void sendQueuesTheSettingsAndTheActivePoint_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("activePointTasks");
        QTest::newRow("R43") << "OQT-R43" << 1;
        QTest::newRow("R18") << "OQT-R18" << 0;
    }

    void sendQueuesTheSettingsAndTheActivePoint()
    {
        QFETCH(QString, model);
        QFETCH(int, activePointTasks);
        ConfigurationWizard wizard(local());
        wizard.show();
        QVERIFY(chooseModel(wizard, model));
        QVERIFY(goTo(wizard, ConfigurationWizard::Page_Final));
        auto* page = static_cast<ConfigurationWizardFinalPage*>(wizard.currentPage());
        QVERIFY(page->synchronizer());

        // No analyzer: the synchronizer refuses, the wizard stays.
        QTest::mouseClick(page->sendButton(), Qt::LeftButton);
        QVERIFY(m_commander->queued.isEmpty());
        QVERIFY(wizard.isVisible());

        // The test analyzer's board does not detect probes by itself.
        for (const Vtl15CmgMeasurementPointNumber& number : Vtl15CmgMeasurementPointNumber::all())
            local().measurementPoint(number).general().setClampsType(1);
        m_services.remote.unit = unitOf(model);
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(m_services.remote.unit);
        local().control().setMeasurementPoint(Vtl15CmgMeasurementPointNumber(2));
        QTest::mouseClick(page->sendButton(), Qt::LeftButton);
        QVERIFY2(page->synchronizer()->isBusy(),
                 qPrintable(QStringLiteral("messages: %1").arg(m_services.remote.messages.size())));
        QCOMPARE(m_services.remote.messages.last(), int(Message_ConfirmSettingsWrite));
        const QList<Vtl15CmgTask> control =
            m_commander->queuedOf(Vtl15Imo::Operation_AnalyzerControl);
        QCOMPARE(control.size(), activePointTasks);
        if (activePointTasks > 0) {
            const auto* operation =
                static_cast<const Vtl15CmotAnalyzerControl*>(control.first().operation());
            QVERIFY(operation->changePoint());
            QVERIFY(!operation->start());
            QCOMPARE(operation->point().index(), 0);
            QCOMPARE(local().control().measurementPoint().index(), 0);
        }
        QVERIFY(wizard.isVisible());

        // The first task of the exchange fails: the synchronizer ends it and the wizard closes.
        const QList<Vtl15CmgTask> queued = m_commander->queued;
        QVERIFY(!queued.isEmpty());
        m_commander->complete(queued.first(), Status_NotSet);
        QTRY_VERIFY_WITH_TIMEOUT(!wizard.isVisible(), VtlTest::kWaitTimeoutMs);
        QCOMPARE(wizard.result(), int(QDialog::Accepted));
        QCOMPARE(m_services.shown, 1);
        // A later end of an exchange finds the wizard closed and shows nothing more.
        emit page->synchronizer()->operationCompleted(
            Vtl::RemoteSettingsSynchronizer::Operation_Failed, false);
        QCOMPARE(m_services.shown, 1);
    }

    // With an analyzer of any model of the catalogue connected, the wizard starts on that model
    // and the settings it makes are sent to it: the synchronizer's model check passes and the
    // write is asked for. The Linux meters keep their recording settings on the device and are
    // not offered.
    void everyModelIsSentToItsAnalyzer_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("takesSettings");
        const Vtl15CmgModelCatalogue& catalogue = Vtl15CmgModelCatalogue::instance();
        QVERIFY(catalogue.installedModels().contains(QStringLiteral("OQT-R69P")));
        for (const QString& model : catalogue.installedModels()) {
            const Vtl15CmgModelDescription* description = catalogue.description(model);
            QVERIFY(description);
            const Vtl15ImgAnalyzerFeatures* features = description->analyzerSpecs();
            QTest::newRow(qPrintable(model)) << model << !(features && features->isLinuxMeter());
        }
    }

    void everyModelIsSentToItsAnalyzer()
    {
        QFETCH(QString, model);
        QFETCH(bool, takesSettings);
        // The document is made for another model than the one connected.
        QCOMPARE(moduleNameOf(local()), QStringLiteral("OQT-R35"));
        // The analyzer runs the firmware the program treats as current for its model, or the
        // later one the other tests' analyzers run, which reaches the standard file's settings.
        QString firmware = QString::fromLatin1(Vtl::simModel(model).currentFirmware);
        if (!Vtl15ImgAnalyzerFeatures::isFirmwareReached(firmware, QStringLiteral("1.60")))
            firmware = QStringLiteral("1.60");
        m_services.remote.unit = unitOf(model, firmware);
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(m_services.remote.unit);
        ConfigurationWizard wizard(local());
        wizard.show();
        QCOMPARE(analyzerList(wizard)->findText(model) >= 0, takesSettings);
        if (!takesSettings)
            return;
        QCOMPARE(analyzerList(wizard)->currentText(), model);
        QVERIFY(goTo(wizard, ConfigurationWizard::Page_Final));
        for (const Vtl15CmgMeasurementPointNumber& number : Vtl15CmgMeasurementPointNumber::all())
            QCOMPARE(local().measurementPoint(number).general().analyzer(),
                     Vtl15CmgModelCatalogue::instance().analyzerByName(model));
        // The test analyzer's board does not detect probes by itself.
        for (const Vtl15CmgMeasurementPointNumber& number : Vtl15CmgMeasurementPointNumber::all())
            local().measurementPoint(number).general().setClampsType(1);
        auto* page = static_cast<ConfigurationWizardFinalPage*>(wizard.currentPage());
        QTest::mouseClick(page->sendButton(), Qt::LeftButton);
        QVERIFY2(!m_services.remote.messages.contains(int(Message_SettingsInvalidAnalyzer)),
                 qPrintable(model));
        QCOMPARE(m_services.remote.messages, QList<int>{int(Message_ConfirmSettingsWrite)});
        QVERIFY(page->synchronizer()->isBusy());
    }

    // Without an analyzer the wizard starts on the model the settings are made for.
    void withoutAnalyzerTheDocumentsModelIsChosen()
    {
        ConfigurationWizard wizard(local());
        wizard.show();
        QCOMPARE(analyzerList(wizard)->currentText(), QStringLiteral("OQT-R35"));
        QVERIFY(analyzerList(wizard)->currentIndex() > 0);
    }

    // At the wizard's own size the buttons show their whole texts under their icons.
    void buttonTextsFitTheButtons()
    {
        ConfigurationWizard wizard(local());
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        QCOMPARE(wizard.size(), QSize(920, 700));
        for (const QWizard::WizardButton which :
             {QWizard::BackButton, QWizard::NextButton, QWizard::CancelButton}) {
            auto* button = qobject_cast<QToolButton*>(wizard.button(which));
            QVERIFY(button && button->isVisible());
            const QFontMetrics metrics(button->font());
            const QString shown = QStringLiteral("%1: %2 in %3 x %4")
                                      .arg(button->text())
                                      .arg(metrics.horizontalAdvance(button->text()))
                                      .arg(button->width())
                                      .arg(button->height());
            QVERIFY2(metrics.horizontalAdvance(button->text()) < button->width(),
                     qPrintable(shown));
            QVERIFY2(button->iconSize().height() + metrics.height() < button->height(),
                     qPrintable(shown));
            QVERIFY2(button->height() >= button->sizeHint().height(), qPrintable(shown));
        }
    }

    // Next points forward and Back backward: the arrow picture points to the right as drawn,
    // Next shows it so and Back turned round.
    void buttonArrowsPointTheirWay()
    {
        ConfigurationWizard wizard(local());
        const QImage arrow(QStringLiteral(":/pixmaps/qssimages/general/icon_next.png"));
        QVERIFY(!arrow.isNull());
        const auto shown = [&wizard, &arrow](QWizard::WizardButton which) {
            return wizard.button(which)
                ->icon()
                .pixmap(arrow.size())
                .toImage()
                .convertToFormat(arrow.format());
        };
        QCOMPARE(shown(QWizard::NextButton), arrow);
        QCOMPARE(shown(QWizard::BackButton), arrow.mirrored(true, true));
    }

    // Opened from a dialog over the main window, the wizard stands over the main window below
    // its menu bar.
    void opensBelowTheMainWindowsMenuBar()
    {
        QMainWindow main;
        main.menuBar()->addMenu(QStringLiteral("File"));
        main.setCentralWidget(new QWidget);
        main.setGeometry(40, 30, 1254, 767);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QDialog opener(&main);
        opener.resize(400, 300);
        opener.show();
        QVERIFY(QTest::qWaitForWindowExposed(&opener));
        ConfigurationWizard wizard(local(), &opener);
        opener.hide();
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        const int menuBottom = main.menuBar()->mapToGlobal(QPoint(0, main.menuBar()->height())).y();
        QVERIFY2(wizard.frameGeometry().top() >= menuBottom,
                 qPrintable(
                     QStringLiteral("%1 < %2").arg(wizard.frameGeometry().top()).arg(menuBottom)));
    }

    // Save writes the document to the chosen file, which reads back the same, records it as the
    // current settings file and closes; a cancelled choice or a failed write keeps the wizard.
    void saveWritesASettingsFile()
    {
        ConfigurationWizard wizard(local());
        wizard.show();
        QVERIFY(chooseModel(wizard, QStringLiteral("OQT-R35")));
        QVERIFY(goTo(wizard, ConfigurationWizard::Page_Final));
        auto* page = static_cast<ConfigurationWizardFinalPage*>(wizard.currentPage());
        Vtl15CpgApplicationState* state = Vtl15CagPresenterAppState::instance()->applicationState();
        state->setSettingsFilePath(QString());

        QTest::mouseClick(page->saveButton(), Qt::LeftButton);
        QCOMPARE(m_services.choices, 1);
        QVERIFY(wizard.isVisible());

        m_services.chosenPath = QStringLiteral("/proc/wizard.settings");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unable to save settings file"));
        m_messages.asked.clear();
        QVERIFY(!page->save());
        QVERIFY(wizard.isVisible());
        QVERIFY(state->settingsFilePath().isEmpty());
        // The user is told, once, that the file was not written.
        QCOMPARE(m_messages.asked, QList<int>{int(Message_OperationError)});
        m_messages.asked.clear();

        m_services.chosenPath = m_folder.filePath(QStringLiteral("wizard.settings"));
        QTest::mouseClick(page->saveButton(), Qt::LeftButton);
        QVERIFY(!wizard.isVisible());
        QCOMPARE(wizard.result(), int(QDialog::Accepted));
        QCOMPARE(state->settingsFilePath(), m_services.chosenPath);
        QCOMPARE(m_services.shown, 1);
        Vtl15Cps reread;
        QCOMPARE(Vtl15Ccs::readSettingsFile(reread, m_services.chosenPath,
                                            Vtl15IsxpsAnalyzerModels::installed()),
                 Status_Ok);
        QCOMPARE(image(reread), image(local()));
    }

    // Advanced shows the recording-settings screen and closes the wizard.
    void advancedOpensTheScreen()
    {
        ConfigurationWizard wizard(local());
        wizard.show();
        QVERIFY(chooseModel(wizard, QStringLiteral("OQT-R35")));
        QVERIFY(goTo(wizard, ConfigurationWizard::Page_Final));
        auto* page = static_cast<ConfigurationWizardFinalPage*>(wizard.currentPage());
        QCOMPARE(page->advancedButton()->title(), QStringLiteral("Advanced settings"));
        QTest::mouseClick(page->advancedButton(), Qt::LeftButton);
        QVERIFY(!wizard.isVisible());
        QCOMPARE(wizard.result(), int(QDialog::Accepted));
        QVERIFY(m_services.shown >= 1);
    }
};

QTEST_MAIN(TstConfigurationWizard)
#include "tst_configurationwizard.moc"
