// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator vtl_testcuttexts
// ctest-timeout: 600
// The recording settings wizard as the user takes it from the main window at its default size,
// with the registered simulated OQT-R69P connected as the run command starts it: the wizard
// starts on the connected model, its buttons and the texts of every page it passes (the nominal
// voltages, the probes, the triggers among them) show whole, and Send settings writes
// the model's scenario, automatic probes and all, to the analyzer without a complaint about the
// model or its hardware. The recording-settings
// screen it ends on fits the main window, its send buttons show their whole texts, and its
// Analyzer type pages name the connected model in both trees.
#include "ConfigurationActionChoiceDialog.h"
#include "ConfigurationWizard.h"
#include "ConfigurationWizardFinalPage.h"
#include "CutTexts.h"
#include "DescriptiveButton.h"
#include "RemoteSettingsSynchronizer.h"
#include "SimR35Analyzer.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CwgConfigurationMenu.h"
#include "Vtl15CwgTwix.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwsRecordingSettings.h"
#include "Vtl15CwvAnalyzerType.h"
#include "Vtl15IwiRecordingSettingsWindow.h"
#include "VtlTest.h"

#include <QtCore/QPointer>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include <memory>

using namespace Vtl15;
using Vtl::wizards::ConfigurationWizard;

namespace {

const QString kModule = QStringLiteral("OQT-R69P");
// The main window's size where none was stored.
const QSize kDefaultMainWindowSize(1024, 768);
// The question after a send ("Configuration sent") has no catalogue number.
constexpr int kConfigurationSentQuestion = -1;
constexpr int kGeneralItem = 0;
constexpr int kAutomaticProbes = 16;
// The whole wizard, the send to the analyzer included.
constexpr int kWizardTimeoutMs = 120000;

// The lines of a text fit the width (the lines of a two-line button label each).
bool fits(const QFontMetrics& metrics, const QString& text, int width)
{
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (metrics.horizontalAdvance(line) > width)
            return false;
    }
    return true;
}

// The probes type the page shows chosen, by its code; -1 when none is.
int chosenProbes(QWidget* page)
{
    for (QRadioButton* button : page->findChildren<QRadioButton*>()) {
        if (button->group() && button->isChecked())
            return button->group()->id(button);
    }
    return -1;
}

} // namespace

class TstUserJobSettingsWizard : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobSettingsWizard(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;

    static Vtl15CagUserInterface* ui() { return Vtl15CagUserInterface::instance(); }

    static Vtl15CwsRecordingSettings* shownScreen()
    {
        auto* screen = qobject_cast<Vtl15CwsRecordingSettings*>(
            ui()->existingScreen(ScreenType_RecordingSettings));
        return screen && screen->isVisible() ? screen : nullptr;
    }

    // The Analyzer type page under the menu's General item.
    static Vtl15CwvAnalyzerType* analyzerTypePage(Vtl15CwsRecordingSettings* screen,
                                                  Vtl15CwgConfigurationMenu* menu)
    {
        QTreeWidget* tree = menu->treeWidget();
        QTreeWidgetItem* general = tree->topLevelItem(kGeneralItem);
        if (!general)
            return nullptr;
        tree->scrollToItem(general);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          tree->visualItemRect(general).center());
        QWidget* shown = screen->stackedWidget()->currentWidget();
        auto* window = shown ? shown->findChild<Vtl15IwiRecordingSettingsWindow*>() : nullptr;
        if (!window || !window->tabWidget())
            return nullptr;
        QTest::mouseClick(window->tabWidget()->tabBar(), Qt::LeftButton, Qt::NoModifier,
                          window->tabWidget()->tabBar()->tabRect(0).center());
        return window->tabWidget()->currentWidget()->findChild<Vtl15CwvAnalyzerType*>();
    }

private slots:
    void initTestCase()
    {
        m_simulator = VtlTest::startRunCommandSimulator(m_program);
        QVERIFY(m_simulator);
        // The program's own placement where none was stored; the test platform's screen is
        // smaller than the screens the program runs on.
        ui()->mainWindow()->resize(kDefaultMainWindowSize);
        QTRY_COMPARE(ui()->mainWindow()->size(), kDefaultMainWindowSize);
    }

    void cleanupTestCase() { m_simulator.reset(); }

    void cleanup()
    {
        if (ui()->existingScreen(ScreenType_RecordingSettings)) {
            ui()->mainWindow()->action(QStringLiteral("actionClose"))->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(!ui()->existingScreen(ScreenType_RecordingSettings),
                                     VtlTest::kWaitTimeoutMs);
        }
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            VtlTest::disconnectFromMainWindow();
    }

    void wizardSendsToTheConnectedAnalyzer()
    {
        VtlTest::MessageAnswers messages;
        messages.answer(kConfigurationSentQuestion, 0);
        QVERIFY(VtlTest::connectToRunCommandAnalyzer());
        const QMap<QString, QByteArray> before = m_simulator->analyzer()->settingsImages();

        QPointer<ConfigurationWizard> wizard;
        QString startModel;
        QStringList cutButtons;
        // The texts cut on the wizard's pages, each once, with the page shown.
        QStringList cutOnPages;
        const auto lookAtPage = [&wizard, &cutOnPages](int id) {
            const QStringList cut = VtlTest::settle(wizard, wizard)
                ? VtlTest::cutTexts(wizard, wizard)
                : QStringList{QStringLiteral("the wizard did not come to rest")};
            VtlTest::screenshot(QStringLiteral("settings-wizard-page-%1").arg(id));
            for (const QString& line : cut) {
                const QString entry = QStringLiteral("page %1: %2").arg(id).arg(line);
                if (!cutOnPages.contains(entry))
                    cutOnPages << entry;
            }
        };
        int probes = -1;
        QList<VtlTest::UserSteps::Step> steps{
            {"the choice of recording settings",
             [] { return VtlTest::shownWindow<Vtl::ConfigurationActionChoiceDialog>(); },
             [] {
                 auto* dialog = VtlTest::shownWindow<Vtl::ConfigurationActionChoiceDialog>();
                 for (auto* button : dialog->findChildren<Vtl::DescriptiveButton*>()) {
                     // The wizard runs modally: clicked from the event loop, not from here.
                     if (button->title()
                         == Vtl::ConfigurationActionChoiceDialog::tr("Recording settings wizard"))
                         QTimer::singleShot(0, button, &QAbstractButton::click);
                 }
             }},
            {"the wizard on its analyzer page",
             [&] {
                 wizard = VtlTest::shownWindow<ConfigurationWizard>();
                 return wizard && wizard->currentId() == ConfigurationWizard::Page_Analyzer;
             },
             [&] {
                 startModel = wizard->currentPage()
                                  ->findChild<QComboBox*>(QStringLiteral("analyzerComboBox"))
                                  ->currentText();
                 for (const QWizard::WizardButton which :
                      {QWizard::BackButton, QWizard::NextButton, QWizard::CancelButton}) {
                     auto* button = qobject_cast<QToolButton*>(wizard->button(which));
                     const QFontMetrics metrics(button->font());
                     if (!button->isVisible() || !fits(metrics, button->text(), button->width())
                         || button->iconSize().height() + metrics.height() > button->height())
                         cutButtons << QStringLiteral("%1 (%2 x %3)")
                                           .arg(button->text())
                                           .arg(button->width())
                                           .arg(button->height());
                 }
             }}};
        // Next on every page of the path, as the user clicks it, to the summary.
        for (const int id :
             {ConfigurationWizard::Page_Analyzer, ConfigurationWizard::Page_Preset,
              ConfigurationWizard::Page_MainsSystem, ConfigurationWizard::Page_NominalFrequency,
              ConfigurationWizard::Page_NominalVoltage, ConfigurationWizard::Page_Probes,
              ConfigurationWizard::Page_MeasurementInterval, ConfigurationWizard::Page_Triggering})
            steps.append({QStringLiteral("Next on page %1").arg(id),
                          [&wizard, id] { return wizard && wizard->currentId() == id; },
                          [&wizard, &probes, &lookAtPage, id] {
                              lookAtPage(id);
                              if (id == ConfigurationWizard::Page_Probes)
                                  probes = chosenProbes(wizard->currentPage());
                              QTest::mouseClick(wizard->button(QWizard::NextButton),
                                                Qt::LeftButton);
                          }});
        steps.append(
            {"Send settings on the summary page",
             [&wizard] { return wizard && wizard->currentId() == ConfigurationWizard::Page_Final; },
             [&wizard] {
                 auto* page = static_cast<Vtl::wizards::ConfigurationWizardFinalPage*>(
                     wizard->currentPage());
                 QTest::mouseClick(page->sendButton(), Qt::LeftButton);
             }});
        steps.append(
            {"the wizard closed", [&wizard] { return !wizard || !wizard->isVisible(); }, [] {}});
        VtlTest::UserSteps user(steps, kWizardTimeoutMs);
        QTimer::singleShot(0, ui()->mainWindow()->action(QStringLiteral("actionSettings")),
                           &QAction::trigger);
        if (!user.wait()) {
            for (const VtlTest::MessageAnswers::Shown& shown : messages.shown())
                qWarning().noquote() << "shown:" << shown.id << shown.text;
            QFAIL(qPrintable(user.waitedFor()));
        }

        QCOMPARE(startModel, kModule);
        // The model's scenario measures with the probes the analyzer recognises itself.
        QCOMPARE(probes, kAutomaticProbes);
        QVERIFY2(cutButtons.isEmpty(), qPrintable(cutButtons.join(QStringLiteral(", "))));
        QVERIFY(VtlTest::noneCut(cutOnPages));
        // The scenario as the wizard offers it, its automatic probes among it, suits the
        // analyzer's hardware.
        for (const int refusal :
             {int(Message_SettingsInvalidAnalyzer), int(Message_NoAutomaticProbes),
              int(Message_NoAutomaticProbesNoLowTransients), int(Message_NoLowTransients)})
            QVERIFY2(!messages.asked().contains(refusal), qPrintable(messages.textOf(refusal)));
        QVERIFY(messages.asked().contains(Message_ConfirmSettingsWrite));
        QVERIFY(messages.asked().contains(kConfigurationSentQuestion));
        QVERIFY(m_simulator->analyzer()->settingsImages() != before);

        // The wizard ends on the recording-settings screen, inside the main window.
        QTRY_VERIFY_WITH_TIMEOUT(shownScreen(), VtlTest::kWaitTimeoutMs);
        Vtl15CwsRecordingSettings* screen = shownScreen();
        QTRY_VERIFY_WITH_TIMEOUT(!screen->synchronizer()->isBusy(), VtlTest::kWaitTimeoutMs);
        VtlTest::screenshot(QStringLiteral("settings-wizard-screen"));
        auto* area = ui()->mainWindow()->findChild<QMdiArea*>();
        QVERIFY(area);
        QMdiSubWindow* frame = area->activeSubWindow();
        QVERIFY(frame && frame->widget() == screen);
        QVERIFY2(
            frame->width() <= area->viewport()->width()
                && screen->minimumSizeHint().width() <= area->viewport()->width()
                && screen->minimumWidth() <= area->viewport()->width(),
            qPrintable(QStringLiteral("a screen of %1 (at least %2) in an area of %3")
                           .arg(frame->width())
                           .arg(qMax(screen->minimumWidth(), screen->minimumSizeHint().width()))
                           .arg(area->viewport()->width())));
        for (const char* name :
             {"toolButton_sendSelected", "toolButton_sendAll", "toolButton_receive"}) {
            auto* button = screen->twix()->findChild<QToolButton*>(QLatin1String(name));
            QVERIFY(button);
            const int room = button->contentsRect().width() - button->iconSize().width();
            QVERIFY2(fits(button->fontMetrics(), button->text(), room),
                     qPrintable(QStringLiteral("\"%1\" in %2 px").arg(button->text()).arg(room)));
        }

        // Both trees name the connected model on their Analyzer type page.
        Vtl15CwvAnalyzerType* local = analyzerTypePage(screen, screen->twix()->localMenu());
        QVERIFY(local);
        QCOMPARE(local->findChild<QComboBox*>(QStringLiteral("AnalyzerType"))->currentText(),
                 kModule);
        Vtl15CwvAnalyzerType* remote = analyzerTypePage(screen, screen->twix()->remoteMenu());
        QVERIFY(remote);
        QCOMPARE(remote->findChild<QComboBox*>(QStringLiteral("AnalyzerType"))->currentText(),
                 kModule);
    }
};

VTL_JOURNEY_MAIN(TstUserJobSettingsWizard)
#include "tst_userjobsettingswizard.moc"
