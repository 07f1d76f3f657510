#include "Vtl15CpsMenu.h"

#include "Vtl15CpsGeneral.h"
#include "Vtl15IpsRecordingCapabilities.h"

#include <QtCore/QDebug>

namespace Vtl15 {

const Vtl15IpsRecordingCapabilities* Vtl15CpsMenu::recordingCapabilities() const
{
    if (m_recordingCapabilities != nullptr)
        return m_recordingCapabilities;
    return m_general != nullptr ? m_general->analyzerRecordingCapabilities() : nullptr;
}

namespace {

constexpr int kPageCount = 6;
constexpr quint8 kHalfPeriodAveraging = 1;
constexpr quint8 kFlickerMeasure = 29;

} // namespace

bool Vtl15CpsMenu::isPermittedWithNorm(int item) const
{
    return recordingCapabilities() && recordingCapabilities()->isPagePermittedWithNorm(item);
}

bool Vtl15CpsMenu::isItemEnabled(int item) const
{
    if (item < 0 || item >= kPageCount) {
        qWarning() << "invalid item";
        return false;
    }
    if (!m_general)
        return false;

    const bool norm = m_general->isEn50160();
    const bool specs = isPermittedWithNorm(item);
    const bool inrush = m_general->isInrushStartMode();
    const bool halfPeriod = m_general->averagingTime(0) == kHalfPeriodAveraging;
    const bool eventsPage = (!norm || specs) && !inrush;

    switch (item) {
    case 0: return !m_general->isDc();
    case 1: return eventsPage;
    case 2: return m_general->isClampsTypeAllowed() && eventsPage;
    case 3:
        return m_general->isClampsTypeAllowed()
            && ((!norm && !halfPeriod)
                || (norm && specs
                    && (!halfPeriod || m_general->isNormUnbalanceExtended()
                        || m_general->isNormPolish() || m_general->isNormFrequencyInterval())));
    case 4: return !halfPeriod && (!norm || specs);
    default:
        return !(halfPeriod && !norm) && m_general->isMeasureSupported(kFlickerMeasure)
            && (!norm || specs);
    }
}

} // namespace Vtl15
