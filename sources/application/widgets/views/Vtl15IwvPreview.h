#pragma once

#include "Vtl15Iwv.h"

namespace Vtl15 {

class Vtl15ImaHistoryProjection;

// Base of the result views of the analysis window (general, measurements, events): each gives
// the history band its projection, tells when its data changed and encloses every plot or
// report it starts in signalReportPlotGenerate(true) ... (false). GUI thread.
class Vtl15IwvPreview : public Vtl15Iwv
{
    Q_OBJECT

public:
    explicit Vtl15IwvPreview(QWidget* parent = nullptr);
    ~Vtl15IwvPreview() override;

    // The projection the history view shows for this preview; null while nothing is bound.
    virtual Vtl15ImaHistoryProjection* historyProjection() const = 0;

signals:
    void dataChanged();
    void signalReportPlotGenerate(bool start);

public slots:
    // The rows of the history band were switched on or off; nothing by default.
    virtual void slotRowsChanged(bool changed = true);
};

} // namespace Vtl15
