/*
 * Carries the calibration reminder between its configuration group and three text attributes: the
 * switch and two periods. The conversion functions hold the texts of the file, while the attribute
 * names are the group's own key constants.
 */
#include "Vtl15CsxpcAnalyzerBase.h"

#include "ConfigurationTexts.h"
#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpcAnalyzerBase.h"

namespace Vtl15 {
namespace {

const QString kWarning = QLatin1String(Vtl15CpcAnalyzerBase::kKeyWarning);
const QString kCalibrationPeriod = QLatin1String(Vtl15CpcAnalyzerBase::kKeyCalibrationPeriod);
const QString kRemainderPeriod = QLatin1String(Vtl15CpcAnalyzerBase::kKeyRemainderPeriod);

} // namespace

Vtl15CsxpcAnalyzerBase::Vtl15CsxpcAnalyzerBase(Vtl15CpcAnalyzerBase* analyzerBase,
                                               QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_analyzerBase(analyzerBase)
{
}

QString Vtl15CsxpcAnalyzerBase::tagName() const
{
    return QStringLiteral("AnalyzerBase");
}

void Vtl15CsxpcAnalyzerBase::writeElement(QDomElement& element)
{
    setTextAttribute(element, kWarning, enabledToText(m_analyzerBase->isWarning()));
    setTextAttribute(element, kCalibrationPeriod,
                     calibrationPeriodToText(m_analyzerBase->calibrationPeriod()));
    setTextAttribute(element, kRemainderPeriod,
                     remainderPeriodToText(m_analyzerBase->remainderPeriod()));
}

Status Vtl15CsxpcAnalyzerBase::readElement(const QDomElement& element)
{
    // All three values are set on each read, so a missing attribute does not keep the present
    // value: an element without attributes gives a reminder that is off, with 12 months and a
    // month as periods.
    m_analyzerBase->setWarning(textToEnabled(textAttribute(element, kWarning)));
    // The conversion result is cast to the group's enum without a check, so the values it returns
    // must match the enumerators.
    m_analyzerBase->setCalibrationPeriod(static_cast<Vtl15CpcAnalyzerBase::CalibrationPeriod>(
        textToCalibrationPeriod(textAttribute(element, kCalibrationPeriod))));
    m_analyzerBase->setRemainderPeriod(static_cast<Vtl15CpcAnalyzerBase::RemainderPeriod>(
        textToRemainderPeriod(textAttribute(element, kRemainderPeriod))));
    return Status_Ok;
}

} // namespace Vtl15
