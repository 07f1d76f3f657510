#pragma once

#include "Vtl15CmtDateTime.h"
#include "Vtl15FileDialogType.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>

class QPixmap;
class QWidget;

namespace Vtl15 {

class Vtl15CegrGraph;
class Vtl15CwgpCompositePlot;

// The output actions of the plot windows: the plot on the clipboard and the plotted lines as a
// CSV file (time column, one column per waveform). Holds no data; every operation works on what
// it is given and does nothing for a null widget or plot. GUI thread.
class Vtl15CewPlotSupport : public QObject
{
    Q_OBJECT

public:
    // Significant digits of an exported value.
    static constexpr int kCsvValueDigits = 6;
    // The date-time formatter's kind: date and time down to the nanosecond.
    static constexpr int kCsvTimeFormat = 2;

    // A path for a file-dialog type of the program; empty when cancelled. The application
    // installs the program's file dialogs; without one no file is chosen.
    using FileChooser = std::function<QString(int type)>;
    static void setFileChooser(const FileChooser& chooser);

    explicit Vtl15CewPlotSupport(QObject* parent = nullptr);
    ~Vtl15CewPlotSupport() override;

    // Renders the widget at its present size onto the clipboard as a pixmap.
    void copyToClipboard(QWidget* widget);
    // Asks for an image file and saves the widget rendered at its present size in the format of
    // the file's extension, else as PNG.
    void saveImage(QWidget* widget);
    // Asks for a CSV file and writes the plot's lines into it.
    void exportCsv(Vtl15CwgpCompositePlot* plot, int channelIndex);
    // Writes the plot's lines into the file, replacing it only when the export is complete:
    // false (the file untouched) without a graph, without waveforms, for waveforms of unequal
    // sample counts or when the file cannot be written.
    bool exportCsv(Vtl15CwgpCompositePlot* plot, int channelIndex, const QString& fileName);

    // Switches the widget tree into print mode (or back) so the style sheets apply again.
    static void applyPrintMode(QWidget* widget, bool on);
    // The widget rendered in print mode at its present size.
    static QPixmap renderPixmap(QWidget* widget);
    // "name [unit]" of waveform index; empty without waveform or value type.
    static QString columnHeader(Vtl15CegrGraph* graph, unsigned index, int channelIndex);
    // The samples of an oscillogram waveform (both halves of a dual one); -1 for other kinds.
    static int sampleCount(Vtl15CegrGraph* graph, unsigned index);
    // The time zero and NaN when there is no such sample.
    static Vtl15CmtDateTime sampleTime(Vtl15CegrGraph* graph, unsigned index, int sample);
    static double sampleValue(Vtl15CegrGraph* graph, unsigned index, int sample);
};

} // namespace Vtl15
