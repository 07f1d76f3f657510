#pragma once

#include "Vtl15Iws.h"

namespace Vtl15 {

// A plot window. A pinned plot window keeps its place in the controller's list of plot windows
// when activated and is never reused for a pair of event plots; only the controller pins it.
class Vtl15CwsPlot : public Vtl15Iws
{
    Q_OBJECT

public:
    explicit Vtl15CwsPlot(QWidget* parent = nullptr);
    ~Vtl15CwsPlot() override = default;

    // Pins the window for good.
    void setPinned() { m_pinned = true; }
    bool isPinned() const { return m_pinned; }

    void retranslate() override { }

private:
    bool m_pinned = false;
};

} // namespace Vtl15
