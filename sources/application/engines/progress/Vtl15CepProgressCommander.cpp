/*
 * Keeps the latest progress per stage and emits the weighted sum after each accepted report; reset
 * and finish bypass the sum.
 */
#include "Vtl15CepProgressCommander.h"

#include <QtCore/QDebug>

namespace Vtl15 {

const Vtl15CmgMap<Vtl15CepProgressCommander::Stage, float>&
Vtl15CepProgressCommander::stageWeights() const
{
    static const Vtl15CmgMap<Stage, float> weights = Vtl15CmgMap<Stage, float>()
        << qMakePair(Stage_Check, 0.1f) << qMakePair(Stage_Transfer, 0.4f)
        << qMakePair(Stage_Update, 0.4f) << qMakePair(Stage_Close, 0.1f);
    return weights;
}

void Vtl15CepProgressCommander::setStageProgress(int stage, float progress)
{
    const Vtl15CmgMap<Stage, float>& weights = stageWeights();
    // Stage has int as its fixed underlying type, so casting any int is well defined before this
    // check.
    if (!weights.contains(Stage(stage))) {
        qWarning() << "Invalid stage identifier: " << stage;
        return;
    }
    m_progress.insert(Stage(stage), progress);
    float overall = 0.0f;
    // Unreported stages count as 0: check at 1 and transfer at 0.5 give 0.1 + 0.4 * 0.5 = 0.3.
    for (auto it = weights.constBegin(); it != weights.constEnd(); ++it)
        overall += it.value() * m_progress.value(it.key(), 0.0f);
    emit signalUploadProgress(overall);
}

void Vtl15CepProgressCommander::reset()
{
    m_progress.clear();
    emit signalUploadProgress(0.0f);
}

void Vtl15CepProgressCommander::finish()
{
    m_progress.clear();
    emit signalUploadProgress(1.0f);
}

} // namespace Vtl15
