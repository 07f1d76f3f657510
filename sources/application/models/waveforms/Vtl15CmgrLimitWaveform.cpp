/*
 * Draws the limit model's samples against those of the related models and answers point searches,
 * navigation and extent queries. Nothing fetched is kept here: each paint or search takes the
 * visible range from the matrix, reads the model through visibleSamples() and passes the result to
 * the drawer. Painting uses both kinds of model, searches and navigation only the limit model, and
 * the vertical bounds only the related models. The models are held by QPointer and may vanish
 * between calls, so each use tests for null first.
 */
#include "Vtl15CmgrLimitWaveform.h"

#include "Vtl15IegrDraw.h"

#include <QtCore/QDebug>

#include <cmath>
#include <limits>

namespace Vtl15 {

namespace {

// The smaller (larger) of two values where a NaN gives way to the other.
double nanSkippingMin(double a, double b)
{
    // The tests are needed because a comparison with NaN is false, so qMin would choose by
    // argument order: qMin(3, NaN) gives NaN. Here (NaN, 3) and (3, NaN) both give 3, and two NaNs
    // stay NaN.
    if (std::isnan(a))
        return b;
    if (std::isnan(b))
        return a;
    return qMin(a, b);
}

double nanSkippingMax(double a, double b)
{
    if (std::isnan(a))
        return b;
    if (std::isnan(b))
        return a;
    return qMax(a, b);
}

} // namespace

Vtl15CmgrLimitWaveform::Vtl15CmgrLimitWaveform(Vtl15ImstLimitBoundedDataPlotModel* limitModel)
    : m_limitModel(limitModel)
{
    // The limits' quantity follows the bars they watch, so only the data changes are relayed.
    if (m_limitModel) {
        connect(m_limitModel, &Vtl15ImstPlotModel::signalDataModelAboutToChange, this,
                &Vtl15ImgrWaveform::signalModelAboutToChange);
        connect(m_limitModel, &Vtl15ImstPlotModel::signalDataModelChanged, this,
                &Vtl15ImgrWaveform::signalModelChanged);
    }
}

Vtl15CmgrLimitWaveform::~Vtl15CmgrLimitWaveform() = default;

void Vtl15CmgrLimitWaveform::addRelatedModel(Vtl15ImstBoundedDataPlotModel* model)
{
    if (!model)
        return;
    // Entries are compared by address. The entry of a destroyed model turns null but keeps its
    // place, so relatedModelCount() still counts it.
    for (const QPointer<Vtl15ImstBoundedDataPlotModel>& listed : qAsConst(m_relatedModels)) {
        if (listed == model)
            return;
    }
    m_relatedModels.append(model);
}

Vtl15SmgrPlotSamples Vtl15CmgrLimitWaveform::visibleSamples(Vtl15ImstBoundedDataPlotModel* model,
                                                            const Vtl15CegrCoordinateMatrix& matrix)
{
    qint64 from = 0;
    qint64 to = 0;
    unsigned pixelCount = 0;
    // The range and pixel count reach the model only when visibleRange() has accepted the matrix;
    // until then they hold just the zeros from above.
    if (!model || !visibleRange(matrix, from, to, pixelCount))
        return {};
    return Vtl15SmgrPlotSample::fromBounded(model->data(from, to, pixelCount));
}

void Vtl15CmgrLimitWaveform::paint(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix, int,
                                   int, int, int, bool grey)
{
    // The drawer is used below without a test of its own, so this check has to come first.
    if (!canQuery(m_limitModel))
        return;
    draw()->setGrey(grey);
    QVector<Vtl15SmgrPlotSamples> related;
    related.reserve(m_relatedModels.size());
    // Entry i of the result belongs to entry i of m_relatedModels, because a vanished model adds
    // an empty vector instead of being skipped.
    for (const QPointer<Vtl15ImstBoundedDataPlotModel>& model : qAsConst(m_relatedModels))
        related.append(visibleSamples(model, matrix));
    draw()->draw(painter, matrix, visibleSamples(m_limitModel, matrix), related);
}

bool Vtl15CmgrLimitWaveform::findNearestPoint(Vtl15SmgrDot& dot, QPointF& devicePoint,
                                              double& distance, const QPointF& position,
                                              const Vtl15CegrCoordinateMatrix& matrix, int a, int b)
{
    if (!canQuery(m_limitModel))
        return false;
    // The drawer is told the position of this waveform before the search, since findNearestPoint()
    // has no parameter for it.
    draw()->setPosition(index(), count());
    return draw()->findNearestPoint(dot, devicePoint, distance, position, matrix, a, b,
                                    visibleSamples(m_limitModel, matrix));
}

bool Vtl15CmgrLimitWaveform::point(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                   const Vtl15CegrCoordinateMatrix& matrix)
{
    // The short circuit keeps draw() from being used when the query is refused; out is then left
    // as the caller passed it.
    return canQuery(m_limitModel)
        && draw()->point(reference, out, visibleSamples(m_limitModel, matrix));
}

bool Vtl15CmgrLimitWaveform::nextPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                       const Vtl15CegrCoordinateMatrix& matrix)
{
    // Only visible samples are handed over, so stepping finds no limit outside the shown range.
    return canQuery(m_limitModel)
        && draw()->nextPoint(reference, out, visibleSamples(m_limitModel, matrix));
}

bool Vtl15CmgrLimitWaveform::previousPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                           const Vtl15CegrCoordinateMatrix& matrix)
{
    return canQuery(m_limitModel)
        && draw()->previousPoint(reference, out, visibleSamples(m_limitModel, matrix));
}

bool Vtl15CmgrLimitWaveform::firstPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                        const Vtl15CegrCoordinateMatrix& matrix)
{
    return canQuery(m_limitModel)
        && draw()->firstPoint(reference, out, visibleSamples(m_limitModel, matrix));
}

bool Vtl15CmgrLimitWaveform::lastPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                       const Vtl15CegrCoordinateMatrix& matrix)
{
    return canQuery(m_limitModel)
        && draw()->lastPoint(reference, out, visibleSamples(m_limitModel, matrix));
}

Vtl15CmgrRect Vtl15CmgrLimitWaveform::bounds() const
{
    if (!m_limitModel)
        return {};
    // The related models are also measured over the limit model's range, not over their own.
    const QPair<qint64, qint64> range = m_limitModel->horizontalRange();
    // NaN stands for no value yet and is replaced by the first real number. With related extents 2
    // to 5 and NaN to 7, the minimum goes NaN, 2, 2 and the maximum NaN, 5, 7.
    double minimum = std::numeric_limits<double>::quiet_NaN();
    double maximum = minimum;
    for (const QPointer<Vtl15ImstBoundedDataPlotModel>& model : qAsConst(m_relatedModels)) {
        if (!model)
            continue;
        // One pixel is asked for, so the whole range comes back as at most one sample, and first()
        // holds its lower and upper value.
        const QVector<Vtl15SmgrBoundedDot> data = model->data(range.first, range.second, 1);
        if (data.isEmpty())
            continue;
        minimum = nanSkippingMin(minimum, data.first().lower.y);
        maximum = nanSkippingMax(maximum, data.first().upper.y);
    }
    return {Vtl15CmgrPoint(range.first, minimum), Vtl15CmgrPoint(range.second, maximum)};
}

Vtl15CmgrSize Vtl15CmgrLimitWaveform::zoomStep() const
{
    if (!m_limitModel)
        return {};
    const QPair<qint64, qint64> range = m_limitModel->horizontalRange();
    // The height comes from a fresh bounds() call, so each zoom step query reads the related
    // models' data again.
    return zoomStepOf(range.second - range.first, m_limitModel->resolution(), bounds().height());
}

int Vtl15CmgrLimitWaveform::quantityType() const
{
    return m_limitModel ? int(m_limitModel->valueType().unit()) : 0;
}

QPair<qint64, qint64> Vtl15CmgrLimitWaveform::horizontalRange() const
{
    return m_limitModel ? m_limitModel->horizontalRange() : QPair<qint64, qint64>(0, 0);
}

bool Vtl15CmgrLimitWaveform::isLimit() const
{
    // This holds even after the limit model has been destroyed.
    return true;
}

} // namespace Vtl15
