// ctest-labels: gui
// ctest-variants: de_DE
// The plot window: its first state, the plot and title it is given, the mark check box and its
// signals, the navigation actions, the plot printed with its header through the answered dialogs,
// saved as an image and copied, and the CSV export of a composite plot with markers.
#include "FakeWaveform.h"
#include "NormItemDefinition.h"
#include "NormTracker.h"
#include "ReportAdditionalData.h"
#include "ReportsData.h"
#include "ReportsDataNorm.h"
#include "ReportsDataPlot.h"
#include "ReportsDataSet.h"
#include "ReportsModelSettingsCsv.h"
#include "Vtl15CagPresenterExport.h"
#include "Vtl15CagPresenterReport.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15CegrGraph.h"
#include "Vtl15CegrLineDraw.h"
#include "Vtl15CewPlotSupport.h"
#include "Vtl15CmgrBoundedWaveform.h"
#include "Vtl15CmstOscillogramPlotModel.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15CwgeViewport.h"
#include "Vtl15CwgpCompositePlotMarkers.h"
#include "Vtl15CwiPlot.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtGui/QClipboard>
#include <QtGui/QImage>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolBar>

#include <memory>

using namespace Vtl15;

namespace {

// The LL suffixes keep the product in 64 bits: 1.7e18 is far beyond a 32-bit int and still below
// the qint64 limit of about 9.2e18. Every sample time in the tests is counted from here.
constexpr qint64 kStartNs = 1700000000LL * 1000000000LL;
// One millisecond in nanoseconds. Sample i lies at kStartNs + i * kStepNs, so sample 2 is
// 2,000,000 ns after the start.
constexpr qint64 kStepNs = 1000000;

// An oscillogram channel of the measure type on the channel, with the values one step apart.
struct Channel
{
    // The waveform receives the addresses of this object's own model and draw, so a Channel has to
    // stay where it was built, and alive, for as long as a graph uses its waveform. Declare it
    // before the scene or window that shows it.
    Channel(quint8 measureType, quint8 channel, const QVector<double>& values,
            Averaging averaging = undefinedAveraging)
        : model({Vtl15CmgValueType(measureType, channel, kOscillogramValue), averaging, 0},
                dots(values))
        , waveform(std::make_shared<Vtl15CmgrBoundedWaveform>())
        , info(VtlTest::FakeWaveform::info(0, QStringLiteral("channel")))
    {
        waveform->setDataModel(&model);
        waveform->setDraw(&draw);
        waveform->setWaveformInfo(info);
    }
    // Static because the constructor calls it while the model is still being initialised. An empty
    // list gives a series without dots; a NaN value keeps its place and its time, so the samples
    // after it do not move up.
    static QVector<Vtl15SmgrDot> dots(const QVector<double>& values)
    {
        QVector<Vtl15SmgrDot> result;
        for (int i = 0; i < values.size(); ++i)
            result.append({kStartNs + i * kStepNs, values.at(i)});
        return result;
    }
    // The value code of the oscillogram series.
    static constexpr qint32 kOscillogramValue = 253;
    // The model and the draw are held by value and declared ahead of the waveform. Members are
    // destroyed in reverse order, so this object's reference to the waveform goes before the two
    // objects the waveform was pointed at.
    Vtl15CmstOscillogramPlotModel model;
    Vtl15CegrLineDraw draw;
    std::shared_ptr<Vtl15CmgrBoundedWaveform> waveform;
    QSharedPointer<Vtl15CpcWaveformInfo> info;
};

// The graph comes back under its scene type, which is what setPlot takes. Tests that add lines
// cast it back to Vtl15CegrGraph with static_cast, which is valid only because this function
// builds exactly that type. It starts without any waveform.
QSharedPointer<Vtl15IegeScene> newGraph()
{
    return QSharedPointer<Vtl15IegeScene>(
        new Vtl15CegrGraph(0, {0, 0}, Qt::white, Qt::black, false, {}));
}

// Events differ only through the number given: begin and begin + 10 go into the id, so 5 yields 5
// and 15, while both times are kStartNs. Two calls with different numbers therefore give events
// that share their times but not their id.
Vtl15CmstSingleEvent singleEvent(quint32 begin)
{
    return Vtl15CmstSingleEvent(
        Vtl15CmstEventId(1, 0, 0, 0, 0, 0, 0, begin, begin + 10, 1.0f, 2.0f),
        Vtl15CmtDateTime(quint64(kStartNs)), Vtl15CmtDateTime(quint64(kStartNs)));
}

// The plot is returned as a raw pointer and the caller has to place it. Once setPlot has made it
// the central widget, the main window owns it; a test that uses it without a window deletes it
// itself.
Vtl15CwgpCompositePlotMarkers* newMarkersPlot()
{
    return new Vtl15CwgpCompositePlotMarkers(nullptr, 0, true, true, false, PlotType(2));
}

// Formats with the export's own format constant, so the expected text follows a change of that
// format. The replacement of blanks by underscores is repeated here by hand and must be kept in
// step with what the export writes.
QString timeText(int sample)
{
    return Vtl15CegDateTimeFormater::format(Vtl15CmtDateTime(quint64(kStartNs + sample * kStepNs)),
                                            Vtl15CewPlotSupport::kCsvTimeFormat)
        .replace(QLatin1Char(' '), QLatin1Char('_'));
}

// The time cell as the export writes it: text between double quotes.
QString quotedTimeText(int sample)
{
    return QLatin1Char('"') + timeText(sample) + QLatin1Char('"');
}

// The cells of a CSV line as a reader splits it: the separator outside the delimiters ends a
// cell, a doubled delimiter inside them is one.
QStringList csvCells(const QString& line, const QString& separator, QChar delimiter)
{
    // Starting with one empty cell makes the count right at the edges: an empty line has one cell,
    // and a separator at the end of a line leaves an empty last cell.
    QStringList cells{QString()};
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        if (line.at(i) == delimiter) {
            // A delimiter directly followed by another inside a quoted cell stands for one
            // character. For "a""b" the first mark opens the cell, the pair adds a single mark and
            // is skipped as a whole by ++i, and the last mark closes it, which leaves a"b.
            if (quoted && i + 1 < line.size() && line.at(i + 1) == delimiter)
                cells.last() += line.at(++i);
            else
                quoted = !quoted;
        } else if (!quoted && line.midRef(i).startsWith(separator)) {
            // The separator may be longer than one character: the index moves over all but the
            // last of them and the loop's own increment takes that one. It must not be empty,
            // since the index would then stay at the same place.
            cells << QString();
            i += separator.size() - 1;
        } else {
            // Reached for ordinary characters and for a separator inside the delimiters, which is
            // why a quoted value such as "1,5" stays one cell.
            cells.last() += line.at(i);
        }
    }
    return cells;
}

// A file that cannot be opened gives the same empty array as an empty file. The callers look for a
// definite text or signature, so a missing file shows up as a failed comparison.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The PDF's bytes as text to search, its binary streams included.
QString pdfText(QByteArray pdf)
{
    // The blanks stand in for NUL bytes, at which the conversion from Latin-1 could otherwise end,
    // hiding everything after the first binary stream. Latin-1 maps each remaining byte to one
    // character, so no byte is lost to decoding.
    return QString::fromLatin1(pdf.replace('\0', ' '));
}

// The pages of a PDF file and the sizes of the pictures on them.
int pdfPageCount(const QByteArray& pdf)
{
    // The look-ahead leaves out the page tree node, whose type is /Pages. A document with one
    // /Type /Pages and one /Type /Page therefore counts as 1.
    return int(pdfText(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

QList<QSize> pdfImageSizes(const QByteArray& pdf)
{
    QList<QSize> sizes;
    // The pattern needs the subtype, the width and the height next to each other and in this
    // order; a picture described in another order would be missing from the list. "/Subtype /Image
    // /Width 800 /Height 600" gives 800 x 600.
    QRegularExpressionMatchIterator it =
        QRegularExpression(
            QStringLiteral("/Subtype\\s*/Image\\s*/Width\\s*(\\d+)\\s*/Height\\s*(\\d+)"))
            .globalMatch(pdfText(pdf));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        sizes << QSize(match.captured(1).toInt(), match.captured(2).toInt());
    }
    return sizes;
}

// Pixels that are not the colour of the image's top left corner (the background).
int drawnPixels(const QImage& image)
{
    // Colours are compared exactly, so smoothed edges count as drawn too, and an image of one
    // single colour gives 0. The corner has to be background for the count to mean anything, and
    // the image must have at least one pixel.
    const QRgb background = image.pixel(0, 0);
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            drawn += image.pixel(x, y) != background ? 1 : 0;
    }
    return drawn;
}

// Translates the time column's title into a text holding both text delimiters.
class QuotingTranslator : public QTranslator
{
public:
    // Holds the quotation mark as well as the apostrophe, so whichever of the two is the
    // delimiter, the header cell contains it and the other one has to pass through unchanged.
    static constexpr const char* kTime = "Zeit \"a\" 'b'";
    // A QTranslator without a loaded file counts as empty, and installTranslator returns false for
    // such a translator and announces no language change. The override makes this one count as
    // filled although its text comes from code.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override
    {
        // Both the context and the source text must match. For everything else the null QString
        // tells Qt that there is no translation here, so the lookup goes on to the other
        // translators and at last to the source text.
        return qstrcmp(context, "Vtl15::Vtl15CewPlotSupport") == 0
                && qstrcmp(sourceText, "Time") == 0
            ? QString::fromUtf8(kTime)
            : QString();
    }
};

// A plot window showing two lines of the same length in a markers plot.
struct PlottedWindow
{
    // Both lines have six samples, as an export needs equal lengths. The CSV file then has a
    // header, six rows and the empty piece after the last line break: eight pieces when split,
    // which the export tests check.
    PlottedWindow()
        : voltage(0, 0, {1.5, -2.25, 1e7, 230, 231, 229})
        , current(1, 9, {0.125, 2, 3, 4, 5, 6})
        , scene(newGraph())
    {
        auto* graph = static_cast<Vtl15CegrGraph*>(scene.data());
        graph->addWaveform(voltage.waveform);
        graph->addWaveform(current.waveform);
        // The lines are in the graph before the plot is shown. From setPlot on, the window owns
        // the plot, and the plot member is only a way for the tests to reach it.
        plot = newMarkersPlot();
        window.setPlot(scene, plot, QStringLiteral("Waveform"), {}, false, PlotType(2));
        // The export action is hidden in a new window; the tests trigger it through the window, so
        // it is made available here.
        window.setExportToCsvAvailable(true);
    }
    // The order of these members matters for the teardown: the window goes first and takes the
    // plot with it, then the scene, and last the channels whose models and draws the scene's
    // waveforms were given.
    Channel voltage;
    Channel current;
    QSharedPointer<Vtl15IegeScene> scene;
    Vtl15CwgpCompositePlotMarkers* plot = nullptr;
    Vtl15CwiPlot window;
};

} // namespace

// Qt Test runs the private slots as tests, once for each row where a slot of the same name ending
// in _data supplies rows. The CSV settings belong to a shared presenter and outlast a test, so
// each test that compares written CSV text sets the separator and the delimiter itself instead of
// relying on an earlier one.
class TstVtl15CwiPlot : public QObject
{
    Q_OBJECT

private slots:
    // QSignalSpy can record an event argument only when its type is known to the meta-type system,
    // so this has to happen before the first spy on a signal carrying an event.
    void initTestCase() { qRegisterMetaType<Vtl15CmstSingleEvent>(); }
    // Runs after every test and every data row, also when a check failed and left the function
    // early. The dialogs the tests install capture local variables by reference, so they must not
    // outlive the test that set them.
    void cleanup()
    {
        Vtl15CewPlotSupport::setFileChooser({});
        Vtl15CewPlotSupport::setHeaderDialog({});
        Vtl15CewPlotSupport::setPrintDialog({});
    }

    void aNewWindowShowsAnEmptyArea()
    {
        Vtl15CwiPlot window;
        QCOMPARE(window.objectName(), QStringLiteral("Vtl15CwiPlot"));
        QCOMPARE(window.windowTitle(), QStringLiteral("MainWindow"));
        QVERIFY(window.centralWidget());
        QCOMPARE(window.centralWidget()->size(), QSize(760, 640));
        // The window deletes itself when closed by default. A test that closes a window on the
        // stack has to switch this off first.
        QVERIFY(window.testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!window.action(Vtl15CwiPlot::ExportToCsv)->isVisible());
        QCOMPARE(window.toolBar()->iconSize(), QSize(24, 24));
        // Save, Print, Copy, Export, separator, Previous, Next, Set mark, separator, Close, separator.
        const QList<QAction*> actions = window.toolBar()->actions();
        // The positions checked here are the ones navigationActions uses to find what gets hidden.
        // An action added or moved in the tool bar means changing both tests.
        QCOMPARE(actions.size(), 11);
        QCOMPARE(actions.at(0), window.action(Vtl15CwiPlot::Save));
        QVERIFY(actions.at(4)->isSeparator());
        QCOMPARE(actions.at(5), window.action(Vtl15CwiPlot::Previous));
        QCOMPARE(actions.at(7), window.setMarkAction());
        QVERIFY(actions.at(8)->isSeparator());
        QCOMPARE(actions.at(9), window.action(Vtl15CwiPlot::Close));
        QCOMPARE(window.action(Vtl15CwiPlot::Save)->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+S")));
    }

    void setPlotShowsThePlotAndAnnouncesTheTitle()
    {
        Vtl15CwiPlot window;
        QSignalSpy titles(&window, &Vtl15CwiPlot::signalTitleChanged);
        QSignalSpy marks(&window, &Vtl15CwiPlot::signalSetCheckedMarkEvents);

        // Without a scene nothing changes, not even the title.
        window.setPlot({}, newMarkersPlot(), QStringLiteral("Waveform"), {}, false, PlotType(2));
        QCOMPARE(titles.count(), 0);
        QCOMPARE(window.windowTitle(), QStringLiteral("MainWindow"));

        const QSharedPointer<Vtl15IegeScene> first = newGraph();
        // The QPointer turns null once the plot is destroyed, which is how the test later sees
        // that replacing the plot does not leave the old one behind.
        QPointer<Vtl15CwgpCompositePlotMarkers> firstPlot = newMarkersPlot();
        // Called with an event and the mark set: the check box ends up checked, and the mark
        // signal has been emitted once by the call itself, without a click.
        window.setPlot(first, firstPlot, QStringLiteral("Waveform"), singleEvent(5), true,
                       PlotType(2));
        QCOMPARE(window.centralWidget(), firstPlot.data());
        QCOMPARE(firstPlot->viewport()->scene(), first.data());
        QCOMPARE(window.title(), QStringLiteral("Waveform"));
        QCOMPARE(titles.count(), 1);
        QCOMPARE(titles.last().at(0).toString(), QStringLiteral("Waveform"));
        QCOMPARE(marks.count(), 1);
        QVERIFY(window.setMarkCheckBox()->isChecked());

        const QSharedPointer<Vtl15IegeScene> second = newGraph();
        auto* secondPlot = newMarkersPlot();
        window.setPlot(second, secondPlot, QStringLiteral("RMS"), {}, false, PlotType(4));
        QCOMPARE(window.centralWidget(), secondPlot);
        // QMainWindow disposes of a replaced central widget with deleteLater, so the old plot is
        // still there right after setPlot. The macro keeps the event loop running until it has
        // gone or the time is up.
        QTRY_VERIFY(!firstPlot);
        QCOMPARE(window.scene(), second);
        QCOMPARE(titles.last().at(0).toString(), QStringLiteral("RMS"));
        // The second plot comes without a mark, so the state of the first one must not be carried
        // over to it.
        QVERIFY(!window.setMarkCheckBox()->isChecked());

        // A language change translates the name again.
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&window, &change);
        QCOMPARE(titles.last().at(0).toString(), QStringLiteral("RMS"));
        // One announcement for each of the two plots shown and one for the language change; the
        // call without a scene added none.
        QCOMPARE(titles.count(), 3);
    }

    void setMarkNamesTheShownEvent()
    {
        Vtl15CwiPlot window;
        QSignalSpy marked(&window, &Vtl15CwiPlot::signalEventMarked);
        // Without an event a click emits nothing.
        window.setMarkCheckBox()->click();
        QCOMPARE(marked.count(), 0);

        const Vtl15CmstSingleEvent shown = singleEvent(7);
        // The click above had no event to act on. Passing false for the mark puts the check box
        // into a known unchecked state whatever that click did to it.
        window.setPlot(newGraph(), newMarkersPlot(), QStringLiteral("Waveform"), shown, false,
                       PlotType(2));
        // Two clicks set the mark and take it away again, and both must be reported. They also
        // leave the box unchecked, which the next step needs: only then would a wrongly accepted
        // state of another event be seen.
        window.setMarkCheckBox()->click();
        window.setMarkCheckBox()->click();
        QCOMPARE(marked.count(), 2);
        QCOMPARE(marked.at(1).at(0).value<Vtl15CmstSingleEvent>(), shown);

        // The host's mark state reaches the check box only for the shown event.
        const Vtl15CmstSingleEvent other = singleEvent(8);
        // The events made from 8 and 7 differ in their id alone, so a comparison by time would
        // take one for the other and check the box.
        window.slotEventMarkToggleCheckBox(QPair<Vtl15CmstSingleEvent, bool>(other, true));
        QVERIFY(!window.setMarkCheckBox()->isChecked());
        window.slotEventMarkToggleCheckBox(QPair<Vtl15CmstSingleEvent, bool>(shown, true));
        QVERIFY(window.setMarkCheckBox()->isChecked());
    }

    void navigationActions()
    {
        Vtl15CwiPlot window;
        QSignalSpy previous(&window, &Vtl15CwiPlot::signalPreviousEventPlot);
        QSignalSpy next(&window, &Vtl15CwiPlot::signalNextEventPlot);
        window.action(Vtl15CwiPlot::Previous)->trigger();
        window.action(Vtl15CwiPlot::Next)->trigger();
        // Next is triggered twice and Previous once, so that two signals connected the wrong way
        // round would show in the counts.
        window.action(Vtl15CwiPlot::Next)->trigger();
        QCOMPARE(previous.count(), 1);
        QCOMPARE(next.count(), 2);

        window.setPreviousEnabled(false);
        QVERIFY(!window.action(Vtl15CwiPlot::Previous)->isEnabled());
        // Hides the whole group of the navigation, not just its buttons: the separator at 4,
        // Previous, Next and Set mark at 5 to 7, and the separator at 8. Close at 9 has to stay
        // reachable.
        window.setEventNavigationVisible(false);
        const QList<QAction*> actions = window.toolBar()->actions();
        for (int index : {4, 5, 6, 7, 8})
            QVERIFY2(!actions.at(index)->isVisible(), qPrintable(QString::number(index)));
        QVERIFY(window.action(Vtl15CwiPlot::Close)->isVisible());

        QSignalSpy closed(&window, &Vtl15CwiPlot::signalClose);
        // The window lives on the stack. Without this, closing it would make Qt delete an object
        // that was not created with new.
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.action(Vtl15CwiPlot::Close)->trigger();
        QCOMPARE(closed.count(), 1);
        // The signal carries the window itself, so a host with several plot windows can tell which
        // one was closed.
        QCOMPARE(closed.first().at(0).value<QWidget*>(), &window);
    }

    void exportWritesTheLinesOfTheMarkersPlot()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("plot.csv"));
        QList<int> askedTypes;
        // Stands in for the file dialog. It notes the kind of dialog asked for and answers with
        // the path, so the test can check that the user was asked exactly once, and for a CSV
        // file.
        Vtl15CewPlotSupport::setFileChooser([&](int type) {
            askedTypes << type;
            return path;
        });
        Reports::ReportsModelSettingsCsv& settings =
            Vtl15CagPresenterExport::instance()->exportModel()->reportSettings();
        settings.setSeparatorType(Reports::ReportsModelSettingsCsv::Comma);
        settings.setTextDelimiterType(Reports::ReportsModelSettingsCsv::QuotationMark);
        Channel voltage(0, 0, {1.5, -2.25, 1e7});
        // The missing value sits in the middle of the line: it has to appear as nan in its own
        // row, and the 3 after it must stay with the third time. The channel numbers decide the
        // titles: type 0, channel 0 becomes U_L1_[V], and type 1, channel 9 becomes I_L3_[A].
        Channel current(1, 9, {0.125, qQNaN(), 3});
        const QSharedPointer<Vtl15IegeScene> scene = newGraph();
        auto* graph = static_cast<Vtl15CegrGraph*>(scene.data());
        graph->addWaveform(voltage.waveform);
        graph->addWaveform(current.waveform);

        Vtl15CwiPlot window;
        window.setPlot(scene, newMarkersPlot(), QStringLiteral("Waveform"), {}, false, PlotType(2));
        window.setExportToCsvAvailable(true);
        QVERIFY(window.action(Vtl15CwiPlot::ExportToCsv)->isVisible());
        window.action(Vtl15CwiPlot::ExportToCsv)->trigger();
        QCOMPARE(askedTypes, QList<int>{FileDialogType_SaveCsv});

        QFile file(path);
        // Text mode turns a carriage return and line feed into a single line feed, so the split
        // below gives the same lines whichever line ending the file has.
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        // The expected list ends with an empty string because the last row is closed by a line
        // break as well. Only the titles and the times stand between delimiters here; the plain
        // numbers do not.
        const QStringList expected{
            QStringLiteral("\"Time UTC\",\"U_L1_[V]\",\"I_L3_[A]\""),
            quotedTimeText(0) + QStringLiteral(",1.5,0.125"),
            quotedTimeText(1) + QStringLiteral(",-2.25,nan"),
            quotedTimeText(2) + QStringLiteral(",1e+07,3"),
            QString(),
        };
        QCOMPARE(lines, expected);
    }

    // A control-signal column names the signalling frequency the opened recording was made
    // with, the first signal's for UR1, the second's for UR2; other columns name none.
    void exportNamesTheControlSignalFrequency_data()
    {
        QTest::addColumn<int>("measureType");
        QTest::addColumn<QString>("frequency");
        // The first frequency is set to 216.66 and must appear rounded to whole hertz, as 217. The
        // aggregated types 228 and 229 have to name the same frequencies as 33 and 34. An empty
        // text stands for a column that names no frequency.
        QTest::newRow("UR1") << 33 << QStringLiteral(":217Hz");
        QTest::newRow("UR1 aggregated") << 228 << QStringLiteral(":217Hz");
        QTest::newRow("UR2") << 34 << QStringLiteral(":750Hz");
        QTest::newRow("UR2 aggregated") << 229 << QStringLiteral(":750Hz");
        QTest::newRow("voltage") << 0 << QString();
    }
    void exportNamesTheControlSignalFrequency()
    {
        QFETCH(int, measureType);
        QFETCH(QString, frequency);
        Vtl15CpsAdditional& additional =
            Vtl15CagPresenterSettings::instance()
                ->settings(Vtl15CagPresenterSettings::SettingsSource_Recording)
                .currentMeasurementPoint()
                .additional();
        // These settings are shared by the whole program, so the values found are kept and put
        // back.
        const double firstBefore = additional.controlSignalUR1Frequency();
        const double secondBefore = additional.controlSignalUR2Frequency();
        additional.setControlSignalUR1Frequency(216.66);
        additional.setControlSignalUR2Frequency(750.0);
        Reports::ReportsModelSettingsCsv& settings =
            Vtl15CagPresenterExport::instance()->exportModel()->reportSettings();
        settings.setSeparatorType(Reports::ReportsModelSettingsCsv::Semicolon);
        settings.setTextDelimiterType(Reports::ReportsModelSettingsCsv::QuotationMark);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("plot.csv"));
        Channel signal(quint8(measureType), 0, {1, 2});
        const QSharedPointer<Vtl15IegeScene> scene = newGraph();
        static_cast<Vtl15CegrGraph*>(scene.data())->addWaveform(signal.waveform);
        Vtl15CwgpCompositePlotMarkers* plot = newMarkersPlot();
        Vtl15CwiPlot window;
        window.setPlot(scene, plot, QStringLiteral("Waveform"), {}, false, PlotType(2));
        Vtl15CewPlotSupport support;
        const Vtl15CewPlotSupport::CsvResult result = support.exportCsv(plot, 0, path);
        // The old values return before the first check, because a failing QCOMPARE leaves the
        // function at once and would otherwise hand 216.66 and 750 on to the tests that follow.
        additional.setControlSignalUR1Frequency(firstBefore);
        additional.setControlSignalUR2Frequency(secondBefore);
        QCOMPARE(result, Vtl15CewPlotSupport::CsvResult::Written);
        const QStringList header =
            csvCells(QString::fromUtf8(contentOf(path)).section(QLatin1Char('\n'), 0, 0),
                     QStringLiteral(";"), QLatin1Char('"'));
        // The time and the one signal. The size is checked first, since the checks below read cell
        // 1.
        QCOMPARE(header.size(), 2);
        // A row without a frequency needs its own check: every string contains the empty text, so
        // a plain contains(frequency) would pass whatever the header says.
        if (frequency.isEmpty())
            QVERIFY2(!header.at(1).contains(QStringLiteral("Hz")), qPrintable(header.at(1)));
        else
            QVERIFY2(header.at(1).contains(frequency), qPrintable(header.at(1)));
    }

    void exportLeavesAnEarlierFileWhenTheLinesDiffer()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("plot.csv"));
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("kept");
        earlier.close();
        // Three samples against two: the rows could not be filled for both lines. The export has
        // to notice this before it opens the file for writing, as opening would already empty it.
        Channel longer(0, 0, {1, 2, 3});
        Channel shorter(0, 1, {1, 2});
        auto* plot = newMarkersPlot();
        Vtl15CegrGraph graph(0, {0, 0}, Qt::white, Qt::black, false, {});
        graph.addWaveform(longer.waveform);
        graph.addWaveform(shorter.waveform);
        // The plot gets its scene directly, without a window, so nothing else owns it. It is
        // deleted at the end of the body, while the graph on the stack still exists.
        plot->setScene(&graph, PlotType(2));
        Vtl15CewPlotSupport support;
        QCOMPARE(support.exportCsv(plot, 0, path), Vtl15CewPlotSupport::CsvResult::UnequalLengths);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("kept"));
        delete plot;
    }

    // The user exporting lines of unequal length is told why nothing was written, and the
    // earlier file stays; a later good export clears the message.
    void exportOfUnequalLinesSaysWhy()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("plot.csv"));
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("kept");
        earlier.close();
        Vtl15CewPlotSupport::setFileChooser([&](int) { return path; });
        Reports::ReportsModelSettingsCsv& settings =
            Vtl15CagPresenterExport::instance()->exportModel()->reportSettings();
        settings.setSeparatorType(Reports::ReportsModelSettingsCsv::Comma);
        settings.setTextDelimiterType(Reports::ReportsModelSettingsCsv::QuotationMark);
        PlottedWindow shown;
        Channel shorter(0, 1, {1, 2});
        // The third line has two samples where the window's own lines have six. The test goes
        // through the window's action this time, since the message appears in the window's status
        // bar.
        static_cast<Vtl15CegrGraph*>(shown.scene.data())->addWaveform(shorter.waveform);
        shown.window.action(Vtl15CwiPlot::ExportToCsv)->trigger();
        QCOMPARE(contentOf(path), QByteArray("kept"));
        const QString message = shown.window.statusBar()->currentMessage();
        QVERIFY2(message.contains(QStringLiteral("different numbers of samples")),
                 qPrintable(message));

        // With the short line removed, the two lines of six samples remain and the same action
        // succeeds. The file must now start with the header in place of the earlier text, and the
        // old message must be gone.
        static_cast<Vtl15CegrGraph*>(shown.scene.data())->removeWaveform(shorter.waveform.get());
        shown.window.action(Vtl15CwiPlot::ExportToCsv)->trigger();
        QVERIFY(contentOf(path).startsWith("\"Time UTC\","));
        QCOMPARE(shown.window.statusBar()->currentMessage(), QString());
    }

    // A header cell holding the text delimiter keeps its columns: the delimiter inside is doubled.
    void exportEscapesTheDelimiterInHeaders_data()
    {
        QTest::addColumn<int>("delimiter");
        QTest::addColumn<int>("separator");
        QTest::addColumn<QString>("header");
        // Only the delimiter in use is doubled. With the quotation mark, "a" becomes ""a"" and 'b'
        // stays; with the apostrophe it is the other way round. The UTC that follows is not part
        // of the translated text.
        QTest::newRow("quotation mark, comma")
            << int(Reports::ReportsModelSettingsCsv::QuotationMark)
            << int(Reports::ReportsModelSettingsCsv::Comma)
            << QStringLiteral("\"Zeit \"\"a\"\" 'b' UTC\",\"U_L1_[V]\",\"I_L3_[A]\"");
        QTest::newRow("apostrophe, semicolon")
            << int(Reports::ReportsModelSettingsCsv::Apostrophe)
            << int(Reports::ReportsModelSettingsCsv::Semicolon)
            << QStringLiteral("'Zeit \"a\" ''b'' UTC';'U_L1_[V]';'I_L3_[A]'");
    }
    void exportEscapesTheDelimiterInHeaders()
    {
        QFETCH(int, delimiter);
        QFETCH(int, separator);
        QFETCH(QString, header);
        Reports::ReportsModelSettingsCsv& settings =
            Vtl15CagPresenterExport::instance()->exportModel()->reportSettings();
        // The rows carry the enumerators as plain int, so they are converted back to their types
        // here.
        settings.setSeparatorType(Reports::ReportsModelSettingsCsv::FieldSeparator(separator));
        settings.setTextDelimiterType(Reports::ReportsModelSettingsCsv::TextDelimiter(delimiter));
        QuotingTranslator translator;
        // Installed before the window and the export exist, so the title is already replaced when
        // the header is written. It is removed right after the export and ahead of the checks, as
        // a failing check returns while the translator is a local object about to be destroyed.
        QCoreApplication::installTranslator(&translator);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("plot.csv"));
        PlottedWindow shown;
        Vtl15CewPlotSupport support;
        const Vtl15CewPlotSupport::CsvResult result = support.exportCsv(shown.plot, 0, path);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(result, Vtl15CewPlotSupport::CsvResult::Written);
        const QStringList lines = QString::fromUtf8(contentOf(path)).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines.first(), header);
    }

    // A separator of the user's own that occurs in the times or the values keeps every row at
    // its columns: the time, and a value holding the separator, stand between the delimiters.
    void exportKeepsTheColumnsForEverySeparator_data()
    {
        QTest::addColumn<int>("separatorType");
        QTest::addColumn<QString>("separator");
        QTest::newRow("comma") << int(Reports::ReportsModelSettingsCsv::Comma)
                               << QStringLiteral(",");
        // Each of these also occurs in the written text: the minus sign in -2.25, the dot in 1.5,
        // the underscore in the titles and in the times, where it takes the place of the blank.
        // Without delimiters around such cells a reader would find too many columns.
        for (const char* own : {":", "-", ".", "_"})
            QTest::newRow(own) << int(Reports::ReportsModelSettingsCsv::Other)
                               << QString::fromLatin1(own);
    }
    void exportKeepsTheColumnsForEverySeparator()
    {
        QFETCH(int, separatorType);
        QFETCH(QString, separator);
        Reports::ReportsModelSettingsCsv& settings =
            Vtl15CagPresenterExport::instance()->exportModel()->reportSettings();
        settings.setSeparatorType(Reports::ReportsModelSettingsCsv::FieldSeparator(separatorType));
        // Set for the comma row too, where the type already says Comma; the text there is a comma
        // as well, so the reader below splits by the separator the row names in either case.
        settings.setOtherSeparator(separator);
        settings.setTextDelimiterType(Reports::ReportsModelSettingsCsv::QuotationMark);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("plot.csv"));
        Vtl15CewPlotSupport::setFileChooser([&](int) { return path; });
        PlottedWindow shown;
        shown.window.action(Vtl15CwiPlot::ExportToCsv)->trigger();
        const QStringList lines = QString::fromUtf8(contentOf(path)).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 8);
        // Covers the header and the first three of the six rows, which hold the decimal, the
        // negative and the exponent value. The cells are compared after splitting as a reader
        // would, so it does not matter which of them were quoted.
        const QList<QStringList> expected{
            {QStringLiteral("Time UTC"), QStringLiteral("U_L1_[V]"), QStringLiteral("I_L3_[A]")},
            {timeText(0), QStringLiteral("1.5"), QStringLiteral("0.125")},
            {timeText(1), QStringLiteral("-2.25"), QStringLiteral("2")},
            {timeText(2), QStringLiteral("1e+07"), QStringLiteral("3")},
        };
        for (int row = 0; row < expected.size(); ++row)
            QCOMPARE(csvCells(lines.at(row), separator, QLatin1Char('"')), expected.at(row));
    }

    // A reactive-power column is named by the first method ("Q1") when its series is averaged or
    // the plot's data give the first method's variant; other variants name it by the second
    // ("QB"). The cell is plain text, without markup.
    void exportNamesReactivePowerByItsMethod_data()
    {
        QTest::addColumn<int>("averaging");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("subscript");
        // Without averaging only variant 1 gives Q1; 0, 2 and 7 give QB. The averaged rows use
        // variants 0 and 2, which would lead to QB on their own, and so show that averaging alone
        // is enough for Q1.
        QTest::newRow("variant 0") << int(undefinedAveraging) << 0 << QStringLiteral("B");
        QTest::newRow("variant 1") << int(undefinedAveraging) << 1 << QStringLiteral("1");
        QTest::newRow("variant 2") << int(undefinedAveraging) << 2 << QStringLiteral("B");
        QTest::newRow("variant 7") << int(undefinedAveraging) << 7 << QStringLiteral("B");
        QTest::newRow("averaged, variant 0") << int(Averaging_10min) << 0 << QStringLiteral("1");
        QTest::newRow("averaged, variant 2") << int(Averaging_10min) << 2 << QStringLiteral("1");
    }
    void exportNamesReactivePowerByItsMethod()
    {
        QFETCH(int, averaging);
        QFETCH(int, variant);
        QFETCH(QString, subscript);
        Reports::ReportsModelSettingsCsv& settings =
            Vtl15CagPresenterExport::instance()->exportModel()->reportSettings();
        settings.setSeparatorType(Reports::ReportsModelSettingsCsv::Semicolon);
        settings.setTextDelimiterType(Reports::ReportsModelSettingsCsv::QuotationMark);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("plot.csv"));
        Vtl15CewPlotSupport::setFileChooser([&](int) { return path; });
        constexpr quint8 kReactivePower = 237;
        Channel reactive(kReactivePower, 1, {1, 2}, Averaging(averaging));
        const QSharedPointer<Vtl15IegeScene> scene = newGraph();
        static_cast<Vtl15CegrGraph*>(scene.data())->addWaveform(reactive.waveform);
        Vtl15CwiPlot window;
        window.setPlot(scene, newMarkersPlot(), QStringLiteral("Waveform"), {}, false, PlotType(2));
        Reports::ReportsDataPlot data;
        // The variant reaches the export through the report data of the window, so it has to be
        // set before the action is triggered.
        data.generalInfo().setCharacteristicsCode(variant);
        window.setReportData(data);
        window.setExportToCsvAvailable(true);
        window.action(Vtl15CwiPlot::ExportToCsv)->trigger();
        const QStringList header =
            csvCells(QString::fromUtf8(contentOf(path)).section(QLatin1Char('\n'), 0, 0),
                     QStringLiteral(";"), QLatin1Char('"'));
        QCOMPARE(header.size(), 2);
        // The underscore closes the name: the title must begin with exactly Q1_ or QB_, so a
        // longer subscript does not pass.
        QVERIFY2(header.at(1).startsWith(QStringLiteral("Q") + subscript + QStringLiteral("_")),
                 qPrintable(header.at(1)));
        QVERIFY2(!header.at(1).contains(QLatin1Char('<')), qPrintable(header.at(1)));
    }

    // Print is offered; the user confirms the header (which carries the recording's location)
    // and a printer that prints to a file: one page with the plot picture at the size the page
    // leaves beside the header, and the plot drawn in it.
    void printPutsThePlotWithItsHeaderOnOnePage()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("plot.pdf"));
        Reports::ReportsDataPlot data;
        data.setUser(Reports::ReportsDataUser(QStringLiteral("Plot"), QStringLiteral("OQT-R35"),
                                              QStringLiteral("1.02"), QStringLiteral("R350001")));
        data.setLocationText(QStringLiteral("50.06 N 19.94 E"));
        PlottedWindow shown;
        shown.window.setReportData(data);
        QStringList asked;
        // Confirms the header and notes the location it was offered, which shows that the text set
        // in the report data arrives in the dialog already filled in.
        Vtl15CewPlotSupport::setHeaderDialog([&](Reports::ReportAdditionalData& header, QWidget*) {
            asked << QStringLiteral("header:") + header.gpsCoordinate();
            return true;
        });
        QSize imageSize;
        Vtl15CewPlotSupport::setPrintDialog([&](QPrinter& printer, QWidget* parent) {
            asked << QStringLiteral("printer");
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            // The resolution comes before the measurement, because printImageSize counts in the
            // printer's pixels. The header measured with is an empty one, so the size is that of a
            // page without a logo.
            printer.setResolution(Vtl15CewPlotSupport::kPrintDpi);
            imageSize =
                Vtl15CewPlotSupport::printImageSize(printer, Reports::ReportAdditionalData());
            // Answering with the comparison makes a wrong parent count as a cancelled dialog:
            // nothing is printed, and the check for the PDF signature fails.
            return parent == shown.plot;
        });
        QAction* print = shown.window.action(Vtl15CwiPlot::Print);
        QVERIFY(print->isEnabled());
        print->trigger();
        // The list also fixes the order: the header is asked for first, then the printer, each
        // once.
        QCOMPARE(
            asked,
            (QStringList{QStringLiteral("header:50.06 N 19.94 E"), QStringLiteral("printer")}));
        const QByteArray printed = contentOf(pdf);
        QVERIFY(printed.startsWith("%PDF"));
        QCOMPARE(pdfPageCount(printed), 1);
        // The plot keeps the page's width beside the margins and at most the height the header
        // leaves; the picture printed is the plot at that size, not an empty frame.
        const QList<QSize> pictures = pdfImageSizes(printed);
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(pictures.first().width(), imageSize.width());
        // The width is used in full, while the height may be smaller than the room available. The
        // lower bound of one half catches a picture squeezed to a strip.
        QVERIFY2(pictures.first().height() <= imageSize.height()
                     && pictures.first().height() > imageSize.height() / 2,
                 qPrintable(QString::number(pictures.first().height())));
        // The plot is rendered again at the size found in the PDF, as the picture inside the file
        // is not decoded. More drawn pixels than one row is wide means more than a single
        // horizontal line.
        const QImage picture = Vtl15CewPlotSupport::renderImage(shown.plot, pictures.first());
        QVERIFY2(drawnPixels(picture) > picture.width(),
                 qPrintable(QString::number(drawnPixels(picture))));
    }

    // The printed page names the norm the report data were evaluated against, as the norm
    // report does: its title with the modified marker; nothing before an evaluation.
    void printNamesTheReportsNorm_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("modified");
        QTest::newRow("norm") << QStringLiteral("en50160_lv_pl.xml") << false;
        QTest::newRow("modified norm") << QStringLiteral("en50160_lv_pl.xml") << true;
        QTest::newRow("no evaluation") << QString() << false;
    }
    void printNamesTheReportsNorm()
    {
        QFETCH(QString, file);
        QFETCH(bool, modified);
        QTemporaryDir folder;
        NormTracker* tracker = NormTracker::instance();
        // The tracker has to be initialised before titles are asked for; it is given an empty
        // temporary folder, so no files of the user play a part.
        tracker->initialise(folder.path());
        Reports::ReportsData data;
        // For the row without a file the data set is left without a norm, which is the state
        // before an evaluation.
        if (!file.isEmpty())
            data.dataSet()->setNorm(std::make_unique<Reports::ReportsDataNorm>(file, modified));
        const Vtl15CewPlotSupport::NormTexts texts = Vtl15CewPlotSupport::reportNormTexts(data);
        if (file.isEmpty()) {
            QVERIFY(texts.title.isEmpty() && texts.name.isEmpty() && texts.localizedName.isEmpty());
            return;
        }
        QVERIFY(!texts.title.isEmpty());
        QCOMPARE(texts.title, tracker->normTitle(file, modified));
        // Compares two truth values: the title must differ from the unmarked one exactly when the
        // norm was modified. This fails for a missing marker as well as for a needless one.
        QCOMPARE(texts.title != tracker->normTitle(file), modified);
        QCOMPARE(texts.name, tracker->itemDefinitionForFile(file).text());
        // The localized name stays without the marker even for a modified norm; only the title
        // carries it.
        QCOMPARE(texts.localizedName, tracker->normTitle(file));
    }

    // A dialog the user cancels prints nothing: the header dialog stops before the printer is
    // asked for.
    void printStopsOnACancelledDialog_data()
    {
        QTest::addColumn<bool>("headerAccepted");
        QTest::addColumn<QStringList>("asked");
        QTest::newRow("header cancelled") << false << QStringList{QStringLiteral("header")};
        QTest::newRow("printer cancelled")
            << true << QStringList{QStringLiteral("header"), QStringLiteral("printer")};
    }
    void printStopsOnACancelledDialog()
    {
        QFETCH(bool, headerAccepted);
        QFETCH(QStringList, asked);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("plot.pdf"));
        QStringList answered;
        Vtl15CewPlotSupport::setHeaderDialog([&](Reports::ReportAdditionalData&, QWidget*) {
            answered << QStringLiteral("header");
            return headerAccepted;
        });
        Vtl15CewPlotSupport::setPrintDialog([&](QPrinter& printer, QWidget*) {
            answered << QStringLiteral("printer");
            // The printer is set up for the PDF file even though the dialog is then refused. If
            // printing went on regardless, it would leave that file, and the last check would find
            // it.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return false;
        });
        PlottedWindow shown;
        Vtl15CewPlotSupport support;
        // The header and printer hooks each return whether the user accepted, and print has to
        // pass a refusal by either of them on as false.
        QVERIFY(!support.print(shown.plot, shown.window.reportData()));
        QCOMPARE(answered, asked);
        QVERIFY(!QFile::exists(pdf));
    }

    // The plot image leaves the page's header room: more with a logo.
    void printImageSizeLeavesRoomForTheHeader()
    {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(Vtl15CewPlotSupport::kPrintDpi);
        // Read after the resolution is set, since the same page has a different number of pixels
        // at another resolution.
        const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
        Reports::ReportAdditionalData header;
        // The margins take 20 pixels of the width and the header 350 of the height: a printable
        // area of 1000 x 1500 leaves 980 x 1150 for the plot.
        QCOMPARE(Vtl15CewPlotSupport::printImageSize(printer, header),
                 QSize(page.width() - 20, page.height() - 350));
        // Naming a logo is enough to reserve 200 pixels more, 550 in all; the test creates no such
        // picture file. The 1000 x 1500 area would then leave 980 x 950.
        header.setLogo(QStringLiteral("logo.png"));
        QCOMPARE(Vtl15CewPlotSupport::printImageSize(printer, header),
                 QSize(page.width() - 20, page.height() - 550));
    }

    // Save writes the plot at its size in the format of the file's extension, an unknown one as
    // PNG; Copy puts the same picture on the clipboard.
    void saveAndCopyThePlot_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("magic");
        // The first bytes of a file tell its real format whatever its name: 0x89 and PNG for a PNG
        // file, ff d8 ff for a JPEG. The third row uses them to show that plot.plt holds a PNG.
        QTest::newRow("png") << QStringLiteral("plot.png") << QByteArray("\x89PNG");
        QTest::newRow("jpeg") << QStringLiteral("plot.jpg") << QByteArray("\xff\xd8\xff");
        QTest::newRow("unknown extension") << QStringLiteral("plot.plt") << QByteArray("\x89PNG");
    }
    void saveAndCopyThePlot()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, magic);
        QTemporaryDir folder;
        const QString path = folder.filePath(file);
        QList<int> askedTypes;
        Vtl15CewPlotSupport::setFileChooser([&](int type) {
            askedTypes << type;
            return path;
        });
        PlottedWindow shown;
        // Fixes the size the picture must have, as the plot is saved at its own size and not at
        // one chosen by the export.
        shown.plot->resize(640, 480);
        shown.window.action(Vtl15CwiPlot::Save)->trigger();
        QCOMPARE(askedTypes, QList<int>{FileDialogType_SavePlotImage});
        QVERIFY(contentOf(path).startsWith(magic));
        const QImage saved(path);
        QCOMPARE(saved.size(), QSize(640, 480));
        // More drawn pixels than one row is wide, so a saved picture of bare background does not
        // pass.
        QVERIFY(drawnPixels(saved) > saved.width());

        // Empties the clipboard first; a picture left there by an earlier row would have the same
        // size and could hide a copy that does nothing.
        QGuiApplication::clipboard()->clear();
        shown.plot->resize(640, 480);
        shown.window.action(Vtl15CwiPlot::Copy)->trigger();
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), QSize(640, 480));
        QVERIFY(drawnPixels(copied) > copied.width());
    }

    void exportNeedsAMarkersPlot()
    {
        bool asked = false;
        // Merely being called is what the test looks for. The empty path it returns names no file
        // to write.
        Vtl15CewPlotSupport::setFileChooser([&](int) {
            asked = true;
            return QString();
        });
        Vtl15CwiPlot window;
        // Makes the action available on purpose, so that the missing dialog is due to the kind of
        // plot shown and not to a hidden action.
        window.setExportToCsvAvailable(true);
        // The placeholder is no composite plot: no file dialog.
        window.action(Vtl15CwiPlot::ExportToCsv)->trigger();
        QVERIFY(!asked);
        // A composite plot without markers has to be turned down in the same way as the first
        // empty area, before the user is asked for a file.
        window.setPlot(newGraph(), new Vtl15CwgpCompositePlot, QStringLiteral("Plot"), {}, false,
                       PlotType(7));
        window.action(Vtl15CwiPlot::ExportToCsv)->trigger();
        QVERIFY(!asked);
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included here, after the class definition.
VTL_TEST_MAIN(TstVtl15CwiPlot)
#include "tst_vtl15cwiplot.moc"
