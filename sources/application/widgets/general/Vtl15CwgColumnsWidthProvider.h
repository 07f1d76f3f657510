#pragma once

#include "Vtl15IwgColumnsWidthProvider.h"

#include <QtCore/QRect>
#include <QtCore/QVector>

#include <functional>

class QTableView;

namespace Vtl15 {

// The column-width provider of the self-sizing table view: measures the visible cells of each
// visible column by the header's resize mode and lists the widths that changed. It resizes
// nothing itself. The view is not owned (the view owns the provider). GUI thread.
class Vtl15CwgColumnsWidthProvider : public Vtl15IwgColumnsWidthProvider
{
public:
    // Cell widths by the text length of the aggregate table model.
    static constexpr int kPolicyTextLength = 0;
    // Cell widths by the view's size hint plus kSizeHintMarginPx.
    static constexpr int kPolicySizeHint = 1;
    static constexpr int kSizeHintMarginPx = 10;

    Vtl15CwgColumnsWidthProvider(int policy, QTableView* view);
    ~Vtl15CwgColumnsWidthProvider() override = default;

    Vtl15CwgColumnsWidthProvider& update() override;
    QVector<Vtl15CwgColumnWidth> changes() const override;

    // For the column, when the header reports headerMode, widthMode is used instead.
    void addModeOverride(int column, int headerMode, int widthMode);
    void clearModeOverrides();

    // The width a cell text of that length needs under the text-length policy.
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
    // False when the range contains the last forced range; otherwise takes it and answers true.
    virtual bool setComputedRange(const QRect& range);
    // False when the mode is already remembered; otherwise remembers it and answers true.
    virtual bool setResizeMode(int mode);
    virtual void updateMinimumWidth(QTableView* view, int column);

private:
    struct ModeOverride
    {
        int widthMode;
        int headerMode;
        int column;
    };
    using CellWidth = std::function<int(int column, int row)>;

    int widthMode(QTableView* view, int column) const;
    // The fixed and the contents update: measure the visible rows with the given cell width.
    void updateMeasuredColumn(QTableView* view, int column, const CellWidth& cellWidth);
    int maximumWidth(int column, int firstRow, int lastRow, const CellWidth& cellWidth) const;
    static int sizeHintWidth(QTableView* view, int column, int row);

    QTableView* m_view;
    QVector<Vtl15CwgColumnWidth> m_changes;
    QVector<int> m_computedWidths;
    QVector<int> m_recordedWidths;
    QVector<int> m_minimumWidths;
    QVector<ModeOverride> m_overrides;
    CellWidth m_cellWidth;
    QRect m_visibleCells{QPoint(-1, -1), QPoint(-2, -2)};
    QRect m_computedCells{QPoint(-1, -1), QPoint(-2, -2)};
    int m_resizeMode;
};

} // namespace Vtl15
