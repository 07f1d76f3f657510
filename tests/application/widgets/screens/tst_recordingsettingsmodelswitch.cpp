// ctest-labels: gui integration
// ctest-links: vtl_models_catalogue
// The recording-settings screen as the analyzer type page's model switch, with the program's
// own models: installed while it exists, it asks the save question first (a cancel leaves the
// settings as they were), then loads exactly the chosen model's defaults into the edited
// settings and forgets the settings file; a model change on the page goes through it and takes
// the copied point settings of its menu with it.
#include "ModelModules.h"
#include "UserFolders.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagPresenterAppState.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CdqSettings.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CpgApplicationState.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgConfigurationMenu.h"
#include "Vtl15CwsRecordingSettings.h"
#include "Vtl15CwvAnalyzerType.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15IwiAnalyzerModelSwitch.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtTest/QtTest>

using namespace Vtl15;

namespace {

const QString kR35 = QStringLiteral("OQT-R35");
const QString kR26 = QStringLiteral("OQT-R26");

Vtl15Cps& local()
{
    return Vtl15CagPresenterSettings::instance()->settings(0);
}

Vtl15CpsMeasurementPoint& pointOf(int number)
{
    return local().measurementPoint(Vtl15CmgMeasurementPointNumber::fromNumber(number));
}

QStringList models()
{
    QStringList names;
    for (int number = 1; number <= 4; ++number) {
        const Vtl15IpsAnalyzerCapabilities* model = pointOf(number).general().analyzer();
        names << (model ? Vtl15CmgModelCatalogue::instance().moduleName(model) : QString());
    }
    return names;
}

QStringList allPoints(const QString& name)
{
    return {name, name, name, name};
}

Vtl15CpgApplicationState& state()
{
    return *Vtl15CagPresenterAppState::instance()->applicationState();
}

bool writeCopyFile()
{
    const QString path = Vtl15CwgConfigurationMenu::copyFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("<CopyOfMeasurementPointSettings/>") > 0;
}

} // namespace

class TstRecordingSettingsModelSwitch : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;
    int m_answer = Vtl15CdqSettings::kAnswerCancel;
    int m_questions = 0;

    // Settings of the model, edited and not yet saved, read from a settings file.
    void editedSettingsOf(const QString& name)
    {
        for (int number = 1; number <= 4; ++number) {
            pointOf(number).general().setAnalyzer(
                Vtl15CmgModelCatalogue::instance().analyzerByName(name));
            pointOf(number).setLocalMark(false);
            pointOf(number).additional().setPointName(QStringLiteral("edited"));
        }
        state().setSettingsFilePath(m_folders.path() + QStringLiteral("/edited.settings"));
        m_questions = 0;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(installProgramModels(false));
        Vtl15IasSettingsDocuments::setInstalled(Vtl15CagPresenterSettings::instance());
        Vtl15CwsRecordingSettings::setQuestionRunner([this](Vtl15CdqSettings&) {
            ++m_questions;
            return m_answer;
        });
    }

    void cleanupTestCase()
    {
        Vtl15CwsRecordingSettings::setQuestionRunner({});
        Vtl15IasSettingsDocuments::setInstalled(nullptr);
    }

    void installedWhileItExists()
    {
        {
            Vtl15CwsRecordingSettings screen;
            QCOMPARE(Vtl15IwiAnalyzerModelSwitch::installed(),
                     static_cast<Vtl15IwiAnalyzerModelSwitch*>(&screen));
        }
        QCOMPARE(Vtl15IwiAnalyzerModelSwitch::installed(), nullptr);
    }

    void switchAsksThenLoadsTheDefaults()
    {
        Vtl15CwsRecordingSettings screen;
        Vtl15IcgMainModule* r26 = Vtl15CagModuleFactory::instance()->moduleByName(kR26);
        QVERIFY(r26);

        editedSettingsOf(kR35);
        const QString path = state().settingsFilePath();
        m_answer = Vtl15CdqSettings::kAnswerCancel;
        QVERIFY(!screen.switchToModel(r26));
        QCOMPARE(m_questions, 1);
        QCOMPARE(models(), allPoints(kR35));
        QCOMPARE(pointOf(2).additional().pointName(), QStringLiteral("edited"));
        QCOMPARE(state().settingsFilePath(), path);

        m_answer = Vtl15CdqSettings::kAnswerDiscard;
        QVERIFY(screen.switchToModel(r26));
        QCOMPARE(m_questions, 2);
        QCOMPARE(models(), allPoints(kR26));
        QVERIFY(pointOf(2).additional().pointName() != QStringLiteral("edited"));
        QVERIFY(state().settingsFilePath().isEmpty());
        QVERIFY(!local().isBusy());
    }

    void clearingTakesTheCopiedPointSettings()
    {
        Vtl15CwsRecordingSettings screen;
        QVERIFY(writeCopyFile());
        screen.clearCopiedSettings();
        QVERIFY(!QFile::exists(Vtl15CwgConfigurationMenu::copyFilePath()));
    }

    // The user picks another model on the page while the screen is open.
    void pageChangesTheModelThroughTheScreen()
    {
        Vtl15CwsRecordingSettings screen;
        editedSettingsOf(kR26);
        Vtl15CwvAnalyzerType page;
        page.refresh();
        QVERIFY(writeCopyFile());

        m_answer = Vtl15CdqSettings::kAnswerDiscard;
        auto* box = page.findChild<Vtl15CwgComboBox*>(QStringLiteral("AnalyzerType"));
        const int index = box->findText(kR35);
        QVERIFY(index >= 0);
        box->setCurrentIndex(index);
        emit box->activated(index);
        QCOMPARE(m_questions, 1);
        QCOMPARE(models(), allPoints(kR35));
        QCOMPARE(box->currentText(), kR35);
        QVERIFY(!QFile::exists(Vtl15CwgConfigurationMenu::copyFilePath()));

        // Stored again unchanged (the window stores every page): no question.
        page.storeAndRefresh();
        QCOMPARE(m_questions, 1);
    }
};

VTL_TEST_MAIN(TstRecordingSettingsModelSwitch)
#include "tst_recordingsettingsmodelswitch.moc"
