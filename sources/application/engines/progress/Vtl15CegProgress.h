#pragma once

#include "Vtl15IegProgress.h"

namespace Vtl15 {

// Progress of an operation of known length: registers for its lifetime and announces its value at
// most about 400 times per run (every maximum/400 steps, and at the maximum).
//
// Keep it for exactly the duration of the operation (a local variable or a shared pointer) and
// advance it on the thread that created it.
class Vtl15CegProgress : public Vtl15IegProgress
{
    Q_OBJECT

public:
    // Number of announcements a full run is thinned to.
    static constexpr quint32 kAnnouncementsPerRun = 400;

    // A maximum of 0 marks an operation of unknown length: only the value 0 is accepted.
    Vtl15CegProgress(ProgressType type, uint priority, uint maximum);
    ~Vtl15CegProgress() override;

public slots:
    // A value beyond the maximum is stored but warned about ("invalid value:") and not announced.
    void slotIncrement(uint uiSteps);
    void slotIncrement();
    // A value beyond the maximum is refused with the warning "invalid value:".
    void slotSetValue(uint uiValue);

private:
    void announceIfDue();

    quint32 m_step = 0;
    quint32 m_nextUpdate = 0;
};

} // namespace Vtl15
