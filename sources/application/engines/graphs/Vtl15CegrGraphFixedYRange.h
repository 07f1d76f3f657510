#pragma once

#include "Vtl15CegrGraph.h"
#include "Vtl15CmgrInt64Range.h"

namespace Vtl15 {

// A graph whose scene has a fixed vertical extent (the proportion axis of the time plots)
// instead of one that follows the waveforms' values. A fixed range of (0, 0) means none: the
// graph then answers like the graph base.
class Vtl15CegrGraphFixedYRange : public Vtl15CegrGraph
{
    Q_OBJECT

public:
    Vtl15CegrGraphFixedYRange(const Vtl15CmgrInt64Range& fixedRange, int horizontalQuantity,
                              QPair<int, int> scalePainterPair, const QColor& background,
                              const QColor& foreground, bool penWidthFlag, PenWidth penWidth,
                              QObject* parent = nullptr);
    ~Vtl15CegrGraphFixedYRange() override;

    qint64 verticalMinimum() const override;
    qint64 verticalMaximum() const override;
    const Vtl15CmgrInt64Range& fixedRange() const { return m_fixedRange; }

private:
    bool hasFixedRange() const { return m_fixedRange != Vtl15CmgrInt64Range(); }

    Vtl15CmgrInt64Range m_fixedRange;
};

} // namespace Vtl15
