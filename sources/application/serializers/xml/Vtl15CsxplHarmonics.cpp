/*
 * Delegates each wire of the harmonics view to Vtl15CsxplHarmonicsUser, while the shared helpers
 * writeWireUsers and readWireUsers go through the wires. The lambdas only build the codec for a
 * given wire, pointing straight at the settings in the view model.
 */
#include "Vtl15CsxplHarmonics.h"

#include "Vtl15CsxplHarmonicsUser.h"
#include "Vtl15LiveWireElements.h"

#include "Vtl15CplHarmonics.h"

namespace Vtl15 {

Vtl15CsxplHarmonics::Vtl15CsxplHarmonics(Vtl15CplHarmonics* view, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_view(view)
{
}

QString Vtl15CsxplHarmonics::tagName() const
{
    return QStringLiteral("Harmonics");
}

void Vtl15CsxplHarmonics::writeElement(QDomElement& element)
{
    writeWireUsers([this, &element](Wire wire) {
        return Vtl15CsxplHarmonicsUser(&m_view->user(wire), &element);
    });
}

Status Vtl15CsxplHarmonics::readElement(const QDomElement& element)
{
    return readWireUsers(element, QStringLiteral("HarmonicsUser"), [this](Wire wire) {
        return Vtl15CsxplHarmonicsUser(&m_view->user(wire), nullptr);
    });
}

} // namespace Vtl15
