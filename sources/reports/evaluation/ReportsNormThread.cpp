/*
 * Forwards a thread's run and its progress queries to one borrowed generator; without one, the run
 * ends at once with Status_ArgumentInvalid and progress stays 0.
 */
#include "ReportsNormThread.h"

#include "ReportsGeneratorWithProgressBar.h"

namespace Reports {

ReportsNormThread::ReportsNormThread(ReportsGeneratorWithProgressBar* generator)
    : QThread(nullptr)
    , m_generator(generator)
{
}

double ReportsNormThread::progress() const
{
    return m_generator != nullptr ? m_generator->progress() : 0.0;
}

void ReportsNormThread::run()
{
    m_result.store(m_generator != nullptr ? m_generator->evaluate()
                                          : Vtl15::Status_ArgumentInvalid);
}

} // namespace Reports
