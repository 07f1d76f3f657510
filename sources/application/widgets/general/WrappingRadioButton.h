#pragma once

#include <QtWidgets/QRadioButton>

namespace Vtl {

// A radio button whose label takes more lines when its layout gives it less width than the label
// needs on one line: the label is broken between words (a word wider than the room stays whole),
// and the button asks for the height of those lines, so that nothing of the label is cut. text()
// is the whole label as given. The wizard's choices are such buttons. GUI thread.
class WrappingRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit WrappingRadioButton(const QString& text, QWidget* parent = nullptr);
    ~WrappingRadioButton() override = default;

    // As wide as its widest word beside the mark.
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    // The label as it is drawn at that width: its lines joined by line breaks.
    QString shownText(int width) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The room the label has beside the mark in a button of that width.
    int textRoom(int width) const;
    QSize sizeForText(const QString& text) const;
};

} // namespace Vtl
