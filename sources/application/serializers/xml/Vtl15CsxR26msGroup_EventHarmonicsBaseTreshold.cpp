/*
 * Adds a threshold type to the harmonics-based group codec. The base class holds the group pointer
 * and supplies the steps for the common attributes and for the averages; this class overrides the
 * tag, the write and the read, and puts "TresholdType" between those steps. As in the base,
 * reading sets the bound group directly.
 */
#include "Vtl15CsxR26msGroup_EventHarmonicsBaseTreshold.h"

#include "RecordGuard.h"
#include "Vtl15CmgMap.h"
#include "Vtl15XmlElements.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const QString kTag = QStringLiteral("Group_EventHarmonicsBaseTreshold");
// The spelling is part of the file format. Writer and reader share this constant, so another
// spelling would make the attribute read as absent in files already written.
const QString kTresholdType = QStringLiteral("TresholdType");

const Vtl15CmgMap<QString, OqtCommunication::RegistrationThresholdValues>& tresholdTypeTexts()
{
    static const Vtl15CmgMap<QString, OqtCommunication::RegistrationThresholdValues> table =
        Vtl15CmgMap<QString, OqtCommunication::RegistrationThresholdValues>()
        << qMakePair(QStringLiteral("Absolute"),
                     OqtCommunication::RegistrationThresholdValues_Absolute)
        << qMakePair(QStringLiteral("Relative"),
                     OqtCommunication::RegistrationThresholdValues_Relative);
    return table;
}

// The function and line that the warning of an unknown text names; earlier releases wrote them
// and log readers search for them.
constexpr const char* kString2TresholdTypeSignature =
    "OqtCommunication::RegistrationThresholdValues "
    "Vtl15::Vtl15CsxR26msGroup_EventHarmonicsBaseTreshold::string2TresholdType(const QString&)";
constexpr int kString2TresholdTypeLine = 104;

} // namespace

Vtl15CsxR26msGroup_EventHarmonicsBaseTreshold::Vtl15CsxR26msGroup_EventHarmonicsBaseTreshold(
    Vtl15CmsR26Group* group, QDomElement* parent)
    : Vtl15CsxR26msGroup_EventHarmonicsBase(group, parent)
{
}

Vtl15CsxR26msGroup_EventHarmonicsBaseTreshold::~Vtl15CsxR26msGroup_EventHarmonicsBaseTreshold() =
    default;

QString Vtl15CsxR26msGroup_EventHarmonicsBaseTreshold::tagName() const
{
    return kTag;
}

QString Vtl15CsxR26msGroup_EventHarmonicsBaseTreshold::tresholdType2String(
    OqtCommunication::RegistrationThresholdValues type)
{
    // Any value but Absolute goes to the "Relative" row, so the lookup always meets an entry of
    // the table.
    return type == OqtCommunication::RegistrationThresholdValues_Absolute
        ? tresholdTypeTexts().key(OqtCommunication::RegistrationThresholdValues_Absolute)
        : tresholdTypeTexts().key(OqtCommunication::RegistrationThresholdValues_Relative);
}

OqtCommunication::RegistrationThresholdValues
Vtl15CsxR26msGroup_EventHarmonicsBaseTreshold::string2TresholdType(const QString& text)
{
    // Looked up by iterator so that a text missing from the table can be told from "Absolute",
    // whose value is zero.
    const auto row = tresholdTypeTexts().constFind(text);
    if (row == tresholdTypeTexts().constEnd()) {
        qWarning("%s line %d: value not handled", kString2TresholdTypeSignature,
                 kString2TresholdTypeLine);
        return OqtCommunication::RegistrationThresholdValues_Absolute;
    }
    return row.value();
}

void Vtl15CsxR26msGroup_EventHarmonicsBaseTreshold::writeElement(QDomElement& element)
{
    if (missingRecord(group()))
        return;
    writeLoggingAndBase(element);
    // The group keeps the type as a plain value: zero is written as "Absolute", anything else as
    // "Relative". It goes through the enum so that the texts stay in one table.
    setTextAttribute(
        element, kTresholdType,
        tresholdType2String(group()->valueType()
                                ? OqtCommunication::RegistrationThresholdValues_Relative
                                : OqtCommunication::RegistrationThresholdValues_Absolute));
    writeAverages(element);
}

Status Vtl15CsxR26msGroup_EventHarmonicsBaseTreshold::readElement(const QDomElement& element)
{
    if (missingRecord(group()))
        return Status_ArgumentInvalid;
    readLoggingAndBase(element);
    // The comparison gives true for "Relative" and false for "Absolute", which the writer turns
    // back into the same texts. An element without the attribute therefore resets a relative group
    // to absolute, after the warning.
    group()->setValueType(string2TresholdType(textAttribute(element, kTresholdType))
                          == OqtCommunication::RegistrationThresholdValues_Relative);
    readAverages(element);
    return Status_Ok;
}

} // namespace Vtl15
