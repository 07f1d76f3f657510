#pragma once

#include "Vtl15ItgR26.h"

#include <QtCore/QByteArray>

#include <memory>

namespace Vtl {

class SimCardFiles;

// How an R26-family analyzer formats its card: "FF" (the older procedure) empties the point
// folders and, kLateAnswerDelayMs later, sends a status answer of its own; "Ff" (the newer one)
// needs a stopped analyzer, switches to the format state, and each "OR" poll moves the progress
// on by 25 % until at 100 % the folders are emptied and the analyzer is stopped again. Not
// thread-safe: the peer calls it under its own lock.
class SimR26Format final
{
public:
    static constexpr int kLateAnswerDelayMs = 300;
    static constexpr int kProgressStepPercent = 25;

    // A telegram for the command, or null when the format does not play it.
    static std::unique_ptr<Vtl15::Vtl15ItgR26> create(const QByteArray& code);
    // state: the analyzer's state (1 stopped, 3 format) that the procedures read and change.
    Vtl15::Vtl15ItgR26::OperationStatus handle(Vtl15::Vtl15ItgR26& telegram, int& state,
                                               SimCardFiles& files);
    // The frame the analyzer sends later on its own, once; empty for none.
    QByteArray takeLateAnswer();

private:
    int m_progress = 0;
    QByteArray m_lateAnswer;
};

} // namespace Vtl
