/*
 * Turns a plot widget into a picture for the clipboard, an image file or a printed page, and
 * writes the plotted samples as CSV text. The picture paths go through renderPixmap or
 * renderImage, which put the widget tree into print mode, render it and switch it back. Printing
 * first lays out the page with a picture one pixel high to learn what the header needs, then gives
 * the plot the height that is left. The CSV path reads samples through sampleDot, which joins the
 * two halves of a dual waveform into one run. The dialogs are functions kept in function-local
 * statics, so they are shared by the whole process and not tied to an instance.
 */
#include "Vtl15CewPlotSupport.h"

#include "NormItemDefinition.h"
#include "NormTracker.h"
#include "ReportAdditionalData.h"
#include "ReportsDataNorm.h"
#include "ReportsDataPlot.h"
#include "ReportsDataSet.h"
#include "ReportsModelSettingsCsv.h"
#include "ReportsPlotHtml.h"
#include "SaveFileCommit.h"
#include "VersionTexts.h"
#include "Vtl15CagPresenterExport.h"
#include "Vtl15CagPresenterReport.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CegControlSignalsFormater.h"
#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15CegValueTypeNamer.h"
#include "Vtl15CegValueTypeUnit.h"
#include "Vtl15CegrGraph.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CmgrBoundedDualWaveform.h"
#include "Vtl15CmgrBoundedWaveform.h"
#include "Vtl15CmstOscillogramPlotModel.h"
#include "Vtl15CwgpCompositePlot.h"
#include "Vtl15MeasureUnits.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QSaveFile>
#include <QtCore/QTextStream>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QTextDocument>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cmath>
#include <exception>

namespace Vtl15 {

namespace {

Q_LOGGING_CATEGORY(lcPlots, "vtl.widgets.plots", QtWarningMsg)

// The plot page is built like the norm report's pages, with its wide plots.
constexpr int kWidePlots = 1;
// The control-signal frequency goes after the phase label of a column header.
constexpr int kControlSignalPhaseLabelMode = 1;
// Kept free below the plot so that rounding in the printer's layout does not break the page.
constexpr int kPrintSlackPx = 8;

// Returns a reference, so the setter can assign through it and callers can test it for emptiness.
// The static is built on the first call, which makes it usable from whatever code runs first.
Vtl15CewPlotSupport::FileChooser& fileChooser()
{
    static Vtl15CewPlotSupport::FileChooser chooser;
    return chooser;
}

Vtl15CewPlotSupport::HeaderDialog& headerDialog()
{
    static Vtl15CewPlotSupport::HeaderDialog dialog;
    return dialog;
}

Vtl15CewPlotSupport::PrintDialog& printDialog()
{
    static Vtl15CewPlotSupport::PrintDialog dialog;
    return dialog;
}

// The dialog changes the printer in place, so the page layout has to be read after this returns.
bool execPrintDialog(QPrinter& printer, QWidget* parent)
{
    if (printDialog())
        return printDialog()(printer, parent);
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

// The height of the HTML laid out at the width, on one endless page.
int laidOutHeight(const QString& html, int width)
{
    QTextDocument document;
    // The negative height leaves the page unbounded while the width still wraps the lines. The
    // width has to be the one used for printing, or the lines would break elsewhere and the height
    // would not fit.
    document.setPageSize(QSizeF(width, -1));
    document.setHtml(html);
    // Rounded up before the slack is added: a height of 412.3 becomes 413 and then 421.
    return int(std::ceil(document.size().height())) + kPrintSlackPx;
}

// The printer's printable area in its own pixels.
QRect printablePixels(const QPrinter& printer)
{
    // The result depends on the printer's current resolution, so a rectangle taken before
    // setResolution is of no use after it. A printable width of 8 inches is 1200 pixels at 150
    // dpi.
    return printer.pageLayout().paintRectPixels(printer.resolution());
}

// The oscillogram model of one half of a waveform: the bounded waveform's model, or model A
// (half 0) or B (half 1) of a dual one.
const Vtl15CmstOscillogramPlotModel* oscillogram(Vtl15ImgrWaveform* waveform, int half)
{
    // A null waveform fails both casts and ends in the null result below, which columnHeader
    // relies on. A data model of another class also gives null, through qobject_cast.
    if (auto* bounded = dynamic_cast<Vtl15CmgrBoundedWaveform*>(waveform))
        return half == 0 ? qobject_cast<Vtl15CmstOscillogramPlotModel*>(bounded->dataModel())
                         : nullptr;
    if (auto* dual = dynamic_cast<Vtl15CmgrBoundedDualWaveform*>(waveform))
        return qobject_cast<Vtl15CmstOscillogramPlotModel*>(half == 0 ? dual->dataModelA()
                                                                      : dual->dataModelB());
    return nullptr;
}

// The dot of a sample over both halves; false when there is none.
bool sampleDot(Vtl15CegrGraph* graph, unsigned index, int sample, Vtl15SmgrDot& dot)
{
    if (!graph || sample < 0)
        return false;
    // The shared pointer keeps the waveform alive while its halves are read.
    const std::shared_ptr<Vtl15ImgrWaveform> waveform = graph->waveform(index);
    for (int half = 0; half < 2 && waveform; ++half) {
        const Vtl15CmstOscillogramPlotModel* model = oscillogram(waveform.get(), half);
        if (!model)
            continue;
        // The sample number counts through the first half and goes on in the second. With 100 and
        // 80 dots, sample 130 is not in the first half, becomes 30 and is found in the second;
        // sample 180 becomes 80, is found in neither and the result is false.
        if (sample < model->dots().size()) {
            dot = model->dots().at(sample);
            return true;
        }
        sample -= model->dots().size();
    }
    return false;
}

} // namespace

// An empty function uninstalls the chooser: saveImage then returns at once and the exportCsv that
// asks for a path answers Cancelled.
void Vtl15CewPlotSupport::setFileChooser(const FileChooser& chooser)
{
    fileChooser() = chooser;
}

void Vtl15CewPlotSupport::setHeaderDialog(const HeaderDialog& dialog)
{
    headerDialog() = dialog;
}

void Vtl15CewPlotSupport::setPrintDialog(const PrintDialog& dialog)
{
    printDialog() = dialog;
}

Vtl15CewPlotSupport::Vtl15CewPlotSupport(QObject* parent)
    : QObject(parent)
{
}

Vtl15CewPlotSupport::~Vtl15CewPlotSupport() = default;

// Walks down the tree and restyles the children before the widget itself. Apart from tab pages, it
// enters only children the styler has marked as changed for print, so an unmarked child keeps its
// whole subtree out of the switch.
void Vtl15CewPlotSupport::applyPrintMode(QWidget* widget, bool on)
{
    if (!widget)
        return;
    Vtl15CesStyler* styler = Vtl15CesStyler::instance();
    for (QObject* child : widget->children()) {
        // The pages of a QTabWidget are not its direct children, so they are reached by index.
        // They are entered without asking for the print mark.
        if (auto* tabs = qobject_cast<QTabWidget*>(child)) {
            for (int i = 0; i < tabs->count(); ++i)
                applyPrintMode(tabs->widget(i), on);
        } else if (auto* childWidget = qobject_cast<QWidget*>(child)) {
            if (styler && styler->isChangedForPrint(childWidget))
                applyPrintMode(childWidget, on);
        }
    }
    if (styler)
        styler->setPrintProperty(widget, on);
    // A style sheet rule that depends on a property is not evaluated again when the property
    // changes; unpolishing and polishing makes the new value count.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

// The widget must not be null, since its size is read at once; copyToClipboard and saveImage check
// it first. Print mode is switched on and off in a pair around the rendering, so the widget goes
// back to its screen look.
QPixmap Vtl15CewPlotSupport::renderPixmap(QWidget* widget)
{
    QPixmap pixmap(widget->size());
    applyPrintMode(widget, true);
    widget->render(&pixmap, QPoint(), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    applyPrintMode(widget, false);
    return pixmap;
}

QImage Vtl15CewPlotSupport::renderImage(QWidget* widget, const QSize& size)
{
    if (!widget || size.isEmpty())
        return QImage();
    // The pixels of a new image are undefined, so the window background drawn by render is needed
    // to fill the ground under the children.
    QImage image(size, QImage::Format_RGB32);
    // Resized before the rendering, so that the plot is laid out anew at the target size instead
    // of being scaled as a finished picture.
    widget->resize(size);
    applyPrintMode(widget, true);
    widget->render(&image, QPoint(), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    applyPrintMode(widget, false);
    return image;
}

QSize Vtl15CewPlotSupport::printImageSize(const QPrinter& printer,
                                          const Reports::ReportAdditionalData& header)
{
    // A page of 1200 by 1700 pixels gives 1180 by 1350 without a logo and 1180 by 1150 with one.
    // On a very small page a side can become zero or negative; print catches that with isEmpty.
    const QRect page = printablePixels(printer);
    const int headerPx = header.logo().isEmpty() ? kPrintHeaderPx : kPrintHeaderWithLogoPx;
    return QSize(page.width() - kPrintSideMarginPx, page.height() - headerPx);
}

bool Vtl15CewPlotSupport::print(QWidget* widget, const Reports::ReportsDataPlot& plotContext)
{
    if (!widget)
        return false;
    Reports::ReportsData* reportsData = Vtl15CagPresenterReport::instance()->reportsData();
    // The location and the changes made in the header dialog go into this local object, which
    // serves the page being built; print does not write it back to the report data.
    Reports::ReportAdditionalData header = reportsData->userReportAdditionalData();
    header.setGpsCoordinate(plotContext.locationText());
    if (headerDialog() && !headerDialog()(header, widget))
        return false;

    QPrinter printer(QPrinter::ScreenResolution);
    if (!execPrintDialog(printer, widget))
        return false;
    // Set after the dialog, which may have changed the printer, and before the page is measured:
    // the fixed header heights and the image size are pixels at this resolution.
    printer.setResolution(kPrintDpi);
    const QRect page = printablePixels(printer);
    QSize imageSize = printImageSize(printer, header);
    // The page is titled after the parent's window title when there is a parent, otherwise after
    // the widget's own.
    const QWidget* window = widget->parentWidget() ? widget->parentWidget() : widget;
    QString html;
    // Covers the norm lookup, both runs of the page builder and the rendering: a standard
    // exception from any of them is logged and ends in false before anything is sent to the
    // printer.
    try {
        const NormTexts norm = reportNormTexts(*reportsData);
        const Reports::ReportsPlotHtml builder(applicationTitle(), reportsData, norm.title,
                                               norm.name, norm.localizedName, QLocale(),
                                               kWidePlots);
        // The header's room is a fixed share of the page, but its texts may need more: the
        // plot then gets lower so that it stays on the header's page.
        const int headerPx = laidOutHeight(
            builder.page(QImage(std::max(imageSize.width(), 1), 1, QImage::Format_RGB32),
                         window->windowTitle(), plotContext, header),
            page.width());
        // On a page 1700 pixels high without a logo the fixed share leaves 1350. If the measured
        // header needs 421, only 1279 remain and the plot gets that height; if it needs 300, the
        // 1350 stand. The width is not changed. The measuring picture is at least one pixel wide,
        // so an unusable width is only rejected by the check that follows.
        imageSize.setHeight(std::min(imageSize.height(), page.height() - headerPx));
        if (imageSize.isEmpty()) {
            qWarning() << "The printer's page is too small for a plot:" << page;
            return false;
        }
        // The widget keeps the size of the page's image after this call.
        html = builder.page(renderImage(widget, imageSize), window->windowTitle(), plotContext,
                            header);
    } catch (const std::exception& failure) {
        qWarning().noquote() << "unable to build the plot page:" << failure.what();
        return false;
    }
    QTextDocument document;
    // With an explicit page size QTextDocument prints its own pagination as it is; without one it
    // would lay the text out again with margins of its own, and the measured heights would no
    // longer hold.
    document.setPageSize(page.size());
    document.setHtml(html);
    document.print(&printer);
    // QTextDocument::print returns nothing, so the printer's state is the only sign of a failure.
    if (printer.printerState() == QPrinter::Error) {
        qWarning() << "The plot could not be printed";
        return false;
    }
    return true;
}

Vtl15CewPlotSupport::NormTexts
Vtl15CewPlotSupport::reportNormTexts(const Reports::ReportsData& reportsData)
{
    const Reports::ReportsDataSet* set = reportsData.dataSet();
    const Reports::ReportsDataNorm* norm = set ? set->norm() : nullptr;
    const NormTracker* tracker = NormTracker::instance();
    // Whichever link is missing, the answer is the same three empty texts, which print hands to
    // the page builder as they are.
    if (!norm || norm->fileName().isEmpty() || !tracker)
        return {};
    return {tracker->normTitle(norm->fileName(), norm->isModified()),
            tracker->itemDefinitionForFile(norm->fileName()).text(),
            tracker->normTitle(norm->fileName())};
}

void Vtl15CewPlotSupport::copyToClipboard(QWidget* widget)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!widget || !clipboard)
        return;
    clipboard->setPixmap(renderPixmap(widget), QClipboard::Clipboard);
}

void Vtl15CewPlotSupport::saveImage(QWidget* widget)
{
    if (!widget || !fileChooser())
        return;
    const QString fileName = fileChooser()(FileDialogType_SavePlotImage);
    if (fileName.isEmpty())
        return;
    const QPixmap pixmap = renderPixmap(widget);
    // The format is guessed from the file's extension. A name such as "plot.abc" fails here and is
    // then written as PNG under that same name.
    if (!pixmap.save(fileName))
        pixmap.save(fileName, "png");
}

QString Vtl15CewPlotSupport::csvCell(const QString& text, const QString& delimiter)
{
    if (delimiter.isEmpty())
        return text;
    QString cell = text;
    // Doubled before the enclosing pair is added, which must stay single. With a double quote as
    // delimiter, a"b becomes "a""b".
    cell.replace(delimiter, delimiter + delimiter);
    return delimiter + cell + delimiter;
}

QString Vtl15CewPlotSupport::valueCell(double value, const QString& delimiter,
                                       const QString& separator)
{
    // QString::number uses a decimal point whatever the locale. 1234567 becomes 1.23457e+06, which
    // is put between delimiters for the separator "." and stays bare for ";". An empty separator
    // is ruled out first, because it would be found in any text.
    const QString text = QString::number(value, 'g', kCsvValueDigits);
    // A number is written bare unless the separator (one of the user's own, "-" or ".") occurs
    // in it.
    return !separator.isEmpty() && text.contains(separator) ? csvCell(text, delimiter) : text;
}

Vtl15CewPlotSupport::CsvResult Vtl15CewPlotSupport::exportCsv(Vtl15CwgpCompositePlot* plot,
                                                              int reactivePowerVariant)
{
    if (!plot || !fileChooser())
        return CsvResult::Cancelled;
    const QString fileName = fileChooser()(FileDialogType_SaveCsv);
    if (fileName.isEmpty())
        return CsvResult::Cancelled;
    return exportCsv(plot, reactivePowerVariant, fileName);
}

Vtl15CewPlotSupport::CsvResult Vtl15CewPlotSupport::exportCsv(Vtl15CwgpCompositePlot* plot,
                                                              int reactivePowerVariant,
                                                              const QString& fileName)
{
    Vtl15CegrGraph* graph = plot ? plot->graph() : nullptr;
    if (!graph || graph->waveformCount() == 0)
        return CsvResult::NoLines;
    const unsigned columns = graph->waveformCount();
    // Waveform 0 sets the number of rows and supplies the time column.
    const int rows = sampleCount(graph, 0);
    qCDebug(lcPlots) << "iRowCount" << rows;
    for (unsigned k = 1; k < columns; ++k) {
        // Only the counts are compared, not the times: row j pairs the j-th sample of each
        // waveform. A waveform that is not an oscillogram counts as -1 and so does not match one
        // that has samples.
        if (sampleCount(graph, k) != rows) {
            qWarning() << "Waveforms of unequal length are not exported";
            return CsvResult::UnequalLengths;
        }
    }

    QString quote;
    QString separator;
    if (Vtl15CagPresenterExport* presenter = Vtl15CagPresenterExport::instance()) {
        const Reports::ReportsModelSettingsCsv& settings =
            presenter->exportModel()->reportSettings();
        quote = settings.textDelimiter();
        separator = settings.separator();
    }

    // The text goes to a temporary file that takes the target's place on commit, so the early
    // returns below leave an existing file alone. The Text flag turns each "\n" into the
    // platform's line end.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return CsvResult::WriteFailed;
    QTextStream stream(&file);
    // Without this the stream would use the locale's codec, and the bytes of units and translated
    // headers would depend on the machine.
    stream.setCodec("utf-8");
    stream << csvCell(tr("Time") + QStringLiteral(" UTC"), quote) << separator;
    for (unsigned k = 0; k < columns; ++k) {
        // Spaces become underscores, so "U [V]" is written as "U_[V]". The separator stands
        // between columns and the line end after the last one; the time cell can always be
        // followed by a separator because there is at least one waveform.
        stream << csvCell(columnHeader(graph, k, reactivePowerVariant)
                              .replace(QLatin1Char(' '), QLatin1Char('_')),
                          quote)
               << (k + 1 < columns ? separator : QStringLiteral("\n"));
    }
    for (int j = 0; j < rows; ++j) {
        // The time holds "-", ":" and "." and is text like the headers: a separator of the
        // user's own among them must not split its column.
        stream << csvCell(Vtl15CegDateTimeFormater::format(sampleTime(graph, 0, j), kCsvTimeFormat)
                              .replace(QLatin1Char(' '), QLatin1Char('_')),
                          quote)
               << separator;
        for (unsigned k = 0; k < columns; ++k) {
            stream << valueCell(sampleValue(graph, k, j), quote, separator)
                   << (k + 1 < columns ? separator : QStringLiteral("\n"));
        }
    }
    // The stream buffers its output, so a write error may show up in the status only after the
    // flush.
    stream.flush();
    if (stream.status() != QTextStream::Ok) {
        file.cancelWriting();
        return CsvResult::WriteFailed;
    }
    return commitWhole(file) ? CsvResult::Written : CsvResult::WriteFailed;
}

QString Vtl15CewPlotSupport::columnHeader(Vtl15CegrGraph* graph, unsigned index,
                                          int reactivePowerVariant)
{
    const std::shared_ptr<Vtl15ImgrWaveform> waveform = graph ? graph->waveform(index) : nullptr;
    // Only the first half is asked, so a dual waveform is named after its model A.
    const Vtl15CmstOscillogramPlotModel* model = oscillogram(waveform.get(), 0);
    if (!model)
        return QString();
    const Vtl15CmgValueTypeWithUnit valueType = model->valueType();
    QString text = Vtl15CegValueTypeNamer::composeName(
        valueType.valueType(), quint8(valueType.averaging()), Vtl15CegValueTypeNamer::kStylePlain,
        valueType.averaging() != undefinedAveraging);
    // A line of an averaged series is named by the first method; otherwise the recording's
    // reactive-power variant decides, and only variant 1 is the first method.
    // A CSV cell is plain text: the subscript follows its letter as in the plain names ("Q1").
    if (text.contains(Vtl15CegValueTypeNamer::methodPlaceholder()))
        text = Vtl15CegValueTypeNamer::insertMethodSubscript(
                   text, valueType.averaging() != undefinedAveraging,
                   reactivePowerVariant == kFirstMethodVariant)
                   .remove(QLatin1String("<sub>"))
                   .remove(QLatin1String("</sub>"));
    // The multiplier of 1.0 matches the samples, which sampleValue returns unscaled.
    const QString unit =
        unitMultiplierName(Vtl15CegValueTypeUnit::makeValueTypeUnit(valueType), 1.0);
    // QString::arg warns when the text has no place marker, hence the test. An empty unit leaves a
    // space behind, which trimmed removes at the end.
    if (text.contains(QLatin1Char('%')))
        text =
            text.arg(unit.isEmpty() ? QString() : QStringLiteral("[") + unit + QStringLiteral("]"));
    completeControlSignalHeader(quint8(valueType.valueType().measureType()), text);
    return text.trimmed();
}

void Vtl15CewPlotSupport::completeControlSignalHeader(quint8 measureType, QString& header)
{
    // The signalling frequencies are those the opened recording was made with.
    const Vtl15CpsAdditional& additional =
        Vtl15CagPresenterSettings::instance()
            ->settings(Vtl15CagPresenterSettings::SettingsSource_Recording)
            .currentMeasurementPoint()
            .additional();
    const Vtl15CegControlSignalsFormater formatter(
        Vtl15CegControlSignalsFormater::frequencyText(additional.controlSignalUR1Frequency()),
        Vtl15CegControlSignalsFormater::frequencyText(additional.controlSignalUR2Frequency()));
    formatter.appendFrequency(measureType, header, kControlSignalPhaseLabelMode);
}

int Vtl15CewPlotSupport::sampleCount(Vtl15CegrGraph* graph, unsigned index)
{
    const std::shared_ptr<Vtl15ImgrWaveform> waveform = graph ? graph->waveform(index) : nullptr;
    if (!waveform)
        return -1;
    int count = -1;
    for (int half = 0; half < 2; ++half) {
        // The first oscillogram half lifts the count from -1 to 0 before adding its dots: halves
        // of 100 and 80 give 100 and then 180. An oscillogram without dots therefore gives 0,
        // which stays distinct from the -1 for other kinds.
        if (const Vtl15CmstOscillogramPlotModel* model = oscillogram(waveform.get(), half))
            count = std::max(count, 0) + model->dots().size();
    }
    return count;
}

Vtl15CmtDateTime Vtl15CewPlotSupport::sampleTime(Vtl15CegrGraph* graph, unsigned index, int sample)
{
    Vtl15SmgrDot dot;
    return sampleDot(graph, index, sample, dot) ? Vtl15CmtDateTime(quint64(dot.x))
                                                : Vtl15CmtDateTime();
}

double Vtl15CewPlotSupport::sampleValue(Vtl15CegrGraph* graph, unsigned index, int sample)
{
    Vtl15SmgrDot dot;
    // NaN keeps a missing sample apart from a measured zero; valueCell writes it as "nan".
    return sampleDot(graph, index, sample, dot) ? dot.y : qQNaN();
}

} // namespace Vtl15
