#include "NewVersionInstallationFailureDialog.h"

namespace Vtl {

NewVersionInstallationFailureDialog::NewVersionInstallationFailureDialog(QWidget* parent)
    : Vtl15Cdg(parent)
{
    setContent(ButtonSet_Close, tr("NEW_VERSION__INSTALLATION_FAILURE_DIALOG_TITLE"),
               QStringLiteral("://pixmaps/dialogs/generals/graphs/dialog_update_cancelled.png"),
               {tr("NEW_VERSION_INSTALLTION_FAILURE_INFORMATION"),
                tr("NEW_VERSION_INSTALLTION_FAILURE_ADDITIONAL_INFORMATION")});
}

} // namespace Vtl
