// ctest-labels: gui
// The recording-settings windows over the settings presenter's documents with the program's
// models: the form built on the first show (the point window at once), the source type kept
// until the form exists, the point window's recordings tab by source, and the tab rules of the
// analyzer, harmonics and interharmonics windows by the document's model.
#include "ModelModules.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwiAnalyzerSettings.h"
#include "Vtl15CwiHarmonicsSettings.h"
#include "Vtl15CwiInterharmonicsSettings.h"
#include "Vtl15CwiPointSettings.h"
#include "Vtl15CwiVoltageSettings.h"
#include "VtlTest.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>

using namespace Vtl15;

namespace {

Vtl15CpsGeneral& localGeneral()
{
    return Vtl15CagPresenterSettings::instance()
        ->settings(Vtl15CagPresenterSettings::SettingsSource_Local)
        .currentMeasurementPoint()
        .general();
}

void useModel(const QString& moduleName)
{
    localGeneral().setAnalyzer(moduleName.isEmpty()
                                   ? nullptr
                                   : Vtl15CmgModelCatalogue::instance().analyzerByName(moduleName));
}

QList<bool> enabledTabs(const Vtl15IwiRecordingSettingsWindow& window)
{
    QList<bool> enabled;
    for (int tab = 0; tab < window.tabWidget()->count(); ++tab)
        enabled << window.tabWidget()->isTabEnabled(tab);
    return enabled;
}

} // namespace

class TstVtl15IwiRecordingSettingsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(installProgramModels(false)); }
    void formIsBuiltOnTheFirstShow();
    void pointWindowKeepsItsRecordingsTabForAnAnalysis_data();
    void pointWindowKeepsItsRecordingsTabForAnAnalysis();
    void tabRulesFollowTheModel_data();
    void tabRulesFollowTheModel();
    void documentWithoutModelChangesNoTab();
};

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
    QCOMPARE(window.sourceType(), int(Vtl15IwiRecordingSettingsWindow::SourceType_Remote));
    QCOMPARE(window.tabWidget()->count(), 2);
    QCOMPARE(window.tabWidget()->tabText(1), QStringLiteral("Additional"));
    QCOMPARE(window.tabWidget()->currentIndex(), 0);
    // A second show reloads and keeps the form.
    QTabWidget* tabs = window.tabWidget();
    window.hide();
    window.show();
    QCOMPARE(window.tabWidget(), tabs);
    // Every page says that its settings view is not in this build instead of standing empty.
    for (int tab = 0; tab < tabs->count(); ++tab) {
        const QList<QLabel*> notices =
            tabs->widget(tab)->findChildren<QLabel*>(QStringLiteral("notAvailableNotice"));
        QCOMPARE(notices.size(), 1);
        QVERIFY(notices.first()->text().contains(QStringLiteral("cannot be edited")));
    }
}

void TstVtl15IwiRecordingSettingsWindow::pointWindowKeepsItsRecordingsTabForAnAnalysis_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("tabs");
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
    QVERIFY(window.tabWidget());
    if (source >= 0) {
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
    const QList<bool> before = enabledTabs(window);
    useModel(QString());
    QTest::ignoreMessage(QtWarningMsg, "unable to obtain module");
    window.onConfigChanged();
    QCOMPARE(enabledTabs(window), before);
}

QTEST_MAIN(TstVtl15IwiRecordingSettingsWindow)
#include "tst_vtl15iwirecordingsettingswindow.moc"
