#include "Vtl15CsxEventCheckedCurrent.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

namespace Vtl15 {
namespace {

const QString kChecked = QStringLiteral("checked");
constexpr std::array<const char*, Vtl15CsxEventCheckedCurrent::kThresholdCount> kNames{
    {"thresholdMinL1", "thresholdMaxL1", "thresholdMinN", "thresholdMaxN"}};

bool isPosition(int position)
{
    return position >= 0 && position < Vtl15CsxEventCheckedCurrent::kThresholdCount;
}

} // namespace

Vtl15CsxEventCheckedCurrent::Vtl15CsxEventCheckedCurrent(QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
{
}

double Vtl15CsxEventCheckedCurrent::threshold(int position) const
{
    return isPosition(position) ? m_thresholds[std::size_t(position)] : 0.0;
}

void Vtl15CsxEventCheckedCurrent::setThreshold(int position, double value)
{
    if (isPosition(position))
        m_thresholds[std::size_t(position)] = value;
}

void Vtl15CsxEventCheckedCurrent::writeElement(QDomElement& element)
{
    setTextAttribute(element, kChecked, boolToText(m_checked));
    for (std::size_t i = 0; i < kNames.size(); ++i)
        setTextAttribute(element, QString::fromLatin1(kNames[i]), doubleToText(m_thresholds[i]));
}

Status Vtl15CsxEventCheckedCurrent::readElement(const QDomElement& element)
{
    m_checked = textToBool(textAttribute(element, kChecked));
    for (std::size_t i = 0; i < kNames.size(); ++i)
        m_thresholds[i] = textToDouble(textAttribute(element, QString::fromLatin1(kNames[i])));
    return Status_Ok;
}

} // namespace Vtl15
