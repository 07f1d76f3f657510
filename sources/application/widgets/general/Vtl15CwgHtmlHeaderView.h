#pragma once

#include <QtWidgets/QHeaderView>

namespace Vtl15 {

// A table header whose section texts may carry rich text (sub- and superscripts of the quantity
// names): the section is drawn by the style without its text, then the text as an HTML document
// in the section's font. GUI thread.
class Vtl15CwgHtmlHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    explicit Vtl15CwgHtmlHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~Vtl15CwgHtmlHeaderView() override = default;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
};

} // namespace Vtl15
