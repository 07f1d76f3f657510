// ctest-labels: gui
// ctest-links: vtl_testcuttexts
// The screens in every language of the program: with it chosen, the main window at its first
// size shows each screen (status and control, data retrieval, live mode, recording settings with
// every page, analyzer database, program and analyzer settings, the connection wizard and the
// report windows) with no text cut: no label, button, group title, tab or column title is wider
// than the room it has, unless it is elided and its tooltip gives the whole text. And none of the
// texts a page shows (labels, buttons, items, headers, titles, menus, tooltips, the status line)
// is an English text that the language's catalogues translate.
#include "CutTexts.h"
#include "ModelModules.h"
#include "ShownTexts.h"
#include "StyleResources.h"
#include "UserFolders.h"
#include "Vtl15CagStyleSheetTracker.h"
#include "Vtl15CagTranslator.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdcConnection.h"
#include "Vtl15CwiReport50160.h"
#include "Vtl15CwiReportUser.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwsReport.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

using namespace Vtl15;

namespace {

// The main window's size at its first start (its form's size).
constexpr QSize kFirstWindowSize(1254, 767);
// The program's numbers of the languages and their catalogues.
constexpr int kBritish = 1;
struct Language
{
    const char* name;
    int number;
    const char* code;
};
const Language kLanguages[] = {
    {"Deutsch", 8, "de_DE"},
    {"Russian", 9, "ru_RU"},
    {"Polish", 5, "pl_PL"},
    {"Spanish (Mexico)", 7, "es_MX"},
    {"Dutch", 2, "nl_NL"},
    {"Ukrainian", 12, "uk_UA"},
    {"Turkish", 13, "tr_TR"},
    {"Chinese (traditional)", 14, "zh_CN"},
    {"Chinese (simplified)", 15, "zh_MO"},
};

const Language* languageOf(int number)
{
    for (const Language& language : kLanguages) {
        if (language.number == number)
            return &language;
    }
    return nullptr;
}

// The cut texts and the English texts of every page of the screen, on lines of their own.
QStringList faultsOfEveryPage(QWidget* screen, QWidget* top, int number)
{
    const Language* language = languageOf(number);
    if (!language)
        return {QStringLiteral("no catalogue of language %1").arg(number)};
    const VtlTest::EnglishTexts english(QLatin1String(language->code));
    if (!english.isValid())
        return {QStringLiteral("no catalogue of language %1").arg(number)};
    return VtlTest::onEveryPage(screen, top, [&] {
        QStringList found = VtlTest::cutTexts(screen, top);
        found << english.englishOf(VtlTest::shownTexts(screen, top), QStringLiteral("English"));
        return found;
    });
}

} // namespace

class TstTranslatedScreens : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;

    Vtl15CagUserInterface& ui() { return *Vtl15CagUserInterface::instance(); }

    // Each cut or English text on a line of its own (a failure message is shortened), then the
    // failure.
    static void report(const QStringList& cut)
    {
        QVERIFY2(VtlTest::noneCut(cut),
                 qPrintable(QStringLiteral("%1 texts cut or in English").arg(cut.size())));
    }

    void addRows()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("type");
        const QList<QPair<const char*, int>> screens = {
            {"status and control", ScreenType_Status},
            {"data retrieval", ScreenType_Analysis},
            {"live mode", ScreenType_LiveMode},
            {"recording settings", ScreenType_RecordingSettings},
            {"analyzer database", ScreenType_AnalyzerBase},
            {"program settings", ScreenType_Config},
            {"analyzer settings", ScreenType_AnalyzerSettings}};
        for (const Language& language : kLanguages) {
            for (const auto& screen : screens)
                QTest::addRow("%s, %s", language.name, screen.first)
                    << language.number << screen.second;
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(installProgramModels(false));
        registerStyleResources();
        qApp->setStyleSheet(Vtl15CagStyleSheetTracker::instance()->styleSheet(QLocale::Germany));
        ui().mainWindow()->setUp();
        ui().mainWindow()->resize(kFirstWindowSize);
        ui().mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(ui().mainWindow()));
    }

    void cleanupTestCase() { Vtl15CagTranslator::instance()->setLanguage(kBritish); }

    void screensShowTheirTextsWhole_data() { addRows(); }
    void screensShowTheirTextsWhole()
    {
        QFETCH(int, language);
        QFETCH(int, type);
        QVERIFY(Vtl15CagTranslator::instance()->setLanguage(language));
        QWidget* top = ui().mainWindow();
        top->resize(kFirstWindowSize);
        ui().showScreen(type);
        QPointer<QWidget> screen = ui().existingScreen(type);
        QVERIFY(screen);
        if (type == ScreenType_Analysis)
            ui().analysisScreen()->startDataRetrieval();
        QMdiSubWindow* sub = ui().subWindowOf(screen);
        QVERIFY(sub);
        ui().mdiArea()->setActiveSubWindow(sub);
        sub->showMaximized();
        const QStringList cut = faultsOfEveryPage(screen, top, language);
        screen->deleteLater();
        QTRY_VERIFY(!screen);
        report(cut);
    }

    // The main window itself (its start page and tool bar), the connection wizard and the
    // report windows.
    void windowsShowTheirTextsWhole_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("kind");
        for (const Language& language : kLanguages) {
            QTest::addRow("%s, main window", language.name) << language.number << 0;
            QTest::addRow("%s, connection wizard", language.name) << language.number << 1;
            QTest::addRow("%s, norm report", language.name) << language.number << 2;
            QTest::addRow("%s, user report", language.name) << language.number << 3;
        }
    }
    void windowsShowTheirTextsWhole()
    {
        QFETCH(int, language);
        QFETCH(int, kind);
        QVERIFY(Vtl15CagTranslator::instance()->setLanguage(language));
        QWidget* top = ui().mainWindow();
        top->resize(kFirstWindowSize);
        QStringList cut;
        if (kind == 0) {
            cut = faultsOfEveryPage(top, top, language);
        } else if (kind == 1) {
            Vtl15CdcConnection wizard(top);
            wizard.show();
            QVERIFY(QTest::qWaitForWindowExposed(&wizard));
            cut = faultsOfEveryPage(&wizard, &wizard, language);
        } else {
            Vtl15IwiReport* report = kind == 2
                ? static_cast<Vtl15IwiReport*>(new Vtl15CwiReport50160)
                : new Vtl15CwiReportUser;
            QPointer<QWidget> shown(ui().showReportWindow(report, true, QSize()));
            QVERIFY(shown);
            cut = faultsOfEveryPage(shown, top, language);
            shown->deleteLater();
            QTRY_VERIFY(!shown);
        }
        report(cut);
    }
};

VTL_TEST_MAIN(TstTranslatedScreens)
#include "tst_translatedscreens.moc"
