#pragma once

#include <QtGui/QTextOption>
#include <QtWidgets/QHeaderView>

namespace Vtl15 {

// A table header whose section texts may carry rich text (sub- and superscripts of the quantity
// names): the section is drawn as the program's header picture (the platform's style does not
// take part; the picture is among the screens' resources), then the text as an HTML document in
// the section's font, on one line, with 9-point subscripts, placed by the text option and the
// text margin. The rows that hold a selection of the table show their label in bold. GUI thread.
class Vtl15CwgHtmlHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    explicit Vtl15CwgHtmlHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~Vtl15CwgHtmlHeaderView() override = default;

    int textMargin() const { return m_textMargin; }
    void setTextMargin(int margin) { m_textMargin = margin; }
    QTextOption textOption() const { return m_textOption; }
    void setTextOption(const QTextOption& option) { m_textOption = option; }

    // The header text as drawn: spaces made non-breaking, subscripts in 9 points.
    static QString sectionHtml(const QString& text);
    // Whether row logicalIndex of the table holds a selection (false without a table).
    bool isSectionSelected(int logicalIndex) const;

    // As wide as the widest section (60 at least by default), one 26-pixel row high.
    QSize sizeHint() const override;
    // The narrowest a section is laid out: 60 pixels for every section.
    virtual int sectionSizeHint(int section) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    int m_textMargin = 0;
    QTextOption m_textOption{Qt::AlignCenter};
};

} // namespace Vtl15
