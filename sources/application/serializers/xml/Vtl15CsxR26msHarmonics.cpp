#include "Vtl15CsxR26msHarmonics.h"

#include "RecordGuard.h"
#include "Vtl15CsxR26msGroup_EventHarmonicsBaseTreshold.h"
#include "Vtl15CsxmgVector.h"
#include "Vtl15R26XmlChildren.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const QString kTag = QStringLiteral("Harmonics");
const QString kVectorTag = QStringLiteral("Vector");
const QString kGroupTag = QStringLiteral("Group_EventHarmonicsBaseTreshold");
const QString kAveragesTag = QStringLiteral("Averages");

} // namespace

Vtl15CsxR26msHarmonics::Vtl15CsxR26msHarmonics(Vtl15CmsR26Harmonics* harmonics, QDomElement* parent)
    : Vtl15IsxR26Serializer(parent)
    , m_harmonics(harmonics)
{
}

Vtl15CsxR26msHarmonics::~Vtl15CsxR26msHarmonics() = default;

QString Vtl15CsxR26msHarmonics::tagName() const
{
    return kTag;
}

void Vtl15CsxR26msHarmonics::writeElement(QDomElement& element)
{
    if (missingRecord(m_harmonics))
        return;
    QVector<float> thresholds = m_harmonics->thresholds();
    Vtl15CsxmgVector(&thresholds, Vtl15CmsR26Harmonics::kThresholdCount, &element).serialize();
    Vtl15CmsR26Group group = m_harmonics->group();
    Vtl15CsxR26msGroup_EventHarmonicsBaseTreshold(&group, &element).serialize();
}

Status Vtl15CsxR26msHarmonics::readElement(const QDomElement& element)
{
    if (missingRecord(m_harmonics))
        return Status_ArgumentInvalid;
    Vtl15CmsR26Harmonics read = *m_harmonics;
    QList<QDomElement> found;
    Status status = exactDescendants(element, kVectorTag, 1, kR26NodesCountMessage, true, &found);
    QVector<float> thresholds;
    if (status == Status_Ok)
        status = Vtl15CsxmgVector(&thresholds, Vtl15CmsR26Harmonics::kThresholdCount, nullptr)
                     .readElement(found.first());
    if (status != Status_Ok)
        return status;
    if (!read.setThresholds(thresholds))
        return Status_SizeInvalid;

    status = exactDescendants(element, kGroupTag, 1, kR26NodesCountMessage, true, &found);
    // The threshold group keeps its averages when their element is missing or repeated; here
    // the whole element is refused instead.
    QList<QDomElement> averages;
    if (status == Status_Ok)
        status = exactDescendants(element, kAveragesTag, 1, kR26NodesCountMessage, true, &averages);
    Vtl15CmsR26Group group;
    if (status == Status_Ok)
        status = Vtl15CsxR26msGroup_EventHarmonicsBaseTreshold(&group).readElement(found.first());
    if (status != Status_Ok)
        return status;
    read.setGroup(group);
    *m_harmonics = read;
    return Status_Ok;
}

} // namespace Vtl15
