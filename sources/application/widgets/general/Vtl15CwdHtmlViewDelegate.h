#pragma once

#include <QtGui/QPixmap>
#include <QtWidgets/QItemDelegate>

namespace Vtl15 {

// Draws a list cell's text as HTML (subscripts, bold, non-breaking spaces), indented and
// vertically centred; the drop-down list of the HTML combo box uses it. No editor. The text margin
// widens the size hint only; the indicator picture and its margin are kept for the style sheets
// and not drawn. GUI thread.
class Vtl15CwdHtmlViewDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    static constexpr int kDefaultTextMarginPx = 10;
    static constexpr int kDefaultIndicatorMarginPx = 5;
    // The drawing always indents the text by this much.
    static constexpr int kIndentPx = 4;

    explicit Vtl15CwdHtmlViewDelegate(QObject* parent = nullptr);
    ~Vtl15CwdHtmlViewDelegate() override = default;

    int marginDelegate() const { return m_margin; }
    void setMarginDelegate(int margin) { m_margin = margin; }
    int marginPixmapIndicator() const { return m_indicatorMargin; }
    void setMarginPixmapIndicator(int margin) { m_indicatorMargin = margin; }
    QPixmap pixmapIndicator() const { return m_indicator; }
    void setPixmapIndicator(const QPixmap& picture) { m_indicator = picture; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_margin = kDefaultTextMarginPx;
    int m_indicatorMargin = kDefaultIndicatorMarginPx;
    QPixmap m_indicator;
};

} // namespace Vtl15
