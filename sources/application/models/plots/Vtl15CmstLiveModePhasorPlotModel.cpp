/*
 * Holds the dots and labels of a phasor diagram and derives both ranges from the largest y at each
 * call, so there is no stored maximum to keep up to date. Dots and labels are replaced
 * independently, each change bracketed by two signals, the first with the old range.
 */
#include "Vtl15CmstLiveModePhasorPlotModel.h"

#include <cmath>

namespace Vtl15 {

Vtl15CmstLiveModePhasorPlotModel::Vtl15CmstLiveModePhasorPlotModel(
    const Vtl15CmgValueTypeWithUnit& valueType, QObject* parent)
    : Vtl15ImstPhasorPointDataPlotModel(parent)
    , m_valueType(valueType)
{
}

Vtl15CmgValueTypeWithUnit Vtl15CmstLiveModePhasorPlotModel::valueType() const
{
    return m_valueType;
}

double Vtl15CmstLiveModePhasorPlotModel::largestMagnitude() const
{
    double largest = 0.0;
    for (const Vtl15SmgrDot& dot : m_dots) {
        if (dot.y > largest)
            largest = dot.y;
    }
    return largest;
}

QPair<qint64, qint64> Vtl15CmstLiveModePhasorPlotModel::horizontalRange() const
{
    const double largest = largestMagnitude();
    if (!(largest > 0.0))
        return qMakePair(qint64(0), qint64(0));
    // Rounded up because a plain cast truncates: 229.3 gives 230, where 229 would leave the
    // longest phasor outside the range.
    return qMakePair(qint64(0), qint64(std::ceil(largest)));
}

QVector<Vtl15SmgrDot> Vtl15CmstLiveModePhasorPlotModel::data(qint64, qint64, unsigned)
{
    return m_dots;
}

QPair<double, double> Vtl15CmstLiveModePhasorPlotModel::verticalRange() const
{
    return qMakePair(0.0, largestMagnitude());
}

QVector<QString> Vtl15CmstLiveModePhasorPlotModel::labels() const
{
    return m_labels;
}

void Vtl15CmstLiveModePhasorPlotModel::setData(const QVector<Vtl15SmgrDot>& dots)
{
    if (dots.isEmpty()) {
        // clear() sends its own pair of signals, so returning here keeps it to one pair per call.
        clear();
        return;
    }
    emit signalDataModelAboutToChange(horizontalRange());
    // Vectors that share one buffer hold equal dots, so the assignment can be skipped; the signals
    // go out either way.
    if (!m_dots.isSharedWith(dots))
        m_dots = dots;
    emit signalDataModelChanged();
}

void Vtl15CmstLiveModePhasorPlotModel::setLabels(const QVector<QString>& labels)
{
    emit signalDataModelAboutToChange(horizontalRange());
    if (!m_labels.isSharedWith(labels))
        m_labels = labels;
    emit signalDataModelChanged();
}

void Vtl15CmstLiveModePhasorPlotModel::clear()
{
    emit signalDataModelAboutToChange(horizontalRange());
    m_dots.clear();
    emit signalDataModelChanged();
}

} // namespace Vtl15
