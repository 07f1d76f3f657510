/*
 * Puts the three progress atomics back, one after another, not together.
 */
#include "IHasProgress.h"

namespace Reports {

IHasProgress::~IHasProgress() = default;

void IHasProgress::resetProgress()
{
    m_finished.store(false);
    m_value.store(0.0);
    m_continue.store(true);
}

} // namespace Reports
