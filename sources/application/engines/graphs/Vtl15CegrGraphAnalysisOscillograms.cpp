/*
 * Draws lines for a list of data models and shades event zones behind them. Waveforms enter
 * through keepWaveform, whether made by the public constructor or by a derived graph, and the same
 * list drives their removal in the destructor. Event zones are held apart from the waveforms and
 * turned into device coordinates anew on every paint, so they follow the view.
 */
#include "Vtl15CegrGraphAnalysisOscillograms.h"

#include "ConfiguredColour.h"
#include "Vtl15CmgrBoundedWaveform.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15ImstBoundedDataPlotModel.h"

#include <QtGui/QPainter>

namespace Vtl15 {

namespace {

constexpr int kSolidLineStyle = 1;
constexpr int kLineWidth = 1;
constexpr int kLinearScaleType = 0;
// Opacity of the shaded event zones, 0 to 255.
constexpr int kZoneAlpha = 48;

} // namespace

Vtl15CegrGraphAnalysisOscillograms::Vtl15CegrGraphAnalysisOscillograms(
    QPair<int, int> scalePainterPair, const QColor& background, const QColor& foreground,
    PenWidth penWidth, QObject* parent)
    : Vtl15CegrGraphDual(Vtl15CmgrInt64Range(-kVerticalLimit, kVerticalLimit), kHorizontalQuantity,
                         scalePainterPair, background, foreground, std::move(penWidth), parent)
{
    setHorizontalScaleType(kLinearScaleType);
}

// The delegated constructor sets up the empty graph first. As the object counts as constructed
// from then on, an exception in this body still runs the destructor, which removes what was added
// so far.
Vtl15CegrGraphAnalysisOscillograms::Vtl15CegrGraphAnalysisOscillograms(
    const Series& series, QPair<int, int> scalePainterPair, const QColor& background,
    const QColor& foreground, PenWidth penWidth, const Vtl15CpaPlot& plotSettings, QObject* parent)
    : Vtl15CegrGraphAnalysisOscillograms(scalePainterPair, background, foreground,
                                         std::move(penWidth), parent)
{
    // The series is stored before raw model pointers are handed out, because the waveforms do not
    // share ownership of the models here.
    m_series = series;
    for (const QSharedPointer<Vtl15ImstBoundedDataPlotModel>& model : qAsConst(m_series)) {
        if (!model)
            continue;
        auto waveform = std::make_shared<Vtl15CmgrBoundedWaveform>();
        waveform->setDataModel(model.data());
        keepWaveform(waveform, seriesInfo(model, plotSettings));
    }
}

Vtl15CegrGraphAnalysisOscillograms::~Vtl15CegrGraphAnalysisOscillograms()
{
    // The graph base outlives the drawer and the series: its list must not keep the waveforms.
    for (const std::shared_ptr<Vtl15ImgrWaveform>& waveform : m_kept) {
        removeWaveform(waveform.get());
        // keepWaveform accepts other waveform kinds too, so the model is cleared just on those
        // that are bounded waveforms.
        if (auto* bounded = dynamic_cast<Vtl15CmgrBoundedWaveform*>(waveform.get()))
            bounded->setDataModel(nullptr);
    }
}

QSharedPointer<Vtl15CpcWaveformInfo> Vtl15CegrGraphAnalysisOscillograms::seriesInfo(
    const QSharedPointer<Vtl15ImstBoundedDataPlotModel>& model, const Vtl15CpaPlot& plotSettings)
{
    const Vtl15CmgValueTypeWithUnit type = model ? model->valueType() : Vtl15CmgValueTypeWithUnit();
    return QSharedPointer<Vtl15CpcWaveformInfo>::create(
        type, true, configuredColour(plotSettings, type), kSolidLineStyle, kLineWidth, QString());
}

void Vtl15CegrGraphAnalysisOscillograms::keepWaveform(
    const std::shared_ptr<Vtl15ImgrWaveform>& waveform,
    const QSharedPointer<Vtl15CpcWaveformInfo>& info)
{
    // Drawer and info are set before addWaveform, so the graph does not get a half-prepared
    // waveform.
    waveform->setDraw(&m_draw);
    waveform->setWaveformInfo(info);
    m_infos.append(info);
    m_kept.push_back(waveform);
    addWaveform(waveform);
}

void Vtl15CegrGraphAnalysisOscillograms::addEventZone(const Vtl15CmtDateTimeRange& range,
                                                      bool atEnd)
{
    // Zones are neither merged nor checked for duplicates: where two overlap, the translucent
    // shade is laid on twice and looks darker.
    m_zones.append(EventZone{range, atEnd});
    emit signalWaveformChanged();
}

void Vtl15CegrGraphAnalysisOscillograms::paint(QPainter* painter,
                                               const Vtl15CegeCoordinateMatrix& view)
{
    const QRectF device = plotRect(view.deviceRect());
    const Vtl15CmgeRect64& scene = view.sceneRect();
    // Both ends are converted before subtracting, which rules out 64-bit integer overflow; the
    // width is a divisor below, hence the check for a positive value.
    const double sceneWidth = double(scene.right()) - double(scene.left());
    if (painter && !m_zones.isEmpty() && sceneWidth > 0.0 && device.width() > 0.0) {
        painter->save();
        QColor shade(Qt::gray);
        shade.setAlpha(kZoneAlpha);
        for (const EventZone& zone : m_zones) {
            // With a scene of 0 to 1000 ns on a plot 800 wide starting at 50, a zone beginning at
            // 250 ns starts at 50 + 0.25 * 800 = 250.
            const double from = device.left()
                + (double(zone.range.begin().nanoseconds()) - double(scene.left())) / sceneWidth
                    * device.width();
            const double to = device.left()
                + (double(zone.range.end().nanoseconds()) - double(scene.left())) / sceneWidth
                    * device.width();
            // A zone narrower than one device unit is widened to one, so it stays visible when
            // zoomed out. The intersection below trims it to the plot, and a zone wholly outside
            // becomes empty.
            const QRectF band(QPointF(from, device.top()),
                              QPointF(qMax(to, from + 1.0), device.bottom()));
            painter->fillRect(band.intersected(device), shade);
        }
        painter->restore();
    }
    Vtl15CegrGraph::paint(painter, view);
}

} // namespace Vtl15
