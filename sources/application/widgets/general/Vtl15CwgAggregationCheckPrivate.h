#pragma once

#include "AggregationCheckBoxes.h"

#include <QtWidgets/QFrame>

namespace Vtl15 {

// The column of check boxes with which the user chooses the recorded aggregates of one parameter:
// a tri-state "All" box, a separator, then Minimum, Average, Maximum and Instantaneous. Keeps
// "All" consistent with the aggregates and with those the norm forces; the settings binding is
// Vtl15CwgAggregationCheck. The masks are ORs of the Check values. GUI thread.
class Vtl15CwgAggregationCheckPrivate : public QFrame
{
    Q_OBJECT

public:
    // The boxes, in screen order; the keys are their object names.
    enum Check {
        Check_All = 1,
        Check_Min = 2,
        Check_Avg = 4,
        Check_Max = 8,
        Check_Inst = 16,
    };
    Q_ENUM(Check)

    explicit Vtl15CwgAggregationCheckPrivate(QWidget* parent = nullptr);
    ~Vtl15CwgAggregationCheckPrivate() override = default;

    int checkedMask() const { return m_boxes.checkedMask(); }
    // The boxes not hidden within the widget, "All" included, whether or not the widget is shown.
    int visibleMask() const { return m_boxes.visibleMask(); }
    int enabledMask() const { return m_boxes.enabledMask(); }
    void setEnabledMask(int mask) { m_boxes.setEnabledMask(mask); }
    void setForcedMask(int mask) { m_boxes.setForcedMask(mask); }
    int forcedMask() const { return m_boxes.forcedMask(); }
    void setCheckedMask(int mask) { m_boxes.setCheckedMask(mask); }
    void setVisibleMask(int mask) { m_boxes.setVisibleMask(mask); }
    void setSeparatorVisible(bool visible) { m_boxes.setSeparatorVisible(visible); }
    bool isSeparatorVisible() const { return m_boxes.isSeparatorVisible(); }
    void setInteractive(bool interactive) { m_boxes.setInteractive(interactive); }
    void retranslateUi();

signals:
    // The checked aggregates among the boxes not hidden (bit 1 never set): after every change of
    // a box by the user, and after setCheckedMask or setVisibleMask changed it.
    void signalStateChanged(int iState);

protected slots:
    void slotStateChanged(int iState);

protected:
    void changeEvent(QEvent* event) override;

private:
    AggregationCheckBoxes m_boxes;
};

} // namespace Vtl15
