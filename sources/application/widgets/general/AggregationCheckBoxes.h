#pragma once

#include <QtCore/QMap>
#include <QtCore/QMetaEnum>
#include <QtCore/QStringList>

#include <functional>

class QFrame;
class QVBoxLayout;

namespace Vtl15 {

class Vtl15CwgCheckBox;

// The column of check boxes of an aggregation check and its rules: a tri-state "All" box (value
// 1), a separator line under it, then one box per aggregate, one per enumerator of the check
// enumeration in declaration order, each named after its key. Keeps "All" showing the combined
// state of the aggregate boxes and corrects the user's clicks on "All" around the aggregates the
// norm forces. A box counts while it is not hidden within the frame (QWidget::isVisibleTo), so the
// masks and "All" are the same whether or not the frame itself is on screen. The boxes are children
// of the frame; this object only refers to them. GUI thread.
class AggregationCheckBoxes
{
public:
    static constexpr int kAll = 1;

    // Reports the checked aggregates among the counted boxes (bit 1 never set).
    using StateReport = std::function<void(int mask)>;

    AggregationCheckBoxes(QFrame* frame, const QMetaEnum& checks, StateReport report);
    AggregationCheckBoxes(const AggregationCheckBoxes&) = delete;
    AggregationCheckBoxes& operator=(const AggregationCheckBoxes&) = delete;

    // The boxes in enumeration order, "All" first.
    QList<Vtl15CwgCheckBox*> boxes() const;
    Vtl15CwgCheckBox* box(int check) const { return m_boxes.value(check); }

    // OR of the checked aggregate boxes ("All" excluded).
    int checkedMask() const;
    // OR of the counted (not hidden) boxes, "All" included.
    int visibleMask() const;
    // OR of the enabled boxes, "All" included.
    int enabledMask() const;
    // A box is enabled exactly when it is in the mask and not forced.
    void setEnabledMask(int mask);
    // Bit 1 is dropped; the boxes in the rest are disabled, the others enabled; the forced mask
    // keeps the enumeration's values found in the rest.
    void setForcedMask(int mask);
    int forcedMask() const { return int(m_forcedMask); }
    // Checks exactly the aggregates of the mask (forced or not) and shows "All" for them; reports
    // when the checked mask changed.
    void setCheckedMask(int mask);
    // Shows exactly the boxes of the mask and shows "All" for the boxes now counted; the checked
    // states stay as they are. Reports when the reported mask changed.
    void setVisibleMask(int mask);
    void setSeparatorVisible(bool visible);
    bool isSeparatorVisible() const;
    void setInteractive(bool interactive);
    // The i-th text to the box of the i-th enumerator; missing texts become missingText.
    void setTexts(const QStringList& texts, const QString& missingText);

    // The reaction to a box's new state: from "All" the "All" rule, from an aggregate box the new
    // state of "All". Reports on every call.
    void stateChanged(QObject* sender, int state);

private:
    enum Group {
        Group_All,
        Group_Forced,
        Group_Free,
    };
    // 0 unchecked or 2 checked when every counted box of the group shares it, 1 when they differ,
    // 3 without a counted box.
    static constexpr int kNone = 3;
    static constexpr int kMixed = 1;

    bool counts(const Vtl15CwgCheckBox* box) const;
    bool isInGroup(int check, Group group) const;
    int combinedState(Group group) const;
    // Blocks or unblocks every box; the previous state of the last box.
    bool blockBoxes(bool block) const;
    void setFreeBoxes(Qt::CheckState state);
    void showAllForAggregates();
    void applyAllRule(int state);
    int reportedMask() const { return checkedMask() & visibleMask(); }

    QFrame* m_frame = nullptr;
    QVBoxLayout* m_layout = nullptr;
    QFrame* m_separator = nullptr;
    QMap<int, Vtl15CwgCheckBox*> m_boxes;
    // The check values in declaration order.
    QList<int> m_checks;
    qint64 m_forcedMask = 0;
    StateReport m_report;
};

} // namespace Vtl15
