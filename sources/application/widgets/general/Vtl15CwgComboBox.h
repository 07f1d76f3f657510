#pragma once

#include <QtWidgets/QComboBox>

namespace Vtl15 {

// The combo box of the forms: reports only the user's choices (signalChanged), can be made
// non-interactive while still showing its current text as a flat label, and carries an integer
// per item. GUI thread.
class Vtl15CwgComboBox : public QComboBox
{
    Q_OBJECT

public:
    // The role under which addDataItem keeps an item's integer.
    static constexpr int kItemDataRole = Qt::UserRole + 1;

    explicit Vtl15CwgComboBox(QWidget* parent = nullptr);
    ~Vtl15CwgComboBox() override = default;

    bool isInteractive() const { return m_interactive; }
    // Takes effect on the next event and the next paint; no repaint is requested.
    void setInteractive(bool interactive);

    // Selects index, or the last item when index lies beyond it; an empty box has no current item.
    void setCurrentIndexClamped(int index);
    // The current item's integer (0 without a current item or integer).
    int currentItemData() const;
    // Appends an item with its integer when the model is the default item model; a disabled item
    // has no flags (greyed, not selectable). Any other model is left alone.
    void addDataItem(const QString& text, int data, bool enabled = true);

signals:
    void signalChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_interactive = true;
};

} // namespace Vtl15
