// ctest-labels: gui
// The norm report window: its pages and actions, the report built from the presenter's report
// data with the header data of the form, saving by suffix, printing on a PDF printer, and the
// value dump of the scripted norm-report runs with its result-file path rule.
#include "CommandLineOptions.h"
#include "NormData.h"
#include "ReportsData.h"
#include "ReportsDataAdditional.h"
#include "ReportsDataChannelValues.h"
#include "ReportsDataHarmonics.h"
#include "ReportsDataLimits.h"
#include "ReportsDataPltPst.h"
#include "ReportsDataPower.h"
#include "ReportsDataSet.h"
#include "ReportsMicroinstallationData.h"
#include "ReportsNorm.h"
#include "Vtl15CagPresenterReport.h"
#include "Vtl15CdrForm.h"
#include "Vtl15CwiReport50160.h"
#include "VtlTest.h"
#include "WarningCollector.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QTextDocumentFragment>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QToolBar>

#include <memory>

using namespace Vtl15;

namespace {

// The two limits come back in valueDumpLines as text with two decimals: 110.0 is expected as
// "limit(Limit_Swells) 110.00" and 90.0 as "limit(Limit_Dips) 90.00".
constexpr double kSwellLimit = 110.0;
constexpr double kDipLimit = 90.0;
// Event code 1 is the one the dump prints as "Dip". The event table test passes the same 1 as the
// first argument of eventsStatisticsValueBoundText, so the two must stay equal.
constexpr int kDipEventCode = 1;
// Index 3 is the data subset the dump prints as "standardReport". Some tests write the literal 3
// instead when they ask the builder for an expected text.
constexpr int kStandardReport = 3;
constexpr double kDipResidualPercent = 50.0;
constexpr double kDipSeconds = 0.5;
// Number of lines under one harmonics key, 4 * 51 * 8 * 4 = 6528. A key is printed with four
// arguments, such as (Time, 3, standardReport, Wire_None), and one line is expected for each
// combination.
constexpr int kValuesPerHarmonicsKey = 4 * 51 * 8 * 4;
// Subset index 0, printed as "powerOverZero". The flicker test gives it another limit than
// kStandardReport to tell the two apart.
constexpr int kPowerOverZero = 0;
// Channel index 7, printed as "MeasureChannel_L1". Both the power table and the channel values are
// filled under it.
constexpr unsigned char kChannelL1 = 7;
constexpr double kLargestCurrentL1 = 12.5;
// The 15-minute averaging of the dump's power lines.
constexpr int kPowerAveragingCode = 14;

// findChild gives null when no child has the name, and most callers dereference the result at
// once. The names passed here therefore have to match the object names of the window's actions
// exactly.
QAction* action(const QMainWindow& window, const char* name)
{
    return window.findChild<QAction*>(QLatin1String(name));
}

// Reads the whole file as UTF-8 text. For a PDF only the leading "%PDF" is meaningful afterwards,
// because binary bytes do not survive the decoding.
QString readAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty string as an empty file, so callers that
    // care check QFile::exists or compare with a text known not to be empty.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Collects the dump lines of one key in dump order. The bracket is part of the match, so
// "pltTolerance" does not pick up "pltToleranceMax(...)", and since the match is at the line
// start, "harmonicsValue" does not pick up "currentHarmonicsValue(...)".
QStringList linesOf(const QString& dump, const QString& key)
{
    QStringList found;
    for (const QString& line : dump.split(QLatin1Char('\n')))
        if (line.startsWith(key + QLatin1Char('(')))
            found.append(line);
    return found;
}

// Puts a program name in front of the arguments, as in the argument list of a real process, so the
// rows of the tests hold nothing but the options.
CommandLineOptions options(const QStringList& arguments)
{
    CommandLineOptions parsed;
    parsed.parse(QStringList{QStringLiteral("vantrel")} + arguments);
    return parsed;
}

} // namespace

// The tests share the report data of the presenter singleton, which outlives each window. Qt Test
// calls init and cleanup around every test function and every data row, so each of them starts
// with a new data set, a new window and no file chooser.
class TstVtl15CwiReport50160 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pagesAndActions();
    void copyIsLeftToThePreview();
    void previewBuildsFromHeaderData();
    void languageChangeRebuildsOnlyOnceReady();
    void saveBySuffix_data();
    void saveBySuffix();
    void saveUsesChooserAndCurrentHeader();
    void failedSaveIsTold();
    void printLaysOutOnPrinter();
    void printLayoutWidth_data();
    void printLayoutWidth();
    void valueDumpPath_data();
    void valueDumpPath();
    void valueDumpLines();
    void valueDumpOfPowersWarnsOfNothing();
    void valueDumpEventTables();
    void valueDumpUncertainties_data();
    void valueDumpUncertainties();
    void valueDumpFlickerLimitsAndCurrents();
    void valueDumpWeekHarmonicsAndMicroinstallation();
    void valueDumpFileRewritten();

private:
    // A hand-filled data set: event limits and one classified dip.
    void fillDataSet();

    // One directory for the whole run, removed with the test object. Files written by one test or
    // data row are still there for the next, which is why the save tests remove their target file
    // first.
    QTemporaryDir m_dir;
    // Rebuilt by init for each test, so page, html and ready state never carry over.
    std::unique_ptr<Vtl15CwiReport50160> m_window;
};

// Replacing the data set here undoes what an earlier test changed in it, such as the mains type or
// the flicker limits. The header data of the standard report is not part of the set and is not
// reset.
void TstVtl15CwiReport50160::init()
{
    fillDataSet();
    m_window = std::make_unique<Vtl15CwiReport50160>();
}

// Runs after a failed test too. The chooser is a static setting and the lambdas installed by the
// tests capture local variables by reference, so one left in place would refer to variables that
// no longer exist.
void TstVtl15CwiReport50160::cleanup()
{
    m_window.reset();
    Vtl15IwiReport::setSaveFileChooser(Vtl15IwiReport::SaveFileChooser());
}

// Builds the set completely and then hands its ownership to the presenter's report data; tests
// that need more reach it again through dataSet(). A failing check returns before the hand-over,
// and Qt Test then skips the test function because init has failed.
void TstVtl15CwiReport50160::fillDataSet()
{
    auto set = std::make_unique<Reports::ReportsDataSet>();
    Reports::ReportsDataLimits limits;
    limits.setValue(Reports::ReportsDataLimits::Limit_Swells, kSwellLimit);
    limits.setValue(Reports::ReportsDataLimits::Limit_Dips, kDipLimit);
    set->generalInfo().setLimits(limits);
    auto additional = std::make_unique<Reports::ReportsDataAdditional>(Norms::NormData());
    // One dip with 50 % residual voltage lasting 0.5 s. It is the source of the single count of 1
    // that valueDumpEventTables looks for, so a second event here would break that test.
    QVERIFY(additional->addEvent(kDipEventCode, kStandardReport, kDipResidualPercent, kDipSeconds));
    set->setAdditional(std::move(additional));
    Vtl15CagPresenterReport::instance()->reportsData()->setDataSet(std::move(set));
}

// The action of the page being shown is disabled and the other one enabled, so the pair works as a
// page switch. The report itself is not built until the preview is asked for, hence the empty html
// at the start.
void TstVtl15CwiReport50160::pagesAndActions()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("Vtl15CwiReport50160"));
    QCOMPARE(m_window->title(), QStringLiteral("Report according to standard"));
    QCOMPARE(m_window->currentPage(), int(Vtl15CwiReport50160::Page_Description));
    QVERIFY(!action(*m_window, "actionDescription")->isEnabled());
    QVERIFY(action(*m_window, "actionPreview")->isEnabled());
    QVERIFY(m_window->html().isEmpty());

    QSignalSpy busy(m_window.get(), &Vtl15IwiReport::signalBusy);
    action(*m_window, "actionPreview")->trigger();
    QCOMPARE(m_window->currentPage(), int(Vtl15CwiReport50160::Page_Preview));
    QVERIFY(action(*m_window, "actionDescription")->isEnabled());
    QVERIFY(!action(*m_window, "actionPreview")->isEnabled());
    // Building the preview announces itself twice: busy true before the work and busy false after
    // it. A missing second signal would leave a listener in the busy state.
    QCOMPARE(busy.count(), 2);
    QCOMPARE(busy.at(0).at(0).toBool(), true);
    QCOMPARE(busy.at(1).at(0).toBool(), false);

    action(*m_window, "actionDescription")->trigger();
    QCOMPARE(m_window->currentPage(), int(Vtl15CwiReport50160::Page_Description));

    QSignalSpy close(m_window.get(), &Vtl15IwiReport::signalClose);
    action(*m_window, "actionClose")->trigger();
    QCOMPARE(close.count(), 1);

    // Sets the running flag by hand, as if a report were being built, to show that progressStop
    // clears it.
    m_window->runningFlag()->store(true);
    m_window->progressStop();
    QVERIFY(!m_window->isRunning());
}

// The tool bar carries a hidden Copy that nothing is connected to; its Ctrl+C does not take
// the key from the preview, whose own copy puts the selected report text on the clipboard.
void TstVtl15CwiReport50160::copyIsLeftToThePreview()
{
    QAction* copy = action(*m_window, "actionCopy");
    QVERIFY(copy);
    QVERIFY(!copy->isVisible());
    QCOMPARE(copy->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    const QToolBar* toolBar = m_window->findChild<QToolBar*>(QStringLiteral("toolBar"));
    QVERIFY(toolBar);
    QStringList order;
    // Separators are written as "|", so a single list comparison covers the order of the actions
    // and their grouping.
    for (QAction* entry : toolBar->actions())
        order << (entry->isSeparator() ? QStringLiteral("|") : entry->objectName());
    QCOMPARE(order,
             (QStringList{QStringLiteral("actionDescription"), QStringLiteral("actionPreview"),
                          QStringLiteral("|"), QStringLiteral("actionSave"),
                          QStringLiteral("actionPrint"), QStringLiteral("actionCopy"),
                          QStringLiteral("|"), QStringLiteral("actionClose")}));

    action(*m_window, "actionPreview")->trigger();
    m_window->show();
    // The key press below goes to the preview widget, so the window has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    auto* preview = m_window->findChild<QTextBrowser*>(QStringLiteral("webView"));
    QVERIFY(preview);
    // With an empty preview the selection and the clipboard would both be empty and the comparison
    // below would prove nothing.
    QVERIFY(!preview->toPlainText().isEmpty());
    preview->selectAll();
    // Emptied first, so that any text found afterwards must come from this key press.
    QApplication::clipboard()->clear();
    QSignalSpy triggered(copy, &QAction::triggered);
    QTest::keyClick(preview, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(triggered.count(), 0);
    // The selection is compared as a document fragment turned into plain text, because
    // QTextCursor::selectedText() would give paragraph separator characters where the clipboard
    // has line breaks.
    QCOMPARE(QApplication::clipboard()->text(), preview->textCursor().selection().toPlainText());
    QVERIFY(!QApplication::clipboard()->text().isEmpty());

    // Triggered anyway, it does nothing: no page change, no busy window, no clipboard write.
    QApplication::clipboard()->clear();
    QSignalSpy busy(m_window.get(), &Vtl15IwiReport::signalBusy);
    QSignalSpy close(m_window.get(), &Vtl15IwiReport::signalClose);
    copy->trigger();
    QCOMPARE(m_window->currentPage(), int(Vtl15CwiReport50160::Page_Preview));
    // Neither count can be negative, so a sum of 0 means that neither signal was sent.
    QCOMPARE(busy.count() + close.count(), 0);
    QVERIFY(QApplication::clipboard()->text().isEmpty());
}

// The number is set in the form's data alone; slotPreview has to bring it into the presenter's
// report data before building. The slash and the non-ASCII letter must arrive unchanged.
void TstVtl15CwiReport50160::previewBuildsFromHeaderData()
{
    m_window->descriptionForm()->data()->setReportNumber(QStringLiteral("R-17/ü"));
    m_window->slotPreview();
    QCOMPARE(Vtl15CagPresenterReport::instance()
                 ->reportsData()
                 ->standardReportAdditionalData()
                 .reportNumber(),
             QStringLiteral("R-17/ü"));
    QVERIFY(!m_window->html().isEmpty());
}

// Before setReady a language change leaves the html empty, so no report is built for a window that
// is still being set up. After it, the same call builds the report even though no preview was
// requested.
void TstVtl15CwiReport50160::languageChangeRebuildsOnlyOnceReady()
{
    m_window->retranslate();
    QVERIFY(m_window->html().isEmpty());
    m_window->setReady();
    m_window->retranslate();
    QVERIFY(!m_window->html().isEmpty());
}

// The column "start" holds the text the saved file must begin with. An empty start means the
// suffix is refused: for "report.txt" saveReport has to return false and no file may appear.
void TstVtl15CwiReport50160::saveBySuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("start");
    QTest::newRow("pdf") << "report.pdf"
                         << "%PDF";
    QTest::newRow("html") << "report.html"
                          << "<";
    QTest::newRow("PDF in capitals") << "report.PDF"
                                     << "%PDF";
    QTest::newRow("HTML in capitals") << "report.HTML"
                                      << "<";
    QTest::newRow("htm") << "report.htm"
                         << "<";
    QTest::newRow("txt") << "report.txt"
                         << "";
}

void TstVtl15CwiReport50160::saveBySuffix()
{
    QFETCH(QString, name);
    QFETCH(QString, start);
    const QString path = m_dir.filePath(name);
    // Where the file system ignores letter case, "report.pdf" and "report.PDF" are the same file,
    // so the result of an earlier row could otherwise pass for the one of this row.
    QFile::remove(path);
    // Each row gets a new window whose html is empty, so the report has to be built before it can
    // be saved.
    m_window->slotPreview();
    QCOMPARE(m_window->saveReport(path), !start.isEmpty());
    QCOMPARE(QFile::exists(path), !start.isEmpty());
    if (!start.isEmpty())
        QVERIFY(readAll(path).trimmed().startsWith(start));
    // An HTML file must hold the window's html unchanged and in UTF-8, since readAll decodes it as
    // such. For a PDF nothing beyond the first characters is checked.
    if (start == QLatin1String("<"))
        QCOMPARE(readAll(path), m_window->html());
}

void TstVtl15CwiReport50160::failedSaveIsTold()
{
    // The directory "missing" is never created, so the file cannot be opened for writing although
    // its suffix is accepted.
    const QString path = m_dir.filePath(QStringLiteral("missing/report.html"));
    Vtl15IwiReport::setSaveFileChooser([&](int) { return path; });
    m_window->slotSave();
    // Taken out at once because the lambda refers to the local path; cleanup does it again in case
    // a check fails earlier.
    Vtl15IwiReport::setSaveFileChooser(Vtl15IwiReport::SaveFileChooser());
    QVERIFY(!QFile::exists(path));
    // The message is found by its object name among the children of the window, so renaming it or
    // giving it another parent breaks this test.
    auto* message = m_window->findChild<QDialog*>(QStringLiteral("reportNotSavedMessage"));
    QVERIFY(message);
    // Keeps the event loop running until the dialog is visible or the time limit of the macro is
    // reached, so the dialog need not be shown within slotSave itself.
    QTRY_VERIFY(message->isVisible());
    // Deleting a child takes it off the window's list of children, so the window does not delete
    // it a second time in cleanup.
    delete message;
}

void TstVtl15CwiReport50160::saveUsesChooserAndCurrentHeader()
{
    const QString path = m_dir.filePath(QStringLiteral("chosen.html"));
    QFile::remove(path);
    m_window->slotSave();
    QVERIFY(!QFile::exists(path)); // no chooser installed: nothing is saved

    // Records each type the chooser is called with. The later comparison shows that one save asks
    // exactly once, and with the save-report type.
    QList<int> asked;
    Vtl15IwiReport::setSaveFileChooser([&](int type) {
        asked.append(type);
        return path;
    });
    m_window->descriptionForm()->data()->setReportNumber(QStringLiteral("N-42"));
    // Created after the save without a chooser, so it counts the signals of the second save alone:
    // busy on and busy off.
    QSignalSpy busy(m_window.get(), &Vtl15IwiReport::signalBusy);
    m_window->slotSave();
    QCOMPARE(asked, QList<int>{FileDialogType_SaveReport});
    QCOMPARE(busy.count(), 2);
    // Saved without a preview: the report was rebuilt over the form's present header data.
    QCOMPARE(Vtl15CagPresenterReport::instance()
                 ->reportsData()
                 ->standardReportAdditionalData()
                 .reportNumber(),
             QStringLiteral("N-42"));
    QCOMPARE(readAll(path), m_window->html());
    QVERIFY(!m_window->html().isEmpty());

    // An empty path stands for a cancelled dialog. It must end the save before any work starts: no
    // file and no busy signal.
    Vtl15IwiReport::setSaveFileChooser([](int) { return QString(); });
    // The file of the successful save is removed, so that finding one afterwards could mean
    // nothing but a new write.
    QFile::remove(path);
    busy.clear();
    m_window->slotSave();
    QVERIFY(!QFile::exists(path));
    QCOMPARE(busy.count(), 0);
}

void TstVtl15CwiReport50160::printLaysOutOnPrinter()
{
    m_window->slotPreview();
    const QString path = m_dir.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(Vtl15CwiReport50160::kReportResolutionDpi);
    // PDF output goes to a file, so the test needs no installed printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    m_window->printReport(printer);
    QVERIFY(readAll(path).startsWith(QLatin1String("%PDF")));
}

// The rows vary resolution and margins separately: two margins at 120 dpi, and the 10 pt margin at
// both 120 and 600 dpi. The printable width must come out the same for all of them.
void TstVtl15CwiReport50160::printLayoutWidth_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("marginPoints");
    QTest::newRow("120 dpi, 10 pt") << 120 << 10.0;
    QTest::newRow("120 dpi, no margins") << 120 << 0.0;
    QTest::newRow("300 dpi, 25 pt") << 300 << 25.0;
    QTest::newRow("600 dpi, 10 pt") << 600 << 10.0;
}

// Checks that the layout is widened just enough to make up for the margins. At 120 dpi with 10 pt
// margins, A4 is about 992 pixels wide and each margin takes 16.7, leaving about 959; the layout
// width is then 992.4 * 992 / 959, about 1027 units. Without margins it is 992.4 itself.
void TstVtl15CwiReport50160::printLayoutWidth()
{
    QFETCH(int, dpi);
    QFETCH(double, marginPoints);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(dpi);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(marginPoints, marginPoints, marginPoints, marginPoints),
                           QPageLayout::Point);
    const QSizeF size = Vtl15CwiReport50160::printLayoutSize(printer);
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    // A point is 1/72 inch, so 25 pt at 300 dpi become 25 / 72 * 300 = 104.2 device pixels.
    const double margin = marginPoints / 72.0 * dpi;
    // The printable part of the laid-out width is always 992.4 units.
    QVERIFY(qAbs(size.width() * (paper.width() - 2 * margin) / paper.width() - 992.4) < 0.01);
    // The layout keeps the proportions of the paper. The narrow tolerance leaves no room for
    // rounding width or height to whole units.
    QVERIFY(qAbs(size.height() / size.width() - paper.height() / paper.width()) < 1e-9);
}

// An argument of up to seven characters is itself the result path. A longer one loses its last
// seven characters, the length of ".oqtR35", and gets a file name ending that depends on the
// option: "/data/rec.oqtR35" becomes "/data/rec" plus "_testNormAllDataExcludedReportResult.txt".
void TstVtl15CwiReport50160::valueDumpPath_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("path");
    QTest::newRow("one character") << QStringList{"--rpna", "x"} << "x";
    QTest::newRow("seven characters") << QStringList{"--rpnn", "abcdefg"} << "abcdefg";
    // The shortest argument that is cut: eight characters less seven leave "x". The cut goes by
    // length, not by looking for a dot.
    QTest::newRow("eight characters")
        << QStringList{"--rpna", "xabcdefg"} << "x_testNormAllDataExcludedReportResult.txt";
    QTest::newRow("recording path") << QStringList{"--rpna", "/data/rec.oqtR35"}
                                    << "/data/rec_testNormAllDataExcludedReportResult.txt";
    // With both options given, the file name ending follows --rpnn while the recording path is
    // taken from --rpna, so the result can mix the two.
    QTest::newRow("suffix of rpnn, path of rpna")
        << QStringList{"--rpnn", "/a/first.oqtR35", "--rpna", "/b/second.oqtR35"}
        << "/b/second_testNormNoneDataExcludedReportResult.txt";
    QTest::newRow("interruptions") << QStringList{"--rpni", "/c/rec.oqtR57"}
                                   << "/c/rec_testNormInterruptionsExcludedReportResult.txt";
    // --rpu alone asks for no norm dump, so the path is empty, the same as with no option.
    QTest::newRow("user report only") << QStringList{"--rpu", "/d/rec.oqtR35"} << "";
    QTest::newRow("no option") << QStringList{} << "";
}

void TstVtl15CwiReport50160::valueDumpPath()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, path);
    const CommandLineOptions parsed = options(arguments);
    // The request flag and the path must agree: a dump is requested exactly when its path is not
    // empty.
    QCOMPARE(Vtl15CwiReport50160::isValueDumpRequested(parsed), !path.isEmpty());
    QCOMPARE(Vtl15CwiReport50160::valueDumpPath(parsed), path);
}

void TstVtl15CwiReport50160::valueDumpLines()
{
    // The first argument comes back as the version line of the dump. The C locale fixes the
    // decimal point, so expected texts such as "110.00" do not depend on the system's language.
    const Reports::ReportsNorm builder(
        QStringLiteral("Vantrel 4.7.1"), Vtl15CagPresenterReport::instance()->reportsData(),
        QStringLiteral("EN 50160"), QString(), QString(), QLocale::c(), 1);
    const QString dump = Vtl15CwiReport50160::reportValueDump(builder);
    const QStringList lines = dump.split(QLatin1Char('\n'));

    QCOMPARE(lines.at(1), QStringLiteral("versionString() Vantrel 4.7.1"));
    QCOMPARE(lines.at(3), QString()); // the header group ends with a blank line
    QVERIFY(lines.contains(QStringLiteral("mainsType() ") + builder.mainsSystemText()));
    // Swell and dip limits are known from fillDataSet and written out. The other two are never set
    // here, so their expected text is taken from the builder and only their place and label are
    // checked.
    QCOMPARE(linesOf(dump, QStringLiteral("limit")),
             QStringList({QStringLiteral("limit(Limit_Swells) 110.00"),
                          QStringLiteral("limit(Limit_Dips) 90.00"),
                          QStringLiteral("limit(Limit_Interruptions) ") + builder.limitText(2),
                          QStringLiteral("limit(Limit_ShortLong) ") + builder.limitText(3)}));
    // The Full line carries no subset and repeats once per subset.
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^freqTolerance\\(Full\\) "))).size(),
             4);
    // The subsets are not printed in index order: the first line of this key belongs to subset 3,
    // the standard report.
    QCOMPARE(linesOf(dump, QStringLiteral("freqTolerance")).first(),
             QStringLiteral("freqTolerance(Partial, standardReport) ")
                 + builder.frequencyToleranceText(0, 3));
    QVERIFY(lines.contains(QStringLiteral("freqValue(Partial, Maximum, true, standardReport) ")
                           + builder.frequencyPercentText(0, 1, true, 3)));
    QVERIFY(
        lines.contains(QStringLiteral("currentHarmonicsValue(Time, 7, Wire_L2, powerUnderZero) ")
                       + builder.currentHarmonicsValueText(3, 7, 2, 0, 2, 0)));
    // The exact count shows that no combination is left out or printed twice. The counts for
    // current and voltage are separate, because linesOf matches from the start of the line.
    QCOMPARE(linesOf(dump, QStringLiteral("currentHarmonicsValue")).size(), kValuesPerHarmonicsKey);
    QCOMPARE(linesOf(dump, QStringLiteral("harmonicsValue")).size(), kValuesPerHarmonicsKey);
    // The week values appear twice: in their own group and among the closing ones.
    QCOMPARE(linesOf(dump, QStringLiteral("harmonicsWeekValue")).size(),
             2 * kValuesPerHarmonicsKey);
    // The two blanks before UR1 belong to the line format. Scripts that compare dumps see them, so
    // they count as part of the text.
    QCOMPARE(linesOf(dump, QStringLiteral("controlSignalValue")).first(),
             QStringLiteral("controlSignalValue(InTolerance, Wire_None,  UR1) ")
                 + builder.controlSignalValueText(0, 0, 0));
    // Eight wires with five groups each make 40 lines. The fifth group, index 4, is "excluded" and
    // appears in the next check; the longest durations of the same events have just four groups.
    QCOMPARE(linesOf(dump, QStringLiteral("getRVCCount")).size(), 8 * 5);
    QVERIFY(lines.contains(QStringLiteral("getRVCCount(Wire_L1, excluded) ")
                           + builder.rvcCountText(1, 4)));
    // The dump closes with exactly one blank line: two line breaks at the end, not three.
    QVERIFY(dump.endsWith(QLatin1String("\n\n")));
    QVERIFY(!dump.endsWith(QLatin1String("\n\n\n")));
}

// The power factor is no quantity of the report's power table: its lines of the dump keep the
// text the builder gives for it (empty where the table has values, "---" where it has none)
// without asking it, which warned of each of them.
void TstVtl15CwiReport50160::valueDumpOfPowersWarnsOfNothing()
{
    // A three-phase ten-minute recording against an EN 50160 norm.
    Reports::ReportsDataSet* set = Vtl15CagPresenterReport::instance()->reportsData()->dataSet();
    set->generalInfo().setMainsType(3);
    set->generalInfo().setAveraging(13);
    set->setFrequencyNoSync(true);
    // The one filled power value, active power of L1 in the standard report; it must appear in the
    // dump as 1500.00.
    set->measurementStatistics()->setValue(Reports::ReportsDataPower::Power_P, 1500.0, kChannelL1,
                                           kPowerAveragingCode, kStandardReport);
    const Reports::ReportsNorm builder(QString(),
                                       Vtl15CagPresenterReport::instance()->reportsData(),
                                       QString(), QString(), QString(), QLocale::c(), 1);
    QStringList warnings;
    QString dump;
    {
        // The block ends the collector's life right after the dump, so the list holds the warnings
        // of this one call and is complete when it is checked.
        const VtlTest::WarningCollector collector(&warnings);
        dump = Vtl15CwiReport50160::reportValueDump(builder);
    }
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    const QStringList lines = dump.split(QLatin1Char('\n'));
    QVERIFY(lines.contains(
        QStringLiteral("power(Power_P, MeasureChannel_L1, standardReport) 1500.00")));
    // The line ends in the blank after the bracket: the value is empty, yet the line itself must
    // not be dropped.
    QVERIFY(
        lines.contains(QStringLiteral("power(Power_Factor, MeasureChannel_L1, standardReport) ")));
    QVERIFY(lines.contains(
        QStringLiteral("power(Power_Factor, MeasureChannel_Unknown, standardReport) ---")));
    // With the table marked invalid even L1 has no value, so its power factor line changes from
    // empty to "---". The same builder is used again, so it must read the table at the time of the
    // call and not keep an earlier state.
    set->measurementStatistics()->setValid(false);
    QVERIFY(Vtl15CwiReport50160::reportValueDump(builder).contains(
        QStringLiteral("power(Power_Factor, MeasureChannel_L1, standardReport) ---\n")));
}

void TstVtl15CwiReport50160::valueDumpEventTables()
{
    const Reports::ReportsNorm builder(QString(),
                                       Vtl15CagPresenterReport::instance()->reportsData(),
                                       QString(), QString(), QString(), QLocale::c(), 1);
    const QString dump = Vtl15CwiReport50160::reportValueDump(builder);
    // The filter includes "Dip, standardReport, " so that counts of other event kinds and subsets
    // do not enter the check.
    const QStringList dips = linesOf(dump, QStringLiteral("eventCount"))
                                 .filter(QStringLiteral("eventCount(Dip, standardReport, "));
    QVERIFY(!dips.isEmpty());
    // One recorded dip falls into one cell of the table, so exactly one line may end in a count of
    // 1. The blank in the pattern keeps counts such as 11 or 21 from matching.
    QCOMPARE(dips.filter(QRegularExpression(QStringLiteral(" 1$"))).size(), 1);
    // The third argument is a range written as an interval: an opening bracket that is round or
    // square, two bounds separated by a comma, and a closing bracket of either kind.
    QVERIFY(dips.first().contains(QRegularExpression(
        QStringLiteral("^eventCount\\(Dip, standardReport, [\\[(][^,]+, [^)\\]]+[\\])], "))));
    const QStringList bounds = linesOf(dump, QStringLiteral("eventVoltageRange"));
    QVERIFY(bounds.contains(QStringLiteral("eventVoltageRange(Dip, standardReport, 0, true, 0) ")
                            + builder.eventsStatisticsValueBoundText(1, 3, 0, true, 0)));

    // The measurement uncertainties of the GOST blocks: the analyzer model's ("---" for a
    // model without figures) and the report form's measurement class.
    const QStringList lines = dump.split(QLatin1Char('\n'));
    // Rules out an empty figure, with which the next check would only compare the label.
    QVERIFY(!builder.analyzerCharacteristicText(0).isEmpty());
    QVERIFY(lines.contains(QStringLiteral("uncertaintyAnalyzer(Uncertainty_Voltage) ")
                           + builder.analyzerCharacteristicText(0)));
    // The text goes into the dump with its HTML entity and tags as the report uses them, not
    // turned into plain characters.
    QVERIFY(lines.contains(
        QStringLiteral("uncertaintyClass(Uncertainty_Dips) &plusmn;0.2 U<sub>nom</sub>")));

    // Without the additional record the event lines are left out and the rest stays.
    Vtl15CagPresenterReport::instance()->reportsData()->setDataSet(
        std::make_unique<Reports::ReportsDataSet>());
    const Reports::ReportsNorm bare(QString(), Vtl15CagPresenterReport::instance()->reportsData(),
                                    QString(), QString(), QString(), QLocale::c(), 1);
    const QString bareDump = Vtl15CwiReport50160::reportValueDump(bare);
    QVERIFY(linesOf(bareDump, QStringLiteral("eventCount")).isEmpty());
    QVERIFY(linesOf(bareDump, QStringLiteral("durationToString")).isEmpty());
    // Lines of this key remain without the record, with an empty value after the bracket.
    QCOMPARE(linesOf(bareDump, QStringLiteral("additionalValue")).first(),
             QStringLiteral("additionalValue(Swell, Quantity_Value, Wire_None, standardReport) "));
    // Eight wires by four groups: the voltage change lines do not depend on the additional record,
    // so all 32 stay.
    QCOMPARE(linesOf(bareDump, QStringLiteral("getRVCMaxDuration")).size(), 8 * 4);
}

// The two figures vary independently. The model name is matched with its letter case, so "oqt-r35"
// counts as a model without figures and gives "---", whereas an unknown class such as 2 gives an
// empty text.
void TstVtl15CwiReport50160::valueDumpUncertainties_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("measurementClass");
    QTest::addColumn<QString>("analyzer");
    QTest::addColumn<QString>("measurementClassText");
    QTest::newRow("R35 family, class S")
        << QStringLiteral("OQT-R35W") << 1 << QStringLiteral("&plusmn;0.1")
        << QStringLiteral("&plusmn;0.5");
    QTest::newRow("model without figures, class A")
        << QStringLiteral("OQT-R35B") << 0 << QStringLiteral("---")
        << QStringLiteral("&plusmn;0.1");
    QTest::newRow("name in other letter case, unknown class")
        << QStringLiteral("oqt-r35") << 2 << QStringLiteral("---") << QString();
}

// The scripted-run export writes the two uncertainty figures the GOST blocks print: the
// recording's model ("---" without a record) and the report form's class (empty without one).
void TstVtl15CwiReport50160::valueDumpUncertainties()
{
    QFETCH(QString, model);
    QFETCH(int, measurementClass);
    QFETCH(QString, analyzer);
    QFETCH(QString, measurementClassText);
    Reports::ReportsData* data = Vtl15CagPresenterReport::instance()->reportsData();
    data->dataSet()->user() = Reports::ReportsDataUser(
        QStringLiteral("Point 1"), model, QStringLiteral("1.0"), QStringLiteral("WA0000"));
    Reports::ReportAdditionalData* header = data->standardReportAdditionalDataPtr();
    // The header data belongs to the presenter and is not renewed by init, so the former class has
    // to be kept and put back by hand.
    const int previousClass = header->analyzerClass();
    header->setAnalyzerClass(measurementClass);
    const Reports::ReportsNorm builder(QString(), data, QString(), QString(), QString(),
                                       QLocale::c(), 1);
    const QString dump = Vtl15CwiReport50160::reportValueDump(builder);
    // Restored before the first check, because a failing QCOMPARE returns from the function and
    // would leave the changed class to the tests that follow.
    header->setAnalyzerClass(previousClass);

    const QStringList analyzerLines = linesOf(dump, QStringLiteral("uncertaintyAnalyzer"));
    const QStringList classLines = linesOf(dump, QStringLiteral("uncertaintyClass"));
    // Both keys print the same number of quantities, 11, whether or not there is a figure for
    // them.
    QCOMPARE(analyzerLines.size(), 11);
    QCOMPARE(classLines.size(), 11);
    QCOMPARE(analyzerLines.first(),
             QStringLiteral("uncertaintyAnalyzer(Uncertainty_Voltage) ") + analyzer);
    QCOMPARE(classLines.first(),
             QStringLiteral("uncertaintyClass(Uncertainty_Voltage) ") + measurementClassText);
    // A model without figures has none for any quantity, so all 11 lines must end in "---" and not
    // just the first.
    if (analyzer == QLatin1String("---"))
        QCOMPARE(analyzerLines.filter(QRegularExpression(QStringLiteral(" ---$"))).size(), 11);
    // For an unknown class every line stops after the bracket and its blank; "---" is not used
    // here, unlike for the model.
    if (measurementClassText.isEmpty())
        QCOMPARE(classLines.filter(QRegularExpression(QStringLiteral("\\) $"))).size(), 11);
}

void TstVtl15CwiReport50160::valueDumpFlickerLimitsAndCurrents()
{
    // Limits that differ per power subset and one channel's largest current.
    Reports::ReportsDataSet* set = Vtl15CagPresenterReport::instance()->reportsData()->dataSet();
    // Plt and Pst get the same pair of limits. The two subsets differ, 1.0 against 0.8, so reading
    // the limit of the wrong subset shows in the dump.
    for (Reports::ReportsDataPltPst* record : {set->plt(), set->pst()}) {
        record->setTolerance(CommonRepresentations::ToleranceRange(0.0, 1.0), kPowerOverZero);
        record->setTolerance(CommonRepresentations::ToleranceRange(0.0, 0.8), kStandardReport);
    }
    // The value comes first and the channel second; both are numbers, so swapping them would still
    // compile.
    set->channelValues()->setValue(kLargestCurrentL1, kChannelL1);
    const Reports::ReportsNorm builder(QString(),
                                       Vtl15CagPresenterReport::instance()->reportsData(),
                                       QString(), QString(), QString(), QLocale::c(), 1);
    const QString dump = Vtl15CwiReport50160::reportValueDump(builder);

    // One line per subset for each key. The plain key prints the whole range, "0.00 - 0.80", and
    // the Max key its upper end alone, "0.80".
    for (const char* key : {"pltTolerance", "pltToleranceMax", "pstTolerance", "pstToleranceMax"})
        QCOMPARE(linesOf(dump, QLatin1String(key)).size(), 4);
    const QStringList lines = dump.split(QLatin1Char('\n'));
    QVERIFY(lines.contains(QStringLiteral("pltTolerance(standardReport) 0.00 - 0.80")));
    QVERIFY(lines.contains(QStringLiteral("pltTolerance(powerOverZero) 0.00 - 1.00")));
    QVERIFY(lines.contains(QStringLiteral("pstToleranceMax(standardReport) 0.80")));
    QVERIFY(lines.contains(QStringLiteral("pstToleranceMax(powerOverZero) 1.00")));
    QVERIFY(lines.contains(QStringLiteral("current(MeasureChannel_L1) 12.50")));
    // One line per measuring channel, 20 in all, including the channels that have no value.
    QCOMPARE(linesOf(dump, QStringLiteral("current")).size(), 20);
}

// The week lines read the week check of the voltage harmonics (its own limits and values), the
// closing group's week values those of the additional averaging pass; the micro-installation
// lines give the check's cos(phi) and share of the inverter power at both points.
void TstVtl15CwiReport50160::valueDumpWeekHarmonicsAndMicroinstallation()
{
    constexpr int kTime = 3;
    constexpr int kOrder = 3;
    constexpr int kWireNone = 0;
    // The same index as kChannelL1; the dump prints it as MeasureChannel_L1 for the
    // micro-installation values too.
    constexpr int kGroupL1 = 7;
    // Index 1 is the point printed as Point_1_06. The point Point_0_94 is left unfilled.
    constexpr int kPointHigh = 1;
    Reports::ReportsDataSet* set = Vtl15CagPresenterReport::instance()->reportsData()->dataSet();
    // Pairs of harmonics record and limit. Record 0 feeds the ordinary lines, 1 the week lines and
    // 3 the week values of the closing group; different limits make the origin of each printed
    // number visible.
    const QList<QPair<int, double>> bands = {{0, 5.0}, {1, 6.0}, {3, 7.0}};
    for (const auto& band : bands) {
        Reports::ReportsDataHarmonics* record = set->voltageHarmonics(band.first);
        record->setTolerance(kOrder, CommonRepresentations::ToleranceRange(0.0, band.second));
        // Ten times the limit, so the three records hold 50, 60 and 70 for the same order and
        // wire, and a value taken from the wrong record cannot go unnoticed.
        record->setValue(band.second * 10, kTime, kOrder, kStandardReport, kWireNone, 0);
    }
    // One point and one channel are filled. The checks on the other point and channels below
    // therefore expect "---".
    auto micro = std::make_unique<Reports::ReportsMicroinstallationData>();
    micro->setCharacteristicValue(0.95, kPointHigh, kGroupL1);
    micro->setCharacteristicPercent(80.0, kPointHigh, kGroupL1);
    set->setMicroinstallationData(std::move(micro));
    const Reports::ReportsNorm builder(QString(),
                                       Vtl15CagPresenterReport::instance()->reportsData(),
                                       QString(), QString(), QString(), QLocale::c(), 1);
    const QString dump = Vtl15CwiReport50160::reportValueDump(builder);
    const QStringList lines = dump.split(QLatin1Char('\n'));

    QVERIFY(lines.contains(QStringLiteral("harmonicsToleranceMax(3) 5.00")));
    QVERIFY(lines.contains(QStringLiteral("harmonicsWeekToleranceMax(3, Full) 6.00")));
    // The argument part shared by the ordinary and the week lines. With it the filter narrows
    // thousands of lines to the one combination that was filled.
    const QString shown = QStringLiteral("(Time, 3, standardReport, Wire_None) ");
    QCOMPARE(
        linesOf(dump, QStringLiteral("harmonicsValue")).filter(shown),
        QStringList{QStringLiteral("harmonicsValue") + shown
                    + builder.harmonicsValueText(kTime, kOrder, kStandardReport, kWireNone, 0, 0)});
    // Expected in dump order: the week group with record 1 comes before the closing group with
    // record 3.
    QStringList week;
    for (const int band : {1, 3})
        week << QStringLiteral("harmonicsWeekValue") + shown
                + builder.harmonicsValueText(kTime, kOrder, kStandardReport, kWireNone, band, 0);
    QCOMPARE(linesOf(dump, QStringLiteral("harmonicsWeekValue")).filter(shown), week);
    // The comparison above only shows that dump and builder agree. These two checks tie the values
    // to the numbers set here, 6.0 * 10 and 7.0 * 10.
    QVERIFY2(week.at(0).endsWith(QLatin1String("60.00")), qPrintable(week.at(0)));
    QVERIFY2(week.at(1).endsWith(QLatin1String("70.00")), qPrintable(week.at(1)));

    for (const char* expected :
         {"cosinusInPointValueForReport(Point_1_06, MeasureChannel_L1) 0.95",
          "cosinusInPointValueForReport(Point_0_94, MeasureChannel_L1) ---",
          "cosinusInPointValueForReport(Point_1_06, MeasureChannel_L1N) ---",
          "powerInverterInPointValueForReport(Point_1_06, MeasureChannel_L1) 80.00",
          "powerInverterInPointValueForReport(Point_1_06, MeasureChannel_Total) ---"})
        QVERIFY2(lines.contains(QLatin1String(expected)), expected);
    // Two points by 20 channels: the lines are printed for unfilled channels as well.
    QCOMPARE(linesOf(dump, QStringLiteral("cosinusInPointValueForReport")).size(), 2 * 20);
}

// Follows the file from the option to its content. The recording is never created, since its path
// serves only to derive the result path: "rec.oqtR35" less seven characters is "rec".
void TstVtl15CwiReport50160::valueDumpFileRewritten()
{
    const QString recording = m_dir.filePath(QStringLiteral("rec.oqtR35"));
    const QString result =
        m_dir.filePath(QStringLiteral("rec_testNormAllDataExcludedReportResult.txt"));
    const CommandLineOptions parsed = options({QStringLiteral("--rpna"), recording});
    const Reports::ReportsNorm builder(QString(),
                                       Vtl15CagPresenterReport::instance()->reportsData(),
                                       QString(), QString(), QString(), QLocale::c(), 1);
    QVERIFY(Vtl15CwiReport50160::writeValueDump(builder, parsed));
    const QString first = readAll(result);
    QCOMPARE(first, Vtl15CwiReport50160::reportValueDump(builder));

    // Puts other content into the result file, so that the second write has to replace it.
    // Appending would leave "stale" in front of the dump.
    QFile stale(result);
    QVERIFY(stale.open(QIODevice::WriteOnly | QIODevice::Truncate));
    stale.write("stale");
    stale.close();
    QVERIFY(Vtl15CwiReport50160::writeValueDump(builder, parsed));
    QCOMPARE(readAll(result), first);

    // Two cases that must report false: an option that asks for no norm dump, and a result path in
    // a directory that does not exist.
    QVERIFY(!Vtl15CwiReport50160::writeValueDump(builder,
                                                 options({QStringLiteral("--rpu"), recording})));
    QVERIFY(!Vtl15CwiReport50160::writeValueDump(
        builder,
        options({QStringLiteral("--rpna"), m_dir.filePath(QStringLiteral("missing/x.oqtR35"))})));
}

// Supplies the program's entry point for the test class. The moc file is included after it because
// a class with Q_OBJECT defined in a source file needs its generated code in that same file.
VTL_TEST_MAIN(TstVtl15CwiReport50160)
#include "tst_vtl15cwireport50160.moc"
