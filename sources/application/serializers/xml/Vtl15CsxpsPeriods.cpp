/*
 * Writes the recording periods as children that share one tag and tells them apart on reading by
 * position alone. One table from position to period serves both directions, so the order written
 * and the order read stay in step. Each child is handled by a short-lived Vtl15CsxpsSinglePeriod
 * bound to a period of m_periods.
 */
#include "Vtl15CsxpsPeriods.h"

#include "Vtl15CsxpsSinglePeriod.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CmgMap.h"
#include "Vtl15CpsPeriods.h"
#include "Vtl15RegistrationPeriod.h"

#include <QtCore/QDebug>

namespace Vtl15 {
namespace {

const QString kSinglePeriod = QStringLiteral("SinglePeriod");

// Position of a "SinglePeriod" child to its recording period.
const Vtl15CmgMap<int, RegistrationPeriod>& positionToPeriod()
{
    // Built once, on the first call. The keys must run from 0 without gaps, because readElement
    // looks up each child's position here.
    static const Vtl15CmgMap<int, RegistrationPeriod> table = Vtl15CmgMap<int, RegistrationPeriod>()
        << qMakePair(0, RegistrationPeriod_1) << qMakePair(1, RegistrationPeriod_2)
        << qMakePair(2, RegistrationPeriod_3) << qMakePair(3, RegistrationPeriod_4);
    return table;
}

} // namespace

Vtl15CsxpsPeriods::Vtl15CsxpsPeriods(Vtl15CpsPeriods* periods, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_periods(periods)
{
}

QString Vtl15CsxpsPeriods::tagName() const
{
    return QStringLiteral("Periods");
}

void Vtl15CsxpsPeriods::writeElement(QDomElement& element)
{
    for (auto it = positionToPeriod().constBegin(); it != positionToPeriod().constEnd(); ++it)
        Vtl15CsxpsSinglePeriod(&m_periods->period(it.value()), &element).serialize();
}

Status Vtl15CsxpsPeriods::readElement(const QDomElement& element)
{
    const QList<QDomElement> matches = descendantsNamed(element, kSinglePeriod);
    // One missing child would shift those after it: with three children, the last could be period
    // 3 or period 4. The count is therefore checked before the first period is touched.
    if (matches.size() != positionToPeriod().size()) {
        qWarning() << "invalid nodes count in periods entry" << matches.size()
                   << "left unchanged:" << elementPath(element)
                   << "status:" << statusToString(Status_PartiallyRead);
        return Status_PartiallyRead;
    }
    for (int position = 0; position < matches.size(); ++position) {
        // Only serialize() needs a parent, so null will do here. The child at position 2 fills
        // RegistrationPeriod_3.
        Vtl15CsxpsSinglePeriod(&m_periods->period(positionToPeriod().value(position)), nullptr)
            .readElement(matches.at(position));
    }
    return Status_Ok;
}

} // namespace Vtl15
