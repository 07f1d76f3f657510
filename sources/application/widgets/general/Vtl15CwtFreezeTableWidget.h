#pragma once

#include <QtCore/QString>
#include <QtWidgets/QTableView>

#include <memory>

class QMouseEvent;

namespace Vtl15 {

class Vtl15CwtFrozenTableView;

// A table view whose leading columns stay in place while the rest scrolls horizontally: a
// frozen view over the same model and selection model lies exactly over those columns, and the
// widget keeps the two in step (column widths, row heights, vertical scrolling, geometry, and the
// mouse and keys that start in one view and go on in the other). The frozen view is rebuilt on
// every new model, frozen count or frozen style sheet. GUI thread.
class Vtl15CwtFreezeTableWidget : public QTableView
{
    Q_OBJECT

public:
    static const QString kDefaultFrozenStyleSheet;

    explicit Vtl15CwtFreezeTableWidget(QWidget* parent = nullptr);
    ~Vtl15CwtFreezeTableWidget() override;

    void setModel(QAbstractItemModel* model) override;
    // An index in a frozen column is left alone: the frozen view shows it already.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

    // With a model the count is kept at most at its column count; without one it is kept as
    // asked and bounded by the model set later.
    void setFrozenColumnCount(int count);
    // The columns the frozen view shows: 0 without a model, else the requested count bounded
    // by the model's column count.
    int frozenColumnCount() const;
    // The widget's own widths of the frozen columns, added up.
    int frozenWidth() const;

    // Hides QTableView's method of this name, so that the frozen view's row heights follow the
    // new header. A null header is ignored.
    void setVerticalHeader(QHeaderView* header);

    QString frozenStyleSheet() const { return m_frozenStyleSheet; }
    void setFrozenStyleSheet(const QString& styleSheet);

    // The current frozen view, a child of the widget; a replaced one is deleted by the event loop.
    Vtl15CwtFrozenTableView* frozenView() const { return m_frozenView; }

public slots:
    void slotUpdateFrozenTableGeometry();
    void slotUpdateSectionWidth(int iLogicalIndex, int iOldSize, int iNewSize);
    void slotUpdateSectionHeight(int iLogicalIndex, int iOldSize, int iNewSize);
    void slotUpdateHideSectionWidth(int iLogicalIndex, int iOldSize, int iNewSize);
    void slotMouseMoveEvent(QMouseEvent* pEvent);
    // Takes ownership of pEvent, the frozen view's copy of its press.
    void slotMousePressEvent(QMouseEvent* pEvent);
    void slotMouseReleaseEvent(QMouseEvent* pEvent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private:
    void initialize();
    void initializeFrozenView();
    void connectFrozenView();
    void recreateFrozenView();
    // Hands a press to QAbstractItemView's handling with the widget scrolled fully left, where
    // its frozen columns lie under the frozen view and the press means the same cell.
    void replayPress(QMouseEvent* press);

    Vtl15CwtFrozenTableView* m_frozenView = nullptr;
    int m_requestedFrozenColumnCount = 1;
    QString m_frozenStyleSheet;
    // A plain press in the frozen view that has not been replayed in the widget yet.
    std::unique_ptr<QMouseEvent> m_pendingPress;
};

} // namespace Vtl15
