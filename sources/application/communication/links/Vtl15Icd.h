#pragma once

#include "Vtl15IcdUsage.h"
#include "Vtl15IcgBase.h"

#include "Vtl15CetTaskProcessor.h"

namespace Vtl15 {

// Base of the download controllers: the handler through which the import commander works on an
// analyzer's recorded data. It sends nothing itself; its sub-operations run as tasks through the
// task processor (stamped with the running import's id as group id) while it waits on the import
// commander's thread. A discard (setDiscarded from the import commander's abort) ends its loops.
// Each model's controller also answers which folders and files of its medium hold recordings.
class Vtl15Icd : public Vtl15IcgBase, public Vtl15IcdUsage
{
    Q_OBJECT
    Q_INTERFACES(Vtl15::Vtl15IcdDocumentController)

public:
    explicit Vtl15Icd(QObject* parent = nullptr);
    ~Vtl15Icd() override = default;

    // The processor of the sub-tasks; owned.
    Vtl15CetTaskProcessor& taskProcessor() { return m_taskProcessor; }

signals:
    // Progress 0 to 100 of the running operation.
    void signalOperationProgress(Vtl15::Vtl15Imo::Operation eOperation, float fProgress);

private:
    Vtl15CetTaskProcessor m_taskProcessor;
};

} // namespace Vtl15
