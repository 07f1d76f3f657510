#include "Vtl15CsxpsMemory.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CpsMemory.h"

#include <array>

namespace Vtl15 {
namespace {

const QString kDiskSize = QStringLiteral("diskSize");

QString sizeAttribute(int index)
{
    return QStringLiteral("size%1").arg(index + 1);
}

} // namespace

Vtl15CsxpsMemory::Vtl15CsxpsMemory(Vtl15CpsMemory* memory, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_memory(memory)
{
}

QString Vtl15CsxpsMemory::tagName() const
{
    return QStringLiteral("Memory");
}

void Vtl15CsxpsMemory::writeElement(QDomElement& element)
{
    // The file holds the low 32 bits of the size in MiB.
    setTextAttribute(element, kDiskSize, intToText(quint32(m_memory->diskSize())));
    for (int index = 0; index < Vtl15CpsMemory::kPointCount; ++index) {
        setTextAttribute(element, sizeAttribute(index),
                         doubleToText(m_memory->size(Vtl15CmgMeasurementPointNumber(index))));
    }
}

Status Vtl15CsxpsMemory::readElement(const QDomElement& element)
{
    // A number that does not read reads as 0; the card size is the unsigned 32 bits written.
    m_memory->setDiskSize(qint64(textToUInt(textAttribute(element, kDiskSize))));
    for (int index = 0; index < Vtl15CpsMemory::kPointCount; ++index)
        m_memory->setSize(Vtl15CmgMeasurementPointNumber(index),
                          textToDouble(textAttribute(element, sizeAttribute(index))));
    return Status_Ok;
}

} // namespace Vtl15
