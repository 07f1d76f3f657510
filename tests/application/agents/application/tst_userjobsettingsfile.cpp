// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney
// A recording-settings file named on the command line, as the desktop starts the program for a
// file the user opened there: the program comes up with the recording-settings screen on its
// settings page, holding the file's values under the file's path, and the user's next opening of
// the screen from the main window keeps both instead of starting from the model's defaults. With
// the screen closed, "Open settings file" of the recording-settings choice shows the chosen file
// the same way.
#include "ConfigurationActionChoiceDialog.h"
#include "DescriptiveButton.h"
#include "UserJourney.h"
#include "Vtl15CagPresenterAppState.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CpgApplicationState.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwsRecordingSettings.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QStackedWidget>

using namespace Vtl15;

namespace {

Vtl15CagUserInterface* ui()
{
    return Vtl15CagUserInterface::instance();
}

const Vtl15CpsGeneral& firstPoint()
{
    return Vtl15CagPresenterSettings::instance()
        ->settings(Vtl15CagPresenterSettings::SettingsSource_Local)
        .measurementPoint(Vtl15CmgMeasurementPointNumber::fromNumber(1))
        .general();
}

QString currentSettingsFile()
{
    return Vtl15CagPresenterAppState::instance()->applicationState()->settingsFilePath();
}

// The main window's recording settings, answered in its choice with the button of that title.
bool chooseRecordingSettings(const QString& title)
{
    VtlTest::UserSteps user(
        {{"the choice of recording settings",
          [] { return VtlTest::shownWindow<Vtl::ConfigurationActionChoiceDialog>(); },
          [title] {
              auto* dialog = VtlTest::shownWindow<Vtl::ConfigurationActionChoiceDialog>();
              for (auto* button : dialog->findChildren<Vtl::DescriptiveButton*>()) {
                  if (button->title() == title)
                      button->click();
              }
          }}});
    QTimer::singleShot(0, ui()->mainWindow()->action(QStringLiteral("actionSettings")),
                       &QAction::trigger);
    if (!user.wait()) {
        qWarning().noquote() << "waited for" << user.waitedFor();
        return false;
    }
    return true;
}

// The file's analyzer and its voltage transducer, which no model's defaults have.
const char kFileModel[] = "OQT-R35";
constexpr double kFilePrimaryVoltage = 15000.0;

} // namespace

class TstUserJobSettingsFile : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobSettingsFile(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

    static QString settingsFile(const VtlTest::JourneyProgram& program)
    {
        return program.home() + QStringLiteral("/feeder.settings");
    }

    // A settings file of this generation in the home, named on the command line.
    static bool prepareStart(VtlTest::JourneyProgram& program)
    {
        if (source().isEmpty() || !QFile::copy(source(), settingsFile(program)))
            return false;
        program.setProgramArguments({settingsFile(program)});
        return true;
    }

private:
    VtlTest::JourneyProgram& m_program;

    static QString source()
    {
        return QFINDTESTDATA("../../../fuzz/corpus/settingsfile/valid_small.settings");
    }

    bool showsTheFile() const { return showsTheFile(settingsFile(m_program)); }
    bool showsTheFile(const QString& path) const
    {
        return firstPoint().analyzer()
            && Vtl15CmgModelCatalogue::instance().moduleName(firstPoint().analyzer())
            == QLatin1String(kFileModel)
            && firstPoint().voltageTransducer().isChecked()
            && qFuzzyCompare(firstPoint().voltageTransducer().primary(), kFilePrimaryVoltage)
            && currentSettingsFile() == path;
    }

private slots:
    void commandLineFileOpensInTheScreen()
    {
        QTRY_VERIFY_WITH_TIMEOUT(ui()->isScreenOpen(ScreenType_RecordingSettings),
                                 VtlTest::kWaitTimeoutMs);
        auto* screen = qobject_cast<Vtl15CwsRecordingSettings*>(
            ui()->existingScreen(ScreenType_RecordingSettings));
        QVERIFY(screen && screen->isVisible());
        QCOMPARE(screen->stackedWidget()->currentIndex(),
                 int(Vtl15CwsRecordingSettings::Page_Analyzer));
        QVERIFY(showsTheFile());
        QVERIFY2(screen->windowTitle().contains(settingsFile(m_program)),
                 qPrintable(screen->windowTitle()));
        VtlTest::screenshot(QStringLiteral("settings-file-on-start"));

        // The user opens the recording settings from the main window: the file stays.
        QVERIFY(chooseRecordingSettings(
            Vtl::ConfigurationActionChoiceDialog::tr("Advanced recording settings")));
        QCOMPARE(ui()->existingScreen(ScreenType_RecordingSettings), screen);
        QVERIFY(showsTheFile());
        QVERIFY(screen->windowTitle().contains(settingsFile(m_program)));
    }

    // With the screen closed, the choice's "Open settings file" shows the chosen file as the
    // command line did.
    void openedFileShowsInTheClosedScreen()
    {
        if (QWidget* open = ui()->existingScreen(ScreenType_RecordingSettings))
            ui()->subWindowOf(open)->close();
        QTRY_VERIFY_WITH_TIMEOUT(!ui()->isScreenOpen(ScreenType_RecordingSettings),
                                 VtlTest::kWaitTimeoutMs);

        const QString other = m_program.home() + QStringLiteral("/other feeder.settings");
        QVERIFY(QFile::copy(source(), other));
        VtlTest::FileAnswers files;
        files.choose(other);
        QVERIFY(chooseRecordingSettings(
            Vtl::ConfigurationActionChoiceDialog::tr("Open settings file")));
        QTRY_VERIFY_WITH_TIMEOUT(ui()->isScreenOpen(ScreenType_RecordingSettings),
                                 VtlTest::kWaitTimeoutMs);
        auto* screen = qobject_cast<Vtl15CwsRecordingSettings*>(
            ui()->existingScreen(ScreenType_RecordingSettings));
        QVERIFY(screen && screen->isVisible());
        QCOMPARE(screen->stackedWidget()->currentIndex(),
                 int(Vtl15CwsRecordingSettings::Page_Analyzer));
        QVERIFY(showsTheFile(other));
        QVERIFY(screen->windowTitle().contains(other));
    }
};

VTL_JOURNEY_MAIN_WITH_START(TstUserJobSettingsFile)
#include "tst_userjobsettingsfile.moc"
