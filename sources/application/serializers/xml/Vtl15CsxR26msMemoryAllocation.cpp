/*
 * Moves the shares of a memory allocation to and from one "Vector" child, leaving the list itself
 * to Vtl15CsxmgVector with the fixed length kShareCount. Both directions go through a local list,
 * and the record is reached by a raw pointer tested at the start of either call. Reading assigns
 * the record as its last step.
 */
#include "Vtl15CsxR26msMemoryAllocation.h"

#include "RecordGuard.h"
#include "Vtl15CsxmgVector.h"
#include "Vtl15R26XmlChildren.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const QString kTag = QStringLiteral("MemoryAllocation");
const QString kVectorTag = QStringLiteral("Vector");

} // namespace

Vtl15CsxR26msMemoryAllocation::Vtl15CsxR26msMemoryAllocation(
    Vtl15CmsR26MemoryAllocation* allocation, QDomElement* parent)
    : Vtl15IsxR26Serializer(parent)
    , m_allocation(allocation)
{
}

Vtl15CsxR26msMemoryAllocation::~Vtl15CsxR26msMemoryAllocation() = default;

QString Vtl15CsxR26msMemoryAllocation::tagName() const
{
    return kTag;
}

void Vtl15CsxR26msMemoryAllocation::writeElement(QDomElement& element)
{
    if (missingRecord(m_allocation))
        return;
    QVector<float> shares = m_allocation->shares();
    Vtl15CsxmgVector(&shares, Vtl15CmsR26MemoryAllocation::kShareCount, &element).serialize();
}

Status Vtl15CsxR26msMemoryAllocation::readElement(const QDomElement& element)
{
    if (missingRecord(m_allocation))
        return Status_ArgumentInvalid;
    QList<QDomElement> vectors;
    // Must succeed before vectors.first() is used below, as first() needs a non-empty list; no
    // "Vector" or two of them return here.
    Status status = exactDescendants(element, kVectorTag, 1, kR26NodesCountMessage, true, &vectors);
    if (status != Status_Ok)
        return status;
    QVector<float> shares;
    status = Vtl15CsxmgVector(&shares, Vtl15CmsR26MemoryAllocation::kShareCount, nullptr)
                 .readElement(vectors.first());
    if (status != Status_Ok)
        return status;
    // Starting from the current record and assigning only after setShares accepts the list keeps a
    // refused list from touching *m_allocation.
    Vtl15CmsR26MemoryAllocation read = *m_allocation;
    if (!read.setShares(shares))
        return Status_SizeInvalid;
    *m_allocation = read;
    return Status_Ok;
}

} // namespace Vtl15
