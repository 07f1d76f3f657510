/*
 * Wraps the element of Vtl15CsxmrSettingsCsv in an "Export" element that has no attributes of its
 * own.
 */
#include "Vtl15CsxpeMain.h"

#include "Vtl15CsxmrSettingsCsv.h"
#include "Vtl15XmlElements.h"

#include "Vtl15Cpe.h"

namespace Vtl15 {

Vtl15CsxpeMain::Vtl15CsxpeMain(Vtl15Cpe* exportModel, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_exportModel(exportModel)
{
}

QString Vtl15CsxpeMain::tagName() const
{
    return QStringLiteral("Export");
}

void Vtl15CsxpeMain::writeElement(QDomElement& element)
{
    Vtl15CsxmrSettingsCsv(&m_exportModel->reportSettings(), &element).serialize();
}

Status Vtl15CsxpeMain::readElement(const QDomElement& element)
{
    // The codec works directly on the model's own settings, with no copy in between. Its tagName
    // also serves as the search name below.
    Vtl15CsxmrSettingsCsv codec(&m_exportModel->reportSettings(), nullptr);
    const QList<QDomElement> matches = descendantsNamed(element, codec.tagName());
    if (matches.size() != 1)
        return Status_Ok;
    return codec.readElement(matches.first());
}

} // namespace Vtl15
