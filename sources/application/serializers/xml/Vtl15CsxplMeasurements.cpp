/*
 * Nests the user settings of the measurements view in one child element. Writing hands the element
 * to the user codec as parent; reading finds the child by that codec's own tag name and lets it
 * set the view's model.
 */
#include "Vtl15CsxplMeasurements.h"

#include "Vtl15CsxplMeasurementsUser.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CplMeasurements.h"

namespace Vtl15 {

Vtl15CsxplMeasurements::Vtl15CsxplMeasurements(Vtl15CplMeasurements* view, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_view(view)
{
}

QString Vtl15CsxplMeasurements::tagName() const
{
    return QStringLiteral("Measurements");
}

void Vtl15CsxplMeasurements::writeElement(QDomElement& element)
{
    Vtl15CsxplMeasurementsUser(&m_view->user(), &element).serialize();
}

Status Vtl15CsxplMeasurements::readElement(const QDomElement& element)
{
    Vtl15CsxplMeasurementsUser user(&m_view->user(), nullptr);
    const QList<QDomElement> matches = descendantsNamed(element, user.tagName());
    // No match and two matches alike return Status_Ok, so the caller cannot tell a skipped child
    // from a read one.
    if (matches.size() != 1)
        return Status_Ok;
    return user.readElement(matches.first());
}

} // namespace Vtl15
