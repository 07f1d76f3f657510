#include "Vtl15CdeCloseToExpire.h"

#include "Vtl15CagRegisteredDevices.h"

#include <QtGui/QIcon>
#include <QtWidgets/QTextBrowser>

namespace Vtl15 {

Vtl15CdeCloseToExpire::Vtl15CdeCloseToExpire(QWidget* parent)
    : CalibrationListPage(
        parent, QStringLiteral(":/pixmaps/dialogs/generals/graphs/dialog_expiring_certyficate.png"),
        100)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CdeCloseToExpire"));
    resize(967, 534);
    setWindowIcon(QIcon(QStringLiteral(":/pixmaps/dialogs/generals/window_icon_dialog.png")));
    findChild<QTextBrowser*>(QStringLiteral("textBrowser1"))->setMinimumSize(150, 50);
    retranslate();
}

void Vtl15CdeCloseToExpire::retranslate()
{
    retranslateWithHeading(tr("The following analyzers will expire soon:"));
}

bool Vtl15CdeCloseToExpire::belongsHere(int index) const
{
    const Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
    return devices->isCalibrationReminderDue(index) && !devices->isCalibrationExpired(index);
}

} // namespace Vtl15
