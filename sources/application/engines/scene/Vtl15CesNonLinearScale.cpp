#include "Vtl15CesNonLinearScale.h"

#include "ZoomLevelSource.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CesNonLinearScale::Vtl15CesNonLinearScale() = default;

Vtl15CesNonLinearScale::~Vtl15CesNonLinearScale() = default;

void Vtl15CesNonLinearScale::setScale(ZoomLevelSource* scale)
{
    if (m_notifier)
        disconnect(m_notifier, SIGNAL(signalZoomChanged(int)), this,
                   SLOT(slotRecalculateVale(int)));
    m_scale = scale;
    m_notifier = scale ? scale->zoomNotifier() : nullptr;
    if (m_notifier)
        connect(m_notifier, SIGNAL(signalZoomChanged(int)), this, SLOT(slotRecalculateVale(int)));
}

void Vtl15CesNonLinearScale::setValues(const QVector<qint64>& values)
{
    m_values = values;
}

qint64 Vtl15CesNonLinearScale::value() const
{
    if (m_values.isEmpty())
        return 1;
    // The widget's slider starts at 0; a level it should never give (negative) is taken like
    // one beyond the table rather than indexing before it.
    // A widget whose notifier is gone has been destroyed and is not asked.
    const int level = m_scale && m_notifier ? m_scale->zoomLevel() : 0;
    if (level >= 0 && level < m_values.size())
        return m_values.at(level);
    return m_values.last();
}

void Vtl15CesNonLinearScale::slotRecalculateVale(int iValue)
{
    if (iValue >= 0 && iValue < m_values.size()) {
        emit valueChanged(m_values.at(iValue));
        return;
    }
    qWarning() << "Invalid param" << iValue;
}

} // namespace Vtl15
