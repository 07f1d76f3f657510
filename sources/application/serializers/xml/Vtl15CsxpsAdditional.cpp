/*
 * Carries a measurement point's additional settings between the model and the attributes of one
 * element. Writing turns the model's values into text, with a special case for transient sampling
 * that is switched off. Reading turns the texts back and passes them to the model's setters. Both
 * directions share the attribute names below, so a changed name would no longer match files
 * already written.
 */
#include "Vtl15CsxpsAdditional.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "RecordingConfigurationEnums.h"
#include "Vtl15CpsAdditional.h"

namespace Vtl15 {
namespace {

// The format's names, letters as they are.
const QString kThdCalculation = QStringLiteral("thdCalucation");
const QString kStartMode = QStringLiteral("startMode");
const QString kPointName = QStringLiteral("pointName");
const QString kHysteresis = QStringLiteral("hysteresis");
const QString kTransientsSampling = QStringLiteral("transientsSamplingFrequency");
const QString kTransientsMethod = QStringLiteral("transientsDetectionMethod");
const QString kControlSignalUR1 = QStringLiteral("controlSingalUR1Frequency");
const QString kControlSignalUR2 = QStringLiteral("controlSingalUR2Frequency");

} // namespace

Vtl15CsxpsAdditional::Vtl15CsxpsAdditional(Vtl15CpsAdditional* additional, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_additional(additional)
{
}

QString Vtl15CsxpsAdditional::tagName() const
{
    return QStringLiteral("Additional");
}

void Vtl15CsxpsAdditional::writeElement(QDomElement& element)
{
    // The effective rate is the nearest one the model offers; "off" is not a rate and must not
    // be turned into one, or a file would switch transient recording on.
    const int sampling = m_additional->transientsSamplingFrequencyStored()
            == int(OqtCommunication::TransientSamplingFrequency_Disabled)
        ? int(OqtCommunication::TransientSamplingFrequency_Disabled)
        : m_additional->transientsSamplingFrequency();
    setTextAttribute(element, kThdCalculation,
                     thdCalculationToText(m_additional->thdCalculation()));
    setTextAttribute(element, kStartMode, startModeToText(m_additional->startMode()));
    setTextAttribute(element, kPointName, m_additional->pointName());
    // Numbers pair doubleToText here with textToDouble in readElement. The two must agree on the
    // form, as a text that does not read comes back as 0.
    setTextAttribute(element, kHysteresis, doubleToText(m_additional->hysteresis()));
    // Uses the value chosen above, not the getter: with Disabled stored, the getter could give a
    // rate.
    setTextAttribute(element, kTransientsSampling, transientSamplingToText(sampling));
    // Written even while sampling is disabled, so the chosen method is not lost from the file.
    setTextAttribute(element, kTransientsMethod,
                     transientMethodToText(m_additional->transientsDetectionMethod()));
    setTextAttribute(element, kControlSignalUR1,
                     doubleToText(m_additional->controlSignalUR1Frequency()));
    setTextAttribute(element, kControlSignalUR2,
                     doubleToText(m_additional->controlSignalUR2Frequency()));
}

// Sets the values in the order writeElement writes them. No text stops the reading, and Status_Ok
// is the only result.
Status Vtl15CsxpsAdditional::readElement(const QDomElement& element)
{
    // A number that does not read reads as 0.
    const double hysteresis = textToDouble(textAttribute(element, kHysteresis));
    const double ur1Frequency = textToDouble(textAttribute(element, kControlSignalUR1));
    const double ur2Frequency = textToDouble(textAttribute(element, kControlSignalUR2));
    m_additional->setThdCalculation(textToThdCalculation(textAttribute(element, kThdCalculation)));
    m_additional->setStartMode(textToStartMode(textAttribute(element, kStartMode)));
    // Taken as it stands, without conversion; an absent attribute passes an empty name to the
    // setter.
    m_additional->setPointName(textAttribute(element, kPointName));
    // No range is checked here: the setter gets the converted number as it is, a fallback 0
    // included.
    m_additional->setHysteresis(hysteresis);
    m_additional->setTransientsSamplingFrequency(
        textToTransientSampling(textAttribute(element, kTransientsSampling)));
    m_additional->setTransientsDetectionMethod(
        textToTransientMethod(textAttribute(element, kTransientsMethod)));
    m_additional->setControlSignalUR1Frequency(ur1Frequency);
    m_additional->setControlSignalUR2Frequency(ur2Frequency);
    return Status_Ok;
}

} // namespace Vtl15
