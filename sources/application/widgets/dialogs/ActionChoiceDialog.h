#pragma once

#include "Vtl15CwgDialog.h"
#include "ui_ActionChoiceDialog.h"

#include <functional>

namespace Vtl {

class DescriptiveButton;

// A modal dialog that offers a column of large action buttons (title, description, icon), a
// Close button and one check box whose meaning the derived dialog gives. Clicking an action runs
// the callback it was added with; Close rejects. The start-up window and the recording-settings
// choice derive from it. GUI thread.
class ActionChoiceDialog : public Vtl15::Vtl15CwgDialog
{
    Q_OBJECT

public:
    explicit ActionChoiceDialog(QWidget* parent = nullptr);
    ~ActionChoiceDialog() override = default;

    // Appends an action button below the others; the button belongs to the dialog.
    DescriptiveButton* addAction(const QString& title, const QString& description,
                                 const QIcon& icon, const std::function<void()>& callback);
    bool isCheckBoxChecked() const;
    void setCheckBoxChecked(bool checked);
    void setCheckBoxText(const QString& text);
    void setInstructionText(const QString& text);
    // The form's texts; the window title is the derived dialog's.
    void retranslate() override;

private:
    ::Ui_ActionChoiceDialog m_ui{};
};

} // namespace Vtl
