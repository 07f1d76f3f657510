#pragma once

#include "Vtl15CwgWidget.h"

class QCheckBox;
class QLabel;

namespace Vtl15 {

// A check box followed by a rich-text label (markup such as bold or subscript is rendered);
// clicking the label does not toggle the box. The box's signals are passed on. GUI thread.
class Vtl15CwgCheckBoxHtml : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CwgCheckBoxHtml(QWidget* parent = nullptr);
    ~Vtl15CwgCheckBoxHtml() override = default;

    // Shown as rich text.
    void setText(const QString& text);
    QString text() const;

    bool isChecked() const;
    void setChecked(bool checked);
    // Sets the state without any signal of the widget.
    void setCheckedSilently(bool checked);

    // No texts of its own.
    void retranslate() override { }

signals:
    void signalStateChanged(int iState);
    void signalClicked(bool bChecked);
    void signalPressed();
    void signalReleased();
    void signalToggled(bool bChecked);

private:
    QCheckBox* m_checkBox = nullptr;
    QLabel* m_label = nullptr;
};

} // namespace Vtl15
