/*
 * Keeps the threshold list at 49 values: the constructor creates it at that length and
 * setThresholds() rejects any other, leaving the old list in place.
 */
#include "Vtl15CmsR26Harmonics.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR26Harmonics::Vtl15CmsR26Harmonics()
    : m_thresholds(kThresholdCount, 0.0f)
{
}

Vtl15CmsR26Harmonics::~Vtl15CmsR26Harmonics() = default;

bool Vtl15CmsR26Harmonics::setThresholds(const QVector<float>& thresholds)
{
    if (thresholds.size() != kThresholdCount) {
        qWarning() << "Invalid argument:" << thresholds.size();
        return false;
    }
    m_thresholds = thresholds;
    return true;
}

} // namespace Vtl15
