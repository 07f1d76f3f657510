/*
 * Binds the curves codec to the time plot's model, wire and element name; it overrides nothing but
 * the name.
 */
#include "Vtl15CsxplTimePlotUser.h"

#include "Vtl15CplTimePlotUser.h"

namespace Vtl15 {

Vtl15CsxplTimePlotUser::Vtl15CsxplTimePlotUser(Vtl15CplTimePlotUser* user, QDomElement* parent)
    : Vtl15IsxplCurvesUser(user, Wire_None, parent)
{
}

Vtl15CsxplTimePlotUser::Vtl15CsxplTimePlotUser(Vtl15CplTimePlotUser* user, Wire wire,
                                               QDomElement* parent)
    : Vtl15IsxplCurvesUser(user, wire, parent)
{
}

QString Vtl15CsxplTimePlotUser::tagName() const
{
    // Vtl15CsxplTimePlot::readElement searches for this same text, so change both together.
    return QStringLiteral("TimePlotUser");
}

} // namespace Vtl15
