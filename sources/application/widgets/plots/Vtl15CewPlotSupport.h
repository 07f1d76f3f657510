#pragma once

#include "Vtl15CmtDateTime.h"
#include "Vtl15FileDialogType.h"

#include <QtCore/QObject>
#include <QtCore/QSize>
#include <QtCore/QString>

#include <functional>

class QImage;
class QPixmap;
class QPrinter;
class QWidget;

namespace Reports {
class ReportAdditionalData;
class ReportsData;
class ReportsDataPlot;
} // namespace Reports

namespace Vtl15 {

class Vtl15CegrGraph;
class Vtl15CwgpCompositePlot;

// The output actions of the plot windows: the plot on the clipboard, as an image file, printed on
// a page with the report header, and the plotted lines as a CSV file (time column, one column per
// waveform). Holds no data; every operation works on what it is given and does nothing for a
// null widget or plot. GUI thread.
class Vtl15CewPlotSupport : public QObject
{
    Q_OBJECT

public:
    // Significant digits of an exported value.
    static constexpr int kCsvValueDigits = 6;
    // The date-time formatter's kind: date and time down to the nanosecond.
    static constexpr int kCsvTimeFormat = 2;
    // The reactive-power variant whose names carry the first method's subscript.
    static constexpr int kFirstMethodVariant = 1;

    // A path for a file-dialog type of the program; empty when cancelled. The application
    // installs the program's file dialogs; without one no file is chosen.
    using FileChooser = std::function<QString(int type)>;
    static void setFileChooser(const FileChooser& chooser);
    // Lets the user edit the report header over the parent; true when accepted. The application
    // installs the report header dialog; without one the header is printed as it is.
    using HeaderDialog =
        std::function<bool(Reports::ReportAdditionalData& header, QWidget* parent)>;
    static void setHeaderDialog(const HeaderDialog& dialog);
    // Shows the print dialog for the printer over the parent; true when accepted. The default
    // (also after an empty one is set) is QPrintDialog; tests answer it as the user would.
    using PrintDialog = std::function<bool(QPrinter& printer, QWidget* parent)>;
    static void setPrintDialog(const PrintDialog& dialog);

    // Printing resolution of a plot page.
    static constexpr int kPrintDpi = 150;
    // Room the page keeps for its header below the plot image, with and without a logo.
    static constexpr int kPrintHeaderPx = 350;
    static constexpr int kPrintHeaderWithLogoPx = 550;
    static constexpr int kPrintSideMarginPx = 20;

    // How a CSV export ended.
    enum class CsvResult {
        Written,
        // No file was chosen.
        Cancelled,
        // No graph or no waveform to export.
        NoLines,
        // The waveforms have different sample counts; nothing is written.
        UnequalLengths,
        // The file could not be written; an earlier file stays as it was.
        WriteFailed
    };

    explicit Vtl15CewPlotSupport(QObject* parent = nullptr);
    ~Vtl15CewPlotSupport() override;

    // Renders the widget at its present size onto the clipboard as a pixmap.
    void copyToClipboard(QWidget* widget);
    // Asks for an image file and saves the widget rendered at its present size in the format of
    // the file's extension, else as PNG.
    void saveImage(QWidget* widget);
    // Asks for the report header and the printer, then prints the widget with the header of the
    // plot's data (identification, general information, location) and the report's norm on one
    // page; false when a dialog was cancelled or nothing could be printed.
    bool print(QWidget* widget, const Reports::ReportsDataPlot& plotContext);
    // Asks for a CSV file and writes the plot's lines into it. The reactive-power variant (the
    // plot data's characteristics code) names the reactive-power columns: kFirstMethodVariant
    // by the first method, any other by the second.
    CsvResult exportCsv(Vtl15CwgpCompositePlot* plot, int reactivePowerVariant);
    // Writes the plot's lines into the file, replacing it only when the export is complete:
    // otherwise the file stays untouched.
    CsvResult exportCsv(Vtl15CwgpCompositePlot* plot, int reactivePowerVariant,
                        const QString& fileName);

    // Switches the widget tree into print mode (or back) so the style sheets apply again.
    static void applyPrintMode(QWidget* widget, bool on);
    // The widget rendered in print mode at its present size.
    static QPixmap renderPixmap(QWidget* widget);
    // The widget resized to the size (it keeps it) and rendered in print mode.
    static QImage renderImage(QWidget* widget, const QSize& size);
    // The norm texts of a printed page: the title with the modified marker, the item's text and
    // the localized title of the norm the report data were evaluated against, as the norm
    // report names it; all empty before an evaluation or for a norm the catalogue lacks.
    struct NormTexts
    {
        QString title;
        QString name;
        QString localizedName;
    };
    static NormTexts reportNormTexts(const Reports::ReportsData& reportsData);
    // The plot image's size on the printer's page, leaving room for the header.
    static QSize printImageSize(const QPrinter& printer,
                                const Reports::ReportAdditionalData& header);
    // The cell between the text delimiters, a delimiter inside it doubled.
    static QString csvCell(const QString& text, const QString& delimiter);
    // The value with kCsvValueDigits digits ("nan" when missing), between the delimiters only
    // when the separator occurs in it.
    static QString valueCell(double value, const QString& delimiter, const QString& separator);
    // "name [unit]" of waveform index; empty without waveform or value type. A reactive-power
    // name takes the first method's subscript when the line's series is averaged or the
    // variant is kFirstMethodVariant, else the second's.
    static QString columnHeader(Vtl15CegrGraph* graph, unsigned index, int reactivePowerVariant);
    // A control-signal header (measure types 33 and 228, 34 and 229) gets the first or second
    // signalling frequency of the opened recording after its phase label; others stay as they
    // are.
    static void completeControlSignalHeader(quint8 measureType, QString& header);
    // The samples of an oscillogram waveform (both halves of a dual one); -1 for other kinds.
    static int sampleCount(Vtl15CegrGraph* graph, unsigned index);
    // The time zero and NaN when there is no such sample.
    static Vtl15CmtDateTime sampleTime(Vtl15CegrGraph* graph, unsigned index, int sample);
    static double sampleValue(Vtl15CegrGraph* graph, unsigned index, int sample);
};

} // namespace Vtl15
