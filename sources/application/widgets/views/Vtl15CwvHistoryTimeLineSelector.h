#pragma once

#include "Vtl15CwvHistory.h"

#include <QtCore/QSharedPointer>

namespace Vtl15 {

class Vtl15CmaHistoryProjectionTimeLine;
class Vtl15CpaSelection;

// The time line of the time-line selector: the recording's configurations as span lines on a
// history band, on which the user clicks the point to import. The history range's sample-date
// requests have no effect here. GUI thread.
class Vtl15CwvHistoryTimeLineSelector : public Vtl15CwvHistory
{
    Q_OBJECT

public:
    explicit Vtl15CwvHistoryTimeLineSelector(QWidget* parent = nullptr);
    ~Vtl15CwvHistoryTimeLineSelector() override = default;

    // Binds the band to the projection (not owned) and the selection, with an empty date
    // information of its own.
    void setProjection(Vtl15CmaHistoryProjectionTimeLine* projection,
                       const QSharedPointer<Vtl15CpaSelection>& selection);

protected slots:
    void slotSampleDate(bool fromStart) override;
};

} // namespace Vtl15
