#include "Vtl15CsxEventCheckedVoltage.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

namespace Vtl15 {
namespace {

const QString kChecked = QStringLiteral("checked");
constexpr std::array<const char*, Vtl15CsxEventCheckedVoltage::kThresholdCount> kNames{
    {"thresholdMinMinL1N", "thresholdMinL1N", "thresholdMaxL1N", "thresholdMaxNPE"}};

bool isPosition(int position)
{
    return position >= 0 && position < Vtl15CsxEventCheckedVoltage::kThresholdCount;
}

} // namespace

Vtl15CsxEventCheckedVoltage::Vtl15CsxEventCheckedVoltage(QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
{
}

double Vtl15CsxEventCheckedVoltage::threshold(int position) const
{
    return isPosition(position) ? m_thresholds[std::size_t(position)] : 0.0;
}

void Vtl15CsxEventCheckedVoltage::setThreshold(int position, double value)
{
    if (isPosition(position))
        m_thresholds[std::size_t(position)] = value;
}

void Vtl15CsxEventCheckedVoltage::writeElement(QDomElement& element)
{
    setTextAttribute(element, kChecked, boolToText(m_checked));
    for (std::size_t i = 0; i < kNames.size(); ++i)
        setTextAttribute(element, QString::fromLatin1(kNames[i]), doubleToText(m_thresholds[i]));
}

Status Vtl15CsxEventCheckedVoltage::readElement(const QDomElement& element)
{
    m_checked = textToBool(textAttribute(element, kChecked));
    for (std::size_t i = 0; i < kNames.size(); ++i)
        m_thresholds[i] = textToDouble(textAttribute(element, QString::fromLatin1(kNames[i])));
    return Status_Ok;
}

} // namespace Vtl15
