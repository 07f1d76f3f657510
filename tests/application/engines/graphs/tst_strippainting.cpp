/*
 * Checks that painting a graph's many series in strips gives pixel for pixel the image that
 * painting them one by one gives. A seeded random graph is painted both ways onto images and
 * inside widgets, and the debug lines caught on the way tell whether strips were used, since equal
 * pixels alone would also follow from falling back. Two further groups test the parts this rests
 * on: a recording that stays complete just for line drawing it can redraw exactly, and the check
 * whether a painter can be taken at all.
 */
#include "FakeBoundedPlotModel.h"
#include "FakeWaveform.h"
#include "LineRecording.h"
#include "StripPainting.h"
#include "Vtl15CegeCoordinateMatrix.h"
#include "Vtl15CegrGraph.h"
#include "Vtl15CegrLineDraw.h"
#include "Vtl15CmgrBoundedWaveform.h"
#include "Vtl15CpcWaveformInfo.h"
#include "VtlTest.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPdfWriter>
#include <QtGui/QPicture>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>
#include <random>
#include <vector>

using namespace Vtl15;
using VtlTest::FakeBoundedPlotModel;
using VtlTest::FakeWaveform;

namespace {

using Points = QVector<QPair<qint64, double>>;
using PaintAct = std::function<void(QPainter&)>;

constexpr qint64 kSpan = 1000000;
constexpr int kWidth = 1120;
constexpr int kHeight = 570;

// The series of one graph, all drawn by one line drawer as the time plot draws them.
struct Graph
{
    // The seed fixes the random series, so a failure can be repeated. points must be at least 2,
    // as positions are spread over points - 1 steps; gapShare is the chance, 0 to 1, of a sample
    // being NaN.
    Graph(int series, int points, double gapShare, int penWidth, quint32 seed)
        : graph(new Vtl15CegrGraph(0, {0, 0}, Qt::white, Qt::black, false,
                                   [penWidth](bool) { return penWidth; }))
    {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> value(-40.0, 140.0);
        std::uniform_real_distribution<double> share(0.0, 1.0);
        Vtl15CegrGraph::Waveforms waveforms;
        for (int s = 0; s < series; ++s) {
            Points line;
            for (int p = 0; p < points; ++p)
                line.append(
                    {kSpan * p / (points - 1), share(random) < gapShare ? qQNaN() : value(random)});
            // The waveform gets raw pointers to the model and the drawer, so both are kept as
            // members.
            models.push_back(std::make_unique<FakeBoundedPlotModel>(line));
            auto waveform = std::make_shared<Vtl15CmgrBoundedWaveform>();
            const QSharedPointer<Vtl15CpcWaveformInfo> info = FakeWaveform::info(0, "s");
            // 37 shares no factor with 360, so hues repeat only after 360 series and the largest
            // graph here, 160 series, has none twice. Brightness stays within 80 and 255. Series
            // 23, for example, gets hue 131 and value 243.
            info->setColor(QColor::fromHsv((s * 37) % 360, 255, 80 + (s * 53) % 176));
            waveform->setDataModel(models.back().get());
            waveform->setDraw(&draw);
            waveform->setWaveformInfo(info);
            infos.append(info);
            waveforms.push_back(waveform);
        }
        graph->addWaveforms(waveforms);
    }

    // Members are destroyed in reverse order, the models and the drawer before the graph. Without
    // this removal the graph would still hold waveforms pointing at them.
    ~Graph() { graph->removeAllWaveforms(); }

    // The graph painted onto an image of that format, the painter moved by move first; the
    // scene shown is its middle zoom-th part (all of it for 1).
    QImage painted(bool strips, const QPoint& move, int zoom, QImage::Format format) const
    {
        graph->setStripPainting(strips);
        QImage image(kWidth, kHeight, format);
        // A new QImage holds undefined pixels; filling it makes both images agree where nothing is
        // painted.
        image.fill(Qt::green);
        QPainter painter(&image);
        painter.translate(move);
        Vtl15CmgeRect64 shown = graph->sceneRect();
        const qint64 width = shown.right() - shown.left();
        // The right edge is worked out from the left one already moved, so the order matters. For
        // a width of 900 and zoom 3, left moves by 900 × 2 / 6 = 300 and right ends 300 after it;
        // zoom 1 moves nothing.
        shown.setLeft(shown.left() + width * (zoom - 1) / (2 * zoom));
        shown.setRight(shown.left() + width / zoom);
        // The plot shrinks by the move, so it still ends at the image's edge: moved by (13, 7) it
        // is 1107 by 563 pixels.
        graph->paint(
            &painter,
            Vtl15CegeCoordinateMatrix(QRectF(0, 0, kWidth - move.x(), kHeight - move.y()), shown));
        painter.end();
        return image;
    }

    std::unique_ptr<Vtl15CegrGraph> graph;
    Vtl15CegrLineDraw draw;
    std::vector<std::unique_ptr<FakeBoundedPlotModel>> models;
    QVector<QSharedPointer<Vtl15CpcWaveformInfo>> infos;
};

// A plot area that paints the graph in its paint event, as the plot viewport does.
class PlotArea : public QWidget
{
public:
    // The graph is kept by reference and must outlive the widget.
    PlotArea(const Graph& graph, QWidget* parent)
        : QWidget(parent)
        , m_graph(graph)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_graph.graph->paint(&painter,
                             Vtl15CegeCoordinateMatrix(QRectF(rect()), m_graph.graph->sceneRect()));
    }

private:
    const Graph& m_graph;
};

// The size is taken from a, so b must be at least as large.
int differingPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return count;
}

// The debug lines of the graph engine a call writes.
QStringList debugLinesOf(const std::function<void()>& call)
{
    // Qt takes a plain function as message handler, so the lambda cannot capture; the list reaches
    // it through this static pointer, which means calls must not be nested.
    static QStringList* collected = nullptr;
    QStringList lines;
    collected = &lines;
    const VtlTest::DebugOutputOn debug("vtl.engines.graphs");
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            // Messages that do not match are dropped, not passed to the previous handler.
            if (type == QtDebugMsg && collected
                && qstrcmp(context.category, "vtl.engines.graphs") == 0)
                collected->append(text);
        });
    call();
    // The old handler comes back first and the pointer is cleared after it, so nothing writes to
    // lines once the function has returned.
    qInstallMessageHandler(previous);
    collected = nullptr;
    return lines;
}

} // namespace

// Test columns hold their values in QVariant, which needs the type declared before addColumn uses
// it.
Q_DECLARE_METATYPE(PaintAct)

// Painting many series in strips on the graph engine's threads: the same pixels as one by one.
class TstStripPainting : public QObject
{
    Q_OBJECT

private slots:
    void stripsPaintTheSamePixels_data()
    {
        QTest::addColumn<int>("series");
        QTest::addColumn<int>("points");
        QTest::addColumn<double>("gaps");
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<QPoint>("move");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("format");
        // Tells whether a strips debug line is expected; the pixels have to match either way.
        QTest::addColumn<bool>("inStrips");
        // Column values must have the column's exact type, so formats travel as int and are cast
        // back in the test.
        const int premultiplied = QImage::Format_ARGB32_Premultiplied;
        // Values jump across the whole height from sample to sample: steep lines through every
        // strip's edges, verticals of a pixel column's values, segments cut by the plot's edges.
        QTest::newRow("dense, pen 2")
            << 24 << 3000 << 0.0 << 2 << QPoint() << 1 << premultiplied << true;
        // 69 segments over 1120 pixels make each about 16 pixels wide, against two to three
        // samples a pixel column in the dense row.
        QTest::newRow("sparse steep lines across strips")
            << 160 << 70 << 0.0 << 2 << QPoint() << 1 << premultiplied << true;
        QTest::newRow("gaps, pen 1")
            << 24 << 3000 << 0.2 << 1 << QPoint() << 1 << premultiplied << true;
        QTest::newRow("zoomed past the plot's edges, pen 3")
            << 40 << 2000 << 0.05 << 3 << QPoint() << 3 << premultiplied << true;
        QTest::newRow("a painter moved as in a window")
            << 24 << 3000 << 0.1 << 2 << QPoint(13, 7) << 1 << premultiplied << true;
        QTest::newRow("an opaque image, as printed")
            << 24 << 3000 << 0.1 << 2 << QPoint() << 1 << int(QImage::Format_RGB32) << true;
        // Too few lines for strips: they are made on the threads and drawn at once.
        QTest::newRow("few lines")
            << 12 << 40 << 0.1 << 2 << QPoint() << 1 << premultiplied << false;
        // A format the strips do not take: painted one by one.
        QTest::newRow("16-bit image")
            << 24 << 3000 << 0.0 << 2 << QPoint() << 1 << int(QImage::Format_RGB16) << false;
    }

    void stripsPaintTheSamePixels()
    {
        QFETCH(int, series);
        QFETCH(int, points);
        QFETCH(double, gaps);
        QFETCH(int, penWidth);
        QFETCH(QPoint, move);
        QFETCH(int, zoom);
        QFETCH(int, format);
        QFETCH(bool, inStrips);
        const Graph graph(series, points, gaps, penWidth, 90);
        const QImage expected = graph.painted(false, move, zoom, QImage::Format(format));
        QImage drawn;
        const QStringList lines =
            debugLinesOf([&] { drawn = graph.painted(true, move, zoom, QImage::Format(format)); });
        // Without this count, a painting that fell back to one by one would pass the pixel
        // comparison unnoticed.
        QCOMPARE(lines.filter(QStringLiteral("strips")).size(), inStrips ? 1 : 0);
        QCOMPARE(differingPixels(drawn, expected), 0);
        // The picture holds the lines: the last series, drawn over all others, shows.
        int shown = 0;
        const QImage opaque = drawn.convertToFormat(QImage::Format_RGB32);
        // The colour is sent through the same format as the picture, since 16 bits round it and
        // the plain colour might match no pixel.
        QImage dot(1, 1, QImage::Format(format));
        dot.fill(graph.infos.last()->color());
        const QRgb colour = dot.convertToFormat(QImage::Format_RGB32).pixel(0, 0);
        for (int y = 0; y < opaque.height(); ++y)
            for (int x = 0; x < opaque.width(); ++x)
                shown += opaque.pixel(x, y) == colour ? 1 : 0;
        // Two equally empty images would also compare equal; this rules that out.
        QVERIFY2(shown > 100, qPrintable(QString::number(shown)));
    }

    void widgetsPaintInStrips()
    {
        // A plot area inside a window, grabbed as the screen shows it and rendered into an
        // opaque image as the plots are printed.
        const Graph graph(24, 3000, 0.1, 2, 7);
        QWidget window;
        window.resize(kWidth, kHeight);
        // Declared after its parent, the area is destroyed first and leaves the window's children,
        // so the window does not delete it a second time.
        PlotArea area(graph, &window);
        area.setGeometry(37, 21, kWidth - 60, kHeight - 40);
        const auto shown = [&](bool strips) {
            graph.graph->setStripPainting(strips);
            QImage printed(window.size(), QImage::Format_RGB32);
            printed.fill(Qt::green);
            // The window's own background is left out, so the green around the area remains in
            // both images.
            window.render(&printed, QPoint(), QRegion(), QWidget::DrawChildren);
            return qMakePair(area.grab().toImage().convertToFormat(QImage::Format_RGB32), printed);
        };
        const auto expected = shown(false);
        QPair<QImage, QImage> drawn;
        const QStringList lines = debugLinesOf([&] { drawn = shown(true); });
        // One line for the render and one for the grab.
        QCOMPARE(lines.filter(QStringLiteral("strips")).size(), 2);
        QCOMPARE(differingPixels(drawn.first, expected.first), 0);
        QCOMPARE(differingPixels(drawn.second, expected.second), 0);
    }

    void recordingKeepsOnlyWhatRedrawsExactly_data()
    {
        QTest::addColumn<PaintAct>("act");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<int>("calls");
        // The acts run after this function has returned, so they capture the line by value.
        const QLineF line(10, 10, 90, 60);
        QTest::newRow("lines") << PaintAct([line](QPainter& p) {
            p.setPen(QPen(Qt::red, 2));
            p.drawLines(&line, 1);
        }) << true << 1;
        // Without a pen nothing is painted, so leaving the call out still redraws the same picture
        // and the recording stays complete.
        QTest::newRow("a pen without lines") << PaintAct([line](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.drawLines(&line, 1);
        }) << true << 0;
        QTest::newRow("text") << PaintAct([](QPainter& p) { p.drawText(10, 10, "x"); }) << false
                              << 0;
        QTest::newRow("points") << PaintAct([](QPainter& p) { p.drawPoint(3, 3); }) << false << 0;
        // This and the rotated and clipped rows keep the default solid pen, so the one changed
        // setting alone makes the recording incomplete.
        QTest::newRow("antialiased") << PaintAct([line](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            p.drawLines(&line, 1);
        }) << false << 0;
        QTest::newRow("translucent pen") << PaintAct([line](QPainter& p) {
            p.setPen(QPen(QColor(255, 0, 0, 128), 2));
            p.drawLines(&line, 1);
        }) << false << 0;
        QTest::newRow("dashed pen") << PaintAct([line](QPainter& p) {
            p.setPen(QPen(Qt::red, 2, Qt::DashLine));
            p.drawLines(&line, 1);
        }) << false << 0;
        QTest::newRow("rotated") << PaintAct([line](QPainter& p) {
            p.rotate(10);
            p.drawLines(&line, 1);
        }) << false << 0;
        QTest::newRow("clipped to an ellipse") << PaintAct([line](QPainter& p) {
            QPainterPath ellipse;
            ellipse.addEllipse(0, 0, 50, 50);
            p.setClipPath(ellipse);
            p.drawLines(&line, 1);
        }) << false << 0;
    }

    void recordingKeepsOnlyWhatRedrawsExactly()
    {
        QFETCH(PaintAct, act);
        QImage device(100, 100, QImage::Format_ARGB32_Premultiplied);
        LineRecording recording(&device);
        {
            // The inner block ends the painter before the recording is read.
            QPainter painter(&recording);
            act(painter);
        }
        QTEST(recording.isComplete(), "complete");
        QTEST(int(recording.calls().size()), "calls");
    }

    void recordingFollowsTheClipThroughSaveAndRestore()
    {
        // As a drawer clips: the clip replaced inside save and restore, none before and after.
        QImage device(100, 100, QImage::Format_ARGB32_Premultiplied);
        LineRecording recording(&device);
        const QLineF line(0, 0, 99, 99);
        {
            QPainter painter(&recording);
            painter.setPen(QPen(Qt::blue, 2));
            painter.drawLines(&line, 1);
            painter.save();
            // The replaced clip covers x 5 to 46, y 6 to 37. Cut with x 20 to 120, y 0 to 100 it
            // leaves x 20 to 46, y 6 to 37, that is 26 by 31 at (20, 6).
            painter.setClipRect(QRectF(5, 6, 41, 31), Qt::ReplaceClip);
            painter.setClipRect(QRectF(20, 0, 100, 100), Qt::IntersectClip);
            painter.drawLines(&line, 1);
            // The clip ends here without a clip call of its own, so the recording has to follow
            // restore as well.
            painter.restore();
            painter.drawLines(&line, 1);
        }
        QVERIFY(recording.isComplete());
        QCOMPARE(int(recording.calls().size()), 3);
        QVERIFY(!recording.calls()[0].clip);
        QCOMPARE(recording.calls()[1].clip, std::optional<QRectF>(QRectF(20, 6, 26, 31)));
        QVERIFY(!recording.calls()[2].clip);
        QCOMPARE(recording.calls()[1].pen, QPen(Qt::blue, 2));
    }

    void painterTakesStrips_data()
    {
        // An index into the device array of the test below: 0 and 1 are the 32-bit images, 2 the
        // 16-bit one, 3 a picture, 4 a PDF writer.
        QTest::addColumn<int>("device");
        QTest::addColumn<PaintAct>("state");
        QTest::addColumn<bool>("takes");
        const PaintAct plain([](QPainter&) {});
        QTest::newRow("premultiplied image") << 0 << plain << true;
        QTest::newRow("opaque image") << 1 << plain << true;
        // A shift by whole pixels is accepted, as a child widget's painter can have one; a
        // fraction of a pixel or scaling is not.
        QTest::newRow("moved by whole pixels")
            << 0 << PaintAct([](QPainter& p) { p.translate(40, 3); }) << true;
        QTest::newRow("moved by half a pixel")
            << 0 << PaintAct([](QPainter& p) { p.translate(0.5, 0); }) << false;
        QTest::newRow("scaled") << 0 << PaintAct([](QPainter& p) { p.scale(2, 2); }) << false;
        QTest::newRow("clipped") << 0 << PaintAct([](QPainter& p) { p.setClipRect(0, 0, 10, 10); })
                                 << false;
        QTest::newRow("antialiased")
            << 0 << PaintAct([](QPainter& p) { p.setRenderHint(QPainter::Antialiasing); }) << false;
        QTest::newRow("translucent")
            << 0 << PaintAct([](QPainter& p) { p.setOpacity(0.5); }) << false;
        QTest::newRow("blended") << 0 << PaintAct([](QPainter& p) {
            p.setCompositionMode(QPainter::CompositionMode_Multiply);
        }) << false;
        QTest::newRow("16-bit image") << 2 << plain << false;
        QTest::newRow("picture") << 3 << plain << false;
        QTest::newRow("PDF, as a printer") << 4 << plain << false;
    }

    void painterTakesStrips()
    {
        QFETCH(int, device);
        QFETCH(PaintAct, state);
        QImage premultiplied(50, 50, QImage::Format_ARGB32_Premultiplied);
        QImage opaque(50, 50, QImage::Format_RGB32);
        QImage sixteen(50, 50, QImage::Format_RGB16);
        QPicture picture;
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QPdfWriter writer(&pdf);
        // The order must match the indices in the device column.
        QPaintDevice* const devices[] = {&premultiplied, &opaque, &sixteen, &picture, &writer};
        QPainter painter(devices[device]);
        state(painter);
        QTEST(StripPainting::canTake(&painter), "takes");
    }
};

VTL_TEST_MAIN(TstStripPainting)
#include "tst_strippainting.moc"
