#pragma once

#include <QtCore/QList>
#include <QtWidgets/QLayout>
#include <QtWidgets/QStyle>

namespace Vtl {

// A layout that places its items left to right in rows and starts a new row when the next item
// would cross the right edge, like words in a paragraph; its height follows its width. Items keep
// their size hints and rows are left-aligned. The layout owns its items; widgets inserted into it
// belong to the layout's parent widget. GUI thread.
class FlowLayout : public QLayout
{
public:
    // A spacing of -1 leaves it to the style, a margin of -1 the contents margins to the style.
    FlowLayout(QWidget* parent, int margin = -1, int hSpacing = -1, int vSpacing = -1);
    explicit FlowLayout(int margin = -1, int hSpacing = -1, int vSpacing = -1);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    // index is brought into 0 to count().
    void insertItem(int index, QLayoutItem* item);
    // Makes the widget a child of the layout's widget and places it at index (as insertItem).
    void insertWidget(int index, QWidget* widget);

    int horizontalSpacing() const;
    int verticalSpacing() const;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    int count() const override;
    // Null for an index outside 0 to count() - 1.
    QLayoutItem* itemAt(int index) const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    QSize sizeHint() const override;
    // Null, and nothing removed, for an index outside 0 to count() - 1.
    QLayoutItem* takeAt(int index) override;

private:
    // Measures (and with place, also lays out) the items over rect; returns the height used.
    int doLayout(const QRect& rect, bool place) const;
    int smartSpacing(QStyle::PixelMetric metric) const;

    QList<QLayoutItem*> m_items;
    int m_hSpacing = -1;
    int m_vSpacing = -1;
};

} // namespace Vtl
