// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator vtl_testcuttexts
// The screens in German and in Russian with an analyzer behind them, as the user reaches them
// from the main window at its first size: the language chosen in the main window's Language menu,
// the run command's simulated analyzer connected (each page of the connection wizard looked at on
// the way), the recording settings received from the analyzer and each page of the analyzer's
// configuration shown, every tab of live mode with the analyzer's values, the analysis' data
// retrieval page, the timeline with the recording read from the analyzer, its measurements page,
// and the norm report made there. No label, button, group title, tab or column title is cut on any of them,
// unless it is elided and its tooltip gives the whole text, and no choice of live mode's combo
// boxes.
#include "AnalysisJourney.h"
#include "ConfigurationActionChoiceDialog.h"
#include "CutTexts.h"
#include "DescriptiveButton.h"
#include "RemoteSettingsSynchronizer.h"
#include "ScriptedRunWidgets.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdqSettings.h"
#include "Vtl15CwgConfigurationMenu.h"
#include "Vtl15CwgTwix.h"
#include "Vtl15CwiReport50160.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsLiveMode.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwsRecordingSettings.h"
#include "Vtl15CwvDataRetrieval.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "Vtl15CwvTimelineSelector.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include <memory>

using namespace Vtl15;
using namespace Vtl15::SemiFunctionalTestingSpace;

namespace {

// The main window's size at its first start (its form's size).
constexpr QSize kFirstWindowSize(1254, 767);
// A day of recording is read and imported within seconds; the norm report of it as well.
constexpr int kJobTimeoutMs = 60000;
// Live mode shows the analyzer's values after a few 400 ms polls.
constexpr int kLivePolls = 3;
constexpr int kLivePollsMs = 8000;
// How often the user looks for the save question while the recording settings close.
constexpr int kAnswerPollMs = 50;

Vtl15CagUserInterface* ui()
{
    return Vtl15CagUserInterface::instance();
}

Vtl15CwsMain* window()
{
    return ui()->mainWindow();
}

// The cut texts found, each once, with where the user was when seeing them.
class CutTexts
{
public:
    void add(const QString& where, const QStringList& found)
    {
        for (const QString& line : found) {
            const QString entry = where + QStringLiteral(": ") + line;
            if (!m_lines.contains(entry))
                m_lines << entry;
        }
    }
    const QStringList& lines() const { return m_lines; }

private:
    QStringList m_lines;
};

// The language chosen as a user does it with the mouse: Options opened from the menu bar, the
// pointer moved onto Language, its submenu awaited, the language's entry clicked. Empty when the
// language was chosen, else the step that did not come.
QString chooseLanguageWithTheMouse(const QString& actionName)
{
    auto* bar = window()->findChild<QMenuBar*>(QStringLiteral("menubar"));
    auto* options = window()->findChild<QMenu*>(QStringLiteral("menuOptions"));
    auto* languages = window()->findChild<QMenu*>(QStringLiteral("menuLanguage"));
    QAction* entry = window()->action(actionName);
    if (!bar || !options || !languages || !entry)
        return QStringLiteral("the menus were not found");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(options->menuAction()).center());
    if (!QTest::qWaitFor([options] { return options->isVisible(); }, VtlTest::kWaitTimeoutMs))
        return QStringLiteral("Options did not open");
    const QPoint onLanguage = options->actionGeometry(languages->menuAction()).center();
    // The pointer travels down the menu to the entry, as a hand moves it.
    for (int step = 8; step >= 0; --step)
        QTest::mouseMove(options->windowHandle(), onLanguage - QPoint(0, step));
    if (!QTest::qWaitFor([languages] { return languages->isVisible(); }, VtlTest::kWaitTimeoutMs))
        return QStringLiteral("Language did not open");
    // Across into the submenu and along it to the language's entry.
    const QPoint onEntry = languages->actionGeometry(entry).center();
    const QPoint from = languages->mapFromGlobal(options->mapToGlobal(onLanguage));
    for (int step = 1; step <= 8; ++step)
        QTest::mouseMove(languages->windowHandle(), from + (onEntry - from) * step / 8);
    if (!QTest::qWaitFor([languages, entry] { return languages->activeAction() == entry; },
                         VtlTest::kWaitTimeoutMs))
        return QStringLiteral("the entry did not highlight under the pointer");
    QTest::mouseClick(languages, Qt::LeftButton, {}, onEntry);
    if (!QTest::qWaitFor([options] { return !options->isVisible(); }, VtlTest::kWaitTimeoutMs))
        return QStringLiteral("the menus stayed open after the click");
    return entry->isChecked() ? QString() : QStringLiteral("the language was not chosen");
}

} // namespace

class TstUserJobTranslatedScreens : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobTranslatedScreens(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;

    // The recording settings from the main window ("Advanced recording settings" chosen), the
    // choice looked at first; null when the screen did not come.
    static Vtl15CwsRecordingSettings* openRecordingSettings(CutTexts& cut)
    {
        VtlTest::UserSteps user(
            {{"the choice of recording settings",
              [] { return VtlTest::shownWindow<Vtl::ConfigurationActionChoiceDialog>(); },
              [&cut] {
                  auto* dialog = VtlTest::shownWindow<Vtl::ConfigurationActionChoiceDialog>();
                  cut.add(QStringLiteral("recording settings choice"),
                          VtlTest::cutTextsOfEveryPage(dialog, dialog));
                  for (auto* button : dialog->findChildren<Vtl::DescriptiveButton*>()) {
                      if (button->title()
                          == Vtl::ConfigurationActionChoiceDialog::tr(
                              "Advanced recording settings"))
                          button->click();
                  }
              }}});
        QTimer::singleShot(0, window()->action(QStringLiteral("actionSettings")),
                           &QAction::trigger);
        if (!user.wait())
            return nullptr;
        Vtl15CwsRecordingSettings* screen = nullptr;
        const bool shown = QTest::qWaitFor(
            [&screen] {
                screen = qobject_cast<Vtl15CwsRecordingSettings*>(
                    ui()->existingScreen(ScreenType_RecordingSettings));
                return screen && screen->isVisible() && screen->isEnabled();
            },
            VtlTest::kWaitTimeoutMs);
        return shown ? screen : nullptr;
    }

    // Clicks the item of the analyzer's configuration menu: the page of the entry shown.
    static void clickItem(QTreeWidget* tree, QTreeWidgetItem* item)
    {
        tree->scrollToItem(item);
        const QPoint centre = tree->visualItemRect(item).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    }

    // Closes the recording settings with the main window's Close, leaving what is unsaved.
    static bool closeRecordingSettings()
    {
        QTimer answering;
        answering.setInterval(kAnswerPollMs);
        QObject::connect(&answering, &QTimer::timeout, [] {
            if (auto* question = VtlTest::shownWindow<Vtl15CdqSettings>())
                VtlTest::clickButton(question, "toolButton_close");
        });
        answering.start();
        QTimer::singleShot(0, window()->action(QStringLiteral("actionClose")), &QAction::trigger);
        return QTest::qWaitFor([] { return !ui()->existingScreen(ScreenType_RecordingSettings); },
                               VtlTest::kWaitTimeoutMs);
    }

private slots:
    void initTestCase()
    {
        // A day of recording keeps the read and the import short.
        VtlTest::RunCommandStart start;
        start.overrides = QStringList{QStringLiteral("--recording-days"), QStringLiteral("1")};
        start.cardFolder = m_program.home() + QStringLiteral("/analyzer-card");
        m_simulator = VtlTest::startRunCommandSimulator(m_program, start);
        QVERIFY(m_simulator);
        // The main window at its first size (the offscreen screen is smaller than the window's
        // form, which a window opened on it keeps to).
        window()->resize(kFirstWindowSize);
        QTRY_COMPARE(window()->size(), kFirstWindowSize);
    }

    void cleanupTestCase()
    {
        window()->action(QStringLiteral("actionEnglish"))->trigger();
        m_simulator.reset();
    }

    // A job that stopped half-way leaves neither its screens nor the connection to the next.
    void cleanup()
    {
        ui()->closeAllReportWindows();
        ui()->closeAnalysisScreen();
        ui()->closeLiveModeScreen();
        if (ui()->existingScreen(ScreenType_RecordingSettings))
            closeRecordingSettings();
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            QVERIFY(VtlTest::disconnectFromMainWindow());
    }

    void screensShowTheirTextsWhole_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("Deutsch") << QStringLiteral("actionGerman");
        QTest::newRow("Russian") << QStringLiteral("actionRussian");
    }
    void screensShowTheirTextsWhole()
    {
        QFETCH(QString, action);
        VtlTest::MessageAnswers messages;
        CutTexts cut;
        QWidget* top = window();
        auto* fileMenu = window()->findChild<QMenu*>(QStringLiteral("menuNew"));
        QVERIFY(fileMenu);
        const QString englishFile = Vtl15CwsMain::tr("File");
        const QString notChosen = chooseLanguageWithTheMouse(action);
        QVERIFY2(notChosen.isEmpty(), qPrintable(notChosen));
        // The main window takes the language change from the event loop.
        QTRY_VERIFY(fileMenu->title() != englishFile);
        QCOMPARE(window()->size(), kFirstWindowSize);

        // Connecting: the search with the analyzer's row, and the summary of the analyzer.
        QVERIFY(VtlTest::connectToRunCommandAnalyzer(kJobTimeoutMs, [&cut](QWidget* wizard) {
            cut.add(QStringLiteral("connection wizard"),
                    VtlTest::settle(wizard, wizard)
                        ? VtlTest::cutTexts(wizard, wizard)
                        : QStringList{QStringLiteral("the wizard did not come to rest")});
        }));

        // The recording settings as the analyzer keeps them: received, then each entry of the
        // analyzer's configuration menu shown in turn, its tabs among it.
        Vtl15CwsRecordingSettings* settings = openRecordingSettings(cut);
        QVERIFY(settings);
        auto* receive =
            settings->twix()->findChild<QToolButton*>(QStringLiteral("toolButton_receive"));
        QVERIFY(receive);
        QTRY_VERIFY_WITH_TIMEOUT(receive->isEnabled(), VtlTest::kWaitTimeoutMs);
        messages.clear();
        QTest::mouseClick(receive, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(messages.asked().contains(Message_SettingsReadCompleted),
                                 kJobTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(settings->isEnabled() && !settings->synchronizer()->isBusy(),
                                 VtlTest::kWaitTimeoutMs);
        QTreeWidget* tree = settings->twix()->remoteMenu()->treeWidget();
        // The general settings, then the first point and each of its pages.
        QList<QTreeWidgetItem*> items{tree->topLevelItem(0), tree->topLevelItem(1)};
        QVERIFY(items.at(0) && items.at(1));
        tree->expandItem(items.at(1));
        for (int page = 0; page < items.at(1)->childCount(); ++page)
            items << items.at(1)->child(page);
        for (QTreeWidgetItem* item : items) {
            if (item->isDisabled())
                continue;
            clickItem(tree, item);
            QWidget* page = settings->stackedWidget()->currentWidget();
            QVERIFY(VtlTest::settle(settings, top));
            const QString where = QStringLiteral("recording settings, ") + item->text(0);
            cut.add(where, VtlTest::cutTexts(settings, top));
            cut.add(where, VtlTest::cutTextsOfEveryPage(page, top));
        }
        QVERIFY(closeRecordingSettings());

        // Live mode: each tab the analyzer has, with its values.
        window()->action(QStringLiteral("actionLiveMode"))->trigger();
        Vtl15CwsLiveMode* live = ui()->liveModeScreen();
        QVERIFY(live);
        QTRY_VERIFY_WITH_TIMEOUT(live->isVisible(), VtlTest::kWaitTimeoutMs);
        QTabWidget* tabs = live->tabWidget();
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (!tabs->isTabEnabled(tab))
                continue;
            tabs->setCurrentIndex(tab);
            QVERIFY(VtlTest::awaitCompletedTasks(kLivePolls, kLivePollsMs));
            const QString where = QStringLiteral("live mode, ") + tabs->tabText(tab);
            cut.add(where, VtlTest::cutTextsOfEveryPage(tabs->widget(tab), top));
            cut.add(where, VtlTest::cutTexts(live, top));
            cut.add(where, VtlTest::cutChoicesAndEntries(live, top));
        }
        ui()->closeLiveModeScreen();

        // Analysis: the data retrieval page as the analyzer offers its points, then the
        // measurements page of the day read and imported, and its norm report.
        window()->action(QStringLiteral("actionAnalyze"))->trigger();
        Vtl15CwsAnalysis* analysis = ScriptedRunWidgets::analysisScreen();
        QVERIFY(analysis);
        QTRY_COMPARE_WITH_TIMEOUT(analysis->page(), int(Vtl15CwsAnalysis::Page_DataRetrieval),
                                  VtlTest::kWaitTimeoutMs);
        auto* retrieval = qobject_cast<Vtl15CwvDataRetrieval*>(analysis->dataRetrieval());
        QVERIFY(retrieval);
        auto* read = retrieval->findChild<QToolButton*>(QStringLiteral("readDataButton"));
        QVERIFY(read);
        QTRY_VERIFY_WITH_TIMEOUT(retrieval->pointCheckBox(0)->isEnabled() || read->isEnabled(),
                                 VtlTest::kWaitTimeoutMs);
        cut.add(QStringLiteral("data retrieval"), VtlTest::cutTextsOfEveryPage(analysis, top));
        // Point 1 read and saved: the timeline selector with its configuration's entry.
        {
            VtlTest::FileAnswers files;
            files.choose(m_program.home() + QLatin1Char('/') + action + QStringLiteral(".oqtR35"));
            if (retrieval->pointCheckBox(0)->isEnabled()
                && !retrieval->pointCheckBox(0)->isChecked())
                retrieval->pointCheckBox(0)->click();
            QTRY_VERIFY_WITH_TIMEOUT(read->isEnabled(), VtlTest::kWaitTimeoutMs);
            read->click();
            QTRY_COMPARE_WITH_TIMEOUT(analysis->page(), int(Vtl15CwsAnalysis::Page_Timeline),
                                      kJobTimeoutMs);
        }
        QWidget* timeline = analysis->timelineSelector();
        QVERIFY(timeline);
        QTRY_VERIFY_WITH_TIMEOUT(analysis->timelineSelector()->projection(),
                                 VtlTest::kWaitTimeoutMs);
        cut.add(QStringLiteral("timeline"), VtlTest::cutTextsOfEveryPage(timeline, top));
        cut.add(QStringLiteral("timeline"), VtlTest::cutChoicesAndEntries(timeline, top));
        QString notice;
        QVERIFY(VtlTest::importShownRecording(analysis, kJobTimeoutMs, &notice));
        QCOMPARE(notice, QString());
        QAbstractButton* measurements =
            ScriptedRunWidgets::selectorButton(QStringLiteral("toolButton_Measurements"));
        QVERIFY(measurements);
        QTest::mouseClick(measurements, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(ScriptedRunWidgets::measurementsPreview()
                                     && ScriptedRunWidgets::measurementsPreview()->isVisible(),
                                 VtlTest::kWaitTimeoutMs);
        cut.add(QStringLiteral("measurements"),
                VtlTest::cutTextsOfEveryPage(ScriptedRunWidgets::measurementsPreview(), top));
        QString chosenNorm;
        Vtl15CwiReport50160* report = VtlTest::makeNormReport(messages, chosenNorm, kJobTimeoutMs);
        QVERIFY(report);
        cut.add(QStringLiteral("norm report"), VtlTest::cutTextsOfEveryPage(report, top));
        VtlTest::screenshot(QStringLiteral("translated-norm-report-") + action);

        QVERIFY2(VtlTest::noneCut(cut.lines()),
                 qPrintable(QStringLiteral("%1 texts cut").arg(cut.lines().size())));
    }
};

VTL_JOURNEY_MAIN(TstUserJobTranslatedScreens)
#include "tst_userjobtranslatedscreens.moc"
