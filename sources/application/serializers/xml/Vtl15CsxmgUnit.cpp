#include "Vtl15CsxmgUnit.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CmgAnalyzerUnit.h"

#include <QtCore/QLocale>
#include <QtXml/QDomNamedNodeMap>

namespace Vtl15 {
namespace {

const QString kName = QStringLiteral("name");
const QString kSerial = QStringLiteral("serial");
const QString kCode = QStringLiteral("code");
const QString kModuleId = QStringLiteral("moduleId");
const QString kCalibration = QStringLiteral("calibration");
const QString kAutopin = QStringLiteral("autopin");
const QString kSimactive = QStringLiteral("simactive");
const QString kRemind = QStringLiteral("remind");
const QString kNotes = QStringLiteral("notes");
const QString kAdditional = QStringLiteral("Additional");
const QString kCalibrationFormat = QStringLiteral("yyyy-MM-dd");

// A note pasted with a control character must not make the whole file unreadable: texts are
// written as the file can carry them, as the reader reads them.
void setText(QDomElement& element, const QString& name, const QString& value)
{
    setTextAttribute(element, name, xmlCarriedText(value));
}

QString readText(const QDomElement& element, const QString& name)
{
    return textAttribute(element, name);
}

} // namespace

Vtl15CsxmgUnit::Vtl15CsxmgUnit(Vtl15CmgAnalyzerUnit* unit, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_unit(unit)
{
}

QString Vtl15CsxmgUnit::tagName() const
{
    return QStringLiteral("Analyzer");
}

void Vtl15CsxmgUnit::writeElement(QDomElement& element)
{
    const Vtl15Imd& medium = m_unit->medium();
    setText(element, kName, medium.name());
    setText(element, kSerial, medium.serial());
    // The file format keeps the access code as plain text.
    setText(element, kCode, m_unit->code().toString());
    setText(element, kModuleId, medium.module());
    const Vtl15CmtDateTime calibration = m_unit->calibration();
    // In the C locale, so that the file reads back under any other.
    setTextAttribute(element, kCalibration,
                     calibration.isValid()
                         ? QLocale::c().toString(calibration.date(), kCalibrationFormat)
                         : QString());
    setTextAttribute(element, kAutopin, enabledToText(m_unit->autopin()));
    setTextAttribute(element, kSimactive, intToText(quint32(m_unit->simactive())));
    setTextAttribute(element, kRemind, enabledToText(m_unit->remind()));
    setText(element, kNotes, m_unit->notes());

    const Vtl15CmgAnalyzerAdditionalInfo& info = m_unit->additionalInfo();
    const QStringList keys = info.keys();
    if (keys.isEmpty())
        return;
    QDomElement additional = element.ownerDocument().createElement(kAdditional);
    // Flagged entries belong to the running program only.
    for (const QString& key : keys) {
        if (!info.flag(key))
            additional.setAttribute(key, xmlCarriedText(info.text(key)));
    }
    element.appendChild(additional);
}

Status Vtl15CsxmgUnit::readElement(const QDomElement& element)
{
    // Written as the unsigned form of the record's 32 bits; a text that is no such number (wider,
    // signed, not digits) reads as 0, the rest of the analyzer as it stands.
    const quint32 simactive = textToUInt(textAttribute(element, kSimactive));
    const Vtl15Imd medium(readText(element, kName), readText(element, kSerial), QString(),
                          QString(), readText(element, kModuleId), QString(),
                          Vtl15Imd::Medium_Undefined);
    // An absent code is the empty text, which is not the same as no code.
    QString codeText = readText(element, kCode);
    if (codeText.isNull())
        codeText = QStringLiteral("");
    const QVariant code(codeText);
    const QDate date = QDate::fromString(textAttribute(element, kCalibration), kCalibrationFormat);
    const Vtl15CmtDateTime calibration = Vtl15CmtDateTime::fromQDate(date);

    Vtl15CmgAnalyzerAdditionalInfo info;
    const QDomElement child = element.firstChildElement();
    if (!child.isNull()) {
        const QDomNamedNodeMap attributes = child.attributes();
        for (int i = 0; i < attributes.count(); ++i) {
            const QDomAttr attribute = attributes.item(i).toAttr();
            info.setItem(attribute.name(), xmlCarriedText(attribute.value()), false);
        }
    }

    *m_unit = Vtl15CmgAnalyzerUnit(
        medium, code, calibration, textToEnabled(textAttribute(element, kAutopin)),
        qint32(simactive), textToEnabled(textAttribute(element, kRemind)),
        readText(element, kNotes), info);
    return Status_Ok;
}

} // namespace Vtl15
