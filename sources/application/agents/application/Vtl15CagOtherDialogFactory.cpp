#include "Vtl15CagOtherDialogFactory.h"

#include "Vtl15CagUserInterface.h"
#include "Vtl15CdcConnection.h"

namespace Vtl15 {

Vtl15CagOtherDialogFactory::Vtl15CagOtherDialogFactory()
{
    QWidget* parent = Vtl15CagUserInterface::instance()->dialogParent();
    m_connection = new Vtl15CdcConnection(parent);
    m_connection->setHelpPage(QStringLiteral("qthelp://oqt/doc/html/general_Chapter2.html"));
}

} // namespace Vtl15
