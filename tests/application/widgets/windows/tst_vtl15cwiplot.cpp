// ctest-labels: gui
// ctest-variants: de_DE
// The plot window: its first state, the plot and title it is given, the mark check box and its
// signals, the navigation actions, and the CSV export of a composite plot with markers.
#include "FakeWaveform.h"
#include "ReportsModelSettingsCsv.h"
#include "Vtl15CagPresenterExport.h"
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
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QToolBar>

#include <memory>

using namespace Vtl15;

namespace {

constexpr qint64 kStartNs = 1700000000LL * 1000000000LL;
constexpr qint64 kStepNs = 1000000;

// An oscillogram channel of the measure type on the channel, with the values one step apart.
struct Channel
{
    Channel(quint8 measureType, quint8 channel, const QVector<double>& values)
        : model({Vtl15CmgValueType(measureType, channel, kOscillogramValue), undefinedAveraging, 0},
                dots(values))
        , waveform(std::make_shared<Vtl15CmgrBoundedWaveform>())
        , info(VtlTest::FakeWaveform::info(0, QStringLiteral("channel")))
    {
        waveform->setDataModel(&model);
        waveform->setDraw(&draw);
        waveform->setWaveformInfo(info);
    }
    static QVector<Vtl15SmgrDot> dots(const QVector<double>& values)
    {
        QVector<Vtl15SmgrDot> result;
        for (int i = 0; i < values.size(); ++i)
            result.append({kStartNs + i * kStepNs, values.at(i)});
        return result;
    }
    // The value code of the oscillogram series.
    static constexpr qint32 kOscillogramValue = 253;
    Vtl15CmstOscillogramPlotModel model;
    Vtl15CegrLineDraw draw;
    std::shared_ptr<Vtl15CmgrBoundedWaveform> waveform;
    QSharedPointer<Vtl15CpcWaveformInfo> info;
};

QSharedPointer<Vtl15IegeScene> newGraph()
{
    return QSharedPointer<Vtl15IegeScene>(
        new Vtl15CegrGraph(0, {0, 0}, Qt::white, Qt::black, false, {}));
}

Vtl15CmstSingleEvent singleEvent(quint32 begin)
{
    return Vtl15CmstSingleEvent(
        Vtl15CmstEventId(1, 0, 0, 0, 0, 0, 0, begin, begin + 10, 1.0f, 2.0f),
        Vtl15CmtDateTime(quint64(kStartNs)), Vtl15CmtDateTime(quint64(kStartNs)));
}

Vtl15CwgpCompositePlotMarkers* newMarkersPlot()
{
    return new Vtl15CwgpCompositePlotMarkers(nullptr, 0, true, true, false, PlotType(2));
}

QString timeText(int sample)
{
    return Vtl15CegDateTimeFormater::format(Vtl15CmtDateTime(quint64(kStartNs + sample * kStepNs)),
                                            Vtl15CewPlotSupport::kCsvTimeFormat)
        .replace(QLatin1Char(' '), QLatin1Char('_'));
}

} // namespace

class TstVtl15CwiPlot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<Vtl15CmstSingleEvent>(); }
    void cleanup() { Vtl15CewPlotSupport::setFileChooser({}); }

    void aNewWindowShowsAnEmptyArea()
    {
        Vtl15CwiPlot window;
        QCOMPARE(window.objectName(), QStringLiteral("Vtl15CwiPlot"));
        QCOMPARE(window.windowTitle(), QStringLiteral("MainWindow"));
        QVERIFY(window.centralWidget());
        QCOMPARE(window.centralWidget()->size(), QSize(760, 640));
        QVERIFY(window.testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!window.action(Vtl15CwiPlot::ExportToCsv)->isVisible());
        QCOMPARE(window.toolBar()->iconSize(), QSize(24, 24));
        // Save, Print, Copy, Export, separator, Previous, Next, Set mark, separator, Close, separator.
        const QList<QAction*> actions = window.toolBar()->actions();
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
        QPointer<Vtl15CwgpCompositePlotMarkers> firstPlot = newMarkersPlot();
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
        QTRY_VERIFY(!firstPlot);
        QCOMPARE(window.scene(), second);
        QCOMPARE(titles.last().at(0).toString(), QStringLiteral("RMS"));
        QVERIFY(!window.setMarkCheckBox()->isChecked());

        // A language change translates the name again.
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&window, &change);
        QCOMPARE(titles.last().at(0).toString(), QStringLiteral("RMS"));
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
        window.setPlot(newGraph(), newMarkersPlot(), QStringLiteral("Waveform"), shown, false,
                       PlotType(2));
        window.setMarkCheckBox()->click();
        window.setMarkCheckBox()->click();
        QCOMPARE(marked.count(), 2);
        QCOMPARE(marked.at(1).at(0).value<Vtl15CmstSingleEvent>(), shown);

        // The host's mark state reaches the check box only for the shown event.
        const Vtl15CmstSingleEvent other = singleEvent(8);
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
        window.action(Vtl15CwiPlot::Next)->trigger();
        QCOMPARE(previous.count(), 1);
        QCOMPARE(next.count(), 2);

        window.setPreviousEnabled(false);
        QVERIFY(!window.action(Vtl15CwiPlot::Previous)->isEnabled());
        window.setEventNavigationVisible(false);
        const QList<QAction*> actions = window.toolBar()->actions();
        for (int index : {4, 5, 6, 7, 8})
            QVERIFY2(!actions.at(index)->isVisible(), qPrintable(QString::number(index)));
        QVERIFY(window.action(Vtl15CwiPlot::Close)->isVisible());

        QSignalSpy closed(&window, &Vtl15CwiPlot::signalClose);
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.action(Vtl15CwiPlot::Close)->trigger();
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.first().at(0).value<QWidget*>(), &window);
    }

    void exportWritesTheLinesOfTheMarkersPlot()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("plot.csv"));
        QList<int> askedTypes;
        Vtl15CewPlotSupport::setFileChooser([&](int type) {
            askedTypes << type;
            return path;
        });
        Reports::ReportsModelSettingsCsv& settings =
            Vtl15CagPresenterExport::instance()->exportModel()->reportSettings();
        settings.setSeparatorType(Reports::ReportsModelSettingsCsv::Comma);
        settings.setTextDelimiterType(Reports::ReportsModelSettingsCsv::QuotationMark);
        Channel voltage(0, 0, {1.5, -2.25, 1e7});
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
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        const QStringList expected{
            QStringLiteral("\"Time UTC\",\"U_L1_[V]\",\"I_L3_[A]\""),
            timeText(0) + QStringLiteral(",1.5,0.125"),
            timeText(1) + QStringLiteral(",-2.25,nan"),
            timeText(2) + QStringLiteral(",1e+07,3"),
            QString(),
        };
        QCOMPARE(lines, expected);
    }

    void exportLeavesAnEarlierFileWhenTheLinesDiffer()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("plot.csv"));
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("kept");
        earlier.close();
        Channel longer(0, 0, {1, 2, 3});
        Channel shorter(0, 1, {1, 2});
        auto* plot = newMarkersPlot();
        Vtl15CegrGraph graph(0, {0, 0}, Qt::white, Qt::black, false, {});
        graph.addWaveform(longer.waveform);
        graph.addWaveform(shorter.waveform);
        plot->setScene(&graph, PlotType(2));
        Vtl15CewPlotSupport support;
        QVERIFY(!support.exportCsv(plot, 0, path));
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("kept"));
        delete plot;
    }

    void exportNeedsAMarkersPlot()
    {
        bool asked = false;
        Vtl15CewPlotSupport::setFileChooser([&](int) {
            asked = true;
            return QString();
        });
        Vtl15CwiPlot window;
        window.setExportToCsvAvailable(true);
        // The placeholder is no composite plot: no file dialog.
        window.action(Vtl15CwiPlot::ExportToCsv)->trigger();
        QVERIFY(!asked);
        window.setPlot(newGraph(), new Vtl15CwgpCompositePlot, QStringLiteral("Plot"), {}, false,
                       PlotType(7));
        window.action(Vtl15CwiPlot::ExportToCsv)->trigger();
        QVERIFY(!asked);
    }
};

VTL_TEST_MAIN(TstVtl15CwiPlot)
#include "tst_vtl15cwiplot.moc"
