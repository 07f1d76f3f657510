#pragma once

#include "Vtl15CmgMap.h"

#include <QtCore/QObject>

namespace Vtl15 {

// The overall progress of a firmware upload from the progress of its four stages, each with a
// fixed weight (check 0.1, transfer 0.4, update 0.4, close 0.1). Lives with its upload handler
// and is called on the upload's thread; receivers in the GUI thread get the signal queued.
class Vtl15CepProgressCommander : public QObject
{
    Q_OBJECT

public:
    enum Stage : int {
        Stage_Check = 0,
        Stage_Transfer = 1,
        Stage_Update = 2,
        Stage_Close = 3
    };

    Vtl15CepProgressCommander() = default;
    ~Vtl15CepProgressCommander() override = default;

    // The weights of the stages; they add up to 1.
    virtual const Vtl15CmgMap<Stage, float>& stageWeights() const;
    // Records a stage's progress (0 to 1 by convention, not checked) and emits the weighted sum
    // in single precision; a stage without a weight: a warning, nothing stored or emitted.
    void setStageProgress(int stage, float progress);
    // Forget every stage's progress and emit 0, or 1.
    void reset();
    void finish();

signals:
    void signalUploadProgress(float fProgress);

private:
    Vtl15CmgMap<Stage, float> m_progress;
};

} // namespace Vtl15
