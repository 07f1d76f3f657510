#include "Vtl15CsxR26msMinMax_EventHarmonicsBaseMax.h"

#include "RecordGuard.h"
#include "Vtl15CsxR26msGroup_EventHarmonicsBase.h"
#include "Vtl15CsxR26msValueRange.h"
#include "Vtl15R26XmlChildren.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const QString kTag = QStringLiteral("MinMax_EventHarmonicsBaseMax");
const QString kAveragesTag = QStringLiteral("Averages");
constexpr bool kMinimumFromMaximum = false;

} // namespace

Vtl15CsxR26msMinMax_EventHarmonicsBaseMax::Vtl15CsxR26msMinMax_EventHarmonicsBaseMax(
    Vtl15CmsR26MinMax* minMax, QDomElement* parent)
    : Vtl15IsxR26Serializer(parent)
    , m_minMax(minMax)
{
}

Vtl15CsxR26msMinMax_EventHarmonicsBaseMax::~Vtl15CsxR26msMinMax_EventHarmonicsBaseMax() = default;

QString Vtl15CsxR26msMinMax_EventHarmonicsBaseMax::tagName() const
{
    return kTag;
}

void Vtl15CsxR26msMinMax_EventHarmonicsBaseMax::writeElement(QDomElement& element)
{
    if (missingRecord(m_minMax))
        return;
    writeMinMax<Vtl15CsxR26msGroup_EventHarmonicsBase, Vtl15CsxR26msValueRange>(element, *m_minMax);
}

Status Vtl15CsxR26msMinMax_EventHarmonicsBaseMax::readElement(const QDomElement& element)
{
    if (missingRecord(m_minMax))
        return Status_ArgumentInvalid;
    // The harmonics-base group keeps its averages when their element is missing or repeated;
    // the element is then read in part.
    const bool averagesKept = descendantsNamed(element, kAveragesTag).size() != 1;
    const Status status =
        readMinMax<Vtl15CsxR26msGroup_EventHarmonicsBase, Vtl15CsxR26msValueRange>(
            element, kMinimumFromMaximum, m_minMax);
    return status == Status_Ok && averagesKept ? Status_PartiallyRead : status;
}

} // namespace Vtl15
