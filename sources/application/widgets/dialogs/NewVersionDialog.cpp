#include "NewVersionDialog.h"

#include <QtWidgets/QCheckBox>

namespace Vtl {

NewVersionDialog::NewVersionDialog(QWidget* parent)
    : Vtl15Cdg(parent)
{
    setContent(
        ButtonSet_YesNo, tr("NEW_VERSION_DIALOG_TITLE"),
        QStringLiteral("://pixmaps/dialogs/generals/graphs/dialog_update_download_confirm.png"),
        {tr("NEW_VERSION_INFORMATION"), tr("NEW_VERSION_QUESTION")});
    m_dontAskAgain = addCheckBox(tr("DONT_ASK_AGAIN_FOR_THIS_VERSION"));
}

bool NewVersionDialog::isDontAskAgainChecked() const
{
    return m_dontAskAgain->isChecked();
}

} // namespace Vtl
