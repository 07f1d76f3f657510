#pragma once

#include "WidgetAdapter.h"

class QComboBox;

namespace Vtl {

// The choices of a settings controller in a combo box the host owns: each item carries its
// code as an int in Qt::UserRole. The combo box reports selections by itself, so trigger does
// nothing. GUI thread.
class ComboBoxWidgetAdapter : public WidgetAdapter
{
public:
    explicit ComboBoxWidgetAdapter(QComboBox* box);
    ~ComboBoxWidgetAdapter() override = default;

    void clear() override;
    // 0 without a current item.
    int value() const override;
    void trigger(int code) override;
    // The first item carrying the code.
    void setValue(int code) override;
    void addItem(const QString& text, int code) override;
    void setDisabled(bool disabled) override;
    // Runs on every change of the current index except to -1 (the box emptied).
    void setChangeHandler(const ChangeHandler& handler) override;
    QWidget* widget() const override;
    QString text() const override;

private:
    QComboBox* m_box = nullptr;
};

} // namespace Vtl
