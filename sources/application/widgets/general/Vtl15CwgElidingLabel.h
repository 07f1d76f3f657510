#pragma once

#include <QtWidgets/QLabel>

namespace Vtl15 {

// A label of one line of plain text that shows as much of its text as its width holds: where the
// width does not hold it, the text shown ends with an ellipsis and the label gives the whole text
// as its tooltip. It asks the layout for the whole text's width and can be given less. GUI
// thread.
class Vtl15CwgElidingLabel : public QLabel
{
    Q_OBJECT

public:
    explicit Vtl15CwgElidingLabel(QWidget* parent = nullptr);

    // Keeps the whole text and shows it as far as the width holds it (QLabel::setText, which
    // the form and the code call through this class, is hidden on purpose).
    void setText(const QString& text);
    // The whole text, shown or not.
    const QString& wholeText() const { return m_whole; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The room QLabel keeps beside its text (margins, indent).
    int extraWidth() const;
    void showWithin();

    QString m_whole;
};

} // namespace Vtl15
