#include "Vtl15CdeOutOfDate.h"

#include "Vtl15CagRegisteredDevices.h"

#include <QtGui/QIcon>

namespace Vtl15 {

Vtl15CdeOutOfDate::Vtl15CdeOutOfDate(QWidget* parent)
    : CalibrationListPage(
        parent, QStringLiteral(":/pixmaps/dialogs/generals/graphs/dialog_expired_certyficate.png"),
        120)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CdeOutOfDate"));
    resize(800, 424);
    setWindowIcon(QIcon(QStringLiteral(":/pixmaps/dialogs/generals/window_icon_exclamation.png")));
    retranslate();
}

void Vtl15CdeOutOfDate::retranslate()
{
    retranslateWithHeading(tr("The following analyzers are out of date:"));
}

bool Vtl15CdeOutOfDate::belongsHere(int index) const
{
    return Vtl15CagRegisteredDevices::instance()->isCalibrationExpired(index);
}

} // namespace Vtl15
