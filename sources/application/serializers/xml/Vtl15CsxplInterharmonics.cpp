/*
 * Delegates each wire of the interharmonics view to Vtl15CsxplInterharmonicsUser through the same
 * wire helpers as the harmonics view. Each codec points straight at the settings in the view
 * model, so reading changes them in place.
 */
#include "Vtl15CsxplInterharmonics.h"

#include "Vtl15CsxplInterharmonicsUser.h"
#include "Vtl15LiveWireElements.h"

#include "Vtl15CplInterharmonics.h"

namespace Vtl15 {

Vtl15CsxplInterharmonics::Vtl15CsxplInterharmonics(Vtl15CplInterharmonics* view,
                                                   QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_view(view)
{
}

QString Vtl15CsxplInterharmonics::tagName() const
{
    return QStringLiteral("Interharmonics");
}

void Vtl15CsxplInterharmonics::writeElement(QDomElement& element)
{
    writeWireUsers([this, &element](Wire wire) {
        return Vtl15CsxplInterharmonicsUser(&m_view->user(wire), &element);
    });
}

Status Vtl15CsxplInterharmonics::readElement(const QDomElement& element)
{
    // The name must equal Vtl15CsxplInterharmonicsUser::tagName, otherwise the stored wires are
    // not found on reading.
    return readWireUsers(element, QStringLiteral("InterharmonicsUser"), [this](Wire wire) {
        return Vtl15CsxplInterharmonicsUser(&m_view->user(wire), nullptr);
    });
}

} // namespace Vtl15
