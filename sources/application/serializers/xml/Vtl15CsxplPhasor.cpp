/*
 * Nests the user settings of the phasor view in one child element. The same user codec serves both
 * ways: with the element as parent for writing, and with none for reading a child already found.
 */
#include "Vtl15CsxplPhasor.h"

#include "Vtl15CsxplPhasorUser.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CplPhasor.h"

namespace Vtl15 {

Vtl15CsxplPhasor::Vtl15CsxplPhasor(Vtl15CplPhasor* view, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_view(view)
{
}

QString Vtl15CsxplPhasor::tagName() const
{
    return QStringLiteral("Phasor");
}

void Vtl15CsxplPhasor::writeElement(QDomElement& element)
{
    Vtl15CsxplPhasorUser(&m_view->user(), &element).serialize();
}

Status Vtl15CsxplPhasor::readElement(const QDomElement& element)
{
    Vtl15CsxplPhasorUser user(&m_view->user(), nullptr);
    const QList<QDomElement> matches = descendantsNamed(element, user.tagName());
    // With two matches neither is preferred: nothing is set and Status_Ok is returned.
    if (matches.size() != 1)
        return Status_Ok;
    return user.readElement(matches.first());
}

} // namespace Vtl15
