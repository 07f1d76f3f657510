/*
 * Turns each addAction call into a button at the end of the form's layout and routes its click to
 * its own callback. Running a callback does not close the dialog here; a callback that should end
 * the dialog has to do so itself.
 */
#include "ActionChoiceDialog.h"

#include "DescriptiveButton.h"

namespace Vtl {

namespace {

constexpr int kActionTitlePoints = 15;

} // namespace

ActionChoiceDialog::ActionChoiceDialog(QWidget* parent)
    : Vtl15CwgDialog(parent)
{
    m_ui.setupUi(this);
    connect(m_ui.m_closeButton, &QToolButton::released, this, &ActionChoiceDialog::reject);
}

DescriptiveButton* ActionChoiceDialog::addAction(const QString& title, const QString& description,
                                                 const QIcon& icon,
                                                 const std::function<void()>& callback)
{
    // The form's button area is the parent and deletes the button; callers use the returned
    // pointer only to adjust it.
    auto* button = new DescriptiveButton(m_ui.buttonsArea);
    button->setTitle(title);
    button->setDescription(description);
    button->setIcon(icon);
    button->setMinimumSize(660, 30);
    // As high as its description's lines need at the dialog's width (a push button keeps the
    // height of its hint otherwise).
    button->setSizePolicy(button->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    button->setIconSize(QSize(32, 32));
    QFont font;
    font.setPointSize(kActionTitlePoints);
    button->setTextFont(font);
    // The lambda keeps its own copy of the callback, but whatever the callback refers to must live
    // as long as the button. An empty callback is skipped, since calling it would throw
    // std::bad_function_call.
    connect(button, &DescriptiveButton::clicked, this, [callback](bool) {
        if (callback)
            callback();
    });
    m_ui.verticalLayout_2->addWidget(button);
    return button;
}

bool ActionChoiceDialog::isCheckBoxChecked() const
{
    return m_ui.m_showCheckBox->isChecked();
}

void ActionChoiceDialog::setCheckBoxChecked(bool checked)
{
    m_ui.m_showCheckBox->setChecked(checked);
}

void ActionChoiceDialog::setCheckBoxText(const QString& text)
{
    m_ui.m_showCheckBox->setText(text);
}

void ActionChoiceDialog::setInstructionText(const QString& text)
{
    m_ui.m_instructionLabel->setText(text);
}

void ActionChoiceDialog::retranslate()
{
    // Can overwrite texts given through setCheckBoxText and setInstructionText, so a derived
    // dialog sets those after this call.
    m_ui.retranslateUi(this);
}

} // namespace Vtl
