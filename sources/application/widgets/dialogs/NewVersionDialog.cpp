#include "NewVersionDialog.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>

namespace Vtl {

NewVersionDialog::NewVersionDialog(QWidget* parent)
    : Vtl15Cdg(parent)
{
    setUp(ButtonSet_ConfirmNo, tr("NEW_VERSION_DIALOG_TITLE"),
          QStringLiteral("://pixmaps/dialogs/generals/graphs/dialog_update_download_confirm.png"),
          {tr("NEW_VERSION_INFORMATION"), tr("NEW_VERSION_QUESTION")});
    m_dontAskAgain = new QCheckBox(tr("DONT_ASK_AGAIN_FOR_THIS_VERSION"), this);
    if (auto* box = qobject_cast<QBoxLayout*>(layout()))
        box->insertWidget(1, m_dontAskAgain);
}

bool NewVersionDialog::isDontAskAgainChecked() const
{
    return m_dontAskAgain->isChecked();
}

} // namespace Vtl
