// ctest-labels: gui integration
// ctest-links: vtl_simulator vtl_agents_core vtl_engines_presentation
// The energy-cost report window over a simulated recording whose active-energy counters are
// imported into an archive: an incomplete range starts nothing, a cancel ends the calculation
// without a report, a calculation shows the description page and then the preview with its
// pictures; the report is saved by the chosen file's suffix (PDF, HTML with its pictures named
// after the file, text for anything else), printed through the print dialog and copied to the
// clipboard in both forms; every build makes four new temporary pictures.

#include "ImportThreadRun.h"
#include "ModelModules.h"
#include "RamSortingCache.h"
#include "RecordedPointSource.h"
#include "ReportsData.h"
#include "SimCard.h"
#include "SimRecordingCard.h"
#include "TariffPlotPictures.h"
#include "TestFiles.h"
#include "UserFolders.h"
#include "Vtl15AnalyzerKey.h"
#include "Vtl15CagPresenterReport.h"
#include "Vtl15CdrForm.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CefTemporaryFilename.h"
#include "Vtl15CegProgressManager.h"
#include "Vtl15CpcTariffs.h"
#include "Vtl15CwiReportEnergyCost.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QTextDocument>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QDialog>
#include <QtWidgets/QTextBrowser>

using namespace Vtl15;
using Settings = Vtl15CetfTariffsSettings;

namespace {

// The day the simulated card records. kRange and the import range in initTestCase spell the same
// date out again as Vtl15CmtDateTime values, so the three must be changed together; otherwise the
// range asked for lies outside the recorded data.
const QDate kDay(2026, 1, 1);
// Written as an unsigned 64-bit constant because 3.6e12 does not fit in 32 bits; kRange multiplies
// it by 5 to get its end.
constexpr quint64 kNsPerHour = 3600000000000ULL;
// Four hours of the recorded day.
const Vtl15CmtDateTimeRange
    kRange(Vtl15CmtDateTime(Vtl15CmtDateTime::fromDate(2026, 1, 1).nanoseconds() + kNsPerHour),
           Vtl15CmtDateTime(Vtl15CmtDateTime::fromDate(2026, 1, 1).nanoseconds() + 5 * kNsPerHour));
// The one rate set in the tariff settings. The tests look at whether a report exists and at its
// header, not at sums, so this number turns up in no expected value.
constexpr double kPrice = 0.5;

using VtlTest::fileBytes;

// Compares the four leading bytes only, so a picture saved in another format under a .png name
// fails. The escape ends after 89 because P is no hexadecimal digit.
bool isPng(const QString& path)
{
    return fileBytes(path).startsWith("\x89PNG");
}

// A picture as the browser loads it: the file's bytes, or an image.
QImage loadedImage(const QVariant& resource)
{
    // Raw bytes still have to be decoded here, while a pixmap or an image is already decoded.
    if (resource.type() == QVariant::ByteArray)
        return QImage::fromData(resource.toByteArray());
    if (resource.canConvert<QPixmap>())
        return resource.value<QPixmap>().toImage();
    // A variant that holds no picture, such as the invalid one for a resource that was not found,
    // ends up here and gives a null image, which the caller tests for.
    return resource.value<QImage>();
}

// Searches the window's descendants by object name and gives null for an unknown name. The callers
// use the result directly, so the names passed in must match those the window gives its actions.
QAction* action(const QMainWindow& window, const char* name)
{
    return window.findChild<QAction*>(QLatin1String(name));
}

// The pictures lie in the program's own temporary folder, which its start-up sweeps when a
// killed run left it behind; none in the system's.
QStringList temporaryPictures()
{
    // Sorted by name, so that listings taken at different moments can be compared. A folder that
    // does not exist yet gives an empty list.
    return QDir(Vtl15CefTemporaryFilename::temporaryPath())
        .entryList({QStringLiteral("vtlTemp*.png")}, QDir::Files, QDir::Name);
}

// Compared before and after a build instead of being expected empty, since the system's folder is
// shared and may hold such files from elsewhere.
QStringList systemTemporaryPictures()
{
    return QDir(QDir::tempPath())
        .entryList({QStringLiteral("vtlTemp*.png")}, QDir::Files, QDir::Name);
}

} // namespace

// The costly parts, the imported archive and the tariff settings, are made once in initTestCase
// and shared by the tests, while each test builds its own window. Tests that need a finished
// report start from calculated(); those about the calculation itself call calculate() and look at
// its status. The file chooser and the print dialog are replaced by lambdas through static setters
// of Vtl15IwiReport, so they outlast a window and have to be reset in cleanup().
class TstVtl15CwiReportEnergyCost : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;
    // Holds the card and the imported recording. It is declared before m_archive because members
    // are destroyed in reverse order: the test lets go of the open archive before the folder under
    // it is removed.
    QTemporaryDir m_dir;
    // Opened once in initTestCase and then handed to every window that calculates.
    QSharedPointer<Vtl15CeaArchiverTRVAR20> m_archive;
    // The same cache goes into each calculation, so a later test gets it as the earlier ones left
    // it.
    QSharedPointer<RamSortingCache> m_cache = QSharedPointer<RamSortingCache>::create();
    Vtl15CpcTariffs m_settings;

    // Fills in the arguments the tests do not vary. The call returns only when the calculation has
    // ended, but events are handled meanwhile; the cancel test depends on that to get its cancel
    // in.
    Status calculate(Vtl15CwiReportEnergyCost& window,
                     const QSharedPointer<Vtl15IeaArchiver>& archive,
                     const Vtl15CmtDateTimeRange& range,
                     const Reports::ReportAdditionalData& header = Reports::ReportAdditionalData())
    {
        return window.calculate(range, archive, m_settings, {}, {}, header, m_cache, 0,
                                Vtl15CmtDateTimeRange());
    }

    // A window with a calculated report of kRange.
    std::unique_ptr<Vtl15CwiReportEnergyCost> calculated()
    {
        // Failure is returned as null because QVERIFY and QCOMPARE leave the function with a plain
        // return and so cannot stand in one that returns a value. Callers therefore check the
        // window first.
        auto window = std::make_unique<Vtl15CwiReportEnergyCost>();
        if (calculate(*window, m_archive, kRange) != Status_Ok)
            return nullptr;
        return window;
    }

private slots:
    // Qt Test runs this once before the tests and skips them all if it fails. The steps build on
    // each other: the card is generated, a day is written to it, the card is imported into a
    // recording file, and that file is opened as the archive.
    void initTestCase()
    {
        QVERIFY(installProgramModels(true));
        installRecordedPointSource();
        // The cost plots are drawn through the tariff plot, as the analysis screen installs it.
        TariffPlotPictures::install();
        const QString card = m_dir.filePath(QStringLiteral("card"));
        QVERIFY(Vtl::SimCard::generate(card, Vtl::SimR35Identity(), 7, {}, defaultAnalyzerKey()));
        // Takes the same folder, identity and analyzer key as the generate call above, and adds
        // one day of recording starting at kDay.
        QVERIFY(Vtl::SimRecordingCard::writeDays(card, Vtl::SimR35Identity(), defaultAnalyzerKey(),
                                                 kDay, 1));
        const QString path = m_dir.filePath(QStringLiteral("recording.trvar20"));
        VtlTest::ImportRun run;
        // The whole recorded day, from midnight to midnight. kRange, from one to five hours after
        // its start, lies well inside, so a report never reaches the edge of the data.
        run.range = Vtl15CmtDateTimeRange(Vtl15CmtDateTime::fromDate(2026, 1, 1),
                                          Vtl15CmtDateTime::fromDate(2026, 1, 2));
        // Statuses are compared as text so that a failure prints something readable instead of a
        // bare number.
        QCOMPARE(statusToString(VtlTest::runImportThread(card, path, run)),
                 statusToString(Status_Ok));
        m_archive = QSharedPointer<Vtl15CeaArchiverTRVAR20>::create();
        // Read-only, as the tests share this one archive and none may change what the next one
        // reads.
        QCOMPARE(m_archive->open(path, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
        m_settings.singleZone().setRate(Settings::TariffRateType_AllDay, kPrice);
    }

    // Runs after each test and each data row, failed ones too. The lambdas set by the tests
    // capture local variables by reference; left in place, they would be called with variables
    // that no longer exist.
    void cleanup()
    {
        Vtl15IwiReport::setSaveFileChooser(Vtl15IwiReport::SaveFileChooser());
        Vtl15IwiReport::setPrintDialog(Vtl15IwiReport::PrintDialog());
    }

    // Each row leaves out one input and keeps the other two valid, so a refusal can be traced to
    // the missing one. Times travel as plain nanoseconds, with 0 for a missing time.
    void incompleteInputsStartNothing_data()
    {
        QTest::addColumn<bool>("withArchive");
        QTest::addColumn<quint64>("begin");
        QTest::addColumn<quint64>("end");
        const quint64 b = kRange.begin().nanoseconds();
        const quint64 e = kRange.end().nanoseconds();
        QTest::newRow("no archive") << false << b << e;
        QTest::newRow("no begin") << true << quint64(0) << e;
        QTest::newRow("no end") << true << b << quint64(0);
    }
    void incompleteInputsStartNothing()
    {
        QFETCH(bool, withArchive);
        QFETCH(quint64, begin);
        QFETCH(quint64, end);
        Vtl15CwiReportEnergyCost window;
        QSignalSpy busy(&window, &Vtl15IwiReport::signalBusy);
        // The progress manager is a single shared instance, so the spy is made right before the
        // call and counts only what this calculation would show.
        QSignalSpy progress(Vtl15CegProgressManager::instance(),
                            &Vtl15CegProgressManager::signalShowButton);
        QCOMPARE(statusToString(calculate(window, withArchive ? m_archive : nullptr,
                                          {Vtl15CmtDateTime(begin), Vtl15CmtDateTime(end)})),
                 statusToString(Status_IOError));
        QCOMPARE(progress.count(), 0);
        QCOMPARE(busy.count(), 0);
        QVERIFY(!window.isReady());
        QVERIFY(window.html().isEmpty());
    }

    // The user's cancel on the progress display, as soon as the calculation shows it.
    void cancelLeavesNoReport()
    {
        Vtl15CwiReportEnergyCost window;
        QSignalSpy busy(&window, &Vtl15IwiReport::signalBusy);
        Vtl15CegProgressManager* manager = Vtl15CegProgressManager::instance();
        // The signal also reports hiding, hence the test of show. The zero timer puts the cancel
        // off until the event loop runs again, so it arrives after the emission that showed the
        // button has finished, in the middle of the running calculation.
        const QMetaObject::Connection cancel = connect(
            manager, &Vtl15CegProgressManager::signalShowButton, this, [manager](bool show) {
                if (show)
                    QTimer::singleShot(0, manager,
                                       [manager] { emit manager->signalActionCanceled(); });
            });
        const Status status = calculate(window, m_archive, kRange);
        // The manager outlives this test; a connection left behind would cancel the calculations
        // of the tests that follow.
        disconnect(cancel);
        // No cancel is left over for a later calculation.
        QCoreApplication::processEvents();
        QCOMPARE(statusToString(status), statusToString(Status_Terminated));
        QVERIFY(!window.isReady());
        QVERIFY(!window.isRunning());
        QVERIFY(window.tariffs().isEmpty());
        // Busy goes on once and off once even when cancelled. Without the closing false the screen
        // would go on treating the window as busy.
        QCOMPARE(busy.count(), 2);
        QCOMPARE(busy.last().first().toBool(), false);
        // Not ready: a language change builds nothing.
        const int pictures = temporaryPictures().size();
        window.retranslate();
        QVERIFY(window.html().isEmpty());
        QCOMPARE(temporaryPictures().size(), pictures);
    }

    void calculationShowsDescriptionThenPreview()
    {
        Vtl15CwiReportEnergyCost window;
        QCOMPARE(window.currentPage(), int(Vtl15CwiReportEnergyCost::Page_Preview));
        // The action of the page being shown is disabled and the other one offers the way across;
        // the checks below find the two swapped after the calculation and swapped back after
        // Preview.
        QVERIFY(!action(window, "actionPreview")->isEnabled());
        Reports::ReportAdditionalData header;
        // A slash and a letter outside ASCII show that the number passes through unchanged.
        header.setReportNumber(QStringLiteral("E-7/ü"));
        QSignalSpy busy(&window, &Vtl15IwiReport::signalBusy);
        QCOMPARE(statusToString(calculate(window, m_archive, kRange, header)),
                 statusToString(Status_Ok));
        QVERIFY(window.isReady());
        QCOMPARE(busy.count(), 2);
        QVERIFY(!window.tariffs().isEmpty());
        QCOMPARE(window.currentPage(), int(Vtl15CwiReportEnergyCost::Page_Description));
        QVERIFY(!action(window, "actionDescription")->isEnabled());
        QVERIFY(action(window, "actionPreview")->isEnabled());
        QCOMPARE(window.descriptionForm()->data()->reportNumber(), QStringLiteral("E-7/ü"));
        // The header is also kept in the presenter's shared report data, beyond this window, and
        // not just in the description form.
        QCOMPARE(Vtl15CagPresenterReport::instance()
                     ->reportsData()
                     ->standardReportAdditionalData()
                     .reportNumber(),
                 QStringLiteral("E-7/ü"));
        QVERIFY(!window.text().isEmpty());

        // The header edited on the description page reaches the report shown by Preview.
        window.descriptionForm()->data()->setReportNumber(QStringLiteral("E-8"));
        action(window, "actionPreview")->trigger();
        QCOMPARE(window.currentPage(), int(Vtl15CwiReportEnergyCost::Page_Preview));
        QVERIFY(!action(window, "actionPreview")->isEnabled());
        QVERIFY(action(window, "actionDescription")->isEnabled());
        QVERIFY(window.html().contains(QStringLiteral("E-8")));
        QVERIFY(window.text().contains(QStringLiteral("E-8")));
        // The preview finds the plots it names in the temporary folder.
        const QString plot =
            QDir(Vtl15CefTemporaryFilename::temporaryPath())
                .entryList({QStringLiteral("vtlTempC11Plot*.png")}, QDir::Files, QDir::Time)
                .value(0);
        // The listing above is ordered newest first, so value(0) is the plot of the latest build
        // even if earlier tests left theirs. With no plot at all it is an empty string, which
        // contains() below would accept; hence this check.
        QVERIFY(!plot.isEmpty());
        QVERIFY(window.html().contains(plot));
        // The address is the bare file name, so the picture loads only if the browser's document
        // looks for it in the temporary folder.
        const QVariant image =
            window.browser()->document()->resource(QTextDocument::ImageResource, QUrl(plot));
        QVERIFY(!loadedImage(image).isNull());
    }

    void everyBuildMakesFourPictures()
    {
        const std::unique_ptr<Vtl15CwiReportEnergyCost> window = calculated();
        QVERIFY(window);
        // Taken after the calculation, so pictures made on the way to the finished report are not
        // counted.
        const QStringList before = temporaryPictures();
        const QStringList systemBefore = systemTemporaryPictures();
        window->slotPreview();
        window->slotClipboard();
        const QStringList after = temporaryPictures();
        QCOMPARE(systemTemporaryPictures(), systemBefore);
        // Preview and clipboard each build the report anew: 2 builds of 4 pictures make 8.
        QCOMPARE(after.size(), before.size() + 8);
        // The earlier pictures must survive, since a page already shown may still name them.
        for (const QString& name : before)
            QVERIFY(after.contains(name));
        for (const char* pattern :
             {"vtlTempLogo", "vtlTempC11Plot", "vtlTempC12aPlot", "vtlTempC22aPlot"}) {
            // The total alone could hide one kind made too often and another left out, so each
            // kind must grow by exactly one per build. A logo picture is made even though no logo
            // was chosen.
            QCOMPARE(after.filter(QLatin1String(pattern)).size(),
                     before.filter(QLatin1String(pattern)).size() + 2);
        }
    }

    void saveByChosenFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("withLogo");
        // The pictures written beside it, after its base name; empty for another form.
        QTest::addColumn<QString>("base");
        QTest::newRow("html") << "report.html" << false << "report";
        QTest::newRow("html with a logo") << "report.html" << true << "report";
        // The base name ends at the first point: cost.march.html gives costPlotC11.png, not
        // cost.marchPlotC11.png.
        QTest::newRow("two points") << "cost.march.html" << false << "cost";
        QTest::newRow("pdf") << "report.pdf" << false << "";
        QTest::newRow("PDF in capitals") << "report.PDF" << false << "";
        QTest::newRow("HTM in capitals") << "report.HTM" << false << "report";
        QTest::newRow("txt") << "report.txt" << false << "";
    }
    void saveByChosenFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, withLogo);
        QFETCH(QString, base);
        const std::unique_ptr<Vtl15CwiReportEnergyCost> window = calculated();
        QVERIFY(window);
        QTemporaryDir folder;
        if (withLogo) {
            // A new QImage has undefined pixels, so it is filled before it is saved.
            QImage logo(8, 8, QImage::Format_RGB32);
            logo.fill(Qt::red);
            const QString logoPath = folder.filePath(QStringLiteral("company.png"));
            QVERIFY(logo.save(logoPath));
            // Set after the calculation, so the logo reaches the file only because saving builds
            // the report from the current description data.
            window->descriptionForm()->data()->setLogo(logoPath);
        }
        QList<int> asked;
        const QString path = folder.filePath(name);
        // Stands in for the file dialog; it notes the kind of dialog asked for and answers with
        // the row's path.
        Vtl15IwiReport::setSaveFileChooser([&](int type) {
            asked.append(type);
            return path;
        });
        action(*window, "actionSave")->trigger();
        // One entry means the user is asked exactly once per save.
        QCOMPARE(asked, QList<int>{FileDialogType_SaveReport});
        const QByteArray written = fileBytes(path);
        // The window chooses the form without regard to case, so the test has to do the same for
        // report.PDF.
        if (name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
            QVERIFY(written.startsWith("%PDF"));
        } else if (base.isEmpty()) {
            QCOMPARE(QString::fromUtf8(written), window->text());
        } else {
            const QString html = QString::fromUtf8(written);
            for (const char* picture : {"PlotC11.png", "PlotC12a.png", "PlotC22a.png"}) {
                const QString file = base + QLatin1String(picture);
                QVERIFY2(isPng(folder.filePath(file)), qPrintable(file));
                QVERIFY2(html.contains(file), qPrintable(file));
            }
            const QString logo = base + QStringLiteral("Logo.png");
            // Checked both ways: without a logo there must be neither a file nor a mention of it
            // in the HTML, which would show as a broken picture.
            QCOMPARE(QFile::exists(folder.filePath(logo)), withLogo);
            QCOMPARE(html.contains(logo), withLogo);
        }
        // Nothing else lands beside the report.
        const int pictures = base.isEmpty() ? 0 : (withLogo ? 4 : 3);
        // The report itself, its pictures and, with a logo, the company.png put there by the test:
        // HTML with a logo gives 1 + 4 + 1 = 6 files, HTML without one 1 + 3 = 4, PDF and text 1.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(),
                 1 + pictures + (withLogo ? 1 : 0));
    }

    void cancelledSaveWritesNothing()
    {
        const std::unique_ptr<Vtl15CwiReportEnergyCost> window = calculated();
        QVERIFY(window);
        // Made after the calculation, whose own busy signals would otherwise be counted.
        QSignalSpy busy(window.get(), &Vtl15IwiReport::signalBusy);
        // An empty path is how a dismissed dialog answers; the save must then stop before it turns
        // busy.
        Vtl15IwiReport::setSaveFileChooser([](int) { return QString(); });
        window->slotSave();
        QCOMPARE(busy.count(), 0);
    }

    void failedSaveIsTold()
    {
        const std::unique_ptr<Vtl15CwiReportEnergyCost> window = calculated();
        QVERIFY(window);
        QTemporaryDir folder;
        // The folder named missing is never created, so the file cannot be opened for writing.
        const QString path = folder.filePath(QStringLiteral("missing/report.txt"));
        Vtl15IwiReport::setSaveFileChooser([&](int) { return path; });
        window->slotSave();
        QVERIFY(!QFile::exists(path));
        auto* message = window->findChild<QDialog*>(QStringLiteral("reportNotSavedMessage"));
        QVERIFY(message);
        // Waits with the event loop running, so the message may also appear after slotSave has
        // returned.
        QTRY_VERIFY(message->isVisible());
        message->close();
    }

    void printThroughTheDialog_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("accepted") << true;
        QTest::newRow("cancelled") << false;
    }
    void printThroughTheDialog()
    {
        QFETCH(bool, accepted);
        const std::unique_ptr<Vtl15CwiReportEnergyCost> window = calculated();
        QVERIFY(window);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("printed.pdf"));
        QWidget* parent = nullptr;
        // Plays the user's part in the dialog: it points the printer at a PDF file and returns the
        // answer. The path is set in the cancelled row too, so a missing file there shows that
        // nothing was printed.
        Vtl15IwiReport::setPrintDialog([&](QPrinter& printer, QWidget* over) {
            parent = over;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return accepted;
        });
        action(*window, "actionPrint")->trigger();
        // The dialog must be given the report window as its parent.
        QCOMPARE(parent, window.get());
        QCOMPARE(fileBytes(path).startsWith("%PDF"), accepted);
    }

    void copyGivesTextAndHtml()
    {
        const std::unique_ptr<Vtl15CwiReportEnergyCost> window = calculated();
        QVERIFY(window);
        // Changed after the calculation and written with a letter outside ASCII, so the copy must
        // be built from the current header and encoded as UTF-8.
        window->descriptionForm()->data()->setReportNumber(QStringLiteral("Ż-1"));
        action(*window, "actionCopy")->trigger();
        // The clipboard keeps ownership of this object; it must not be deleted here.
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
        QVERIFY(mime);
        QCOMPARE(mime->data(QStringLiteral("text/plain")), window->text().toUtf8());
        QCOMPARE(mime->data(QStringLiteral("text/html")), window->html().toUtf8());
        QVERIFY(window->text().contains(QStringLiteral("Ż-1")));
    }

    void languageChangeRebuildsOnceReady()
    {
        const std::unique_ptr<Vtl15CwiReportEnergyCost> window = calculated();
        QVERIFY(window);
        const int pictures = temporaryPictures().size();
        window->retranslate();
        // One language change means one build, hence 4 more pictures. The cancelled window above,
        // which is not ready, makes none.
        QCOMPARE(temporaryPictures().size(), pictures + 4);
        QCOMPARE(window->title(), QStringLiteral("Report energy cost calculator"));
        QCOMPARE(window->windowTitle(), window->title());
    }
};

// The .moc file included next holds the meta-object code of the class. As the class is declared in
// this source file and not in a header, the include has to come after it.
VTL_TEST_MAIN(TstVtl15CwiReportEnergyCost)
#include "tst_vtl15cwireportenergycost.moc"
