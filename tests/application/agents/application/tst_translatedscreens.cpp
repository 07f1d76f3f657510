// ctest-labels: gui
// ctest-links: vtl_testcuttexts
// The screens in every language of the program: with it chosen, the main window at its first
// size shows each screen (status and control, data retrieval, live mode, recording settings with
// every page, analyzer database, program and analyzer settings, the connection wizard and the
// report windows) with no text cut: no label, button, group title, tab or column title is wider
// than the room it has, unless it is elided and its tooltip gives the whole text. And none of the
// texts a page shows (labels, buttons, items, headers, titles, menus, tooltips, the status line)
// is an English text that the language's catalogues translate, or a text that no catalogue of the
// language holds (a translation, or one composed from a catalogue pattern), unless it is of a form
// that is no language (the rules below).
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

#include <QtCore/QHash>
#include <QtCore/QLibraryInfo>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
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

VtlTest::TextRule rule(const char* name, const char* form)
{
    return {QLatin1String(name), QRegularExpression(QString::fromUtf8(form))};
}

// The forms of a shown text that are no language and so need no catalogue, each a whole text.
const QList<VtlTest::TextRule>& notLanguage()
{
    // The electrical units, which every language writes in Latin letters.
    const QString unit =
        QStringLiteral("(?:[fpnµmkMGT]?(?:VAh|varh|Wh|VAr|var|VA|V|A|W|Hz|Ω)|%|°C?)");
    const QString number = QStringLiteral("[-+−±<>≤≥~]?\\s*\\d+(?:[.,:/ ]\\d+)*\\s*(?:\\[?") + unit
        + QStringLiteral("\\]?)?");
    static const QList<VtlTest::TextRule> rules = {
        // "230,00 V", "0,00 [A]", "-10 %", "[V]", "2027-01-02 07:40:49", "0 - 100".
        {QStringLiteral("numbers with units"),
         QRegularExpression(QStringLiteral("^(?:[\\[(]?%1[\\])]?|%2(?:\\s*[-–/,;:…x×]?\\s*%2)*)$")
                                .arg(unit, number))},
        // "+/-", "−", "...".
        rule("signs", "^[^\\p{L}\\p{N}]+$"),
        // "U L1", "L1-L2", "I N", "THD", "CSV": symbols, phases and abbreviations, each word
        // up to four capitals and digits (a longer one, "VOLTAGE", is a word).
        rule("codes", "^[A-Z][A-Z0-9]{0,3}(?:[\\s/+_-]+[A-Z0-9][A-Z0-9]{0,3})*$"),
        // "OQT-R69P", "XR-9", and the program's own name and version.
        rule("model names",
             "^(?:[A-Z]{2,4}-[A-Z]*\\d+[A-Za-z0-9]*|Vantrel(?: \\d+(?:\\.\\d+)*)?)$"),
        // "/home/user/simulator-card", "Vantrel-manual-GB.pdf", "http://updates.vantrel.invalid/",
        // the serial ports "ttyS0", "COM3".
        rule("file names",
             "^(?:(?:[~.]?/|https?://)\\S*|[\\w.-]+\\.[A-Za-z0-9]{2,4}|tty[A-Za-z]+\\d*|COM\\d+)$"),
        // "WA0000", the simulator's.
        rule("serial numbers", "^[A-Z]{1,3}\\d{4,}$"),
        // The name the simulator's analyzer gives itself.
        rule("user data", "^\"?Simulator\"?$"),
        // The language menu names each language in its own words.
        rule("language names",
             "^(?:English(?: \\(US\\))?|Nederlands|Polski|Español|Deutsch|Русский|Українська|Türkçe"
             "|中文 （繁體字）|中文 （简体字）)$"),
        // The places a form keeps for the texts its code gives ("##rows##"): the report windows
        // are walked without their report's data, which fills them before a user sees them.
        rule("form placeholders", "^##\\w+##$"),
    };
    return rules;
}

// The path of the toolkit's catalogue the program loads for a language, empty for none.
QString toolkitCatalogue(int number)
{
    const QString name = Vtl15CagTranslator::toolkitCatalogueName(number);
    return name.isEmpty() ? QString()
                          : QLibraryInfo::location(QLibraryInfo::TranslationsPath)
            + QLatin1Char('/') + name + QStringLiteral(".qm");
}

// The texts of a language's catalogues, read once.
const VtlTest::LanguageTexts& languageTexts(const Language& language)
{
    static QHash<int, VtlTest::LanguageTexts*> read;
    if (!read.contains(language.number))
        read.insert(language.number,
                    new VtlTest::LanguageTexts(QLatin1String(language.code),
                                               toolkitCatalogue(language.number), notLanguage()));
    return *read.value(language.number);
}

// The cut texts, the English texts and the texts in no catalogue of every page of the screen, on
// lines of their own.
QStringList faultsOfEveryPage(QWidget* screen, QWidget* top, int number)
{
    const Language* language = languageOf(number);
    if (!language)
        return {QStringLiteral("no catalogue of language %1").arg(number)};
    const VtlTest::EnglishTexts english(QLatin1String(language->code));
    const VtlTest::LanguageTexts& catalogued = languageTexts(*language);
    if (!english.isValid() || !catalogued.isValid())
        return {QStringLiteral("no catalogue of language %1").arg(number)};
    return VtlTest::onEveryPage(screen, top, [&] {
        QStringList found = VtlTest::cutTexts(screen, top);
        const QStringList shown = VtlTest::shownTexts(screen, top);
        found << english.englishOf(shown, QStringLiteral("English"));
        found << catalogued.unknownOf(shown, QStringLiteral("in no catalogue"));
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

    // The check of the catalogues finds a text that none holds, also as a part of a pattern,
    // and lets pass a translation, a composed one and a form that is no language.
    void catalogueCheckFindsTextsInNoCatalogue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        QTest::newRow("made-up English") << QStringLiteral("Frobnicate the gizmo") << true;
        QTest::newRow("made-up English in a pattern")
            << QStringLiteral("Konfiguration Nr. Frobnicate") << true;
        QTest::newRow("a translation") << QStringLiteral("Konfiguration Nr. 1") << false;
        QTest::newRow("composed from a pattern") << QStringLiteral("Konfiguration Nr. 17") << false;
        QTest::newRow("the toolkit's") << QStringLiteral("Suchen in:") << false;
        QTest::newRow("a number with its unit") << QStringLiteral("230,00 V") << false;
        QTest::newRow("a code") << QStringLiteral("U L1") << false;
        QTest::newRow("an English word in capitals") << QStringLiteral("VOLTAGE") << true;
        QTest::newRow("a model name") << QStringLiteral("OQT-R69P") << false;
        QTest::newRow("a quantity's name") << QStringLiteral("U L1 mom.") << false;
        QTest::newRow("a quantity's name in English") << QStringLiteral("U L1 inst.") << true;
    }
    void catalogueCheckFindsTextsInNoCatalogue()
    {
        QFETCH(QString, text);
        QFETCH(bool, found);
        QWidget page;
        auto* label = new QLabel(text, &page);
        label->show();
        const VtlTest::LanguageTexts& german = languageTexts(*languageOf(8));
        QVERIFY(german.isValid());
        const QStringList unknown =
            german.unknownOf(VtlTest::shownTexts(&page, &page), QStringLiteral("German"));
        QCOMPARE(unknown, found ? QStringList{QStringLiteral("German: ") + text} : QStringList());
    }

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
