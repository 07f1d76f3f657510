/*
 * Carries the value type, two oscillogram switches, the logging switch and the averages of one R26
 * group to and from XML. Reading gathers the attributes in a copy of the group and then looks for
 * the averages child. Without exactly one such child the attributes are still stored and the read
 * is reported as partial.
 */
#include "Vtl15CsxR26msGroup_VoltageCurrent.h"

#include "RecordGuard.h"
#include "Vtl15CsxR26msAverages.h"
#include "Vtl15R26XmlChildren.h"
#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const QString kTag = QStringLiteral("Group_VoltageCurrent");
const QString kValueType = QStringLiteral("ValueType");
// The attribute names are spelled with a single "l", and this one ends in "Enable" while the next
// ends in "Enabled". Files already written depend on these exact spellings.
const QString kAverageOscilogramEnable = QStringLiteral("AverageOscilogramEnable");
const QString kEventOscilogramEnabled = QStringLiteral("EventOscilogramEnabled");
const QString kLoggingEnabled = QStringLiteral("LoggingEnabled");

} // namespace

Vtl15CsxR26msGroup_VoltageCurrent::Vtl15CsxR26msGroup_VoltageCurrent(Vtl15CmsR26Group* group,
                                                                     QDomElement* parent)
    : Vtl15IsxR26Serializer(parent)
    , m_group(group)
{
}

Vtl15CsxR26msGroup_VoltageCurrent::~Vtl15CsxR26msGroup_VoltageCurrent() = default;

QString Vtl15CsxR26msGroup_VoltageCurrent::tagName() const
{
    return kTag;
}

void Vtl15CsxR26msGroup_VoltageCurrent::writeElement(QDomElement& element)
{
    if (missingRecord(m_group))
        return;
    setTextAttribute(element, kValueType, valueKindToText(m_group->valueType()));
    setTextAttribute(element, kAverageOscilogramEnable,
                     boolToText(m_group->averageOscillogramEnabled()));
    setTextAttribute(element, kEventOscilogramEnabled,
                     boolToText(m_group->eventOscillogramEnabled()));
    setTextAttribute(element, kLoggingEnabled, boolToText(m_group->loggingEnabled()));
    writeGroupAverages<Vtl15CsxR26msAverages>(element, *m_group);
}

Status Vtl15CsxR26msGroup_VoltageCurrent::readElement(const QDomElement& element)
{
    if (missingRecord(m_group))
        return Status_ArgumentInvalid;
    // Starting from the bound group is what lets the averages keep their earlier values when the
    // child is missing.
    Vtl15CmsR26Group read = *m_group;
    read.setValueType(textToValueKind(textAttribute(element, kValueType)));
    read.setAverageOscillogramEnabled(textToBool(textAttribute(element, kAverageOscilogramEnable)));
    read.setEventOscillogramEnabled(textToBool(textAttribute(element, kEventOscilogramEnabled)));
    read.setLoggingEnabled(textToBool(textAttribute(element, kLoggingEnabled)));
    // A group element without a single averages child is still read; the averages keep what
    // the bound group holds, and the caller learns that the element was read in part.
    const QString averagesTag = QStringLiteral("Averages");
    // Counted before the template is called, so that none or several children become a partial
    // read. With two "Averages" elements, for example, neither is used and the four attributes are
    // still stored.
    if (descendantsNamed(element, averagesTag).size() != 1) {
        *m_group = read;
        return Status_PartiallyRead;
    }
    const Status status = readGroupAverages<Vtl15CsxR26msAverages>(element, &read);
    if (status != Status_Ok)
        return status;
    *m_group = read;
    return Status_Ok;
}

} // namespace Vtl15
