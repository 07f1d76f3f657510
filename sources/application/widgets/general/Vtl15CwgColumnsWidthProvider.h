#pragma once

#include "Vtl15IwgColumnsWidthProvider.h"

#include <QtCore/QRect>

#include <functional>

class QTableView;

namespace Vtl15 {

// Computes the widths the columns of a table view should have from the header's resize mode of
// each column and from the cells currently in view; the view applies the changes. The view owns
// the provider and must outlive it. GUI thread (inside the view's paint event).
class Vtl15CwgColumnsWidthProvider : public Vtl15IwgColumnsWidthProvider
{
public:
    // Cell widths by the length of the cell text (the measurements table).
    static constexpr int kPolicyTextLength = 0;
    // Cell widths by the view's size hint of the cell plus kSizeHintMarginPx.
    static constexpr int kPolicySizeHint = 1;
    static constexpr int kSizeHintMarginPx = 10;

    Vtl15CwgColumnsWidthProvider(int policy, QTableView* view);
    ~Vtl15CwgColumnsWidthProvider() override;

    Vtl15IwgColumnsWidthProvider& update() override;
    QVector<Vtl15CwgColumnWidth> changes() const override { return m_changes; }

    // For column, when the header reports headerMode, widthMode is used instead.
    void addModeOverride(int column, int headerMode, int widthMode);
    // The next update measures every column in view again, its title among it (after a language
    // change the header's titles are new); an interactive column keeps a width the user gave it.
    void remeasure();
    void clearModeOverrides() { m_overrides.clear(); }

    // The width of a text of that length under the text-length policy.
    static int textLengthWidth(int length);

protected:
    virtual bool canCompute(QTableView* view) const;
    virtual int firstVisibleColumn(QTableView* view) const;
    virtual int firstVisibleRow(QTableView* view) const;
    virtual int lastVisibleColumn(QTableView* view) const;
    virtual int lastVisibleRow(QTableView* view) const;
    virtual void prepareRange(QTableView* view);
    virtual void computeWidths(QTableView* view);
    virtual void updateInteractiveColumn(QTableView* view, int column);
    virtual int maximumCellWidth(int column, int firstRow, int lastRow) const;
    virtual int currentColumnWidth(QTableView* view, int column) const;
    // False when range contains the last forced range.
    virtual bool setComputedRange(const QRect& range);
    // False when the remembered mode already is mode.
    virtual bool setResizeMode(int mode);
    virtual void updateMinimumWidth(QTableView* view, int column);

private:
    struct ModeOverride
    {
        int widthMode;
        int headerMode;
        int column;
    };

    void updateMeasuredColumn(QTableView* view, int column, bool byContents);
    int cellWidth(int column, int row, bool byContents) const;

    QTableView* m_view = nullptr;
    QVector<Vtl15CwgColumnWidth> m_changes;
    QVector<int> m_computedWidths;
    QVector<int> m_recordedWidths;
    QVector<int> m_minimumWidths;
    QVector<ModeOverride> m_overrides;
    std::function<int(int, int)> m_cellWidth;
    QRect m_visibleCells{QPoint(-1, -1), QPoint(-2, -2)};
    QRect m_computedCells{QPoint(-1, -1), QPoint(-2, -2)};
    int m_resizeMode = 2;
};

} // namespace Vtl15
