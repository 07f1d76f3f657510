/*
 * Runs the templates writeMinMax and readMinMax for this tag with Vtl15CsxR26msValueRange_Max as
 * the range codec, while groups use the codec of current and threshold logging. Writing and
 * reading must name the same pair of codecs.
 */
#include "Vtl15CsxR26msMinMax_EnergySEntire.h"

#include "RecordGuard.h"
#include "Vtl15CsxR26msGroup_CurrentAndThresholdLogging.h"
#include "Vtl15CsxR26msValueRange_Max.h"
#include "Vtl15R26XmlChildren.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const QString kTag = QStringLiteral("MinMax_EnergySEntire");
// Affects reading alone, where it is passed as true along with the _Max range codec.
constexpr bool kMinimumFromMaximum = true;

} // namespace

Vtl15CsxR26msMinMax_EnergySEntire::Vtl15CsxR26msMinMax_EnergySEntire(Vtl15CmsR26MinMax* minMax,
                                                                     QDomElement* parent)
    : Vtl15IsxR26Serializer(parent)
    , m_minMax(minMax)
{
}

Vtl15CsxR26msMinMax_EnergySEntire::~Vtl15CsxR26msMinMax_EnergySEntire() = default;

QString Vtl15CsxR26msMinMax_EnergySEntire::tagName() const
{
    return kTag;
}

void Vtl15CsxR26msMinMax_EnergySEntire::writeElement(QDomElement& element)
{
    if (missingRecord(m_minMax))
        return;
    writeMinMax<Vtl15CsxR26msGroup_CurrentAndThresholdLogging, Vtl15CsxR26msValueRange_Max>(
        element, *m_minMax);
}

Status Vtl15CsxR26msMinMax_EnergySEntire::readElement(const QDomElement& element)
{
    if (missingRecord(m_minMax))
        return Status_ArgumentInvalid;
    // The record is handed over directly, with no local copy, so its state after a failed read is
    // decided inside readMinMax.
    return readMinMax<Vtl15CsxR26msGroup_CurrentAndThresholdLogging, Vtl15CsxR26msValueRange_Max>(
        element, kMinimumFromMaximum, m_minMax);
}

} // namespace Vtl15
