#pragma once

#include "Vtl15IwhXy.h"

namespace Vtl15 {

// An x-y bar chart: the bottom labels are centred under their bars, one column per label. The
// bars themselves are drawn by the chart that derives from it. GUI thread.
class Vtl15CwhXyBar : public Vtl15IwhXy
{
    Q_OBJECT

public:
    explicit Vtl15CwhXyBar(QObject* parent = nullptr);
    ~Vtl15CwhXyBar() override;

    void paintAxisLabels(QPainter* painter, int axis) override;
    // The bars; a derived chart draws them (the base writes a warning).
    virtual void paintData(QPainter* painter);
};

} // namespace Vtl15
