/*
 * Gives the live tables a common constructor and a canvas getter that warns and returns null
 * unless overridden.
 */
#include "Vtl15Iwp.h"

#include <QtCore/QtGlobal>

namespace Vtl15 {

Vtl15Iwp::Vtl15Iwp(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
}

QWidget* Vtl15Iwp::nonAcceleratedCanvas() const
{
    qWarning("%s method not overloaded\n",
             "virtual QWidget* Vtl15::Vtl15Iwp::nonAcceleratedCanvas() const");
    return nullptr;
}

} // namespace Vtl15
