/*
 * Splits the time plot view's settings by wire. The shared wire helpers call the lambdas given
 * here, which build a codec bound to the model of the wire asked for.
 */
#include "Vtl15CsxplTimePlot.h"

#include "Vtl15CsxplTimePlotUser.h"
#include "Vtl15LiveWireElements.h"

#include "Vtl15CplTimePlot.h"

namespace Vtl15 {

Vtl15CsxplTimePlot::Vtl15CsxplTimePlot(Vtl15CplTimePlot* view, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_view(view)
{
}

QString Vtl15CsxplTimePlot::tagName() const
{
    return QStringLiteral("TimePlot");
}

void Vtl15CsxplTimePlot::writeElement(QDomElement& element)
{
    writeWireUsers([this, &element](Wire wire) {
        return Vtl15CsxplTimePlotUser(&m_view->user(wire), wire, &element);
    });
}

Status Vtl15CsxplTimePlot::readElement(const QDomElement& element)
{
    // This text must stay equal to Vtl15CsxplTimePlotUser::tagName().
    return readWireUsers(element, QStringLiteral("TimePlotUser"), [this](Wire wire) {
        return Vtl15CsxplTimePlotUser(&m_view->user(wire), wire, nullptr);
    });
}

} // namespace Vtl15
