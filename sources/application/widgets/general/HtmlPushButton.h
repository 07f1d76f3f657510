#pragma once

#include <QtGui/QStaticText>
#include <QtWidgets/QPushButton>

namespace Vtl {

// A checkable push button whose label is rich text, so that names with subscripts can stand on
// it. The label is drawn centred over the usual bevel and the button is exactly as wide as the
// label plus twice the padding. The padding lives in the "padding" property of the widget's
// style object and is thus shared by every button of that style. GUI thread.
class HtmlPushButton : public QPushButton
{
public:
    explicit HtmlPushButton(QWidget* parent = nullptr);
    HtmlPushButton(const QString& text, QWidget* parent = nullptr);
    HtmlPushButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);
    ~HtmlPushButton() override = default;

    // Hides QAbstractButton::setText: the HTML goes to the label. A text with line breaks makes
    // the button that many lines high.
    void setText(const QString& text);
    // The HTML given, not the button's own text.
    QString text() const;
    int lineCount() const { return m_lineCount; }

    int padding() const;
    void setPadding(int padding);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setUp();
    // Fixes the width to the label's under the current font and padding.
    void fitWidth();

    QStaticText m_label;
    int m_lineCount = 1;
};

} // namespace Vtl
