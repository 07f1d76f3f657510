// ctest-labels: gui integration journey slow
// ctest-links: vtl_testjourney vtl_simulator
// Every plot type of both analysis pages over a recording imported from each of the user's
// sources: point 1 read from the registered simulator over TCP, and a memory card taken out of an
// analyzer and put into a card reader. The measurements' time plot, harmonics and
// interharmonics, the events' waveform, value/duration and ANSI/CBEMA plots (and two
// oscillograms side by side where an event has them; the oscillogram holds the recorded 50 Hz
// wave in the R35's 205/204 samples a period) each open in their plot window, zoom in
// with the zoom slider's button and out again, pan with the scroll bar, show their markers with
// their read-out (each line reading at 4.5:1 on its field), and print through the print dialog
// to a PDF of one page whose picture holds the plot.
#include "AnalysisJourney.h"
#include "MeasurementsPage.h"
#include "ReportsModelSettingsCsv.h"
#include "ScriptedRunWidgets.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15CagPresenterExport.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdrReportAdditionalData.h"
#include "Vtl15CegColorModifier.h"
#include "Vtl15CegrGraph.h"
#include "Vtl15CegrGraphAnalysisDualOscillograms.h"
#include "Vtl15CegrGraphPeriodValue.h"
#include "Vtl15CewPlotSupport.h"
#include "Vtl15CmgZoom.h"
#include "Vtl15CmstAggregateQTableModel.h"
#include "Vtl15CmstOscillogramPlotModel.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15CwgEventsPreviewPage.h"
#include "Vtl15CwgEventsPreviewToolbox.h"
#include "Vtl15CwgEventsTableView.h"
#include "Vtl15CwgHorizontalZoom.h"
#include "Vtl15CwgMeasurementsTableView.h"
#include "Vtl15CwgScrollBar64.h"
#include "Vtl15CwgVerticalZoom.h"
#include "Vtl15CwgeViewport.h"
#include "Vtl15CwgeViewportComplex.h"
#include "Vtl15CwgpCompositePlotMarkers.h"
#include "Vtl15CwgrGraphDetails.h"
#include "Vtl15CwgrMarker.h"
#include "Vtl15CwgrMarkerContainer.h"
#include "Vtl15CwgrMarkerPrivate.h"
#include "Vtl15CwiPlot.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvEventsPreview.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "Vtl15IwvPlotScreens.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15VoltageEventCodes.h"
#include "VtlTest.h"

#include <QtCore/QDate>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

#include <functional>
#include <memory>

using namespace Vtl15;
using namespace Vtl15::SemiFunctionalTestingSpace;

namespace {

const QString kSerial = QStringLiteral("WA0000");
// The card in the reader, of another analyzer, recording the simulator's day.
const QString kCardModel = QStringLiteral("OQT-R35");
const QString kCardSerial = QStringLiteral("PA0458");
constexpr quint16 kCardPin = 123;
const QDate kRecordedDay(2026, 1, 1);
constexpr int kRecordedDays = 1;
constexpr int kJobTimeoutMs = 150000;
// A printed plot shows its curves in at least this many saturated pixels.
constexpr int kCurveSaturation = 100;
constexpr int kCurvePixels = 2000;

// Where the user imports the recording from.
enum Source {
    Analyzer,
    MemoryCard
};

enum PlotKind {
    TimePlot,
    Harmonics,
    Interharmonics,
    Waveform,
    ValueDuration,
    AnsiCbema,
    Dual
};

Vtl15CagUserInterface* ui()
{
    return Vtl15CagUserInterface::instance();
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The largest colour picture of a PDF as Qt writes it (a DCT or Flate stream after its
// dictionary); null when there is none.
QImage largestPicture(const QByteArray& pdf)
{
    QImage largest;
    for (int at = pdf.indexOf("/Subtype /Image"); at >= 0;
         at = pdf.indexOf("/Subtype /Image", at + 1)) {
        const int open = pdf.lastIndexOf("<<", at);
        const int close = pdf.indexOf(">>", at);
        const int stream = pdf.indexOf("stream", close);
        if (open < 0 || close < 0 || stream < 0)
            continue;
        const QString head = QString::fromLatin1(pdf.mid(open, close - open));
        if (!head.contains(QLatin1String("/DeviceRGB")))
            continue;
        const int width =
            QRegularExpression(QStringLiteral("/Width\\s+(\\d+)")).match(head).captured(1).toInt();
        const int height =
            QRegularExpression(QStringLiteral("/Height\\s+(\\d+)")).match(head).captured(1).toInt();
        int begin = stream + int(qstrlen("stream"));
        if (pdf.mid(begin, 2) == "\r\n")
            begin += 2;
        else if (pdf.mid(begin, 1) == "\n")
            begin += 1;
        const int end = pdf.indexOf("endstream", begin);
        if (width <= 0 || height <= 0 || end < 0)
            continue;
        const QByteArray data = pdf.mid(begin, end - begin);
        QImage picture;
        if (head.contains(QLatin1String("/DCTDecode"))) {
            picture = QImage::fromData(data, "JPEG");
        } else if (head.contains(QLatin1String("/FlateDecode"))) {
            const quint32 size = quint32(width) * quint32(height) * 3;
            QByteArray sized(4, '\0');
            sized[0] = char(size >> 24);
            sized[1] = char(size >> 16);
            sized[2] = char(size >> 8);
            sized[3] = char(size);
            const QByteArray pixels = qUncompress(sized + data);
            if (pixels.size() >= int(size))
                picture = QImage(reinterpret_cast<const uchar*>(pixels.constData()), width, height,
                                 width * 3, QImage::Format_RGB888)
                              .copy();
        }
        if (!picture.isNull()
            && qint64(picture.width()) * picture.height()
                > qint64(largest.width()) * largest.height())
            largest = picture;
    }
    return largest;
}

// The pixels of the picture in the colours of the curves (saturated, unlike the greys and
// whites of the frame, scales and grid).
// The commonest colour of the line's field, without its frame.
QColor fieldOf(QLineEdit* line)
{
    const QImage picture = line->grab().toImage();
    QHash<QRgb, int> counts;
    for (int y = 3; y < picture.height() - 3; ++y)
        for (int x = 3; x < picture.width() - 3; ++x)
            ++counts[picture.pixel(x, y) & RGB_MASK];
    QRgb commonest = 0;
    int most = -1;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > most) {
            most = it.value();
            commonest = it.key();
        }
    }
    return QColor(commonest);
}

int colouredPixels(const QImage& picture)
{
    int coloured = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            coloured += picture.pixelColor(x, y).hsvSaturation() > kCurveSaturation ? 1 : 0;
    return coloured;
}

// Clicks the header of the column, as the user chooses a column (with Ctrl: one more).
void clickColumn(QTableView* table, int column, Qt::KeyboardModifiers modifiers)
{
    table->scrollTo(table->model()->index(0, column));
    QHeaderView* header = table->horizontalHeader();
    const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, modifiers, centre);
}

void clickRow(QTableView* table, int row)
{
    const QModelIndex index = table->model()->index(row, 1);
    table->scrollTo(index);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(index).center());
}

// The plot windows with the scene each shows.
QList<QPair<Vtl15CwiPlot*, Vtl15IegeScene*>> shownPlots()
{
    QList<QPair<Vtl15CwiPlot*, Vtl15IegeScene*>> shown;
    if (Vtl15IwvPlotScreens* screens = Vtl15IwvPlotScreens::installed())
        for (Vtl15CwiPlot* window : screens->plotWindows())
            shown.append(qMakePair(window, window->scene().data()));
    return shown;
}

// Triggers the action and waits for a plot window showing a new scene; null when none came.
Vtl15CwiPlot* openPlot(QAction* action)
{
    if (!QTest::qWaitFor([action] { return action->isEnabled(); }, VtlTest::kWaitTimeoutMs)) {
        qWarning() << "not offered:" << action->text();
        return nullptr;
    }
    const auto earlier = shownPlots();
    action->trigger();
    Vtl15CwiPlot* opened = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            for (const auto& plot : shownPlots())
                if (plot.second && !earlier.contains(plot) && plot.first->isVisible())
                    opened = plot.first;
            return opened != nullptr;
        },
        kJobTimeoutMs);
    return opened;
}

} // namespace

Q_DECLARE_METATYPE(Source)
Q_DECLARE_METATYPE(PlotKind)

class TstUserJobPlotTypes : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobPlotTypes(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    int m_printed = 0;
    // The source whose recording the analysis shows, and whether its import went well; the rows
    // of a source share its import.
    int m_imported = -1;
    bool m_importedWell = false;
    // The markers' read-out of each plot type over the analyzer's recording.
    QHash<int, QStringList> m_analyzerReadings;

    // The recording of the source imported into the analysis as the user does it: the analyzer
    // shown before disconnected, the source connected from the main window and its point 1 read
    // and imported. Analysis over an analysis already shown asks whether to give it up, which
    // the user accepts; any other message is a failure.
    bool importFrom(Source source)
    {
        if (m_imported == int(source))
            return m_importedWell;
        m_imported = int(source);
        m_importedWell = false;
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid()
            && !VtlTest::disconnectFromMainWindow()) {
            qWarning("the analyzer shown before stays connected");
            return false;
        }
        const bool card = source == MemoryCard;
        VtlTest::MessageAnswers messages;
        if (!VtlTest::connectFromMainWindow(card ? kCardSerial : kSerial,
                                            card ? QString::number(kCardPin) : QString()))
            return false;
        auto* shown = qobject_cast<Vtl15CwsAnalysis*>(ui()->existingScreen(ScreenType_Analysis));
        const QList<int> questions =
            shown && shown->isLoaded() ? QList<int>{Message_OpenAnalysis} : QList<int>();
        const QString saved =
            card ? QStringLiteral("/card.oqtR35") : QStringLiteral("/site.oqtR35");
        if (!VtlTest::readPointIntoAnalysis(m_program.home() + saved, kJobTimeoutMs))
            return false;
        if (messages.asked() != questions) {
            qWarning() << "the import asked" << messages.asked();
            return false;
        }
        m_importedWell = true;
        return true;
    }

    // Measurements, the user's aggregation; null when no rows come.
    static Vtl15CwvMeasurementsPreview* showMeasurements()
    {
        QAbstractButton* measurements =
            ScriptedRunWidgets::selectorButton(QStringLiteral("toolButton_Measurements"));
        if (!measurements)
            return nullptr;
        QTest::mouseClick(measurements, Qt::LeftButton);
        if (!QTest::qWaitFor([] { return ScriptedRunWidgets::measurementsPreview() != nullptr; },
                             VtlTest::kWaitTimeoutMs))
            return nullptr;
        QAbstractButton* userData =
            ScriptedRunWidgets::previewButton(QStringLiteral("radioButton_aggregationData_user"));
        if (!userData)
            return nullptr;
        QTest::mouseClick(userData, Qt::LeftButton);
        Vtl15CwgMeasurementsTableView* table = ScriptedRunWidgets::measurementsTable();
        if (!table
            || !QTest::qWaitFor(
                [table] { return table->model() && table->model()->rowCount() > 0; },
                VtlTest::kWaitTimeoutMs))
            return nullptr;
        return ScriptedRunWidgets::measurementsPreview();
    }

    static Vtl15CwvEventsPreview* showEvents()
    {
        QAbstractButton* events =
            ScriptedRunWidgets::selectorButton(QStringLiteral("toolButton_Events"));
        if (!events)
            return nullptr;
        QTest::mouseClick(events, Qt::LeftButton);
        auto* preview = ui()->mainWindow()->findChild<Vtl15CwvEventsPreview*>();
        if (!preview
            || !QTest::qWaitFor([preview] { return preview->isVisible() && preview->isReady(); },
                                VtlTest::kWaitTimeoutMs))
            return nullptr;
        return preview;
    }

    // The first column whose measure the test accepts; 0 when there is none.
    static int firstColumn(const std::function<bool(quint8)>& accepted)
    {
        const Vtl15CmstAggregateQTableModel* rows =
            VtlTest::tableModel(*ScriptedRunWidgets::measurementsPreview());
        for (int column = 1; column < rows->columnCount(); ++column)
            if (accepted(quint8(rows->valueTypeOfColumn(column).first.measureType())))
                return column;
        return 0;
    }

    // Picks the first marker with the mouse and presses each step's keys in turn: the first
    // marker's read-out after each step.
    static QStringList stepFirstMarker(Vtl15CwgpCompositePlotMarkers* plot,
                                       Vtl15CwgrMarkerContainer* readOut,
                                       const QList<QList<Qt::Key>>& steps)
    {
        Vtl15CwgeViewport* view = plot->viewport();
        const QRectF area = view->plotArea();
        const QPointF at = view->viewMarker(0).position();
        QTest::mouseClick(view, Qt::LeftButton, {},
                          QPointF(area.left() + (at.x() + 0.5) * area.width(),
                                  area.top() + (at.y() + 0.5) * area.height())
                              .toPoint());
        if (view->selectedMarker() != 0)
            return {};
        const Vtl15CwgrMarker* first = nullptr;
        for (const Vtl15CwgrMarker* row : readOut->markerWidgets())
            if (row->marker() == view->viewMarker(0).marker())
                first = row;
        if (!first)
            return {};
        QStringList readings;
        for (const QList<Qt::Key>& keys : steps) {
            for (Qt::Key key : keys)
                QTest::keyClick(view, key);
            readings << first->titleText() + QLatin1String(": ") + first->box()->valueText();
        }
        return readings;
    }

    // The measurements' plot of the kind over the columns the user chooses for it.
    static Vtl15CwiPlot* openMeasurementsPlot(PlotKind kind)
    {
        if (!showMeasurements()) {
            qWarning("no measurements");
            return nullptr;
        }
        Vtl15CwgMeasurementsTableView* table = ScriptedRunWidgets::measurementsTable();
        int column = 0;
        int action = 0;
        switch (kind) {
        case TimePlot: column = firstColumn([](quint8 type) { return type == MTVoltage; }); break;
        case Harmonics:
            column = firstColumn(
                [](quint8 type) { return type >= MTVoltageHarmonics && type <= MTQHarmonics; });
            action = 1;
            break;
        default:
            column = firstColumn([](quint8 type) {
                return type == MTVoltageInterharmonics || type == MTCurrentInterharmonics;
            });
            action = 2;
            break;
        }
        if (column <= 0) {
            qWarning() << "no column for plot" << kind;
            return nullptr;
        }
        clickColumn(table, column, Qt::NoModifier);
        auto* plotButton = qobject_cast<QToolButton*>(
            ScriptedRunWidgets::previewButton(QStringLiteral("toolButton_Plot")));
        return plotButton && plotButton->actions().size() > action
            ? openPlot(plotButton->actions().at(action))
            : nullptr;
    }

    // The events' plot of the kind; a waveform of the first event that has one, two oscillograms
    // of the first event whose waveform plot shows them (null when none has them).
    static Vtl15CwiPlot* openEventsPlot(PlotKind kind)
    {
        Vtl15CwvEventsPreview* preview = showEvents();
        if (!preview) {
            qWarning("no events");
            return nullptr;
        }
        Vtl15CwgEventsPreviewToolbox* toolbox = preview->toolbox();
        if (kind == ValueDuration)
            return openPlot(toolbox->valueDurationAction());
        if (kind == AnsiCbema)
            return openPlot(toolbox->ansiCbemaAction());
        Vtl15CwgEventsTableView* table = preview->currentPage()->tableView();
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            clickRow(table, row);
            if (!toolbox->waveformAction()->isEnabled())
                continue;
            Vtl15CwiPlot* window = openPlot(toolbox->waveformAction());
            if (!window)
                return nullptr;
            const bool dual =
                window->scene()->inherits("Vtl15::Vtl15CegrGraphAnalysisDualOscillograms");
            if (kind == Waveform || dual)
                return window;
        }
        qWarning() << "no event with the waveform plot" << kind;
        return nullptr;
    }

    // The oscillogram window the waveform action opens (beside the RMS values' window) holds
    // the recorded wave: the R35 records 2048 samples a channel over ten periods (205 or 204 a
    // period), so its samples lie 200 ms / 2048 apart, and the 50 Hz wave rises through zero
    // every 20 ms.
    static void verifyRecordedWave()
    {
        const Vtl15CmstOscillogramPlotModel* line = nullptr;
        for (const auto& shown : shownPlots()) {
            auto* oscillograms = dynamic_cast<Vtl15CegrGraphAnalysisOscillograms*>(shown.second);
            if (!oscillograms)
                continue;
            // A long event shows its begin's and its end's records side by side.
            auto* dual = qobject_cast<Vtl15CegrGraphAnalysisDualOscillograms*>(oscillograms);
            Vtl15CegrGraphAnalysisOscillograms::Series series =
                dual ? dual->firstSeries() + dual->secondSeries() : oscillograms->series();
            for (const auto& model : series) {
                const auto* candidate =
                    dynamic_cast<const Vtl15CmstOscillogramPlotModel*>(model.data());
                if (candidate && (!line || candidate->dots().size() > line->dots().size()))
                    line = candidate;
            }
        }
        QVERIFY(line);
        const QVector<Vtl15SmgrDot>& dots = line->dots();
        QVERIFY2(dots.size() >= 2 * 205, qPrintable(QString::number(dots.size())));
        constexpr qint64 kSampleNs = 200000000 / 2048;
        constexpr qint64 kPeriodNs = 20000000;
        int evenlySpaced = 0;
        QVector<qint64> rising;
        for (int i = 1; i < dots.size(); ++i) {
            const qint64 step = dots[i].x - dots[i - 1].x;
            if (qAbs(step - kSampleNs) <= 1)
                ++evenlySpaced;
            if (step < 2 * kSampleNs && dots[i - 1].y < 0 && dots[i].y >= 0)
                rising.append(dots[i].x);
        }
        QVERIFY2(evenlySpaced >= dots.size() * 9 / 10,
                 qPrintable(QStringLiteral("%1 of %2").arg(evenlySpaced).arg(dots.size())));
        int periods = 0;
        for (int i = 1; i < rising.size(); ++i) {
            const qint64 apart = rising[i] - rising[i - 1];
            if (apart > 3 * kPeriodNs / 2)
                continue; // the next record
            QVERIFY2(qAbs(apart - kPeriodNs) < 2 * kSampleNs, qPrintable(QString::number(apart)));
            ++periods;
        }
        QVERIFY2(periods >= 3, qPrintable(QString::number(periods)));
    }

    // An event's oscillograms are offered as CSV, the other plots are not. The file holds a
    // header of plain-text names and a row per sample, whose time stands between the text
    // delimiters of the export settings like the names.
    void verifyCsvExport(Vtl15CwiPlot* window, bool offered)
    {
        QAction* action = window->action(Vtl15CwiPlot::ExportToCsv);
        QCOMPARE(action->isVisible(), offered);
        QCOMPARE(action->isEnabled(), offered);
        if (!offered)
            return;
        const Reports::ReportsModelSettingsCsv& settings =
            Vtl15CagPresenterExport::instance()->exportModel()->reportSettings();
        const QString quote = settings.textDelimiter();
        const QString separator = settings.separator();
        QVERIFY(!quote.isEmpty() && !separator.isEmpty());
        const QString path = m_program.home() + QStringLiteral("/plot-%1.csv").arg(++m_printed);
        Vtl15CewPlotSupport::setFileChooser([path](int) { return path; });
        action->trigger();
        Vtl15CewPlotSupport::setFileChooser({});
        const QStringList lines =
            QString::fromUtf8(contentOf(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(lines.size() > 1, qPrintable(QString::number(lines.size())));
        const QStringList header = lines.first().split(separator);
        QVERIFY2(header.size() >= 2, qPrintable(lines.first()));
        QCOMPARE(header.first(), quote + QStringLiteral("Time UTC") + quote);
        for (const QString& name : header) {
            QVERIFY2(name.size() > 2 && name.startsWith(quote) && name.endsWith(quote)
                         && !name.contains(QLatin1Char('<')),
                     qPrintable(lines.first()));
        }
        for (const QString& line : lines.mid(1)) {
            const QStringList cells = line.split(separator);
            QCOMPARE(cells.size(), header.size());
            QVERIFY2(cells.first().size() > 2 && cells.first().startsWith(quote)
                         && cells.first().endsWith(quote) && cells.first().at(1).isDigit(),
                     qPrintable(line));
        }
    }

    // Printed from the window's Print with the report header confirmed; the PDF's content.
    QByteArray print(Vtl15CwiPlot* window)
    {
        const QString printed = m_program.home() + QStringLiteral("/plot-%1.pdf").arg(++m_printed);
        Vtl15CewPlotSupport::setPrintDialog([printed](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            return true;
        });
        QAction* action = window->findChild<QAction*>(QStringLiteral("actionPrint"));
        if (!action || !action->isEnabled()) {
            qWarning("no print offered");
            return {};
        }
        VtlTest::UserSteps user(
            {{QStringLiteral("report header"),
              [] { return VtlTest::shownWindow<Vtl15CdrReportAdditionalData>() != nullptr; },
              [] {
                  VtlTest::clickButton(VtlTest::shownWindow<Vtl15CdrReportAdditionalData>(),
                                       "toolButton_ok");
              }}});
        QTimer::singleShot(0, action, &QAction::trigger);
        const bool confirmed = user.wait();
        (void)QTest::qWaitFor([&printed] { return contentOf(printed).contains("%%EOF"); },
                              VtlTest::kWaitTimeoutMs);
        Vtl15CewPlotSupport::setPrintDialog({});
        if (!confirmed)
            qWarning() << "not asked:" << user.waitedFor();
        return confirmed ? contentOf(printed) : QByteArray();
    }

private slots:
    void initTestCase()
    {
        VtlTest::RunCommandStart start;
        start.overrides = QStringList{QStringLiteral("--recording-days"), QStringLiteral("1")};
        start.cardFolder = m_program.home() + QStringLiteral("/analyzer-card");
        m_simulator = VtlTest::startRunCommandSimulator(m_program, start);
        QVERIFY(m_simulator);
        QVERIFY(VtlTest::putRecordedCardInReader(m_program, kCardModel, kCardSerial, kCardPin,
                                                 kRecordedDay, kRecordedDays));
    }

    void cleanupTestCase()
    {
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            VtlTest::disconnectFromMainWindow();
        m_simulator.reset();
    }

    // Every plot type over each source; the rows of a source follow one another, so that its
    // recording is imported once.
    void plotZoomsPansReadsAndPrints_data()
    {
        QTest::addColumn<Source>("source");
        QTest::addColumn<PlotKind>("kind");
        const QList<QPair<const char*, Source>> sources = {{"analyzer", Analyzer},
                                                           {"memory card", MemoryCard}};
        const QList<QPair<const char*, PlotKind>> kinds = {{"time plot", TimePlot},
                                                           {"harmonics", Harmonics},
                                                           {"interharmonics", Interharmonics},
                                                           {"waveform", Waveform},
                                                           {"value/duration", ValueDuration},
                                                           {"ANSI/CBEMA", AnsiCbema},
                                                           {"two oscillograms", Dual}};
        for (const auto& source : sources)
            for (const auto& kind : kinds)
                QTest::addRow("%s: %s", source.first, kind.first) << source.second << kind.second;
    }

    void plotZoomsPansReadsAndPrints()
    {
        QFETCH(Source, source);
        QFETCH(PlotKind, kind);
        QVERIFY(importFrom(source));
        VtlTest::MessageAnswers messages;
        const bool measurements = kind == TimePlot || kind == Harmonics || kind == Interharmonics;
        Vtl15CwiPlot* window = measurements ? openMeasurementsPlot(kind) : openEventsPlot(kind);
        QVERIFY(window);
        auto* plot = qobject_cast<Vtl15CwgpCompositePlotMarkers*>(window->centralWidget());
        QVERIFY(plot);
        QTRY_VERIFY_WITH_TIMEOUT(plot->isVisible(), VtlTest::kWaitTimeoutMs);
        Vtl15CegrGraph* graph = plot->graph();
        QVERIFY(graph);
        QCOMPARE(static_cast<Vtl15IegeScene*>(graph), window->scene().data());
        Vtl15CwgeViewport* inner = plot->viewport();
        QTRY_VERIFY_WITH_TIMEOUT(inner->plotArea().width() > 100, VtlTest::kWaitTimeoutMs);
        // As the plot opens, each marker stands on the ANSI curves' 0 to 200 % at the height of
        // the value it reads.
        if (kind == AnsiCbema) {
            for (int i = 0; i < plot->markerContainer()->markerWidgets().size(); ++i) {
                const Vtl15CmgrMarker* marker =
                    plot->markerContainer()->markerWidgets().at(i)->marker();
                QVERIFY(marker && marker->waveform());
                const double expected = 0.5 - marker->position().y / 200.0;
                QVERIFY2(qAbs(inner->viewMarker(i).y() - expected) < 0.01,
                         qPrintable(QStringLiteral("%1 for %2 %")
                                        .arg(inner->viewMarker(i).y())
                                        .arg(marker->position().y)));
            }
        }
        if (kind == Waveform)
            verifyRecordedWave();
        verifyCsvExport(window, kind == Waveform || kind == Dual);
        // A spectrum's data panel names the recorded time its bars were taken from, not the
        // orders of its axis read as times.
        if (kind == Harmonics || kind == Interharmonics) {
            const Vtl15CwgrGraphDetails* details = plot->graphDetails();
            QVERIFY(details);
            QVERIFY2(!details->startText().startsWith(QLatin1String("1970"))
                         && !details->endText().startsWith(QLatin1String("1970"))
                         && details->startText() != details->endText(),
                     qPrintable(details->startText() + QLatin1String(" - ") + details->endText()));
            // The user's rows of the recorded day, each its whole interval: days and hours, not
            // the few orders' nanoseconds.
            QVERIFY2(details->spanText().contains(
                         QRegularExpression(QStringLiteral("^(\\d+d )?\\d+h "))),
                     qPrintable(details->spanText()));
        }
        // Named after the row, without the characters a file name cannot hold.
        const QString tag =
            QString::fromLatin1(QTest::currentDataTag())
                .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
        VtlTest::screenshot(QStringLiteral("plot-type-%1").arg(tag));

        // Zoomed in a step with the zoom slider's button of the time (duration) axis, or of the
        // value axis where the graph zooms its time axis no further: the view narrows to the
        // step. The scroll bar of that axis then pans it; the widest step gives the whole view
        // back.
        const bool horizontal = graph->horizontalZoom().lastStepIndex() > 0;
        Vtl15IwgSliderZoom* zoom = horizontal
            ? static_cast<Vtl15IwgSliderZoom*>(plot->horizontalZoom())
            : plot->verticalZoom();
        Vtl15CmgZoom& model = horizontal ? graph->horizontalZoom() : graph->verticalZoom();
        QCOMPARE(zoom->zoom(), &model);
        QVERIFY(model.lastStepIndex() > 0);
        const auto extent = [inner, horizontal] {
            return horizontal ? inner->visibleWidth() : inner->visibleHeight();
        };
        const auto start = [inner, horizontal] {
            return horizontal ? inner->visibleSceneRect().left() : inner->visibleSceneRect().top();
        };
        zoom->minimizeButton()->click();
        const qint64 widest = extent();
        QCOMPARE(zoom->slider()->value(), 0);
        zoom->zoomInButton()->click();
        QCOMPARE(zoom->slider()->value(), model.stepIndex());
        QCOMPARE(extent(), model.value());
        QVERIFY2(extent() < widest,
                 qPrintable(QStringLiteral("%1 of %2").arg(extent()).arg(widest)));

        Vtl15CwgeViewportComplex* area = plot->complexViewport();
        Vtl15CwgScrollBar64* bar =
            horizontal ? area->horizontalScrollBar() : area->verticalScrollBar();
        QTRY_VERIFY(bar->isVisible());
        const qint64 before = start();
        const QPoint farEnd = horizontal
            ? QPoint(bar->width() - bar->height() - 2, bar->height() / 2)
            : QPoint(bar->width() / 2, bar->height() - bar->width() - 2);
        QTest::mouseClick(bar, Qt::LeftButton, {}, farEnd);
        QTRY_VERIFY(start() != before);
        QCOMPARE(bar->value64(), start());
        zoom->minimizeButton()->click();
        QCOMPARE(extent(), widest);

        // The markers stand on the plot with their read-out.
        Vtl15CwgrMarkerContainer* readOut = plot->markerContainer();
        QVERIFY(readOut);
        plot->repaintMarkers();
        QVERIFY(!readOut->markerWidgets().isEmpty());
        QStringList readings;
        for (const Vtl15CwgrMarker* row : readOut->markerWidgets())
            if (row->marker() && !row->box()->valueText().isEmpty())
                readings << row->titleText() + QLatin1String(": ") + row->box()->valueText();
        // Each read-out line reads at 4.5:1 on its field, in whatever colour its waveform has
        // (the event plots' light cyan and blue among them).
        int readLines = 0;
        for (const Vtl15CwgrMarker* row : readOut->markerWidgets()) {
            for (QLineEdit* line : row->box()->findChildren<QLineEdit*>()) {
                if (line->text().isEmpty() || !line->isVisible())
                    continue;
                const QColor text = line->palette().color(QPalette::Text);
                const QColor field = fieldOf(line);
                const double ratio = Vtl15CegColorModifier::contrastRatio(text, field);
                QVERIFY2(ratio >= 4.5,
                         qPrintable(QStringLiteral("\"%1\": %2 on %3 (%4:1)")
                                        .arg(line->text(), text.name(), field.name())
                                        .arg(ratio, 0, 'f', 2)));
                ++readLines;
            }
        }
        QVERIFY(readLines > 0);
        QVERIFY2(!readings.isEmpty(), qPrintable(QString::number(readOut->markerWidgets().size())));
        // On the logarithmic duration axis each marker reads the duration of the event it stands
        // on, which the analyzer recorded as longer than one period; the dips, swells and
        // interruptions are drawn in colours of their own.
        if (kind == ValueDuration || kind == AnsiCbema) {
            auto* events = qobject_cast<Vtl15CegrGraphPeriodValue*>(graph);
            QVERIFY(events);
            QHash<qint32, QRgb> colourOfKind;
            for (const auto& info : events->waveformInfos())
                colourOfKind.insert(eventKind(info->valueTypeWithUnit().valueType().value()),
                                    info->color().rgb());
            QVERIFY2(colourOfKind.size() > 1, qPrintable(QString::number(colourOfKind.size())));
            const QList<QRgb> colours = colourOfKind.values();
            QCOMPARE(QSet<QRgb>(colours.cbegin(), colours.cend()).size(), colourOfKind.size());
            for (const Vtl15CwgrMarker* row : readOut->markerWidgets()) {
                const QString at = row->box()->positionText();
                QVERIFY2(!at.isEmpty() && at != Vtl15CmtDateTimeSpan::fromNanoseconds(0).toString()
                             && at != Vtl15CmtDateTimeSpan::fromNanoseconds(1).toString(),
                         qPrintable(row->titleText() + QLatin1String(": ") + at));
            }
        }
        // The first interharmonic column, the L1 voltage's order 0: 0.5 % of its 230 V wherever
        // a marker stands.
        if (kind == Interharmonics)
            for (const QString& reading : readings)
                QVERIFY2(reading.endsWith(QLatin1String(": 1.150 V")), qPrintable(reading));
        // The spectrum's markers stand on the feet of orders the recording leaves empty; the
        // user picks the first one, takes it to the first bar (Home) and up to its top (Page Up):
        // the fundamental carries the phase's 230 V; the second order is empty, and the third
        // carries 4.5 % of the fundamental (a step keeps the side of the bar nearest to the
        // marker's value, so the top is reached again with Page Up).
        if (kind == Harmonics) {
            const QStringList steps = stepFirstMarker(plot, readOut,
                                                      {{Qt::Key_Home},
                                                       {Qt::Key_PageUp},
                                                       {Qt::Key_Right},
                                                       {Qt::Key_Right, Qt::Key_PageUp}});
            const QStringList values{"0.000 V", "230.0 V", "0.000 V", "10.35 V"};
            QCOMPARE(steps.size(), values.size());
            for (int i = 0; i < values.size(); ++i)
                QVERIFY2(steps.at(i).startsWith(QLatin1String("Value 1: U<sub>H</sub>"))
                             && steps.at(i).endsWith(QLatin1String(": ") + values.at(i)),
                         qPrintable(steps.at(i)));
        }
        // Both sources hold the same recorded day: the card's plot reads what the analyzer's
        // read.
        if (source == Analyzer)
            m_analyzerReadings.insert(kind, readings);
        else if (m_analyzerReadings.contains(kind))
            QCOMPARE(readings, m_analyzerReadings.value(kind));

        // Printed: one page whose picture holds the plot.
        const QByteArray printed = print(window);
        QVERIFY(printed.startsWith("%PDF"));
        const QString pdf = QString::fromLatin1(QByteArray(printed).replace('\0', ' '));
        QCOMPARE(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 1);
        const QImage picture = largestPicture(printed);
        QVERIFY(!picture.isNull());
        QVERIFY2(colouredPixels(picture) > kCurvePixels,
                 qPrintable(QString::number(colouredPixels(picture))));
        QCOMPARE(messages.asked(), QList<int>());
    }
};

VTL_JOURNEY_MAIN(TstUserJobPlotTypes)
#include "tst_userjobplottypes.moc"
