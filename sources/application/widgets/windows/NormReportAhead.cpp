/*
 * Evaluates a report in the background for the choice the provider currently returns, so that take
 * can hand it over already started. A timer drives poll, which compares the choice with the one
 * evaluated and the one seen last. A replaced evaluation is stopped and kept aside until it has
 * finished, because destroying it earlier would make the poll wait for its worker.
 */
#include "NormReportAhead.h"

#include "NormReportEvaluation.h"
#include "Vtl15CwiReport50160.h"

#include <algorithm>

namespace Vtl15 {

NormReportAhead::NormReportAhead(ChoiceProvider provider, QObject* parent)
    : QObject(parent)
    , m_provider(std::move(provider))
{
    m_timer.setInterval(kPollMs);
    connect(&m_timer, &QTimer::timeout, this, &NormReportAhead::poll);
}

NormReportAhead::~NormReportAhead()
{
    // All workers are told to stop before the first is waited for, so they wind down together.
    m_timer.stop();
    if (m_evaluation)
        m_evaluation->stop();
    for (const auto& stopped : m_stopped)
        stopped->stop();
    // Each destructor waits for its worker, which ends before its next operation.
    m_evaluation.reset();
    m_stopped.clear();
}

void NormReportAhead::adopt(const NormReportChoice& choice,
                            std::unique_ptr<Reports::NormReportEvaluation> evaluation)
{
    // A refused evaluation is destroyed on return, as the parameter owns it.
    if (!evaluation || m_evaluated)
        return;
    m_evaluation = std::move(evaluation);
    m_evaluated = choice;
    m_adopted = true;
    ++m_started;
}

void NormReportAhead::start()
{
    m_polling = true;
    QTimer::singleShot(0, this, &NormReportAhead::poll);
    m_timer.start();
}

void NormReportAhead::poll()
{
    freeEnded();
    if (!m_polling || !m_provider)
        return;
    const std::optional<NormReportChoice> polled = m_provider();
    if (!polled)
        return;
    const NormReportChoice& choice = *polled;
    if (m_evaluated && *m_evaluated == choice) {
        m_lastSeen = choice;
        m_adopted = false;
        return;
    }
    // A choice other than the adopted one's is the first the user sees: it is evaluated at once.
    const bool first = !m_evaluated || m_adopted;
    m_adopted = false;
    // After the first evaluation a new choice must appear in two polls in a row: A, B, B starts B
    // at the second B, while A, B, C starts nothing yet.
    const bool settled = m_lastSeen && *m_lastSeen == choice;
    m_lastSeen = choice;
    if (!first && !settled)
        return;
    if (m_evaluation) {
        m_evaluation->stop();
        m_stopped.push_back(std::move(m_evaluation));
    }
    m_evaluation = Vtl15CwiReport50160::startEvaluation(choice);
    // Noted even when no evaluation came back, so the same choice is not tried again at each poll.
    m_evaluated = choice;
    if (m_evaluation)
        ++m_started;
}

void NormReportAhead::freeEnded()
{
    m_stopped.erase(std::remove_if(m_stopped.begin(), m_stopped.end(),
                                   [](const std::unique_ptr<Reports::NormReportEvaluation>& e) {
                                       return e->isFinished();
                                   }),
                    m_stopped.end());
}

std::unique_ptr<Reports::NormReportEvaluation> NormReportAhead::take(const NormReportChoice& choice)
{
    // The flag also holds back the single shot of start, which stopping the timer does not cancel.
    m_polling = false;
    m_timer.stop();
    if (!m_evaluation || !m_evaluated || *m_evaluated != choice)
        return nullptr;
    m_evaluated.reset();
    return std::move(m_evaluation);
}

} // namespace Vtl15
