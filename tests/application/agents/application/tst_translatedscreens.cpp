// ctest-labels: gui
// ctest-links: vtl_testcuttexts vtl_simulator vtl_simrecordings vtl_agents_core Qt5::Sql
// The screens in every language of the program: with it chosen, the main window at its first
// size shows each screen (status and control, data retrieval, live mode, recording settings with
// every page, analyzer database, program and analyzer settings, the connection wizard and the
// report windows, and the analysis of a recorded day with the language changed while it is open)
// with no text cut: no label, button, group title, tab or column title is wider than the room it
// has, unless it is elided and its tooltip gives the whole text, no combo box's choice is wider
// than the box and no tree item wider than the tree shows it. And none of the
// texts a page shows (labels, buttons, items, headers, titles, menus, tooltips, the status line)
// is an English text that the language's catalogues translate, or a text that no catalogue of the
// language holds (a translation, or one composed from a catalogue pattern), unless it is of a form
// that is no language (the rules below). Every number field writes its decimals after the
// language's decimal sign. The program settings and the analyzer database open inside the work
// area with every widget of every page inside its window.
#include "AveragingFormater.h"
#include "ConfigurationWizard.h"
#include "ConfigurationWizardPresetPage.h"
#include "CutTexts.h"
#include "ImportThreadRun.h"
#include "ModelModules.h"
#include "NormTracker.h"
#include "RecordedPointSource.h"
#include "RecordingPhaseLabels.h"
#include "ShownTexts.h"
#include "SimCard.h"
#include "SimRecordingCard.h"
#include "StartupWindowDialog.h"
#include "StyleResources.h"
#include "TestFiles.h"
#include "UserFolders.h"
#include "Vtl15CagDialogFactory.h"
#include "Vtl15CagDocumentTracker.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagStyleSheetTracker.h"
#include "Vtl15CagTranslator.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdcConnection.h"
#include "Vtl15CdfSettings.h"
#include "Vtl15Cdg.h"
#include "Vtl15CdrStandardChoice.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CegValueTypeNamer.h"
#include "Vtl15CwgHistorySelector.h"
#include "Vtl15CwiReport50160.h"
#include "Vtl15CwiReportUser.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwsReport.h"
#include "Vtl15CwvAnalysis.h"
#include "Vtl15CwvEventsPreview.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "Vtl15CwvSettingsPreview.h"
#include "Vtl15CwvTimelineSelector.h"
#include "VtlTest.h"

#include <QtCore/QHash>
#include <QtCore/QLibraryInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QTreeView>

using namespace Vtl15;

namespace {

// The main window's size at its first start (its form's size).
constexpr QSize kFirstWindowSize(1254, 767);
// The analysis walked: a day recorded by the simulator's analyzer, imported as the timeline
// selector imports it, opened as an analysis file.
const QDate kRecordedDay(2026, 3, 2);
constexpr int kAnalysisFileKind = 7;
constexpr int kImportTimeoutMs = 60000;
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
    // Digits are grouped by the language's separator: a point, a comma or a (non-breaking) space.
    const QString number =
        QStringLiteral("[-+−±<>≤≥~]?\\s*\\d+(?:[.,:/ \\x{00A0}\\x{202F}]\\d+)*\\s*(?:\\[?") + unit
        + QStringLiteral("\\]?)?");
    static const QList<VtlTest::TextRule> rules = {
        // "230,00 V", "0,00 [A]", "-10 %", "[V]", "2027-01-02 07:40:49", "0 - 100".
        {QStringLiteral("numbers with units"),
         QRegularExpression(QStringLiteral("^(?:[\\[(]?%1[\\])]?|%2(?:\\s*[-–/,;:…x×]?\\s*%2)*)$")
                                .arg(unit, number))},
        // A value not known, with its unit: "---", "[---A]".
        {QStringLiteral("no value"),
         QRegularExpression(QStringLiteral("^\\[?-{3}\\s*%1?\\]?$").arg(unit))},
        // "+/-", "−", "...".
        rule("signs", "^[^\\p{L}\\p{N}]+$"),
        // "U L1", "L1-L2", "I N", "THD", "CSV", "P+", "L1, L2", "N (Σ)": symbols, phases and
        // abbreviations, each word up to four capitals and digits (a longer one, "VOLTAGE", is a
        // word), maybe with its sign, and the sum of the phases.
        rule("codes",
             "^[A-Z][A-Z0-9]{0,3}[+-]?(?:[\\s/"
             "+_,、-]+[A-Z0-9][A-Z0-9]{0,3}[+-]?)*(?:\\s*\\(Σ\\))?$"),
        // The flicker severities, short and long term, and the largest and the steady-state
        // change of a rapid voltage change.
        rule("quantity symbols", "^(?:P(?:st|lt)|ΔU(?:max|ss))$"),
        // "OQT-R69P", "XR-9", and the program's own name and version.
        rule("model names",
             "^(?:[A-Z]{2,4}-[A-Z]*\\d+[A-Za-z0-9]*|Vantrel(?: \\d+(?:\\.\\d+)*)?)$"),
        // The probes: "K-12(A)", "V-16A1A", the flexible ones "V-16(A)".
        rule("probe names", "^[A-Z]-\\d+(?:\\([A-Z]\\)|[A-Z0-9]*)$"),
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

// The number fields of a screen that write their decimals otherwise than the chosen language
// ("0.00" where German writes "0,00"), on lines of their own.
QStringList numberFieldsInAnotherForm(QWidget* screen, QWidget* top)
{
    QStringList found;
    const QChar point = QLocale().decimalPoint();
    for (const QDoubleSpinBox* box : screen->findChildren<QDoubleSpinBox*>()) {
        if (!box->isVisibleTo(top) || box->decimals() <= 0)
            continue;
        if (!box->specialValueText().isEmpty() && box->value() == box->minimum())
            continue;
        const QString clean = box->cleanText();
        if (clean.size() > box->decimals() && clean.at(clean.size() - box->decimals() - 1) != point)
            found << QStringLiteral("number field %1 shows \"%2\", the language writes \"%3\"")
                         .arg(box->objectName(), box->text(), point);
    }
    return found;
}

// The cut texts, the English texts, the texts in no catalogue and the numbers in another form of
// the screen as it stands (or of every page of it), on lines of their own.
QStringList faultsOf(QWidget* screen, QWidget* top, int number, bool everyPage)
{
    const Language* language = languageOf(number);
    if (!language)
        return {QStringLiteral("no catalogue of language %1").arg(number)};
    const VtlTest::EnglishTexts english(QLatin1String(language->code));
    const VtlTest::LanguageTexts& catalogued = languageTexts(*language);
    if (!english.isValid() || !catalogued.isValid())
        return {QStringLiteral("no catalogue of language %1").arg(number)};
    const auto collect = [&] {
        QStringList found = VtlTest::cutTexts(screen, top);
        found << VtlTest::cutChoicesAndEntries(screen, top);
        const QStringList shown = VtlTest::shownTexts(screen, top);
        found << english.englishOf(shown, QStringLiteral("English"));
        found << catalogued.unknownOf(shown, QStringLiteral("in no catalogue"));
        found << numberFieldsInAnotherForm(screen, top);
        return found;
    };
    if (everyPage)
        return VtlTest::onEveryPage(screen, top, collect);
    return VtlTest::settle(screen, top) ? collect()
                                        : QStringList{QStringLiteral("the screen did not rest")};
}

QStringList faultsOfEveryPage(QWidget* screen, QWidget* top, int number)
{
    return faultsOf(screen, top, number, true);
}

// The widgets of screen shown within top that stand, whole or in part, outside the room their
// parent gives them (a button beyond its window's right edge, a page wider than its window), one
// line each. A widget in the viewport of a scroll area is reached by scrolling; the work area
// of the main window does not scroll its windows into view.
QStringList outOfView(QWidget* screen, QWidget* top)
{
    QStringList found;
    QList<QWidget*> widgets = screen->findChildren<QWidget*>();
    widgets.prepend(screen);
    for (const QWidget* widget : widgets) {
        const QWidget* parent = widget->parentWidget();
        if (!parent || widget == top || !widget->isVisibleTo(top) || widget->width() < 2
            || widget->height() < 2)
            continue;
        const auto* scrolled = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
        if (scrolled && scrolled->viewport() == parent && !qobject_cast<const QMdiArea*>(scrolled))
            continue;
        const QRect room = parent->rect().adjusted(-1, -1, 1, 1);
        if (!room.contains(widget->geometry()))
            found << QStringLiteral("%1 (%2) at %3,%4 %5x%6 stands outside %7 (%8x%9)")
                         .arg(widget->objectName(),
                              QLatin1String(widget->metaObject()->className()))
                         .arg(widget->x())
                         .arg(widget->y())
                         .arg(widget->width())
                         .arg(widget->height())
                         .arg(parent->objectName())
                         .arg(parent->width())
                         .arg(parent->height());
    }
    return found;
}

// The cut choice of a norm choice and, in a language of the catalogues, its norm names that are
// English or in no catalogue of the language, on lines of their own.
QStringList normChoiceFaults(QComboBox* combo, QWidget* top, int number)
{
    QStringList found = VtlTest::cutChoicesAndEntries(combo, top);
    const Language* language = languageOf(number);
    if (!language)
        return found;
    const QStringList shown = VtlTest::shownTexts(combo, top);
    found << VtlTest::EnglishTexts(QLatin1String(language->code))
                 .englishOf(shown, QStringLiteral("English"));
    found << languageTexts(*language).unknownOf(shown, QStringLiteral("in no catalogue"));
    return found;
}

// Chooses the choice of the combo box that is widest in its font, as the user chooses it from
// its list; false for an empty box.
bool chooseWidest(QComboBox* combo)
{
    int widest = -1;
    int at = -1;
    for (int index = 0; index < combo->count(); ++index) {
        const int width = combo->fontMetrics().horizontalAdvance(combo->itemText(index));
        if (width > widest) {
            widest = width;
            at = index;
        }
    }
    combo->setCurrentIndex(at);
    if (at >= 0)
        emit combo->activated(at);
    return at >= 0;
}

// Shows the page of each stack that holds the widget, as its menu or tab shows it.
void showPagesOf(QWidget* widget)
{
    for (QWidget* page = widget; page && page->parentWidget(); page = page->parentWidget()) {
        if (auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget()))
            stack->setCurrentWidget(page);
    }
}

// Adds the lines not yet in found, each with where the user was.
void addFaults(QStringList* found, const QString& where, const QStringList& faults)
{
    for (const QString& line : faults) {
        const QString entry = where + QStringLiteral(": ") + line;
        if (!found->contains(entry))
            *found << entry;
    }
}

} // namespace

class TstTranslatedScreens : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;
    QTemporaryDir m_recording;
    bool m_cardWritten = false;
    bool m_imported = false;
    bool m_normsRead = false;

    Vtl15CagUserInterface& ui() { return *Vtl15CagUserInterface::instance(); }

    QString analysisFile() const { return m_recording.filePath(QStringLiteral("day.trvar20")); }

    // The card of the recorded day, written on the first call; empty with a warning when it was
    // not.
    QString recordedCard()
    {
        const QString card = m_recording.filePath(QStringLiteral("card"));
        if (!m_cardWritten) {
            m_cardWritten =
                Vtl::SimCard::generate(card, Vtl::SimR35Identity(), 7, {}, VtlTest::testKey())
                && Vtl::SimRecordingCard::writeDays(card, Vtl::SimR35Identity(), VtlTest::testKey(),
                                                    kRecordedDay, 1);
            if (!m_cardWritten) {
                qWarning("the recorded day was not written");
                return QString();
            }
        }
        return card;
    }

    // The analysis screen with the recorded day opened, maximized in the main window; the day is
    // recorded and imported on the first call. Null with a warning when it did not come.
    Vtl15CwsAnalysis* openedAnalysis()
    {
        Vtl15CwsAnalysis* screen = ui().analysisScreen();
        if (screen && screen->page() == Vtl15CwsAnalysis::Page_Analysis && screen->isLoaded())
            return screen;
        if (!m_imported) {
            const QString card = recordedCard();
            if (card.isEmpty())
                return nullptr;
            VtlTest::ImportRun run;
            run.range = Vtl15CmtDateTimeRange(
                Vtl15CmtDateTime::fromDate(kRecordedDay.year(), kRecordedDay.month(),
                                           kRecordedDay.day()),
                Vtl15CmtDateTime::fromDate(kRecordedDay.year(), kRecordedDay.month(),
                                           kRecordedDay.day() + 1));
            m_imported = VtlTest::runImportThread(card, analysisFile(), run) == Status_Ok;
            if (!m_imported) {
                qWarning("the recorded day was not imported");
                return nullptr;
            }
        }
        Vtl15CagDocumentTracker::instance()->slotRequestToLoadAnalysis(analysisFile(),
                                                                       kAnalysisFileKind);
        screen = ui().analysisScreen();
        if (!screen
            || !QTest::qWaitFor(
                [screen] {
                    return screen->page() == Vtl15CwsAnalysis::Page_Analysis && screen->isLoaded();
                },
                kImportTimeoutMs)) {
            qWarning("the analysis did not open");
            return nullptr;
        }
        return maximize(screen) ? screen : nullptr;
    }

    // The screen's sub-window made the active one and maximized, as the user has it.
    bool maximize(QWidget* screen)
    {
        QMdiSubWindow* sub = screen ? ui().subWindowOf(screen) : nullptr;
        if (!sub)
            return false;
        ui().mdiArea()->setActiveSubWindow(sub);
        sub->showMaximized();
        return true;
    }

    // A screen of the type that a row which failed left open is closed first.
    bool closeLeft(int type)
    {
        QPointer<QWidget> left = ui().existingScreen(type);
        if (left)
            left->deleteLater();
        return QTest::qWaitFor([&left] { return left.isNull(); }, VtlTest::kWaitTimeoutMs);
    }

    // The language chosen, as the Language menu chooses it with the screens open: each open
    // widget has taken the change once the call returns.
    static bool changeLanguage(int language)
    {
        if (!Vtl15CagTranslator::instance()->setLanguage(language))
            return false;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        return true;
    }

    // Each cut or English text on a line of its own (a failure message is shortened), then the
    // failure.
    static void report(const QStringList& cut)
    {
        QVERIFY2(VtlTest::noneCut(cut),
                 qPrintable(QStringLiteral("%1 texts cut or in English").arg(cut.size())));
    }

    // One row for each language of the program.
    static void everyLanguageRows()
    {
        QTest::addColumn<int>("language");
        for (const Language& language : kLanguages)
            QTest::addRow("%s", language.name) << language.number;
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
        QVERIFY(m_recording.isValid());
        QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(VtlTest::testKey()));
        QVERIFY(installProgramModels(false));
        installRecordedPointSource();
        // As the program gives them: the averaging periods in the texts of the reports (the
        // groups of the quantity trees), the channels by the recording's mains system.
        Vtl15CegValueTypeNamer::setAveragingTextFunction([](quint8 averaging) {
            return averaging == Vtl15CegValueTypeNamer::kNoAveraging
                ? QString()
                : Reports::AveragingFormater::toText(averaging, true);
        });
        RecordingPhaseLabels::install();
        // A message the walk meets is told and answered as its first button answers it.
        Vtl15IdgMessages::setInstalled(Vtl15CagDialogFactory::instance());
        Vtl15CagDialogFactory::setDialogRunner([](Vtl15Cdg& dialog) {
            qInfo("message: %s", qPrintable(dialog.html()));
            return 1;
        });
        registerStyleResources();
        qApp->setStyleSheet(Vtl15CagStyleSheetTracker::instance()->styleSheet(QLocale::Germany));
        ui().mainWindow()->setUp();
        ui().mainWindow()->resize(kFirstWindowSize);
        ui().mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(ui().mainWindow()));
    }

    void cleanupTestCase()
    {
        ui().closeAnalysisScreen();
        QTRY_VERIFY(!ui().isScreenOpen(ScreenType_Analysis));
        Vtl15CagTranslator::instance()->setLanguage(kBritish);
        Vtl15CagDialogFactory::setDialogRunner(Vtl15CagDialogFactory::DialogRunner());
        Vtl15CecCryptoController::clearAnalyzerKeyOverride();
    }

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
        QTest::newRow("a name and its symbol")
            << QStringLiteral("Symmetrische Komponente U<sub>0</sub>") << false;
        QTest::newRow("made-up English and a symbol") << QStringLiteral("Frobnicate U") << true;
        QTest::newRow("a file name in brackets")
            << QStringLiteral("Konfiguration Nr. 1 [/home/user/day.trvar20]") << false;
        QTest::newRow("a list in brackets") << QStringLiteral(
            "Analyse (Norm, Benutzer) [/home/user/day.trvar20] Konfiguration Nr. 1")
                                            << false;
        QTest::newRow("made-up English in a list") << QStringLiteral("(Norm, Frobnicate)") << true;
        QTest::newRow("probe names") << QStringLiteral("V-16(A), V-27(A), V-38(A)") << false;
        QTest::newRow("the probes' maximums") << QStringLiteral(
            "V-16(A), V-27(A), V-38(A) max. = 3000 [A] \nV-16A1, V-27A1, V-38A1 max. = 1500 [A] ")
                                              << false;
        QTest::newRow("made-up English on a line of its own")
            << QStringLiteral("K-12(A) max. = 1000 [A]\nFrobnicate") << true;
        QTest::newRow("a value not known") << QStringLiteral("[---A]") << false;
        QTest::newRow("a text and its qualifier")
            << QStringLiteral("Auto (min. Hardware HWg erforderlich)") << false;
        QTest::newRow("made-up English as a qualifier")
            << QStringLiteral("Auto (Frobnicate)") << true;
        QTest::newRow("made-up English beside a file name")
            << QStringLiteral("[/home/user/day.trvar20] Frobnicate") << true;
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

    // The check reads the titles the norm catalogue gives in a language as that language's
    // texts, and only in that language.
    void catalogueCheckReadsTheNormTitles_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        QTest::newRow("Russian title in Russian")
            << 9 << QStringLiteral("ГОСТ 32144 0,38 кВ") << false;
        QTest::newRow("Polish title in Polish")
            << 5 << QStringLiteral("PN-EN 50160 niskie napięcie") << false;
        QTest::newRow("Russian title in German")
            << 8 << QStringLiteral("ГОСТ 32144 0,38 кВ") << true;
    }
    void catalogueCheckReadsTheNormTitles()
    {
        QFETCH(int, language);
        QFETCH(QString, text);
        QFETCH(bool, found);
        const VtlTest::LanguageTexts& catalogued = languageTexts(*languageOf(language));
        QVERIFY(catalogued.isValid());
        QCOMPARE(!catalogued.holds(text), found);
    }

    // A number inside a translation is written as its language writes it: the check names a
    // decimal point where the language writes a decimal comma and a grouping by points where it
    // groups otherwise, and lets a version, a designation, a code's number and a day and month
    // pass that the English source holds the same.
    void numberCheckNamesAnotherLanguagesForm_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("named");
        const QString threshold =
            QStringLiteral("*Note, threshold set on 0.00 value means no evaluation.");
        QTest::newRow("German decimal point")
            << "de_DE" << threshold
            << QStringLiteral("*Hinweis: Eine Schwelle von 0.00 bedeutet keine Bewertung.")
            << "0.00";
        QTest::newRow("German decimal comma")
            << "de_DE" << threshold
            << QStringLiteral("*Hinweis: Eine Schwelle von 0,00 bedeutet keine Bewertung.") << "";
        QTest::newRow("Spanish decimal point")
            << "es_MX" << threshold
            << QStringLiteral("*Nota: un umbral establecido en 0.00 significa que no se evalúa.")
            << "";
        QTest::newRow("Russian number in a norm's name")
            << "ru_RU" << QStringLiteral("GOST 32144 0.38 kV")
            << QStringLiteral("ГОСТ 32144 0.38 kV") << "0.38";
        const QString cells = QStringLiteral("There are more than 1.000.000 cells selected.");
        QTest::newRow("German grouping by points")
            << "de_DE" << cells << QStringLiteral("Es sind mehr als 1.000.000 Zellen ausgewählt.")
            << "";
        QTest::newRow("Russian grouping by points")
            << "ru_RU" << cells << QStringLiteral("Выбрано более 1.000.000 ячеек.") << "1.000.000";
        QTest::newRow("Chinese grouping by points")
            << "zh_MO" << cells << QStringLiteral("选中的单元格超过 1.000.000 个。") << "1.000.000";
        QTest::newRow("a designation") << "ru_RU" << QStringLiteral("AS 61000.3.100 230 V")
                                       << QStringLiteral("AS 61000.3.100 230 V") << "";
        QTest::newRow("a code's number") << "de_DE" << QStringLiteral("NEC220.87 Parameters")
                                         << QStringLiteral("Parameter nach NEC220.87") << "";
        QTest::newRow("days and months") << "de_DE" << QStringLiteral("Mon-Sun 01.01-31.12")
                                         << QStringLiteral("Mo-So 01.01.-31.12.") << "";
        QTest::newRow("a version the source does not hold")
            << "de_DE" << QStringLiteral("Firmware version") << QStringLiteral("Firmware 1.2.3")
            << "1.2.3";
    }
    void numberCheckNamesAnotherLanguagesForm()
    {
        QFETCH(QString, code);
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(QString, named);
        const QStringList found =
            VtlTest::numbersInAnotherForm(code, {qMakePair(source, translation)});
        QCOMPARE(found,
                 named.isEmpty() ? QStringList()
                                 : QStringList{named + QStringLiteral(" in \"") + translation
                                               + QLatin1Char('"')});
    }

    // Every catalogue writes the numbers inside its texts as its language writes them.
    void cataloguesWriteTheLanguagesNumbers_data() { everyLanguageRows(); }
    void cataloguesWriteTheLanguagesNumbers()
    {
        QFETCH(int, language);
        report(VtlTest::numbersInAnotherForm(QLatin1String(languageOf(language)->code)));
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
        QVERIFY(maximize(screen));
        const QStringList cut = faultsOfEveryPage(screen, top, language);
        screen->deleteLater();
        QTRY_VERIFY(!screen);
        report(cut);
    }

    // The timeline of the recorded card as the read leaves it: its configuration's entry and
    // period rows read whole where the room allows, and are otherwise ended by an ellipsis with
    // their whole texts as tooltips; so does the span in the bar above it (begin, span, range
    // choice, end), where nothing stands over another's text.
    void timelineShowsItsTextsWhole_data() { everyLanguageRows(); }
    void timelineShowsItsTextsWhole()
    {
        QFETCH(int, language);
        const QString card = recordedCard();
        QVERIFY(!card.isEmpty());
        QVERIFY(changeLanguage(language));
        QWidget* top = ui().mainWindow();
        top->resize(kFirstWindowSize);
        ui().closeAnalysisScreen();
        QTRY_VERIFY(!ui().isScreenOpen(ScreenType_Analysis));
        ui().showScreen(ScreenType_Analysis);
        Vtl15CwsAnalysis* screen = ui().analysisScreen();
        QVERIFY(screen && screen->openTimeline(card));
        QVERIFY(maximize(screen));
        QWidget* timeline = screen->timelineSelector();
        QStringList found = faultsOfEveryPage(timeline, top, language);
        // Nothing in the bar stands over another's text (the range choice over the span).
        found << VtlTest::coveredTexts(timeline, top);
        ui().closeAnalysisScreen();
        QTRY_VERIFY(!ui().isScreenOpen(ScreenType_Analysis));
        report(found);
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

    // Live mode at the size it opens with, each of its tabs shown in English first and the
    // language then changed while it is open (as the user chooses it from the Language menu): the
    // controls take the room the new texts need, and what gives way is the plot.
    void liveModeShowsItsTextsWholeAfterALanguageChange_data() { everyLanguageRows(); }
    void liveModeShowsItsTextsWholeAfterALanguageChange()
    {
        QFETCH(int, language);
        QVERIFY(changeLanguage(kBritish));
        QWidget* top = ui().mainWindow();
        top->resize(kFirstWindowSize);
        ui().showScreen(ScreenType_LiveMode);
        QPointer<QWidget> screen = ui().existingScreen(ScreenType_LiveMode);
        QVERIFY(screen);
        QMdiSubWindow* sub = ui().subWindowOf(screen);
        QVERIFY(sub);
        ui().mdiArea()->setActiveSubWindow(sub);
        // Every tab built and laid out in English.
        VtlTest::onEveryPage(screen, top, [] { return QStringList(); });
        QVERIFY(changeLanguage(language));
        const QStringList cut = faultsOfEveryPage(screen, top, language);
        screen->deleteLater();
        QTRY_VERIFY(!screen);
        report(cut);
    }

    // The analysis of the recorded day, open while the language changes from English (as the
    // user chooses it from the Language menu over the analysis): each selection of its history
    // selector with the history band and its range editor above it, the measurements with the
    // norm's data and with the user's, each with its check-box tree in the side panel, and the
    // recording's settings with every page of them.
    void analysisShowsItsTextsWhole_data() { everyLanguageRows(); }
    void analysisShowsItsTextsWhole()
    {
        QFETCH(int, language);
        QVERIFY(changeLanguage(kBritish));
        QWidget* top = ui().mainWindow();
        top->resize(kFirstWindowSize);
        Vtl15CwsAnalysis* screen = openedAnalysis();
        QVERIFY(screen);
        QVERIFY(changeLanguage(language));
        Vtl15CwgHistorySelector* selector = screen->analysis()->form().HistorySelector;
        Vtl15CwvMeasurementsPreview* measurements =
            screen->analysis()->form().wvMeasurementsPreview;
        QStringList found;
        const QList<QPair<Vtl15CwgHistorySelector::Selection, QWidget*>> selections = {
            {Vtl15CwgHistorySelector::Selection_General,
             screen->analysis()->form().wvGeneralPreview},
            {Vtl15CwgHistorySelector::Selection_Measurements, measurements},
            {Vtl15CwgHistorySelector::Selection_Events, screen->analysis()->form().wvEventsPreview},
            {Vtl15CwgHistorySelector::Selection_Configuration,
             screen->analysis()->settingsPreview()}};
        for (const auto& selection : selections) {
            QTest::mouseClick(selector->button(selection.first), Qt::LeftButton);
            QTRY_COMPARE(selector->selection(), selection.first);
            const QString where = selector->button(selection.first)->text();
            if (selection.second == measurements) {
                // The norm's data, then the user's: each its own tree.
                for (const char* data :
                     {"radioButton_aggregationData_standard", "radioButton_aggregationData_user"}) {
                    auto* button = measurements->findChild<QAbstractButton*>(data);
                    QVERIFY(button);
                    QTest::mouseClick(button, Qt::LeftButton);
                    QTRY_VERIFY(button->isChecked() && measurements->isEnabled());
                    // Every group of the tree opened, as its "expand all" button opens them.
                    auto* expand = measurements->findChild<QAbstractButton*>("expandAllButton");
                    QVERIFY(expand);
                    QTest::mouseClick(expand, Qt::LeftButton);
                    addFaults(&found, where + QLatin1Char(' ') + button->text(),
                              faultsOf(screen, top, language, false));
                    addFaults(&found, where + QLatin1Char(' ') + button->text(),
                              faultsOfEveryPage(measurements, top, language));
                }
                continue;
            }
            addFaults(&found, where, faultsOf(screen, top, language, false));
            addFaults(&found, where, faultsOfEveryPage(selection.second, top, language));
        }
        report(found);
    }

    // The norm choices with the longest norm name chosen, in the languages with the longest
    // names: the norm report's choice, the configuration wizard's preset page and the recording
    // settings' norm page. The name shows whole where the room allows; where it does not, the
    // list opened holds every name whole and the field gives the chosen one as its tooltip. Every
    // name is the language's own (the norm catalogue's title in it, or the report catalogue's).
    void normChoicesShowLongNamesWhole_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("place");
        for (int language : {kBritish, 8, 9, 2}) {
            const Language* known = languageOf(language);
            const char* name = known ? known->name : "English";
            QTest::addRow("%s, norm report choice", name) << language << 0;
            QTest::addRow("%s, configuration wizard", name) << language << 1;
            QTest::addRow("%s, recording settings", name) << language << 2;
        }
    }
    void normChoicesShowLongNamesWhole()
    {
        QFETCH(int, language);
        QFETCH(int, place);
        // The norms as the program reads them at its start (the walk above runs without them).
        if (!m_normsRead) {
            NormTracker::instance()->initialise(m_recording.filePath(QStringLiteral("norms")));
            m_normsRead = true;
        }
        QVERIFY(changeLanguage(language));
        QWidget* top = ui().mainWindow();
        top->resize(kFirstWindowSize);
        QStringList cut;
        if (place == 0) {
            Vtl15CdrStandardChoice::Recording recording;
            recording.normFamilies = NormTracker::defaultNormFamilies();
            recording.mainsType = 3;
            recording.analyzerType = 7;
            Vtl15CdrStandardChoice dialog(top, {}, recording, 10, 20, QStringLiteral("(basic)"),
                                          QStringLiteral("(additional)"));
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("comboBox_norm"));
            QVERIFY(combo && chooseWidest(combo));
            QVERIFY(VtlTest::settle(&dialog, &dialog));
            cut = normChoiceFaults(combo, &dialog, language);
        } else if (place == 1) {
            Vtl::wizards::ConfigurationWizard wizard(
                Vtl15CagPresenterSettings::instance()->settings(
                    Vtl15CagPresenterSettings::SettingsSource_Local),
                top);
            wizard.show();
            QVERIFY(QTest::qWaitForWindowExposed(&wizard));
            wizard.next();
            auto* page =
                qobject_cast<Vtl::wizards::ConfigurationWizardPresetPage*>(wizard.currentPage());
            QVERIFY(page);
            page->standardButton()->click();
            QVERIFY(chooseWidest(page->standardList()));
            QVERIFY(VtlTest::settle(&wizard, &wizard));
            cut = normChoiceFaults(page->standardList(), &wizard, language);
        } else {
            QVERIFY(closeLeft(ScreenType_RecordingSettings));
            ui().showScreen(ScreenType_RecordingSettings);
            QPointer<QWidget> screen = ui().existingScreen(ScreenType_RecordingSettings);
            QVERIFY(screen);
            QVERIFY(maximize(screen));
            // The norm page is built when first shown.
            auto* window = screen->findChild<QWidget*>(QStringLiteral("window50160"));
            QVERIFY(window);
            showPagesOf(window);
            QComboBox* combo = nullptr;
            QTRY_VERIFY(
                (combo = screen->findChild<QComboBox*>(QStringLiteral("normVersion_comboBox"))));
            showPagesOf(combo);
            // Recording by a norm is switched on before one is chosen.
            auto* enabled =
                screen->findChild<QAbstractButton*>(QStringLiteral("RegistrationEnabled"));
            QVERIFY(enabled);
            if (!enabled->isChecked())
                QTest::mouseClick(enabled, Qt::LeftButton);
            QTRY_VERIFY(enabled->isChecked());
            QVERIFY(chooseWidest(combo));
            const QString chosen = combo->currentText();
            QVERIFY(VtlTest::settle(screen, top));
            QCOMPARE(combo->currentText(), chosen);
            // The field is in view whole: the page scrolls no part of it away.
            QCOMPARE(combo->visibleRegion().boundingRect(), combo->rect());
            QVERIFY(combo->isVisibleTo(top));
            cut = normChoiceFaults(combo, top, language);
            screen->deleteLater();
            QTRY_VERIFY(!screen);
        }
        report(cut);
    }

    // The program settings' norm tree with the norms read, every branch opened: each entry reads
    // whole at the first window size, within the tree's width or, where the tree has no room for
    // it, elided with its whole text as its tooltip; nothing of it is scrolled out of view.
    void programSettingsNormTreeShowsEntriesWhole_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << kBritish;
        for (const Language& language : kLanguages)
            QTest::addRow("%s", language.name) << language.number;
    }
    void programSettingsNormTreeShowsEntriesWhole()
    {
        QFETCH(int, language);
        if (!m_normsRead) {
            NormTracker::instance()->initialise(m_recording.filePath(QStringLiteral("norms")));
            m_normsRead = true;
        }
        QVERIFY(changeLanguage(language));
        QWidget* top = ui().mainWindow();
        top->resize(kFirstWindowSize);
        QVERIFY(closeLeft(ScreenType_Config));
        ui().showScreen(ScreenType_Config);
        QPointer<QWidget> screen = ui().existingScreen(ScreenType_Config);
        QVERIFY(screen);
        QVERIFY(maximize(screen));
        auto* settings = screen->findChild<Vtl15CdfSettings*>();
        QVERIFY(settings);
        showPagesOf(settings);
        QTreeView* tree = nullptr;
        QTRY_VERIFY((tree = settings->treeView()) && tree->isVisible());
        // The norms stand under the main options, each country's under its flag.
        QVERIFY(tree->model() && tree->model()->rowCount() > 0);
        tree->expandAll();
        int entries = 0;
        for (int row = 0; row < tree->model()->rowCount(); ++row)
            entries += tree->model()->rowCount(tree->model()->index(row, 0));
        QVERIFY(entries > 2);
        QVERIFY(VtlTest::settle(screen, top));
        const QStringList cut = VtlTest::cutChoicesAndEntries(tree, top);
        screen->deleteLater();
        QTRY_VERIFY(!screen);
        report(cut);
    }

    // The screens of the Options menu as the user opens them in the main window at its first
    // size, at the size they open with: the screen's window lies inside the work area, and on
    // every page every widget lies inside the room its window gives it (a table's columns
    // scroll), with its text whole (a long title is elided with its whole text as its tooltip).
    void optionScreensFitTheWorkArea_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("type");
        QList<QPair<const char*, int>> languages = {{"English", kBritish}};
        for (const Language& language : kLanguages)
            languages.append({language.name, language.number});
        for (const auto& language : languages) {
            QTest::addRow("%s, program settings", language.first)
                << language.second << int(ScreenType_Config);
            QTest::addRow("%s, analyzer database", language.first)
                << language.second << int(ScreenType_AnalyzerBase);
        }
    }
    void optionScreensFitTheWorkArea()
    {
        QFETCH(int, language);
        QFETCH(int, type);
        QVERIFY(changeLanguage(language));
        QWidget* top = ui().mainWindow();
        top->resize(kFirstWindowSize);
        QVERIFY(closeLeft(type));
        // The main window's tool bar has taken the language's texts before the user opens the
        // screen.
        QVERIFY(VtlTest::settle(top, top));
        ui().showScreen(type);
        QPointer<QWidget> screen = ui().existingScreen(type);
        QVERIFY(screen);
        QMdiSubWindow* sub = ui().subWindowOf(screen);
        QVERIFY(sub);
        QVERIFY(VtlTest::settle(screen, top));
        const QRect area = ui().mdiArea()->viewport()->rect();
        QStringList found;
        const auto look = [&](const QString& where) {
            if (!area.contains(sub->geometry()))
                found << QStringLiteral("%1: the window at %2,%3 %4x%5 stands outside the work "
                                        "area %6x%7")
                             .arg(where)
                             .arg(sub->x())
                             .arg(sub->y())
                             .arg(sub->width())
                             .arg(sub->height())
                             .arg(area.width())
                             .arg(area.height());
            addFaults(&found, where, VtlTest::onEveryPage(screen, top, [&] {
                return outOfView(screen, top) + VtlTest::cutTexts(screen, top)
                    + VtlTest::cutChoicesAndEntries(screen, top);
            }));
        };
        look(QStringLiteral("as opened"));
        // The analyzer database's form for a new analyzer, as its Add button shows it.
        if (type == ScreenType_AnalyzerBase) {
            auto* add = screen->findChild<QAction*>(QStringLiteral("actionTB1"));
            QVERIFY(add);
            add->trigger();
            QVERIFY(VtlTest::settle(screen, top));
            look(QStringLiteral("adding"));
        }
        screen->deleteLater();
        QTRY_VERIFY(!screen);
        report(found);
    }

    // The start window opened from the main window after a language change stands in the work
    // area: the main tool bar stands at the window's left, as wide as the language's texts, and
    // the start window centred over the whole window covered its right part in the longer
    // languages ("Configuración del regis").
    void startWindowLeavesTheToolBarFree_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(kBritish);
        for (const Language& language : kLanguages)
            QTest::addRow("%s", language.name) << language.number;
    }
    void startWindowLeavesTheToolBarFree()
    {
        QFETCH(int, language);
        QVERIFY(changeLanguage(language));
        auto* top = qobject_cast<QMainWindow*>(ui().mainWindow());
        QVERIFY(top);
        top->resize(kFirstWindowSize);
        QVERIFY(VtlTest::settle(top, top));
        QRect shown;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&shown] {
            if (auto* window =
                    qobject_cast<Vtl::StartupWindowDialog*>(QApplication::activeModalWidget())) {
                shown = window->frameGeometry();
                window->reject();
            }
        });
        answer.start(20);
        auto* open = top->findChild<QAction*>(QStringLiteral("actionQuickStart"));
        QVERIFY(open);
        open->trigger();
        answer.stop();
        QVERIFY(shown.isValid());
        const QRect workArea(top->centralWidget()->mapToGlobal(QPoint(0, 0)),
                             top->centralWidget()->size());
        QStringList found;
        for (QWidget* bar : {static_cast<QWidget*>(top->menuBar()),
                             static_cast<QWidget*>(top->findChild<QToolBar*>())}) {
            QVERIFY(bar);
            const QRect place(bar->mapToGlobal(QPoint(0, 0)), bar->size());
            if (shown.intersects(place))
                found << QStringLiteral("the start window %1,%2 %3x%4 covers %5 (%6,%7 %8x%9)")
                             .arg(shown.x())
                             .arg(shown.y())
                             .arg(shown.width())
                             .arg(shown.height())
                             .arg(bar->objectName())
                             .arg(place.x())
                             .arg(place.y())
                             .arg(place.width())
                             .arg(place.height());
        }
        if (shown.top() < workArea.top() || shown.left() < workArea.left())
            found << QStringLiteral("the start window's corner %1,%2 lies outside the work area")
                         .arg(shown.x())
                         .arg(shown.y());
        report(found);
    }
};

VTL_TEST_MAIN(TstTranslatedScreens)
#include "tst_translatedscreens.moc"
