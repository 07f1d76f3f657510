#pragma once

#include <QtWidgets/QFrame>

namespace Vtl15 {

class Vtl15CmgrCurveSetSignals;
class Vtl15CmgrDoubleRange;
class Vtl15CmgrInt64Range;
class Vtl15CwgCurveEditorViewSignals;
class Vtl15ImgrCurve;

// The signalling-voltage threshold curve editor of the norm editor's additional parameters: the
// curve view over 100 Hz to 100 kHz and 0 to 10 % of the nominal voltage. GUI thread.
class Vtl15CwgCurveEditorSignals : public QFrame
{
    Q_OBJECT

public:
    explicit Vtl15CwgCurveEditorSignals(QWidget* parent = nullptr);
    ~Vtl15CwgCurveEditorSignals() override;

    // Puts a default curve into the edited set; nothing here.
    virtual void resetCurve();

    Vtl15CwgCurveEditorViewSignals* view() const { return m_view; }

    // Forwarders to the view.
    Vtl15CmgrCurveSetSignals* curveSet() const;
    void setCurveSet(Vtl15CmgrCurveSetSignals* set);
    void setHorizontalRange(const Vtl15CmgrInt64Range& range);
    void setVerticalRange(const Vtl15CmgrDoubleRange& range);

signals:
    void signalPointSelected(Vtl15ImgrCurve* pCurve, int iIndex);

public slots:
    // resetCurve, then a repaint.
    void slotResetCurve();

private:
    Vtl15CwgCurveEditorViewSignals* m_view = nullptr;
};

} // namespace Vtl15
