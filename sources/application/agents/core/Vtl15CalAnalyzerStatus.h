#pragma once

#include "Vtl15CmgMeasurementPointNumber.h"

#include <QtCore/QObject>
#include <QtCore/QString>

namespace Vtl15 {

// Reads the connected analyzer's status as the live-mode presenter's status data hold it; keeps
// no state of its own, so users build it on the stack or hold it by value. GUI thread.
class Vtl15CalAnalyzerStatus : public QObject
{
    Q_OBJECT

public:
    explicit Vtl15CalAnalyzerStatus(QObject* parent = nullptr);
    ~Vtl15CalAnalyzerStatus() override = default;

    // The text of a status field (Vtl15CplStatusData::Field), "Not available" when it has none.
    QString statusText(int key) const;
    // The recording state (Vtl15CplStatusData::AnalyzerState; 2 while recording).
    int presentRecordingState() const;
    // The measurement point the analyzer reported as active.
    Vtl15CmgMeasurementPointNumber currentPoint() const;
};

} // namespace Vtl15
