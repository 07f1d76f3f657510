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
    // An unsigned decimal that the model's int cannot hold is no thickness either.
    const quint32 thickness = Vtl15::textToUInt(Vtl15::textAttribute(element, kThickness));
    m_object->setThickness(thickness <= quint32(std::numeric_limits<int>::max()) ? int(thickness)
                                                                                 : 0);
    return Vtl15::Status_Ok;
}
