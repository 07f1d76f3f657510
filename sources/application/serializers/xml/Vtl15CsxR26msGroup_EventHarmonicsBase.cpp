/*
 * Converts the logging switch, the harmonics base and the averages of one R26 group to and from
 * XML. The work is split into an attribute step and an averages step, which writeElement and
 * readElement run in turn; the derived codec with a threshold type puts its own attribute between
 * the same two steps. Reading changes the bound group directly, without a working copy.
 */
#include "Vtl15CsxR26msGroup_EventHarmonicsBase.h"

#include "RecordGuard.h"
#include "Vtl15BoolText.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CsxR26msAverages.h"
#include "Vtl15XmlElements.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const QString kTag = QStringLiteral("Group_EventHarmonicsBase");
const QString kLoggingEnabled = QStringLiteral("LoggingEnabled");
const QString kHarmonicsBase = QStringLiteral("HarmonicsBase");
const QString kAveragesTag = QStringLiteral("Averages");

// The texts are part of the settings file format.
const Vtl15CmgMap<QString, OqtCommunication::HarmonicsBase>& harmonicsBaseTexts()
{
    // Built on the first call and shared afterwards; the same rows serve both directions, by key
    // for reading and by value for writing.
    static const Vtl15CmgMap<QString, OqtCommunication::HarmonicsBase> table =
        Vtl15CmgMap<QString, OqtCommunication::HarmonicsBase>()
        << qMakePair(QStringLiteral("RMS"), OqtCommunication::HarmonicsBase_Rms)
        << qMakePair(QStringLiteral("H01"), OqtCommunication::HarmonicsBase_H01);
    return table;
}

// The function and line that the warning of an unknown text names; earlier releases wrote them
// and log readers search for them.
constexpr const char* kString2HarmonicsBaseSignature =
    "OqtCommunication::HarmonicsBase "
    "Vtl15::Vtl15CsxR26msGroup_EventHarmonicsBase::string2HarmonicsBase(const QString&)";
constexpr int kString2HarmonicsBaseLine = 103;

} // namespace

Vtl15CsxR26msGroup_EventHarmonicsBase::Vtl15CsxR26msGroup_EventHarmonicsBase(
    Vtl15CmsR26Group* group, QDomElement* parent)
    : Vtl15IsxR26Serializer(parent)
    , m_group(group)
{
}

Vtl15CsxR26msGroup_EventHarmonicsBase::~Vtl15CsxR26msGroup_EventHarmonicsBase() = default;

QString Vtl15CsxR26msGroup_EventHarmonicsBase::tagName() const
{
    return kTag;
}

QString
Vtl15CsxR26msGroup_EventHarmonicsBase::harmonicsBase2String(OqtCommunication::HarmonicsBase base)
{
    // The value is narrowed to one of the two table rows before the lookup, so key() cannot come
    // back without a text.
    return base == OqtCommunication::HarmonicsBase_Rms
        ? harmonicsBaseTexts().key(OqtCommunication::HarmonicsBase_Rms)
        : harmonicsBaseTexts().key(OqtCommunication::HarmonicsBase_H01);
}

OqtCommunication::HarmonicsBase
Vtl15CsxR26msGroup_EventHarmonicsBase::string2HarmonicsBase(const QString& text)
{
    // constFind tells an unknown text from a stored "RMS". A plain value lookup would give zero
    // for both, and the warning could not be raised.
    const auto row = harmonicsBaseTexts().constFind(text);
    if (row == harmonicsBaseTexts().constEnd()) {
        qWarning("%s line %d: value not handled", kString2HarmonicsBaseSignature,
                 kString2HarmonicsBaseLine);
        return OqtCommunication::HarmonicsBase_Rms;
    }
    return row.value();
}

void Vtl15CsxR26msGroup_EventHarmonicsBase::writeElement(QDomElement& element)
{
    if (missingRecord(m_group))
        return;
    writeLoggingAndBase(element);
    writeAverages(element);
}

Status Vtl15CsxR26msGroup_EventHarmonicsBase::readElement(const QDomElement& element)
{
    if (missingRecord(m_group))
        return Status_ArgumentInvalid;
    readLoggingAndBase(element);
    readAverages(element);
    // The answer does not depend on the averages: a caller that must know whether they were taken
    // counts the "Averages" elements itself, as Vtl15CsxR26msHarmonics does.
    return Status_Ok;
}

void Vtl15CsxR26msGroup_EventHarmonicsBase::writeLoggingAndBase(QDomElement& element) const
{
    setTextAttribute(element, kLoggingEnabled, boolToText(m_group->loggingEnabled()));
    setTextAttribute(element, kHarmonicsBase, harmonicsBase2String(m_group->harmonicsBase()));
}

// const covers the codec and not the group it points to. Both fields are set even when the
// attributes are absent, so a caller that wants to keep its group until the end binds a separate
// one.
void Vtl15CsxR26msGroup_EventHarmonicsBase::readLoggingAndBase(const QDomElement& element) const
{
    m_group->setLoggingEnabled(textToBool(textAttribute(element, kLoggingEnabled)));
    m_group->setHarmonicsBase(string2HarmonicsBase(textAttribute(element, kHarmonicsBase)));
}

void Vtl15CsxR26msGroup_EventHarmonicsBase::writeAverages(QDomElement& element) const
{
    Vtl15CmsR26Averages averages = m_group->averages();
    Vtl15CsxR26msAverages(&averages, &element).serialize();
}

void Vtl15CsxR26msGroup_EventHarmonicsBase::readAverages(const QDomElement& element) const
{
    const QList<QDomElement> found = descendantsNamed(element, kAveragesTag);
    if (found.size() != 1)
        return;
    Vtl15CmsR26Averages averages;
    // The averages are read into a new record and stored only on Status_Ok, so a partly read child
    // leaves those of the group in place.
    if (Vtl15CsxR26msAverages(&averages).readElement(found.first()) == Status_Ok)
        m_group->setAverages(averages);
}

} // namespace Vtl15
