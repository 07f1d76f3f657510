#include "PlotLineThickness.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "PlotLine.h"

#include <limits>

namespace {

const QString kThickness = QStringLiteral("PlotLineThickness");

} // namespace

PlotLineThickness::PlotLineThickness(PlotLine* object, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_object(object)
{
}

QString PlotLineThickness::tagName() const
{
    return QStringLiteral("PlotLineThickness");
}

void PlotLineThickness::writeElement(QDomElement& element)
{
    Vtl15::setTextAttribute(element, kThickness, QString::number(m_object->thickness()));
}

Vtl15::Status PlotLineThickness::readElement(const QDomElement& element)
{
    quint32 thickness = 0;
    const Vtl15::Status status = Vtl15::unsignedAttribute(
        element, kThickness, quint32(std::numeric_limits<int>::max()), &thickness);
    if (status != Vtl15::Status_Ok)
        return status;
    m_object->setThickness(int(thickness));
    return Vtl15::Status_Ok;
}
