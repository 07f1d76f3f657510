#pragma once

#include "Vtl15CpiRecordContainer.h"
#include "Vtl15CpiScreanRecord.h"

namespace Vtl15 {

// The list of the screenshots of the connected analyzer that the import screens show, kept in
// ascending record number and refreshed by merge passes or by a clear-and-append collection.
class Vtl15CpiScreanInfoContainer : public Vtl15CpiRecordContainer<Vtl15CpiScreanRecord>
{
    Q_OBJECT

public:
    explicit Vtl15CpiScreanInfoContainer(QObject* parent = nullptr);
    // A new object under the same parent with the same records and cursor; no connections.
    Vtl15CpiScreanInfoContainer(const Vtl15CpiScreanInfoContainer& other);
    ~Vtl15CpiScreanInfoContainer() override = default;

    // Copies the records and the cursor without a signal.
    Vtl15CpiScreanInfoContainer& operator=(const Vtl15CpiScreanInfoContainer& other);

    // merge() announces an insertion or removal by signalScreansProgressStart(); endMerge() emits
    // signalScreansProgressStop().

signals:
    void signalScreansProgressStart();
    void signalScreansProgressStop();

public slots:
    // Empties the list and puts the cursor at the start; signalScreansProgressStart().
    void slotClearScreans();

protected:
    void progressStarted() override;
    void progressStopped() override;
};

} // namespace Vtl15
