#include "Vtl15CsxEventCheckedFourThresholds.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

namespace Vtl15 {
namespace {

const QString kChecked = QStringLiteral("checked");

bool isPosition(int position)
{
    return position >= 0 && position < Vtl15CsxEventCheckedFourThresholds::kThresholdCount;
}

} // namespace

Vtl15CsxEventCheckedFourThresholds::Vtl15CsxEventCheckedFourThresholds(const Names& names,
                                                                       QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_names(&names)
{
}

double Vtl15CsxEventCheckedFourThresholds::threshold(int position) const
{
    return isPosition(position) ? m_thresholds[std::size_t(position)] : 0.0;
}

void Vtl15CsxEventCheckedFourThresholds::setThreshold(int position, double value)
{
    if (isPosition(position))
        m_thresholds[std::size_t(position)] = value;
}

void Vtl15CsxEventCheckedFourThresholds::writeElement(QDomElement& element)
{
    setTextAttribute(element, kChecked, boolToText(m_checked));
    const Names& names = *m_names;
    for (std::size_t i = 0; i < names.size(); ++i)
        setTextAttribute(element, QString::fromLatin1(names[i]), doubleToText(m_thresholds[i]));
}

Status Vtl15CsxEventCheckedFourThresholds::readElement(const QDomElement& element)
{
    const Names& names = *m_names;
    std::array<double, kThresholdCount> thresholds{};
    // A threshold that does not read as a number reads as 0.
    for (std::size_t i = 0; i < names.size(); ++i)
        thresholds[i] = textToDouble(textAttribute(element, QString::fromLatin1(names[i])));
    m_checked = textToBool(textAttribute(element, kChecked));
    m_thresholds = thresholds;
    return Status_Ok;
}

} // namespace Vtl15
