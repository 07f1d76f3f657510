#pragma once

#include "NormReportChoice.h"

#include <QtCore/QObject>
#include <QtCore/QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Reports {
class NormReportEvaluation;
} // namespace Reports

namespace Vtl15 {

// Evaluates a norm report's choice while the user still makes it: the report the user then
// asks for waits only for what is left of an evaluation that began when the choice was shown.
// From its start it polls the choice every kPollMs; the first choice is evaluated at once, a
// changed one once it has stayed the same over one poll (while the user types, nothing is
// started), and an evaluation of an earlier choice is stopped. GUI thread.
class NormReportAhead : public QObject
{
    Q_OBJECT

public:
    static constexpr int kPollMs = 250;
    // The choice as it stands; none while it cannot be evaluated (nothing is started then).
    using ChoiceProvider = std::function<std::optional<NormReportChoice>()>;

    explicit NormReportAhead(ChoiceProvider provider, QObject* parent = nullptr);
    // Stops every evaluation and waits for their workers' ends.
    ~NormReportAhead() override;

    // Before start: takes over an evaluation of choice begun before the choice was shown (when
    // the recording was opened). It counts as the first one started: the first poll that finds
    // this choice starts nothing, one that finds another choice stops it and starts that one.
    void adopt(const NormReportChoice& choice,
               std::unique_ptr<Reports::NormReportEvaluation> evaluation);
    // The first poll comes from the event loop, so that a dialog shows before it.
    void start();
    // Ends the polls and hands over the evaluation of this very choice, when one was started
    // for it and was not stopped; null otherwise (the caller evaluates).
    std::unique_ptr<Reports::NormReportEvaluation> take(const NormReportChoice& choice);

    // The choice under evaluation, when there is one.
    const std::optional<NormReportChoice>& evaluatedChoice() const { return m_evaluated; }
    // The evaluation of that choice; null when none runs.
    const Reports::NormReportEvaluation* evaluation() const { return m_evaluation.get(); }
    // How many evaluations were started (an adopted one included).
    int startedCount() const { return m_started; }

private:
    void poll();
    // Stopped evaluations whose workers have ended are freed.
    void freeEnded();

    ChoiceProvider m_provider;
    QTimer m_timer;
    std::optional<NormReportChoice> m_evaluated;
    std::optional<NormReportChoice> m_lastSeen;
    std::unique_ptr<Reports::NormReportEvaluation> m_evaluation;
    std::vector<std::unique_ptr<Reports::NormReportEvaluation>> m_stopped;
    int m_started = 0;
    bool m_polling = false;
    // An adopted evaluation not yet compared with a polled choice.
    bool m_adopted = false;
};

} // namespace Vtl15
