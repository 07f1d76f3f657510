#include "Vtl15CwiReportEnergyCost.h"

#include "BackgroundPictures.h"
#include "ReportPages.h"
#include "ReportPrintLayout.h"
#include "ReportsData.h"
#include "ReportsTariffsHtml.h"
#include "ReportsTariffsText.h"
#include "VersionTexts.h"
#include "Vtl15CagPresenterReport.h"
#include "Vtl15CarTariffs.h"
#include "Vtl15CdrForm.h"
#include "Vtl15CefTemporaryFilename.h"
#include "Vtl15CegProgress.h"
#include "Vtl15CegProgressManager.h"
#include "WorkerThreadRunner.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QTemporaryFile>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QTextDocument>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QAction>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QToolBar>

#include <algorithm>
#include <memory>

namespace Vtl15 {

const char Vtl15CwiReportEnergyCost::kTempLogoPattern[] = "/vtlTempLogoXXXXXX.png";
const char Vtl15CwiReportEnergyCost::kTempPlotC11Pattern[] = "/vtlTempC11PlotXXXXXX.png";
const char Vtl15CwiReportEnergyCost::kTempPlotC12aPattern[] = "/vtlTempC12aPlotXXXXXX.png";
const char Vtl15CwiReportEnergyCost::kTempPlotC22aPattern[] = "/vtlTempC22aPlotXXXXXX.png";

namespace {

constexpr int kInitialWidth = 1000;
constexpr int kInitialHeight = 600;

const char kStyleSheet[] = "QMainWindow {\n\tbackground-color: #72747b;\n\tbackground-image: "
                           "url(:/pixmaps/backgrounds/background_norm_report_settings.png);\n\t"
                           "background-position: bottom right;\n\tbackground-repeat: no-repeat;\n}";

// The names of the pictures a report saved as HTML keeps beside it, after the file's base name.
const char kSavedLogo[] = "Logo.png";
const char kSavedPlotC11[] = "PlotC11.png";
const char kSavedPlotC12a[] = "PlotC12a.png";
const char kSavedPlotC22a[] = "PlotC22a.png";

// A temporary picture of the preview: the application keeps it until the program ends, because
// the preview shown refers to it. It lies in the program's own temporary folder, which the program
// removes when it ends and its next start sweeps when it was killed.
QFile* newTemporaryPicture(const char* pattern)
{
    const QString folder = Vtl15CefTemporaryFilename::temporaryPath();
    QDir().mkpath(folder);
    auto* file = new QTemporaryFile(folder + QLatin1String(pattern), qApp);
    // Asking for the name puts the file into the folder at once, written to or not.
    if (file->open())
        file->fileName();
    return file;
}

} // namespace

Vtl15CwiReportEnergyCost::Vtl15CwiReportEnergyCost(QWidget* parent)
    : Vtl15IwiReport(parent)
{
    buildForm();
    updateToolBar();
    setContextMenuPolicy(Qt::NoContextMenu);
    applyToolButtonStyle(m_bar.toolBar);
    connect(m_bar.save, &QAction::triggered, this, &Vtl15CwiReportEnergyCost::slotSave);
    connect(m_bar.print, &QAction::triggered, this, &Vtl15CwiReportEnergyCost::slotPrint);
    connect(m_bar.copy, &QAction::triggered, this, &Vtl15CwiReportEnergyCost::slotClipboard);
    connect(m_bar.preview, &QAction::triggered, this, &Vtl15CwiReportEnergyCost::slotPreview);
    connect(m_bar.description, &QAction::triggered, this,
            &Vtl15CwiReportEnergyCost::slotDescription);
    connect(m_bar.close, &QAction::triggered, this, &Vtl15IwiReport::signalClose);
    updateActions();
}

void Vtl15CwiReportEnergyCost::buildForm()
{
    setObjectName(QStringLiteral("Vtl15CwiReportEnergyCost"));
    resize(kInitialWidth, kInitialHeight);
    registerBackgroundPictures();
    setStyleSheet(QLatin1String(kStyleSheet));

    m_bar = newReportActions(this);

    const ReportPages pages = ReportPages::build(this);
    m_stackedWidget = pages.stackedWidget;
    m_webView = pages.webView;
    // The report names its pictures by file name: they lie in the program's temporary folder.
    m_webView->setSearchPaths({Vtl15CefTemporaryFilename::temporaryPath()});
    m_description = pages.description;
    m_stackedWidget->setCurrentIndex(Page_Preview);

    addReportToolBar(this, m_bar);
    retranslateForm();
}

void Vtl15CwiReportEnergyCost::retranslateForm()
{
    retranslateReportToolBar(m_bar);
    setWindowTitle(title());
}

QString Vtl15CwiReportEnergyCost::title() const
{
    return tr("Report energy cost calculator");
}

void Vtl15CwiReportEnergyCost::retranslate()
{
    retranslateForm();
    if (m_ready)
        buildReport();
}

void Vtl15CwiReportEnergyCost::updateToolBar()
{
    updateReportToolBarIcons(m_bar);
}

int Vtl15CwiReportEnergyCost::currentPage() const
{
    return m_stackedWidget->currentIndex();
}

void Vtl15CwiReportEnergyCost::updateActions()
{
    updatePageActions(m_bar, currentPage());
}

Status Vtl15CwiReportEnergyCost::calculate(
    const Vtl15CmtDateTimeRange& range, const QSharedPointer<Vtl15IeaArchiver>& archive,
    const Vtl15CpcTariffs& settings, const QVector<Vtl15CmgValueTypeWithUnit>& columns,
    const ReportsEnergyCostThread::UnitFunction& unit, const Reports::ReportAdditionalData& header,
    const QSharedPointer<RamSortingCache>& sortingCache, int pointIndex,
    const Vtl15CmtDateTimeRange& selectionRange)
{
    if (!archive || range.begin().nanoseconds() == 0 || range.end().nanoseconds() == 0)
        return Status_IOError;

    // The record is filled afresh; a failed run leaves the window without a report rather than
    // with a half-filled one.
    m_ready = false;
    m_html.clear();
    m_text.clear();
    m_tariffs.clear();
    Status result = Status_NotSet;
    {
        Vtl15CarTariffs calculator(&m_tariffs, range, archive, settings, &m_running);
        Vtl15CegProgress progress(Vtl15IegProgress::ProgressType_Processing, kProgressPriority,
                                  kProgressMaximum);
        const BusyGuard busy(this);
        Vtl15CegProgressManager::instance()->showCancelButton();
        m_running = true;
        connect(&progress, &Vtl15IegProgress::signalActionCanceled, this,
                &Vtl15CwiReportEnergyCost::progressStop, Qt::DirectConnection);

        ReportsEnergyCostThread::Inputs inputs;
        inputs.archive = archive;
        inputs.columns = columns;
        inputs.unit = unit;
        inputs.sortingCache = sortingCache;
        inputs.pointIndex = pointIndex;
        inputs.selectionRange = selectionRange;
        ReportsEnergyCostThread thread(&calculator, std::move(inputs));
        WorkerThreadRunner runner(kPollIntervalMs);
        runner.setProceedFlag(&m_running);
        runner.setProgress([&progress, &thread] {
            progress.slotSetValue(uint(std::max(0.0, thread.progress())));
        });
        const bool completed = runner.run(thread);
        // A cancel that came while the last pass handled the events counts too: the user asked
        // for no report.
        result = completed && m_running.load() ? Status(thread.status()) : Status_Terminated;
        m_running = false;
    }
    if (result != Status_Ok) {
        m_tariffs.clear();
        return result;
    }

    m_ready = true;
    m_description->setData(header);
    // The energy-cost report has no norm-dependent header fields.
    m_description->setGostComponentsVisible(false);
    m_description->updateWidgets();
    slotDescription();
    storeHeaderData();
    buildReport();
    return Status_Ok;
}

void Vtl15CwiReportEnergyCost::progressStop()
{
    m_running = false;
}

void Vtl15CwiReportEnergyCost::storeHeaderData()
{
    Vtl15CagPresenterReport::instance()->reportsData()->setStandardReportAdditionalData(
        *m_description->data());
}

Reports::ReportAdditionalData Vtl15CwiReportEnergyCost::headerData() const
{
    return Vtl15CagPresenterReport::instance()->reportsData()->standardReportAdditionalData();
}

void Vtl15CwiReportEnergyCost::buildReport()
{
    QFile* logo = newTemporaryPicture(kTempLogoPattern);
    QFile* plotC11 = newTemporaryPicture(kTempPlotC11Pattern);
    QFile* plotC12a = newTemporaryPicture(kTempPlotC12aPattern);
    QFile* plotC22a = newTemporaryPicture(kTempPlotC22aPattern);
    const Reports::ReportAdditionalData header = headerData();
    m_html = ReportsTariffsHtml(m_tariffs, header).build(logo, plotC11, plotC12a, plotC22a);
    for (QFile* file : {logo, plotC11, plotC12a, plotC22a})
        file->flush();
    m_text = ReportsTariffsText(applicationTitle(), header, m_tariffs).text();
    m_webView->setHtml(m_html);
}

void Vtl15CwiReportEnergyCost::slotDescription()
{
    m_stackedWidget->setCurrentIndex(Page_Description);
    updateActions();
}

void Vtl15CwiReportEnergyCost::slotPreview()
{
    const BusyGuard busy(this);
    storeHeaderData();
    buildReport();
    m_stackedWidget->setCurrentIndex(Page_Preview);
    updateActions();
}

void Vtl15CwiReportEnergyCost::slotSave()
{
    storeHeaderData();
    buildReport();
    const QString path = chooseSaveFile();
    if (path.isEmpty())
        return;
    bool saved = false;
    {
        const BusyGuard busy(this);
        saved = saveReport(path);
    }
    if (!saved)
        showReportNotSaved(path);
}

bool Vtl15CwiReportEnergyCost::saveReport(const QString& path)
{
    switch (saveFormOf(path)) {
    case SaveForm::Pdf:
        return writePrintedPdf(path, QPrinter::HighResolution, [this](QPrinter& printer) {
            printReport(printer);
            return true;
        });
    case SaveForm::Html: return saveHtml(path);
    case SaveForm::Other: break;
    }
    return writeTextFile(path, m_text);
}

bool Vtl15CwiReportEnergyCost::saveHtml(const QString& path) const
{
    // The pictures lie beside the page, named after its base name (up to the first point), so
    // that the page's references by file name find them.
    const QFileInfo info(path);
    const QDir folder = info.absoluteDir();
    const QString base = info.baseName();
    QFile logo(folder.filePath(base + QLatin1String(kSavedLogo)));
    QFile plotC11(folder.filePath(base + QLatin1String(kSavedPlotC11)));
    QFile plotC12a(folder.filePath(base + QLatin1String(kSavedPlotC12a)));
    QFile plotC22a(folder.filePath(base + QLatin1String(kSavedPlotC22a)));
    QFile* pictures[] = {&logo, &plotC11, &plotC12a, &plotC22a};
    for (QFile* picture : pictures)
        picture->open(QIODevice::WriteOnly | QIODevice::Truncate);
    const QString html =
        ReportsTariffsHtml(m_tariffs, headerData()).build(&logo, &plotC11, &plotC12a, &plotC22a);
    for (QFile* picture : pictures)
        picture->close();
    // Without a logo no empty picture stays behind.
    if (logo.size() == 0)
        logo.remove();
    return writeTextFile(path, html);
}

void Vtl15CwiReportEnergyCost::printReport(QPrinter& printer) const
{
    // A copy of the shown document, owned by the browser while it prints, so that its pictures
    // are found on the browser's search paths.
    std::unique_ptr<QTextDocument> document(m_webView->document()->clone(m_webView));
    printAtLayoutWidth(*document, printer, kPrintLayoutWidth);
}

void Vtl15CwiReportEnergyCost::slotPrint()
{
    storeHeaderData();
    buildReport();
    QPrinter printer(QPrinter::ScreenResolution);
    if (!execPrintDialog(printer, this))
        return;
    const BusyGuard busy(this);
    printReport(printer);
}

void Vtl15CwiReportEnergyCost::slotClipboard()
{
    storeHeaderData();
    buildReport();
    auto* mime = new QMimeData();
    mime->setData(QStringLiteral("text/plain"), m_text.toUtf8());
    mime->setData(QStringLiteral("text/html"), m_html.toUtf8());
    // The clipboard takes the data over.
    QGuiApplication::clipboard()->setMimeData(mime);
}

} // namespace Vtl15
