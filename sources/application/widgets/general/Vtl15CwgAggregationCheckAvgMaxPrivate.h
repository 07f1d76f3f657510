#pragma once

#include "AggregationCheckBoxes.h"

#include <QtWidgets/QFrame>

namespace Vtl15 {

// The aggregation check of the control signals: a tri-state "All" box, a separator, then Average
// and Maximum, with the rules of Vtl15CwgAggregationCheckPrivate. Its owner may replace the default
// texts by its own. The masks are ORs of the CheckAvgMax values. GUI thread.
class Vtl15CwgAggregationCheckAvgMaxPrivate : public QFrame
{
    Q_OBJECT

public:
    // The boxes, in screen order; the keys are their object names.
    enum CheckAvgMax {
        CheckAvgMax_All = 1,
        CheckAvgMax_Avg = 4,
        CheckAvgMax_Max = 8,
    };
    Q_ENUM(CheckAvgMax)

    explicit Vtl15CwgAggregationCheckAvgMaxPrivate(QWidget* parent = nullptr);
    ~Vtl15CwgAggregationCheckAvgMaxPrivate() override = default;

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

    // While false, retranslateUi leaves the texts alone (those of setCheckText stay).
    void setDefaultTextsEnabled(bool enabled) { m_defaultTexts = enabled; }
    bool areDefaultTextsEnabled() const { return m_defaultTexts; }
    // The text of the box of a CheckAvgMax value; an empty text shows "???".
    void setCheckText(int check, const QString& text);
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
    bool m_defaultTexts = true;
};

} // namespace Vtl15
