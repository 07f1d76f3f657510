#include "Vtl15CsxR26msHarmonics.h"

#include "RecordGuard.h"
#include "Vtl15CsxR26msGroup_EventHarmonicsBaseTreshold.h"
#include "Vtl15CsxmgVector.h"
#include "Vtl15R26XmlChildren.h"
#include "Vtl15XmlElements.h"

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
    // The vector and the group are read apart: a wrong count of one keeps only what it carries.
    Vtl15CmsR26Harmonics read = *m_harmonics;
    bool partial = false;
    QList<QDomElement> found = descendantsNamed(element, kVectorTag);
    if (found.size() == 1) {
        QVector<float> thresholds;
        // The vector codec tells a wrong number of items itself.
        const Status status =
            Vtl15CsxmgVector(&thresholds, Vtl15CmsR26Harmonics::kThresholdCount, nullptr)
                .readElement(found.first());
        if (status == Status_Ok)
            read.setThresholds(thresholds);
        else
            partial = true;
    } else {
        partial = true;
    }

    // Read into a new group: the fields the element does not carry come back as defaults, and so
    // do the averages when the element holds none or several.
    found = descendantsNamed(element, kGroupTag);
    if (found.size() == 1 && descendantsNamed(found.first(), kAveragesTag).size() != 1)
        partial = true;
    Vtl15CmsR26Group group;
    bool taken = false;
    const Status groupStatus = readOneGroup<Vtl15CsxR26msGroup_EventHarmonicsBaseTreshold>(
        found, &group, &partial, &taken);
    if (groupStatus != Status_Ok)
        return groupStatus;
    if (taken)
        read.setGroup(group);
    *m_harmonics = read;
    return partial ? Status_PartiallyRead : Status_Ok;
}

} // namespace Vtl15
