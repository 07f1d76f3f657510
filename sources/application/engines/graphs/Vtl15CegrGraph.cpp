/*
 * Holds a plot's waveforms, the ranges they share and the painters of its parts, and turns a view
 * of the 64-bit scene into pixels. Vertically the scene is only a proportion: the shown share of
 * its height is applied to the value range the commander gives each waveform, so curves of
 * different units fit one plot. Adding or removing waveforms is announced first, then ranges are
 * recalculated and the result is signalled. In a paint the scales come before the waveforms,
 * because painting them can still change the ranges the waveforms are mapped with. Searches
 * renumber the waveforms as a paint does.
 */
#include "Vtl15CegrGraph.h"

#include "GraphsLogging.h"
#include "LineRecording.h"
#include "StripPainting.h"
#include "Vtl15CegrMarkerPainter.h"
#include "Vtl15CegrStartStopAreaPainter.h"
#include "Vtl15CegrTariffTopAreaPainter.h"
#include "Vtl15CmgrHorizontalRange.h"
#include "Vtl15CmgrPoint.h"
#include "Vtl15CmgrRect.h"
#include "Vtl15CmgrSize.h"
#include "Vtl15CmgrViewMarker.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15IegrDraw.h"
#include "Vtl15ImgrWaveform.h"
#include "Vtl15MeasureUnits.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QSet>
#include <QtCore/QtDebug>
#include <QtGui/QBrush>
#include <QtGui/QPaintDevice>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vtl15 {

namespace {

constexpr qint64 kQint64Max = std::numeric_limits<qint64>::max();
constexpr qint64 kQint64Min = std::numeric_limits<qint64>::min();

// The area types the graph paints, in painting order.
constexpr Vtl15CmgrStartStopArea::AreaType kStartArea = 0;
constexpr Vtl15CmgrStartStopArea::AreaType kStopArea = 1;
constexpr Vtl15CmgrTariffTopArea::TariffAreaType kFirstTariffArea = 0;
constexpr Vtl15CmgrTariffTopArea::TariffAreaType kSecondTariffArea = 1;

// a - b taken modulo 2^64, as the scene's extremes need (the empty scene spans them).
qint64 wrappingDifference(qint64 a, qint64 b)
{
    // Unsigned subtraction is defined when it overflows, where a signed one is not: the smallest
    // value minus the largest gives 1.
    return qint64(quint64(a) - quint64(b));
}

// Rounded away from zero: the ceiling of a positive value, the floor of any other.
qint64 roundedAwayFromZero(double value)
{
    // 2.1 gives 3, -2.1 gives -3 and 0 stays 0. The callers pass finite values only, as NaN has no
    // integer to convert to.
    return qint64(value > 0 ? std::ceil(value) : std::floor(value));
}

bool isFiniteRange(const QPair<double, double>& range)
{
    return std::isfinite(range.first) && std::isfinite(range.second);
}

bool isFiniteRange(const Vtl15CmgrDoubleRange& range)
{
    return std::isfinite(range.from()) && std::isfinite(range.to());
}

QPair<double, double> pairOf(const Vtl15CmgrDoubleRange& range)
{
    return {range.from(), range.to()};
}

// 3 * floor(log10(|value|) / 3), the engineering exponent.
int engineeringExponent(double value)
{
    // 47000 has the logarithm 4.67, a third of it is 1.56, and the floor 1 gives 3; 0.002 gives -3
    // in the same way. Zero has no finite logarithm, so rightVerticalRangeFor tests for it before
    // calling.
    return 3 * int(std::floor(std::log10(std::fabs(value)) / 3.0));
}

// Truncated toward zero into the 32-bit range.
qint64 truncatedInt32(double value)
{
    // NaN and infinity become 0, which the loops in rightVerticalRangeFor take as nothing to
    // align.
    if (!std::isfinite(value))
        return 0;
    const double t = std::trunc(value);
    // The clamp precedes the conversion, since converting a double outside the integer's range is
    // undefined: 5e9 gives 2147483647. It also bounds the number of steps of the loops that use
    // the result.
    return qint64(qBound(double(std::numeric_limits<qint32>::min()), t,
                         double(std::numeric_limits<qint32>::max())));
}

} // namespace

// The member list creates the commander before the body runs, because initialize connects to its
// signals and sets up the painters built here.
Vtl15CegrGraph::Vtl15CegrGraph(int horizontalQuantity, QPair<int, int> scalePainterPair,
                               const QColor& background, const QColor& foreground,
                               bool penWidthFlag, PenWidth penWidth, QObject* parent)
    : Vtl15IegeScene(parent)
    , m_backgroundColor(background)
    , m_foregroundColor(foreground)
    , m_scalePainterPair(scalePainterPair)
    , m_commander(QSharedPointer<Vtl15CmgrVerticalRangeCommander>::create())
    , m_horizontalPainter(scalePainterPair.first, scalePainterPair.second)
    , m_horizontalQuantity(horizontalQuantity)
    , m_penWidthFlag(penWidthFlag)
    , m_penWidth(std::move(penWidth))
{
    // The signals name the rectangle without its namespace; queued connections need that name.
    static const int rectType = qRegisterMetaType<Vtl15CmgeRect64>("Vtl15CmgeRect64");
    Q_UNUSED(rectType)
    m_horizontalRange = std::make_unique<Vtl15CmgrHorizontalRange>(horizontalQuantity);
    // A virtual call from the constructor reaches this class's version, also for subclasses
    // that replace it.
    initialize();
}

Vtl15CegrGraph::~Vtl15CegrGraph()
{
    // The waveforms are shared and can outlive the graph. QObject's own destructor would cut the
    // connections too, but only after this class's members, which the slots use, are gone.
    for (const std::shared_ptr<Vtl15ImgrWaveform>& waveform : m_waveforms)
        connectWaveform(waveform.get(), false);
}

void Vtl15CegrGraph::initialize()
{
    if (m_commander) {
        connect(m_commander.data(), &Vtl15CmgrVerticalRangeCommander::signalQuantityTypeChanged,
                this, &Vtl15CegrGraph::slotQuantityTypeChanged);
        connect(m_commander.data(), &Vtl15CmgrVerticalRangeCommander::signalRangeSelectionChanged,
                this, &Vtl15CegrGraph::slotRangeSelectionChanged);
    }
    setMargins(kMarginLeftPx, kMarginTopPx, kMarginRightPx, kMarginBottomPx);
    m_horizontalPainter.setStepSize(kHorizontalStepSizePx);
    m_rightPainter.setSide(1);
    m_leftPainter.setSide(0);
    // No waveform is present yet, so the horizontal step found here is the full width;
    // addWaveforms calculates the zooms again.
    updateZooms(sceneRect());
}

// ---- extent ----------------------------------------------------------------------------------

QPair<qint64, qint64> Vtl15CegrGraph::horizontalRange() const
{
    // The range starts inverted, so the first waveform replaces both ends. A graph without
    // waveforms returns it as it is, the largest value first and the smallest second, and callers
    // have to expect that.
    QPair<qint64, qint64> range(kQint64Max, kQint64Min);
    for (const std::shared_ptr<Vtl15ImgrWaveform>& waveform : m_waveforms) {
        const QPair<qint64, qint64> r = waveform->horizontalRange();
        range.first = std::min(range.first, r.first);
        range.second = std::max(range.second, r.second);
    }
    return range;
}

qint64 Vtl15CegrGraph::horizontalBegin() const
{
    return horizontalRange().first;
}

qint64 Vtl15CegrGraph::horizontalEnd() const
{
    return horizontalRange().second;
}

qint64 Vtl15CegrGraph::verticalMinimum() const
{
    // This value is returned when no waveform has finite bounds; verticalMaximum returns the
    // smallest one in the same case.
    qint64 minimum = kQint64Max;
    for (const std::shared_ptr<Vtl15ImgrWaveform>& waveform : m_waveforms) {
        // A value rectangle carries its lowest value as top and its highest as bottom, the same
        // order in which waveformMatrix builds one.
        const double top = waveform->bounds().top();
        // A waveform without data has NaN bounds; converting them would be undefined.
        if (std::isfinite(top))
            minimum = std::min(minimum, roundedAwayFromZero(top));
    }
    return minimum;
}

qint64 Vtl15CegrGraph::verticalMaximum() const
{
    qint64 maximum = kQint64Min;
    for (const std::shared_ptr<Vtl15ImgrWaveform>& waveform : m_waveforms) {
        const double bottom = waveform->bounds().bottom();
        if (std::isfinite(bottom))
            maximum = std::max(maximum, roundedAwayFromZero(bottom));
    }
    return maximum;
}

void Vtl15CegrGraph::updateZooms(const Vtl15CmgeRect64& rect)
{
    // Wrapping keeps this defined for the inverted extent of an empty graph, which spans the whole
    // 64-bit range.
    const qint64 width = wrappingDifference(rect.right(), rect.left());
    const qint64 height = wrappingDifference(rect.bottom(), rect.top());
    qint64 smallestStep = width;
    for (const std::shared_ptr<Vtl15ImgrWaveform>& waveform : m_waveforms) {
        // The finest positive step among the waveforms limits the horizontal zoom. Steps of 0 or
        // less are passed over, and the full width remains when no waveform offers a smaller one.
        const qint64 step = waveform->zoomStep().width();
        if (step > 0 && step < smallestStep)
            smallestStep = step;
    }
    m_horizontalZoom = Vtl15CmgZoom(width, smallestStep, kZoomFactor);
    // One percent of the height, rounded to the nearest whole number: 20000 gives 200 and 140
    // gives 1. A height of 30 gives 0, which the next test raises to 1, so that the step stays
    // positive.
    qint64 verticalStep = qint64(std::floor(double(height) * 0.01 + 0.5));
    if (verticalStep <= 0)
        verticalStep = 1;
    m_verticalZoom = Vtl15CmgZoom(height, verticalStep, kZoomFactor);
}

// ---- waveforms -------------------------------------------------------------------------------

void Vtl15CegrGraph::connectWaveform(Vtl15ImgrWaveform* waveform, bool on)
{
    // This is the info the waveform holds at the moment of the call, so connecting and
    // disconnecting match as long as the waveform keeps the same info object in between.
    const QSharedPointer<Vtl15CpcWaveformInfo> info = waveform->waveformInfo();
    if (on) {
        connect(waveform, &Vtl15ImgrWaveform::signalModelAboutToChange, this,
                &Vtl15CegrGraph::slotWaveformAboutToChange);
        connect(waveform, &Vtl15ImgrWaveform::signalModelChanged, this,
                &Vtl15CegrGraph::slotWaveformChanged);
        if (info)
            connect(info.data(), &Vtl15CpcWaveformInfo::signalChanged, this,
                    &Vtl15CegrGraph::slotWaveformInfoChanged);
        return;
    }
    disconnect(waveform, &Vtl15ImgrWaveform::signalModelAboutToChange, this,
               &Vtl15CegrGraph::slotWaveformAboutToChange);
    disconnect(waveform, &Vtl15ImgrWaveform::signalModelChanged, this,
               &Vtl15CegrGraph::slotWaveformChanged);
    if (info)
        disconnect(info.data(), &Vtl15CpcWaveformInfo::signalChanged, this,
                   &Vtl15CegrGraph::slotWaveformInfoChanged);
}

void Vtl15CegrGraph::addWaveform(const std::shared_ptr<Vtl15ImgrWaveform>& waveform)
{
    addWaveforms(Waveforms{waveform});
}

void Vtl15CegrGraph::addWaveforms(const Waveforms& waveforms)
{
    // Collects what was really added, so that the commander is called once for the batch and a
    // call that adds nothing can return without a signal.
    QVector<Vtl15ImgrWaveform*> added;
    for (const std::shared_ptr<Vtl15ImgrWaveform>& waveform : waveforms) {
        // Null pointers and waveforms already held are skipped. The list grows during the loop, so
        // a waveform passed twice in one call is also taken only once.
        if (!waveform
            || std::find(m_waveforms.begin(), m_waveforms.end(), waveform) != m_waveforms.end())
            continue;
        // Sent once and before the list changes, so listeners get the rectangle as it was without
        // the new waveforms.
        if (added.isEmpty())
            emit signalWaveformAboutToChange(sceneRect());
        m_waveforms.push_back(waveform);
        connectWaveform(waveform.get(), true);
        // The horizontal range and the commander work with plain pointers, while m_waveforms keeps
        // the waveforms alive. Whatever leaves the list must therefore be taken out of both as
        // well.
        m_horizontalRange->addWaveform(waveform.get());
        added.append(waveform.get());
    }
    if (added.isEmpty())
        return;
    if (m_commander) {
        m_commander->addWaveforms(added);
        m_commander->updateRanges();
    }
    m_horizontalRange->update();
    // A new waveform can bring a finer zoom step or a wider extent than those before it.
    updateZooms(sceneRect());
    emit signalWaveformAdded();
}

void Vtl15CegrGraph::removeWaveform(Vtl15ImgrWaveform* waveform)
{
    removeWaveforms({waveform});
}

// Unlike adding, this announces and reports a removal even when the list held none of the
// waveforms passed.
void Vtl15CegrGraph::removeWaveforms(const QVector<Vtl15ImgrWaveform*>& waveforms)
{
    emit signalWaveformAboutToChange(sceneRect());
    // Keeps the waveforms alive until their connections are gone, when this list held the last
    // reference.
    Waveforms keep;
    // A set makes the pass over the list one lookup per waveform, however many are removed.
    const QSet<Vtl15ImgrWaveform*> gone(waveforms.begin(), waveforms.end());
    for (auto it = m_waveforms.begin(); it != m_waveforms.end();) {
        if (gone.contains(it->get())) {
            keep.push_back(*it);
            it = m_waveforms.erase(it);
        } else {
            ++it;
        }
    }
    // Runs over the pointers passed, not over those found in the list. A waveform the list does
    // not hold must therefore still be alive, because its connections are cut through the pointer.
    for (Vtl15ImgrWaveform* waveform : waveforms) {
        m_announcedRanges.remove(waveform);
        if (waveform)
            connectWaveform(waveform, false);
        m_horizontalRange->removeWaveform(waveform);
    }
    if (m_commander) {
        m_commander->removeWaveforms(waveforms);
        m_commander->updateRanges();
    }
    emit signalWaveformRemoved();
}

void Vtl15CegrGraph::removeAllWaveforms()
{
    emit signalWaveformAboutToChange(sceneRect());
    // Each waveform is unregistered while the list still holds it. Clearing comes last, since it
    // can release the last reference and leave the plain pointers invalid.
    for (const std::shared_ptr<Vtl15ImgrWaveform>& waveform : m_waveforms) {
        m_announcedRanges.remove(waveform.get());
        connectWaveform(waveform.get(), false);
        if (m_commander) {
            m_commander->removeWaveform(waveform.get());
            m_commander->updateRanges();
        }
        m_horizontalRange->removeWaveform(waveform.get());
    }
    m_waveforms.clear();
    emit signalWaveformRemoved();
}

std::shared_ptr<Vtl15ImgrWaveform> Vtl15CegrGraph::waveform(unsigned index) const
{
    // The index is unsigned, so a negative number passed by a caller turns into a very large one
    // and gives the empty pointer here too.
    if (index >= m_waveforms.size())
        return {};
    return m_waveforms[index];
}

bool Vtl15CegrGraph::isVisibleWaveform(const Vtl15ImgrWaveform* waveform) const
{
    const QSharedPointer<Vtl15CpcWaveformInfo> info = waveform->waveformInfo();
    // A waveform without an info counts as hidden.
    return info && info->isVisible();
}

int Vtl15CegrGraph::visibleNonLimitCount() const
{
    // Limits are left out of the count, as they take no place of their own among the waveforms.
    int count = 0;
    for (const std::shared_ptr<Vtl15ImgrWaveform>& waveform : m_waveforms)
        if (!waveform->isLimit() && isVisibleWaveform(waveform.get()))
            ++count;
    return count;
}

void Vtl15CegrGraph::renumberVisibleWaveforms()
{
    // The visible waveforms are numbered without gaps: with the second of three hidden, the first
    // gets 0 of 2 and the third 1 of 2. The hidden one keeps the position it had.
    const int count = visibleNonLimitCount();
    int index = 0;
    for (const std::shared_ptr<Vtl15ImgrWaveform>& waveform : m_waveforms)
        if (!waveform->isLimit() && isVisibleWaveform(waveform.get()))
            waveform->setPosition(index++, count);
}

void Vtl15CegrGraph::slotWaveformAboutToChange(QPair<qint64, qint64> horizontalRange)
{
    // Qt sets the sender only while a slot runs for a signal, so a direct call ends here.
    auto* sender = qobject_cast<Vtl15ImgrWaveform*>(QObject::sender());
    if (!sender)
        return;
    m_announcedRanges.insert(sender, horizontalRange);
    QPair<qint64, qint64> united(kQint64Max, kQint64Min);
    for (const std::shared_ptr<Vtl15ImgrWaveform>& waveform : m_waveforms) {
        const auto entry = m_announcedRanges.find(waveform.get());
        if (entry == m_announcedRanges.end())
            continue;
        *entry = waveform->horizontalRange();
        united.first = std::min(united.first, entry->first);
        united.second = std::max(united.second, entry->second);
    }
    emit signalWaveformAboutToChange(
        Vtl15CmgeRect64(Vtl15CmgePoint64(united.first, verticalMinimum()),
                        Vtl15CmgePoint64(united.second, verticalMaximum())));
}

void Vtl15CegrGraph::slotWaveformChanged()
{
    // The ranges are renewed before the signal goes out, so that a listener that repaints on it
    // already finds the new ones.
    if (m_commander)
        m_commander->updateRanges();
    m_horizontalRange->update();
    emit signalWaveformChanged();
}

void Vtl15CegrGraph::slotQuantityTypeChanged()
{
    // Another quantity can change values and extent alike, so this goes through the same order as
    // a change of the list: announce, recalculate ranges and zooms, then signal.
    emit signalWaveformAboutToChange(sceneRect());
    if (m_commander)
        m_commander->updateRanges();
    m_horizontalRange->update();
    updateZooms(sceneRect());
    emit signalQuantityTypeChanged();
}

void Vtl15CegrGraph::slotRangeSelectionChanged()
{
    emit signalRangeSelectionChanged();
}

void Vtl15CegrGraph::slotWaveformInfoChanged()
{
    // The change may have shown or hidden a waveform, so the positions are dealt out again before
    // listeners hear of it. The quantity signal is sent as well, so whoever follows only that one
    // is also told.
    renumberVisibleWaveforms();
    emit signalWaveformAboutToChange(sceneRect());
    emit signalQuantityTypeChanged();
    emit signalWaveformInfoChanged();
}

// ---- settings --------------------------------------------------------------------------------

void Vtl15CegrGraph::setHorizontalScaleType(int type)
{
    if (type == m_horizontalScaleType)
        return;
    m_horizontalScaleType = type;
    // The range learns the new type before the signal, as listeners may read it at once. Setting
    // the same type again sends nothing.
    m_horizontalRange->setHorizontalScale(type);
    emit signalHorizontalScaleChanged();
}

void Vtl15CegrGraph::setVerticalScaleType(int type)
{
    if (type == m_verticalScaleType)
        return;
    // Nothing has to be passed on here: the type is handed to the scale painters and the waveforms
    // with each paint and search.
    m_verticalScaleType = type;
    emit signalVerticalScaleChanged();
}

void Vtl15CegrGraph::setMinimapCorner(int corner)
{
    // 0 switches the minimap off; 1 to 4 are the corners that minimapRect tells apart. The signal
    // is sent even when the corner stays the same.
    m_minimapCorner = corner;
    emit signalMinimapChanged();
}

void Vtl15CegrGraph::setMargins(int left, int top, int right, int bottom)
{
    m_marginLeft = left;
    m_marginTop = top;
    m_marginRight = right;
    m_marginBottom = bottom;
    // The scale painters keep margins of their own. They must equal those that plotRect takes off,
    // or the scales would no longer line up with the curves.
    m_horizontalPainter.setMargins(left, top, right, bottom);
    m_leftPainter.setMargins(left, top, right, bottom);
    m_rightPainter.setMargins(left, top, right, bottom);
}

QRectF Vtl15CegrGraph::plotRect(const QRectF& device) const
{
    // With margins of 60, 10, 60 and 40, a device of 800 by 600 leaves a plot of 680 by 550 that
    // starts at (60, 10).
    return QRectF(device.x() + m_marginLeft, device.y() + m_marginTop,
                  device.width() - m_marginRight - m_marginLeft,
                  device.height() - m_marginBottom - m_marginTop);
}

int Vtl15CegrGraph::penWidth() const
{
    // The width is asked for at each paint, so a changed setting takes effect with the next one;
    // without a function it is 1.
    return m_penWidth ? m_penWidth(m_penWidthFlag) : 1;
}

void Vtl15CegrGraph::setStripPainting(bool on)
{
    // Turning it on starts the painting threads ahead of the first paint that needs them. Turning
    // it off only stops their use here; the threads stay.
    m_stripPainting = on;
    if (on)
        StripPainting::warmUp();
}

Vtl15CegrVerticalScalePainter& Vtl15CegrGraph::verticalScalePainter(int side)
{
    // Side 1 is the right scale; every other number gives the left one.
    return side == 1 ? m_rightPainter : m_leftPainter;
}

QSharedPointer<Vtl15CmgrVerticalRangeCommander> Vtl15CegrGraph::sharedVerticalRangeCommander() const
{
    return m_commander;
}

Vtl15CmgrVerticalRange* Vtl15CegrGraph::selectedRange(int bank) const
{
    // Bank 0 belongs to the left scale and bank 1 to the right. The result can be null, and
    // callers test it.
    return m_commander ? m_commander->selectedRange(Bank(bank)) : nullptr;
}

// ---- areas -----------------------------------------------------------------------------------

void Vtl15CegrGraph::setStartStopArea(const QPair<qint64, qint64>& range,
                                      Vtl15CmgrStartStopArea::AreaType type)
{
    // Replaces the area of the same type. A plain pointer obtained earlier from startStopArea is
    // not kept alive by the caller and must not be used after this.
    m_startStopAreas.insert(type, std::make_shared<Vtl15CmgrStartStopArea>(range, type));
}

Vtl15CmgrStartStopArea* Vtl15CegrGraph::startStopArea(Vtl15CmgrStartStopArea::AreaType type) const
{
    const auto found = m_startStopAreas.find(type);
    return found == m_startStopAreas.end() ? nullptr : found->get();
}

void Vtl15CegrGraph::setTariffTopAreas(Vtl15CmgrTariffTopArea::TariffAreaType type,
                                       const QList<QPair<qint64, qint64>>& ranges)
{
    // The new list replaces all areas of this type; an empty one removes them. The other type is
    // not touched.
    QList<std::shared_ptr<Vtl15CmgrTariffTopArea>> areas;
    for (const QPair<qint64, qint64>& range : ranges)
        areas.append(std::make_shared<Vtl15CmgrTariffTopArea>(range, type));
    m_tariffAreas.insert(type, areas);
}

QList<Vtl15CmgrTariffTopArea*>
Vtl15CegrGraph::tariffTopAreas(Vtl15CmgrTariffTopArea::TariffAreaType type) const
{
    // A type that was not set gives an empty list. The pointers belong to the graph and hold until
    // the areas of the type are set again.
    QList<Vtl15CmgrTariffTopArea*> areas;
    for (const std::shared_ptr<Vtl15CmgrTariffTopArea>& area : m_tariffAreas.value(type))
        areas.append(area.get());
    return areas;
}

// ---- matrices --------------------------------------------------------------------------------

Vtl15CegrCoordinateMatrix Vtl15CegrGraph::graphMatrix(const Vtl15CegeCoordinateMatrix& view) const
{
    // This matrix maps the scene's own units, not a waveform's values. It serves what does not
    // depend on a value range: the time axis, the areas and the markers.
    const Vtl15CmgeRect64& s = view.sceneRect();
    return Vtl15CegrCoordinateMatrix(
        plotRect(view.deviceRect()),
        Vtl15CmgrRect({s.left(), double(s.top())}, {s.right(), double(s.bottom())}));
}

Vtl15CegrCoordinateMatrix Vtl15CegrGraph::waveformMatrix(const QRectF& device,
                                                         const Vtl15CmgeRect64& shown,
                                                         const Vtl15CmgrDoubleRange& range,
                                                         qint64 fullTop, qint64 fullBottom)
{
    const qint64 height = wrappingDifference(fullBottom, fullTop);
    // A scene without height has no shares to calculate, as both divisions below would be by zero;
    // an empty matrix is returned instead.
    if (height == 0)
        return Vtl15CegrCoordinateMatrix(QRectF(0, 0, 0, 0), Vtl15CmgrRect());
    const double span = range.to() - range.from();
    const double lo =
        range.from() + double(wrappingDifference(shown.top(), fullTop)) / double(height) * span;
    const double hi =
        range.from() + double(wrappingDifference(shown.bottom(), fullTop)) / double(height) * span;
    return Vtl15CegrCoordinateMatrix(device,
                                     Vtl15CmgrRect({shown.left(), lo}, {shown.right(), hi}));
}

// ---- painting --------------------------------------------------------------------------------

void Vtl15CegrGraph::paint(QPainter* painter, const Vtl15CegeCoordinateMatrix& view)
{
    painter->save();
    painter->setBrush(QBrush(m_backgroundColor, Qt::SolidPattern));
    painter->drawRect(painter->window());
    painter->restore();
    if (!m_commander) {
        qWarning() << "no range";
        return;
    }
    // Without waveforms only the background is painted: no scales, areas, markers or minimap.
    if (m_waveforms.empty())
        return;
    // Where a paint's time goes, on the debug output only.
    const bool stamped = lcGraphs().isDebugEnabled();
    // The timer is started only with debug output on, so each reading below tests the flag first.
    QElapsedTimer clock;
    if (stamped)
        clock.start();
    const Vtl15CmgeRect64 r = sceneRect();
    paintScales(painter, view, r, true, true);
    const qint64 scales = stamped ? clock.nsecsElapsed() : 0;
    paintStartStopAreas(painter, view, r);
    paintTariffAreas(painter, view);
    const qint64 areas = stamped ? clock.nsecsElapsed() : 0;
    paintWaveforms(painter, view, r, true, false);
    const qint64 series = stamped ? clock.nsecsElapsed() : 0;
    // Later parts cover earlier ones: the markers lie over the curves, and the minimap lies over
    // both.
    paintMarkers(painter, view);
    paintMinimap(painter, view, r);
    if (stamped)
        qCDebug(lcGraphs).nospace()
            << "Painted in " << double(clock.nsecsElapsed()) / 1e6 << " ms: scales "
            << double(scales) / 1e6 << ", areas " << double(areas - scales) / 1e6 << ", "
            << visibleNonLimitCount() << " series " << double(series - areas) / 1e6 << ", markers "
            << double(clock.nsecsElapsed() - series) / 1e6;
}

void Vtl15CegrGraph::paintWaveforms(QPainter* painter, const Vtl15CegeCoordinateMatrix& view,
                                    const Vtl15CmgeRect64& sceneRect, bool useMargins, bool grey)
{
    if (!m_commander) {
        qWarning() << "no verticalRangeCommander";
        return;
    }
    // Many series are drawn in strips on the graph engine's threads, to the same pixels: their
    // lines are taken down first, as the series draw them, on this thread.
    if (m_stripPainting && painter && painter->device() && StripPainting::canTake(painter)
        && visibleNonLimitCount() >= kStripSeriesMinimum) {
        const bool stamped = lcGraphs().isDebugEnabled();
        QElapsedTimer clock;
        if (stamped)
            clock.start();
        // Stands in for the painter's device, so that the series draw on it with their usual code
        // while their lines are collected.
        LineRecording recording(painter->device());
        {
            // The block ends this painter before the recording is read: StripPainting::draw needs
            // a complete recording.
            QPainter recorder(&recording);
            paintEachWaveform(&recorder, view, sceneRect, useMargins, grey);
        }
        if (recording.isComplete()) {
            const qint64 recorded = stamped ? clock.nsecsElapsed() : 0;
            // True also covers lines that were drawn directly on the painter, because they were
            // few or a strip failed. False means nothing was drawn, so the series can be painted
            // below without appearing twice.
            const bool drawn = StripPainting::draw(painter, recording);
            if (stamped)
                qCDebug(lcGraphs).nospace()
                    << "The series' lines recorded in " << double(recorded) / 1e6
                    << " ms, made and drawn on the painting threads in "
                    << double(clock.nsecsElapsed() - recorded) / 1e6 << " ms";
            if (drawn)
                return;
        } else {
            qCDebug(lcGraphs) << "The series draw more than lines; they are painted one by one";
        }
    }
    paintEachWaveform(painter, view, sceneRect, useMargins, grey);
}

void Vtl15CegrGraph::paintEachWaveform(QPainter* painter, const Vtl15CegeCoordinateMatrix& view,
                                       const Vtl15CmgeRect64& sceneRect, bool useMargins, bool grey)
{
    // The minimap passes false, since its rectangle has no scales around it and is filled
    // entirely.
    const QRectF device = useMargins ? plotRect(view.deviceRect()) : view.deviceRect();
    const int count = visibleNonLimitCount();
    const int width = penWidth();
    int index = 0;
    for (const std::shared_ptr<Vtl15ImgrWaveform>& waveform : m_waveforms) {
        const QSharedPointer<Vtl15CpcWaveformInfo> info = waveform->waveformInfo();
        if (!info || !info->isVisible())
            continue;
        // Each waveform gets a matrix of its own, because its value range depends on the waveform
        // while the shown share of the scene is common to all.
        const Vtl15CegrCoordinateMatrix matrix =
            waveformMatrix(device, view.sceneRect(), m_commander->verticalRange(waveform.get()),
                           sceneRect.top(), sceneRect.bottom());
        painter->save();
        const QColor penColor = grey ? QColor(Qt::gray) : info->color();
        QPen pen(QBrush(penColor, Qt::SolidPattern), width, Qt::SolidLine, Qt::SquareCap,
                 Qt::BevelJoin);
        pen.setStyle(Qt::PenStyle(info->lineStyle()));
        painter->setPen(pen);
        painter->setBrush(QBrush(grey ? QColor(Qt::gray) : info->secondColor(), Qt::SolidPattern));
        waveform->setPosition(index, count);
        const Vtl15CmgrRect bounds = waveform->bounds();
        // A waveform without data has NaN bounds and is not painted. It still takes its number
        // below, so the others keep their places when its data arrive.
        if (std::isfinite(bounds.bottom()) && std::isfinite(bounds.top()))
            waveform->paint(painter, matrix, m_horizontalScaleType, m_verticalScaleType, index,
                            count, grey);
        painter->restore();
        // A limit is painted with the current number but does not use it up: a limit followed by
        // two waveforms gets 0, and the two get 0 and 1 of 2.
        if (!waveform->isLimit())
            ++index;
    }
}

void Vtl15CegrGraph::paintScales(QPainter* painter, const Vtl15CegeCoordinateMatrix& view,
                                 const Vtl15CmgeRect64& sceneRect, bool grid, bool labels)
{
    Vtl15CegrCoordinateMatrix matrix = graphMatrix(view);
    // A relative axis counts from the earliest waveform's begin: with a begin of 5000, a view from
    // 6000 to 7000 is labelled from 1000 to 2000. Only this local matrix is moved; the waveforms
    // stay at their absolute positions.
    if (isRelativeHorizontal())
        matrix.bounds().translate(-horizontalRange().first, 0.0);
    if (labels && !m_waveforms.empty() && m_waveforms.front()->draw()) {
        // The first waveform's drawer decides the shift for the whole axis. Bars, for example,
        // return half a unit, which puts the labels under the middle of their group.
        m_horizontalPainter.setLabelShift(m_waveforms.front()->draw()->horizontalShift(matrix));
        m_horizontalPainter.setMaximumOrder(horizontalEnd());
    }
    m_horizontalPainter.setGridColor(m_foregroundColor);
    m_horizontalPainter.paint(painter, matrix, m_horizontalQuantity, m_horizontalScaleType, grid,
                              labels);
    if (!m_commander)
        return;
    const QRectF plot = plotRect(view.deviceRect());
    Vtl15CmgrVerticalRange* left = selectedRange(0);
    if (left) {
        // A left range with NaN or infinite ends is replaced before it is mapped, otherwise it
        // would spoil the ticks and all that is derived from them for the right scale.
        resetLeftScaleRange();
        const Vtl15CegrCoordinateMatrix m = waveformMatrix(plot, view.sceneRect(), left->range(),
                                                           sceneRect.top(), sceneRect.bottom());
        m_leftPainter.setSide(0);
        paintVerticalScale(painter, m_leftPainter, m, left, grid, labels);
        const double t = m.bounds().top();
        const double b = m.bounds().bottom();
        // Passes the number of left ticks and their distances from both ends, as shares of the
        // shown range, for the right scale to align to. Ticks from 20 to 80 in bounds from 0 to
        // 100 give 0.2 on each side. The left scale is therefore painted first.
        m_rightPainter.setAlignment(m_leftPainter.tickCount(),
                                    (m_leftPainter.minimumTick() - t) / (b - t),
                                    (b - m_leftPainter.maximumTick()) / (b - t));
    }
    // Only at zoom step 0 are the right limits derived anew from the left ticks. At other steps
    // the limits stored in the right painter stay as they were.
    if (m_verticalZoom.stepIndex() == 0)
        updateRightScale();
    Vtl15CmgrVerticalRange* right = selectedRange(1);
    if (right) {
        // The adapted limits are written back only into a range that scales itself and is not the
        // left one too; a fixed range keeps its limits. The waveforms painted later are mapped
        // with the result.
        if (m_rightPainter.rightMinimum() != 0 && m_rightPainter.rightMaximum() != 0
            && right != left && right->isAutoScale())
            right->setRange(
                Vtl15CmgrDoubleRange(m_rightPainter.rightMinimum(), m_rightPainter.rightMaximum()));
        const Vtl15CegrCoordinateMatrix m = waveformMatrix(plot, view.sceneRect(), right->range(),
                                                           sceneRect.top(), sceneRect.bottom());
        m_rightPainter.setSide(1);
        paintVerticalScale(painter, m_rightPainter, m, right, grid, labels);
    }
}

void Vtl15CegrGraph::paintVerticalScale(QPainter* painter,
                                        Vtl15CegrVerticalScalePainter& scalePainter,
                                        const Vtl15CegrCoordinateMatrix& matrix,
                                        Vtl15CmgrVerticalRange* range, bool grid, bool labels)
{
    // The painter outlives this call, so the label colour it had is put back at the end and the
    // waveform's colour does not stick to it.
    const QColor labelColor = scalePainter.labelColor();
    if (labels && range) {
        QColor color;
        Vtl15ImgrWaveform* waveform = range->waveform();
        if (waveform && waveform->waveformInfo())
            color = waveform->waveformInfo()->color();
        const QPair<double, double> values = pairOf(range->range());
        scalePainter.setTitle(verticalScaleTitle(range, values));
        // The title's unit is chosen from the same largest bound, so title and tick labels start
        // from one number.
        scalePainter.setReference(largestAbsoluteBound(values));
        scalePainter.setAutoPrefix(isScalableUnit(range->unitKey()));
        scalePainter.setLabelColor(color);
    }
    scalePainter.setGridColor(m_foregroundColor);
    scalePainter.paint(painter, matrix, m_verticalScaleType, grid, labels);
    scalePainter.setLabelColor(labelColor);
}

QString Vtl15CegrGraph::verticalScaleTitle(const Vtl15CmgrVerticalRange* range,
                                           const QPair<double, double>& values) const
{
    const MeasureUnitKey key = range->unitKey();
    QString unit;
    // Reversed limits, and NaN ones, for which the comparison is false, give the plain unit
    // without a prefix. A key with the code 0 has no unit to show and gives dashes.
    if (values.second >= values.first)
        unit = key.code() != 0 ? unitSymbolWithAutoPrefix(key, largestAbsoluteBound(values))
                               : QStringLiteral("---");
    else
        unit = unitSymbolOf(key);
    // Both texts go into one call, which replaces the two places together. With two calls in a
    // row, a percent sign and digit in the name could be taken for a place.
    return QStringLiteral("%1 [%2]").arg(range->name(), unit);
}

double Vtl15CegrGraph::largestAbsoluteBound(const QPair<double, double>& range)
{
    // A range from -400 to 230 gives 400, so a large negative side counts for the unit prefix as
    // well.
    return std::max(std::fabs(range.first), std::fabs(range.second));
}

void Vtl15CegrGraph::paintStartStopAreas(QPainter* painter, const Vtl15CegeCoordinateMatrix& view,
                                         const Vtl15CmgeRect64& sceneRect)
{
    const Vtl15CegrCoordinateMatrix matrix = graphMatrix(view);
    // The graph's extent and the view's: where they end together the shading reaches the edge.
    const QPair<double, double> graphRange(double(sceneRect.top()), double(sceneRect.bottom()));
    const Vtl15CmgeRect64 shown = view.sceneRect();
    const QPair<double, double> viewRange(double(shown.top()), double(shown.bottom()));
    const Vtl15CmgrStartStopArea* start = startStopArea(kStartArea);
    const Vtl15CmgrStartStopArea* stop = startStopArea(kStopArea);
    const Vtl15CegrStartStopAreaPainter areas;
    // Each area is painted with the other one at hand, or null when that one is not set.
    if (start)
        areas.paint(painter, matrix, *start, graphRange, viewRange, stop);
    if (stop)
        areas.paint(painter, matrix, *stop, graphRange, viewRange, start);
}

void Vtl15CegrGraph::paintTariffAreas(QPainter* painter, const Vtl15CegeCoordinateMatrix& view)
{
    const Vtl15CegrCoordinateMatrix matrix = graphMatrix(view);
    const Vtl15CegrTariffTopAreaPainter areas;
    // The order matters where areas overlap: the second type is painted over the first.
    for (const Vtl15CmgrTariffTopArea::TariffAreaType type :
         {kFirstTariffArea, kSecondTariffArea}) {
        for (const Vtl15CmgrTariffTopArea* area : tariffTopAreas(type)) {
            if (area)
                areas.paint(painter, matrix, *area);
        }
    }
}

void Vtl15CegrGraph::paintMarkers(QPainter* painter, const Vtl15CegeCoordinateMatrix& view)
{
    // The pointer is null while no markers are set; otherwise it must lead to kViewMarkerCount
    // markers, as the loop reads that many.
    if (!m_viewMarkers)
        return;
    const Vtl15CegrCoordinateMatrix matrix = graphMatrix(view);
    const Vtl15CegrMarkerPainter markers;
    QList<MarkerLabel> labels;
    for (int i = 0; i < kViewMarkerCount; ++i) {
        Vtl15CegrMarkerPainter::Box box;
        // This pass yields the label box of each marker without painting it yet. The boxes follow
        // in the second loop, once all of them are known and have been moved apart.
        markers.paint(box, painter, matrix, m_viewMarkers[i]);
        labels.append({box.rectangle, box.pen, i});
    }
    arrangeMarkerLabels(labels);
    for (int i = 0; i < labels.size(); ++i) {
        // The labels are now sorted from left to right, so entry i need not belong to marker i.
        // Slot i keeps the rectangle of the i-th label, and handleIndex names the marker it
        // belongs to; the two must be read together.
        Vtl15CmgrViewMarker& marker = m_viewMarkers[i];
        marker.handleRectangle() = labels.at(i).rect;
        marker.handleIndex() = labels.at(i).marker;
        Vtl15CegrMarkerPainter::Box box;
        box.rectangle = labels.at(i).rect;
        box.pen = labels.at(i).pen;
        box.index = labels.at(i).marker;
        markers.paintBox(painter, box);
    }
}

void Vtl15CegrGraph::arrangeMarkerLabels(QList<MarkerLabel>& labels)
{
    // Labels with equal left edges keep the order of their markers, so they do not change places
    // from one paint to the next.
    std::stable_sort(labels.begin(), labels.end(), [](const MarkerLabel& a, const MarkerLabel& b) {
        return a.rect.left() < b.rect.left();
    });
    for (int k = 1; k < labels.size(); ++k) {
        int nearest = std::numeric_limits<int>::max();
        // Finds the smallest difference in height to a label further left. Labels far enough apart
        // vertically do not cover each other and stay where they are.
        for (int j = 0; j < k; ++j)
            nearest = std::min(nearest, std::abs(labels[k].rect.top() - labels[j].rect.top()));
        if (nearest >= kMarkerLabelNearPx)
            continue;
        // The label before already has its final place, as the loop runs from left to right. A
        // push therefore carries on through a whole row of close labels, and labels move only to
        // the right.
        const int wantedLeft = labels[k - 1].rect.right() + kMarkerLabelGapPx;
        if (labels[k].rect.left() < wantedLeft)
            labels[k].rect.moveLeft(wantedLeft);
    }
}

QRect Vtl15CegrGraph::minimapRect(const QPaintDevice* device) const
{
    if (!device)
        return QRect();
    return minimapRect(QSize(device->width(), device->height()));
}

QRect Vtl15CegrGraph::minimapRect(const QSize& deviceSize) const
{
    const int width = deviceSize.width();
    const int height = deviceSize.height();
    // The minimap takes a quarter of the device in each direction: 200 by 150 on a device of 800
    // by 600.
    const int w = width / 4;
    const int h = height / 4;
    int x = 0;
    int y = 0;
    // The corners run clockwise from the top left, each moved inward by the plot's margins and a
    // small inset. Any other number gives an empty rectangle, which paintMinimap does not fill.
    switch (m_minimapCorner) {
    case 1:
        x = m_marginLeft + kMinimapInsetPx;
        y = m_marginTop + kMinimapInsetPx;
        break;
    case 2:
        x = width - m_marginRight - w - kMinimapInsetPx;
        y = m_marginTop + kMinimapInsetPx;
        break;
    case 3:
        x = width - m_marginRight - w - kMinimapInsetPx;
        y = height - m_marginBottom - h - kMinimapInsetPx;
        break;
    case 4:
        x = m_marginLeft + kMinimapInsetPx;
        y = height - m_marginBottom - h - kMinimapInsetPx;
        break;
    default: return QRect();
    }
    // This constructor takes both corner pixels as part of the rectangle, hence the -1: an x of 10
    // and a width of 200 cover the pixels 10 to 209.
    return QRect(QPoint(x, y), QPoint(x + w - 1, y + h - 1));
}

void Vtl15CegrGraph::paintMinimap(QPainter* painter, const Vtl15CegeCoordinateMatrix& view,
                                  const Vtl15CmgeRect64& sceneRect)
{
    if (m_minimapCorner == 0)
        return;
    const QRect rect = minimapRect(painter->device());
    painter->save();
    painter->setBrush(QBrush(QColor(255, 255, 255, 128), Qt::SolidPattern));
    painter->setPen(Qt::black);
    // An empty QRect has its right edge one before its left, so this test skips it.
    if (rect.right() >= rect.left() && rect.bottom() >= rect.top()) {
        painter->save();
        painter->drawRect(rect);
        // Maps the whole scene onto the minimap, whatever section the main view shows.
        const Vtl15CegrCoordinateMatrix whole(
            QRectF(rect.left(), rect.top(), rect.right() - rect.left() + 1,
                   rect.bottom() - rect.top() + 1),
            Vtl15CmgrRect({sceneRect.left(), double(sceneRect.top())},
                          {sceneRect.right(), double(sceneRect.bottom())}));
        const Vtl15CmgeRect64& s = view.sceneRect();
        const QPointF first = whole.mapToDeviceInside({s.left(), double(s.top())});
        const QPointF second = whole.mapToDeviceInside({s.right(), double(s.bottom())});
        // The finder marks the shown section: in a minimap 200 wide, a view from 250 to 500 of a
        // scene from 0 to 1000 starts 50 pixels in and is 50 wide.
        const QRectF finder(first.x(), first.y(), second.x() - first.x(), second.y() - first.y());
        // The view handed over shows the full scene in the small rectangle, so the usual painting
        // draws the curves in miniature, in grey and without margins.
        paintWaveforms(painter, Vtl15CegeCoordinateMatrix(QRectF(rect), sceneRect), sceneRect,
                       false, true);
        painter->restore();
        // Painted after the curves and half transparent, so they stay visible under the finder.
        painter->setBrush(QBrush(QColor(255, 128, 0, 128), Qt::SolidPattern));
        painter->drawRect(finder);
    }
    painter->restore();
}

// ---- right scale -----------------------------------------------------------------------------

bool Vtl15CegrGraph::hasRightScale() const
{
    // One range object selected for both banks counts as no right scale. The right range can still
    // be null when this is true, so callers test it separately.
    return m_commander && selectedRange(1) != selectedRange(0);
}

QPair<double, double> Vtl15CegrGraph::rightVerticalRange()
{
    Vtl15CmgrVerticalRange* right = selectedRange(1);
    if (!right)
        return {kFallbackFrom, kFallbackTo};
    QPair<double, double> range;
    // The waveform's own bounds are preferred to the limits stored in the range, since paintScales
    // writes adapted limits there and they would become the input of the next adaptation.
    if (right->waveform()) {
        const Vtl15CmgrRect bounds = right->waveform()->bounds();
        range = {bounds.top(), bounds.bottom()};
    } else {
        range = pairOf(right->range());
    }
    return isFiniteRange(range) ? range : QPair<double, double>(kFallbackFrom, kFallbackTo);
}

QPair<double, double> Vtl15CegrGraph::rightVerticalRangeFor(double leftMinimum, double leftMaximum)
{
    // Moves the right limits outward until they and the left ticks divide evenly, then lines up
    // the zeros. With left ticks and limits at -400 and 400 and right bounds of -3 and 5, -3000
    // goes down to -3125, a divisor of 400000, while 5000 already is one. The range from -3.125 to
    // 5 then becomes -5 to 5 in zeroAligned.
    const QPair<double, double> right = rightVerticalRange();
    const double rmin = right.first;
    const double rmax = right.second;
    int a = 0;
    int b = 0;
    Vtl15CmgrVerticalRange* left = selectedRange(0);
    if (left && left->range().to() != 0) {
        // The exponents bring both sides to a similar size, so the whole numbers below are
        // thousandths of an engineering unit: a maximum of 47000 is treated as 47.
        const double to = left->range().to();
        b = std::isfinite(to) ? engineeringExponent(to) : 0;
        a = rmax != 0 ? engineeringExponent(rmax) : 0;
    }
    // Both loops end within |g| (|t|) steps: q (k) reaches a multiple of g (t) by then.
    qint64 q = truncatedInt32(std::pow(10.0, -a) * rmin * 1000);
    const qint64 g = truncatedInt32(std::pow(10.0, -b) * 1000 * leftMinimum);
    // A 0 on either side leaves nothing to divide and skips the loop. Should q itself reach 0 on
    // the way, the first test ends the loop before the second one divides by q.
    if (q != 0 && g != 0)
        while (q % g != 0 && g % q != 0)
            --q;
    // Back from thousandths to the right side's values; the left exponent is not needed again, as
    // only divisibility was compared.
    const double newMinimum = std::pow(10.0, a) * double(q) / 1000;
    qint64 k = truncatedInt32(std::pow(10.0, -a) * rmax * 1000);
    const qint64 t = truncatedInt32(std::pow(10.0, -b) * 1000 * leftMaximum);
    // The same search for the maximum, upward this time, so that the range grows at its upper end.
    if (k != 0 && t != 0)
        while (k % t != 0 && t % k != 0)
            ++k;
    const double newMaximum = std::pow(10.0, a) * double(k) / 1000;
    return zeroAligned({newMinimum, newMaximum}, {leftMinimum, leftMaximum});
}

QPair<double, double> Vtl15CegrGraph::zeroAligned(const QPair<double, double>& range,
                                                  const QPair<double, double>& reference)
{
    const double a0 = range.first;
    const double a1 = range.second;
    const double b0 = reference.first;
    const double b1 = reference.second;
    // Only ranges with zero strictly inside have a zero line to align; all others are returned
    // unchanged. The test also keeps both shares between 0 and 1, so the divisions below are
    // defined.
    if (!(a0 < 0 && 0 < a1 && b0 < 0 && 0 < b1))
        return range;
    // The share of the range below zero: -3 to 5 gives 0.375, and a reference from -400 to 400
    // gives 0.5.
    const double fa = std::fabs(a0) / (a1 + std::fabs(a0));
    const double fb = std::fabs(b0) / (b1 + std::fabs(b0));
    if (fa == fb)
        return range;
    // The minimum that puts zero at the reference's share while the maximum stays: for a maximum
    // of 5 and a share of 0.5 it is -5.
    const double f = -fb * a1 / (1 - fb);
    // The range is only widened, so no value drops out of it: -3 to 5 becomes -5 to 5. When the
    // minimum already lies lower, the maximum gives way instead, and -8 to 5 becomes -8 to 8.
    if (a0 > f)
        return {f, a1};
    return {a0, (1 - fb) * (-a0) / fb};
}

void Vtl15CegrGraph::updateRightScale()
{
    if (!hasRightScale())
        return;
    // Reads the ticks the left painter holds, so the left scale has to be painted first. The
    // result goes to the right painter only; paintScales decides whether the range itself takes
    // it.
    const QPair<double, double> range =
        rightVerticalRangeFor(m_leftPainter.minimumTick(), m_leftPainter.maximumTick());
    m_rightPainter.setRightRange(range.first, range.second);
}

QPair<double, double> Vtl15CegrGraph::rightVerticalRangeAt(const Vtl15CegeCoordinateMatrix& view)
{
    Vtl15CmgrVerticalRange* left = selectedRange(0);
    Vtl15CmgrVerticalRange* right = selectedRange(1);
    if (!left || !right)
        return {kFallbackFrom, kFallbackTo};
    // A range that does not scale itself keeps its limits whatever the left ticks are.
    if (!right->isAutoScale())
        return pairOf(right->range());
    const Vtl15CmgeRect64 r = sceneRect();
    const Vtl15CegrCoordinateMatrix m = waveformMatrix(
        plotRect(view.deviceRect()), view.sceneRect(), left->range(), r.top(), r.bottom());
    // Takes the left ticks for this view without painting, so a search can adapt the right range
    // on its own. After sorting, the first and last are the outermost ticks.
    QList<double> ticks = m_leftPainter.stepTicks(m);
    std::sort(ticks.begin(), ticks.end());
    // Without ticks both ends are 0, which switches off the divisor search and the zero alignment
    // in rightVerticalRangeFor.
    const double first = ticks.isEmpty() ? 0.0 : ticks.first();
    const double last = ticks.isEmpty() ? 0.0 : ticks.last();
    return rightVerticalRangeFor(first, last);
}

void Vtl15CegrGraph::applyRightScaleRange(const Vtl15CegeCoordinateMatrix& view)
{
    // Has to come first, because the left range is what rightVerticalRangeAt takes its ticks from.
    resetLeftScaleRange();
    Vtl15CmgrVerticalRange* right = selectedRange(1);
    if (hasRightScale() && right) {
        const QPair<double, double> range = rightVerticalRangeAt(view);
        right->setRange({range.first, range.second});
    }
}

void Vtl15CegrGraph::resetLeftScaleRange()
{
    Vtl15CmgrVerticalRange* left = selectedRange(0);
    if (left && !isFiniteRange(left->range()))
        left->setRange(Vtl15CmgrDoubleRange(kFallbackFrom, kFallbackTo));
}

// ---- search ----------------------------------------------------------------------------------

bool Vtl15CegrGraph::findNearestPoint(Vtl15SmgrDot& dot, QPointF& devicePoint,
                                      Vtl15ImgrWaveform*& waveform, double& distance,
                                      const QPointF& position,
                                      const Vtl15CegeCoordinateMatrix& view)
{
    // Brings the right range up to date for this view before any waveform is mapped with it.
    applyRightScaleRange(view);
    const Vtl15CmgeRect64 r = sceneRect();
    const int count = visibleNonLimitCount();
    const QRectF plot = plotRect(view.deviceRect());
    double best = qQNaN();
    Vtl15SmgrDot bestDot;
    QPointF bestPoint;
    Vtl15ImgrWaveform* bestWaveform = nullptr;
    int running = 0;
    for (const std::shared_ptr<Vtl15ImgrWaveform>& candidate : m_waveforms) {
        if (!candidate) {
            qWarning() << "no waveform";
            continue;
        }
        const QSharedPointer<Vtl15CpcWaveformInfo> info = candidate->waveformInfo();
        // Hidden waveforms and limits get -1 as a sign that they have no place; the others are
        // numbered as in a paint, so that bars are searched where they are drawn. A visible limit
        // is still searched further down.
        if (candidate->isLimit() || !info || !info->isVisible())
            candidate->setPosition(-1, -1);
        else
            candidate->setPosition(running++, count);
        if (!info) {
            qWarning() << "no waveformInfo";
            continue;
        }
        if (!info->isVisible())
            continue;
        if (!m_commander) {
            qWarning() << "no verticalRangeCommander";
            continue;
        }
        const Vtl15CegrCoordinateMatrix m =
            waveformMatrix(plot, view.sceneRect(), m_commander->verticalRange(candidate.get()),
                           r.top(), r.bottom());
        Vtl15SmgrDot foundDot;
        QPointF foundPoint;
        double foundDistance = qQNaN();
        if (!candidate->findNearestPoint(foundDot, foundPoint, foundDistance, position, m,
                                         m_horizontalScaleType, m_verticalScaleType))
            continue;
        // NaN stands for no hit so far. At equal distance the waveform earlier in the list wins.
        if (std::isnan(best) || foundDistance < best) {
            best = foundDistance;
            bestDot = foundDot;
            bestPoint = foundPoint;
            bestWaveform = candidate.get();
        }
    }
    // With nothing found, the caller's variables are left as they were.
    if (std::isnan(best))
        return false;
    dot = bestDot;
    devicePoint = bestPoint;
    waveform = bestWaveform;
    distance = best;
    return true;
}

QList<Vtl15CmgrVerticalSection>
Vtl15CegrGraph::verticalSections(const QPointF& position, const Vtl15CegeCoordinateMatrix& view)
{
    QList<Vtl15CmgrVerticalSection> sections;
    if (!m_commander) {
        qWarning() << "no verticalRangeCommander";
        return sections;
    }
    const Vtl15CmgeRect64 r = sceneRect();
    const int count = visibleNonLimitCount();
    const QRectF plot = plotRect(view.deviceRect());
    int running = 0;
    for (const std::shared_ptr<Vtl15ImgrWaveform>& candidate : m_waveforms) {
        if (!candidate)
            continue;
        const QSharedPointer<Vtl15CpcWaveformInfo> info = candidate->waveformInfo();
        // The same numbering as in a paint, because drawers such as the bars calculate their
        // points from it.
        if (candidate->isLimit() || !info || !info->isVisible())
            candidate->setPosition(-1, -1);
        else
            candidate->setPosition(running++, count);
        if (!info || !info->isVisible())
            continue;
        const Vtl15CegrCoordinateMatrix m =
            waveformMatrix(plot, view.sceneRect(), m_commander->verticalRange(candidate.get()),
                           r.top(), r.bottom());
        const QList<QPair<Vtl15SmgrDot, QPointF>> found =
            candidate->findVerticalDataPoints(position, m);
        for (const QPair<Vtl15SmgrDot, QPointF>& pair : found) {
            // The second dot of a section holds the place on the device instead of a value: x
            // rounded to a whole pixel, y with its fraction. nearestSectionIndex compares this y.
            const Vtl15SmgrDot device{qRound64(pair.second.x()), pair.second.y()};
            sections.append(Vtl15CmgrVerticalSection(candidate.get(), pair.first, device));
        }
    }
    return sections;
}

int Vtl15CegrGraph::nearestSectionIndex(const QList<Vtl15CmgrVerticalSection>& sections, double y)
{
    // An empty list returns -1. The y passed is a device coordinate, and of two equally near
    // sections the earlier one is taken.
    int nearest = -1;
    double best = 0.0;
    for (int i = 0; i < sections.size(); ++i) {
        const double distance = std::fabs(sections.at(i).second().y - y);
        if (nearest < 0 || distance < best) {
            nearest = i;
            best = distance;
        }
    }
    return nearest;
}

int Vtl15CegrGraph::removeHiddenSections(QList<Vtl15CmgrVerticalSection>& sections)
{
    // Sections without a waveform or without an info go too. The return value is the number of
    // sections left, not of those removed.
    sections.erase(std::remove_if(sections.begin(), sections.end(),
                                  [](const Vtl15CmgrVerticalSection& section) {
                                      Vtl15ImgrWaveform* waveform = section.waveform();
                                      if (!waveform)
                                          return true;
                                      const QSharedPointer<Vtl15CpcWaveformInfo> info =
                                          waveform->waveformInfo();
                                      return !info || !info->isVisible();
                                  }),
                   sections.end());
    return sections.size();
}

QPointF Vtl15CegrGraph::dotToDevice(const Vtl15CegrCoordinateMatrix& matrix, Vtl15ImgrWaveform*,
                                    const Vtl15SmgrDot& dot)
{
    const QPointF p0 = matrix.mapToDevice({dot.x, dot.y});
    // One unit further on; half the distance puts the dot in the middle of its unit. If x falls on
    // pixel 100 and x + 1 on 120, the result is 110.
    const QPointF p1 = matrix.mapToDevice({dot.x + 1, dot.y});
    return QPointF(p0.x() + (p1.x() - p0.x()) * 0.5, p0.y());
}

QPointF Vtl15CegrGraph::dotOffsetFromCentre(const Vtl15CegrCoordinateMatrix& matrix,
                                            Vtl15ImgrWaveform* waveform, const Vtl15SmgrDot& dot)
{
    QPointF p = dotToDevice(matrix, waveform, dot);
    if (waveform) {
        Vtl15SmgrDot found;
        QPointF foundPoint;
        double distance = 0;
        // The point the waveform itself finds nearest takes precedence over the calculated middle,
        // which remains when the search finds nothing.
        if (waveform->findNearestPoint(found, foundPoint, distance, p, matrix,
                                       m_horizontalScaleType, m_verticalScaleType))
            p = foundPoint;
    }
    const QRectF& d = matrix.deviceRect();
    // The offset is a share of the plot's size: -0.5 at the left or top edge, 0 in the centre and
    // 0.5 at the right or bottom. In a plot from 60 with a width of 680, x 400 gives 0.
    return QPointF((p.x() - d.x()) / d.width() - 0.5, (p.y() - d.y()) / d.height() - 0.5);
}

// A press changes nothing in this class.
void Vtl15CegrGraph::pressAt(const QPointF&, const Vtl15CegeCoordinateMatrix&) { }

} // namespace Vtl15
