#pragma once

#include <QtGui/QIcon>
#include <QtWidgets/QPushButton>

class QHBoxLayout;
class QLabel;

namespace Vtl {

// A push button with a picture on its left and, beside it, a bold title above a smaller
// description; the whole button is one click target. The choice dialogs use it for their large
// action buttons. GUI thread.
class DescriptiveButton : public QPushButton
{
    Q_OBJECT

public:
    explicit DescriptiveButton(QWidget* parent = nullptr);
    ~DescriptiveButton() override = default;

    void setTitle(const QString& text);
    void setDescription(const QString& text);
    QString title() const;
    QString description() const;
    // Stores the icon; it shows at the next setIconSize.
    void setIcon(const QIcon& icon);
    // Shows the stored icon at that size and balances it with a spacer on the right.
    void setIconSize(const QSize& size);
    // The title in bold, the description in normal weight at 0.6 of the point size.
    void setTextFont(const QFont& font);

    // Four icon widths beside the wider text (the description on one line); 1.8 times the taller
    // of the texts and the icon.
    QSize sizeHint() const override;
    // The description breaks into lines where the button is narrower than its one line (the
    // longer languages): the button is then as high as those lines need, at least its hint.
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

private:
    QIcon m_icon;
    QLabel* m_title = nullptr;
    QLabel* m_description = nullptr;
    QLabel* m_iconLabel = nullptr;
    QHBoxLayout* m_layout = nullptr;
};

} // namespace Vtl
