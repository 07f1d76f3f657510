#pragma once

#include <QtWidgets/QFrame>

namespace Vtl15 {

class Vtl15CmgrCurveLimits;
class Vtl15CmgrDoubleRange;
class Vtl15CmgrInt64Range;
class Vtl15CwgCurveEditorBar;
class Vtl15CwgCurveEditorView;

// The voltage-tolerance curve editor of the program options: the curve view above the bar with
// the selected point's time and voltage and the reset button. The ANSI and CBEMA option pages
// derive from it, give it their curve limits and restore their default curves in resetCurve.
// GUI thread.
class Vtl15CwgCurveEditor : public QFrame
{
    Q_OBJECT

public:
    explicit Vtl15CwgCurveEditor(QWidget* parent = nullptr);
    ~Vtl15CwgCurveEditor() override;

    // Puts the default curves into the edited limits; nothing here.
    virtual void resetCurve();

    Vtl15CwgCurveEditorView* view() const { return m_view; }
    Vtl15CwgCurveEditorBar* bar() const { return m_bar; }

    // Forwarders to the view.
    Vtl15CmgrCurveLimits* curveLimits() const;
    void setCurveLimits(Vtl15CmgrCurveLimits* limits);
    int curveType() const;
    void setCurveType(int curveType);
    void setHorizontalRange(const Vtl15CmgrInt64Range& range);
    void setVerticalRange(const Vtl15CmgrDoubleRange& range);

public slots:
    // resetCurve, then a repaint.
    void slotResetCurve();

private:
    Vtl15CwgCurveEditorView* m_view = nullptr;
    Vtl15CwgCurveEditorBar* m_bar = nullptr;
};

} // namespace Vtl15
