/*
 * Builds one report in several output forms (HTML, PDF, CSV, plain text, clipboard data and paper)
 * from shared table data, with one generator per form. The output methods go through run(), which
 * executes a generator on a worker thread while a progress display polls it and, where connected,
 * passes a cancel on to it. saveReport() picks the file, saveAs() chooses the form from its
 * suffix, and the form's own method reads its settings and writes. The generators keep the
 * report's header data, which print() can replace after the user confirms it. The two dialog hooks
 * are static, so they are shared by all instances.
 */
#include "ReportsUserGeneratorGui.h"

#include "CsvReportGenerator.h"
#include "HtmlReportGenerator.h"
#include "LambdaThreadRunner.h"
#include "PdfReportGenerator.h"
#include "SaveFileCommit.h"
#include "TxtReportGenerator.h"
#include "Vtl15CagPresenterExport.h"
#include "Vtl15CdrReportAdditionalData.h"
#include "Vtl15CefTemporaryFilename.h"
#include "Vtl15CegCursorKeeper.h"
#include "Vtl15CegProgress.h"
#include "Vtl15CegProgressManager.h"
#include "Vtl15Cpe.h"
#include "Vtl15IwiReport.h"
#include "WorkerThreadRunner.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QSaveFile>
#include <QtCore/QTextStream>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>

#include <cmath>

namespace Vtl15 {

namespace {

constexpr uint kProgressPriority = 30;
constexpr uint kProgressMaximum = 1000;
// Milliseconds between two polls of the generator's progress in run().
constexpr unsigned long kPollIntervalMs = 25;
constexpr int kReportResolutionDpi = 150;
constexpr qreal kPrintMarginLeftPt = 20;
constexpr qreal kPrintMarginTopPt = 10;
constexpr qreal kPrintMarginRightPt = 20;
constexpr qreal kPrintMarginBottomPt = 10;
// Time shifts are held in nanoseconds; one hour is 3.6e12 of them.
constexpr double kNanosecondsPerHour = 3600.0 * 1e9;

// Starts out empty. The function-local static is created on first use and shared by every
// instance, so setting it affects them all.
ReportsUserGeneratorGui::AdditionalDataDialogSource& installedDialogSource()
{
    static ReportsUserGeneratorGui::AdditionalDataDialogSource source;
    return source;
}

// The hook returns true when printing should go ahead. By default it shows the system print dialog
// for the given printer, which the dialog may alter.
ReportsUserGeneratorGui::PrintDialog& installedPrintDialog()
{
    static ReportsUserGeneratorGui::PrintDialog dialog = [](QPrinter& printer) {
        QPrintDialog printDialog(&printer);
        return printDialog.exec() == QDialog::Accepted;
    };
    return dialog;
}

// Gives null when no source is installed, or when the source itself gives null; callers have to
// test for it.
Vtl15CdrReportAdditionalData* additionalDataDialog()
{
    const auto& source = installedDialogSource();
    return source ? source() : nullptr;
}

} // namespace

// The HTML and PDF generators share one table, so htmlTable is copied for both and moved only into
// m_htmlTable. Members are initialised in the order the class declares them, so m_htmlTable has to
// stay declared after those two generators, or they would receive an empty pointer.
ReportsUserGeneratorGui::ReportsUserGeneratorGui(
    std::shared_ptr<const Reports::ITableData> htmlTable,
    std::shared_ptr<const Reports::ITableData> textTable,
    std::shared_ptr<const Reports::ITableData> rawTable, const Reports::ReportsDataUser& user,
    const Reports::ReportAdditionalData& additionalData, const QLocale& locale, QObject* parent)
    : QObject(parent)
    , m_htmlGenerator(
          std::make_unique<Reports::HtmlReportGenerator>(htmlTable, user, additionalData, locale))
    , m_pdfGenerator(
          std::make_unique<Reports::PdfReportGenerator>(htmlTable, user, additionalData, locale))
    , m_csvGenerator(std::make_unique<Reports::CsvReportGenerator>(std::move(rawTable), user,
                                                                   additionalData, locale))
    , m_textGenerator(std::make_unique<Reports::TxtReportGenerator>(std::move(textTable), user,
                                                                    additionalData, locale))
    , m_htmlTable(std::move(htmlTable))
{
}

// Releases the generators in a fixed order that does not depend on the member order in the class,
// while m_htmlTable still holds its table.
ReportsUserGeneratorGui::~ReportsUserGeneratorGui()
{
    m_textGenerator.reset();
    m_csvGenerator.reset();
    m_pdfGenerator.reset();
    m_htmlGenerator.reset();
}

void ReportsUserGeneratorGui::setAdditionalDataDialogSource(
    const AdditionalDataDialogSource& source)
{
    installedDialogSource() = source;
}

// Passing an empty function makes print() return before printing.
void ReportsUserGeneratorGui::setPrintDialog(const PrintDialog& dialog)
{
    installedPrintDialog() = dialog;
}

Vtl15CmtDateTimeRange ReportsUserGeneratorGui::timeRange() const
{
    return m_htmlGenerator->timeRange();
}

int ReportsUserGeneratorGui::rowCount() const
{
    return m_htmlGenerator->rowCount();
}

int ReportsUserGeneratorGui::columnCount() const
{
    return m_htmlGenerator->columnCount();
}

// Both factors are widened before multiplying: 100,000 rows by 50,000 columns gives 5,000,000,000,
// which would overflow an int.
qint64 ReportsUserGeneratorGui::cellCount() const
{
    return qint64(rowCount()) * qint64(columnCount());
}

// The offset is written as decimal hours, not as hours and minutes: a shift of 19,800,000,000,000
// ns gives "UTC+5.5" and one of minus three hours gives "UTC-3". With shift mode 0 or a zero shift
// the text stays plain "UTC".
QString ReportsUserGeneratorGui::timeZoneText() const
{
    QString text = QStringLiteral("UTC");
    const qint64 shift = m_htmlTable->timeShift();
    if (m_htmlTable->timeShiftMode() != 0 && shift != 0) {
        const double hours = std::fabs(double(shift)) / kNanosecondsPerHour;
        text += (shift > 0 ? QLatin1Char('+') : QLatin1Char('-')) + QString::number(hours, 'g');
    }
    return text;
}

Reports::IHasProgress& ReportsUserGeneratorGui::csvProgress()
{
    return *m_csvGenerator;
}

Reports::IHasProgress& ReportsUserGeneratorGui::textProgress()
{
    return *m_textGenerator;
}

// Callers pass bodies that capture their locals by reference and read the results straight
// afterwards, so this relies on the runner returning only once the body has ended.
void ReportsUserGeneratorGui::run(Reports::IHasProgress& generator, int progressType,
                                  bool showCancelButton, Cancel cancel,
                                  const std::function<void()>& body)
{
    if (showCancelButton)
        Vtl15CegProgressManager::instance()->showCancelButton();
    // Created before the runner, so it is destroyed after it and the polling callback cannot meet
    // a deleted progress object.
    auto progress = std::make_unique<Vtl15CegProgress>(Vtl15IegProgress::ProgressType(progressType),
                                                       kProgressPriority, kProgressMaximum);
    // The connection ends with the progress object when run() returns. With NotConnected, this
    // method passes no cancel on to the generator.
    if (cancel == Cancel::Connected)
        connect(progress.get(), &Vtl15IegProgress::signalActionCanceled, this,
                [&generator] { generator.requestCancel(); });
    // Done before the worker starts, because the polling callback reads this same generator's
    // value.
    generator.resetProgress();
    // A cancel reaches the generator, whose body then ends early.
    LambdaThreadRunner worker(body);
    WorkerThreadRunner runner(kPollIntervalMs);
    runner.setProgress([&progress, &generator] {
        // Scales the generator's fraction to the 0 to 1000 range of the display and rounds down:
        // 0.4567 is shown as 456.
        progress->slotSetValue(uint(std::floor(generator.progressValue() * kProgressMaximum)));
    });
    runner.run(worker);
}

Reports::ReportAdditionalData ReportsUserGeneratorGui::dialogRecord()
{
    if (Vtl15CdrReportAdditionalData* dialog = additionalDataDialog())
        return dialog->additionalData();
    return Reports::ReportAdditionalData();
}

// A failed or incomplete run gives an empty string, so a partly filled buffer is not handed out.
QString ReportsUserGeneratorGui::getPreview()
{
    QString buffer;
    bool succeeded = false;
    run(*m_textGenerator, Vtl15IegProgress::ProgressType_Saving, true, Cancel::NotConnected,
        [this, &buffer, &succeeded] {
            QTextStream stream(&buffer, QIODevice::ReadWrite);
            stream.setCodec("UTF-8");
            succeeded = m_textGenerator->writeText(stream);
        });
    return succeeded ? buffer : QString();
}

// The caller owns the result, which is null when the generator made none.
std::unique_ptr<QMimeData> ReportsUserGeneratorGui::createMime()
{
    QMimeData* mime = nullptr;
    // moveToThread() has to be called from the thread the object currently lives in, so the target
    // is noted here and the move happens inside the body.
    QThread* const guiThread = thread();
    run(*m_textGenerator, Vtl15IegProgress::ProgressType_Generating, true, Cancel::Connected,
        [this, &mime, guiThread] {
            mime = m_textGenerator->createMime();
            // Made on the worker thread: handed to this thread before the clipboard takes it.
            if (mime)
                mime->moveToThread(guiThread);
        });
    return std::unique_ptr<QMimeData>(mime);
}

bool ReportsUserGeneratorGui::saveCsvReport(const QString& fileName)
{
    const Reports::ReportsModelSettingsCsv& settings =
        Vtl15CagPresenterExport::instance()->exportModel()->reportSettings();
    // The settings are copied into locals on the calling thread, so the worker does not read the
    // export model while it writes.
    const bool splitRows = settings.splitRows();
    const int rowsPerFile = settings.rowsPerFile();
    const bool splitColumns = settings.splitColumns();
    const int columnsPerFile = settings.columnsPerFile();
    const QString textDelimiter = settings.textDelimiter();
    const QString separator = settings.separator();
    const QFileInfo info(fileName);
    // The name is passed in parts, next to the splitting options. "week.1.csv" becomes base name
    // "week.1" and suffix "csv"; the suffix keeps the case the user typed.
    const QString baseName = info.completeBaseName();
    const QString directory = info.absoluteDir().absolutePath();
    const QString suffix = info.suffix();
    bool written = false;
    run(*m_csvGenerator, Vtl15IegProgress::ProgressType_Saving, false, Cancel::Connected, [&] {
        written = m_csvGenerator->writeCsv(baseName, directory, suffix, splitRows, rowsPerFile,
                                           splitColumns, columnsPerFile, textDelimiter, separator);
    });
    return written;
}

bool ReportsUserGeneratorGui::savePdfReport(const QString& fileName)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setResolution(kReportResolutionDpi);
    printer.setOutputFileName(fileName);
    // The dialog is read before the worker starts, as widgets belong to the GUI thread. Only the
    // logo comes from the dialog's record; the header data passed to print() are the generator's
    // own.
    const QString logo = dialogRecord().logo();
    const QString temporary = Vtl15CefTemporaryFilename::temporaryPath();
    bool printed = false;
    run(*m_pdfGenerator, Vtl15IegProgress::ProgressType_Saving, false, Cancel::Connected, [&] {
        printed = m_pdfGenerator->print(printer, logo, temporary, m_pdfGenerator->additionalData());
    });
    return printed;
}

bool ReportsUserGeneratorGui::saveHtmlReport(const QString& fileName)
{
    bool written = false;
    run(*m_htmlGenerator, Vtl15IegProgress::ProgressType_Saving, false, Cancel::Connected,
        [&] { written = m_htmlGenerator->writeHtml(fileName, m_htmlGenerator->additionalData()); });
    return written;
}

bool ReportsUserGeneratorGui::saveTextReport(const QString& fileName)
{
    // The file is replaced only once the whole report is written.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    bool completed = false;
    run(*m_textGenerator, Vtl15IegProgress::ProgressType_Saving, false, Cancel::Connected, [&] {
        // The stream lives only inside the body, so its destructor flushes the remaining text into
        // the file before commitWhole() runs.
        QTextStream stream(&file);
        stream.setCodec("UTF-8");
        completed = m_textGenerator->writeText(stream) && stream.status() == QTextStream::Ok;
    });
    if (!completed) {
        // Discards what was written, which leaves an existing file of that name as it was.
        file.cancelWriting();
        return false;
    }
    return commitWhole(file);
}

// Only the last suffix counts, so "report.html.txt" is text. Any other suffix, or none, also falls
// back to text.
ReportsUserGeneratorGui::SaveForm ReportsUserGeneratorGui::saveFormOf(const QString& fileName)
{
    // "Report.PDF" is as much a PDF file as "report.pdf", and ".htm" names HTML as ".html" does.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("csv"))
        return SaveForm::Csv;
    if (suffix == QLatin1String("pdf"))
        return SaveForm::Pdf;
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return SaveForm::Html;
    return SaveForm::Text;
}

bool ReportsUserGeneratorGui::saveAs(const QString& fileName)
{
    switch (saveFormOf(fileName)) {
    case SaveForm::Csv: return saveCsvReport(fileName);
    case SaveForm::Pdf: return savePdfReport(fileName);
    case SaveForm::Html: return saveHtmlReport(fileName);
    case SaveForm::Text: break;
    }
    return saveTextReport(fileName);
}

// Returns the file name only when the save failed. An empty string means saved, no file chosen, or
// cancelled, so it cannot be taken as proof that a file exists.
QString ReportsUserGeneratorGui::saveReport(int fileDialogType)
{
    const QString fileName = Vtl15IwiReport::chooseFile(fileDialogType);
    if (fileName.isEmpty())
        return QString();
    Vtl15CegCursorKeeper cursor(Qt::WaitCursor);
    // The save methods call run() without asking for the cancel button, so it is switched on here.
    Vtl15CegProgressManager::instance()->showCancelButton();
    if (saveAs(fileName))
        return QString();
    // A save the user cancelled is no failure.
    const Reports::IHasProgress* generator = nullptr;
    // The same name gives the same form as in saveAs(), so this finds the generator that just ran;
    // its shouldContinue() is false after a cancel.
    switch (saveFormOf(fileName)) {
    case SaveForm::Csv: generator = m_csvGenerator.get(); break;
    case SaveForm::Pdf: generator = m_pdfGenerator.get(); break;
    case SaveForm::Html: generator = m_htmlGenerator.get(); break;
    case SaveForm::Text: generator = m_textGenerator.get(); break;
    }
    return generator && !generator->shouldContinue() ? QString() : fileName;
}

// Asks for the header data first, if a dialog is installed, and then for the printer. Refusing the
// first dialog leaves the generators unchanged; refusing the second stops the printing but keeps
// the header already confirmed.
void ReportsUserGeneratorGui::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(
        QMarginsF(kPrintMarginLeftPt, kPrintMarginTopPt, kPrintMarginRightPt, kPrintMarginBottomPt),
        QPageLayout::Point);
    Vtl15CdrReportAdditionalData* dialog = additionalDataDialog();
    Reports::ReportAdditionalData record = m_pdfGenerator->additionalData();
    if (dialog) {
        dialog->setAdditionalData(record);
        if (dialog->exec() != QDialog::Accepted)
            return;
        record = dialog->additionalData();
        // What the user confirmed is the report's header: the files saved later carry it too.
        m_htmlGenerator->setAdditionalData(record);
        m_pdfGenerator->setAdditionalData(record);
        m_csvGenerator->setAdditionalData(record);
        m_textGenerator->setAdditionalData(record);
    }
    if (!installedPrintDialog() || !installedPrintDialog()(printer))
        return;
    // Set after the print dialog, so that it applies to whichever printer was chosen there.
    printer.setResolution(kReportResolutionDpi);
    const QString logo = record.logo();
    const QString temporary = Vtl15CefTemporaryFilename::temporaryPath();
    run(*m_pdfGenerator, Vtl15IegProgress::ProgressType_Printing, true, Cancel::Connected,
        [&] { m_pdfGenerator->print(printer, logo, temporary, record); });
    if (dialog)
        dialog->setAdditionalData(m_pdfGenerator->additionalData());
}

void ReportsUserGeneratorGui::copyToClipboard()
{
    Vtl15CegCursorKeeper cursor(Qt::WaitCursor);
    std::unique_ptr<QMimeData> mime = createMime();
    // The clipboard takes ownership, hence the release. Without data its previous content stays.
    if (mime)
        QGuiApplication::clipboard()->setMimeData(mime.release(), QClipboard::Clipboard);
}

} // namespace Vtl15
