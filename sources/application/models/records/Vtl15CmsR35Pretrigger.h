#pragma once

#include "Vtl15ImsR35.h"

#include <QtCore/QtGlobal>

class QDebug;

namespace Vtl15 {

// How much of a waveform or RMS recording lies before and after its trigger, as two counts.
class Vtl15CmsR35Pretrigger : public Vtl15ImsR35
{
public:
    Vtl15CmsR35Pretrigger() = default;
    Vtl15CmsR35Pretrigger(quint16 periodBefore, quint16 periodAfter);
    Vtl15CmsR35Pretrigger(const Vtl15CmsR35Pretrigger&) = default;
    Vtl15CmsR35Pretrigger& operator=(const Vtl15CmsR35Pretrigger&) = default;
    ~Vtl15CmsR35Pretrigger() override;

    quint16 periodBefore() const { return m_periodBefore; }
    void setPeriodBefore(quint16 value) { m_periodBefore = value; }
    quint16 periodAfter() const { return m_periodAfter; }
    void setPeriodAfter(quint16 value) { m_periodAfter = value; }

    friend bool operator==(const Vtl15CmsR35Pretrigger& a, const Vtl15CmsR35Pretrigger& b)
    {
        return a.m_periodBefore == b.m_periodBefore && a.m_periodAfter == b.m_periodAfter;
    }
    friend bool operator!=(const Vtl15CmsR35Pretrigger& a, const Vtl15CmsR35Pretrigger& b)
    {
        return !(a == b);
    }

private:
    quint16 m_periodBefore = 0;
    quint16 m_periodAfter = 0;
};

// "before/after".
QDebug operator<<(QDebug debug, const Vtl15CmsR35Pretrigger& pretrigger);

} // namespace Vtl15
