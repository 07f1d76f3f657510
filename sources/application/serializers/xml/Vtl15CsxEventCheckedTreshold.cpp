#include "Vtl15CsxEventCheckedTreshold.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpsEventOverridable.h"

namespace Vtl15 {
namespace {

const QString kChecked = QStringLiteral("checked");
// Attributes by threshold type.
constexpr std::array<const char*, Vtl15CsxEventCheckedTreshold::kThresholdTypeCount> kNames{
    {"thresholdMinMin", "thresholdMin", "thresholdMax", "thresholdTime", "thresholdHysteresis"}};

bool isType(int type)
{
    return type >= 0 && type < Vtl15CsxEventCheckedTreshold::kThresholdTypeCount;
}

} // namespace

Vtl15CsxEventCheckedTreshold::Vtl15CsxEventCheckedTreshold(const Vtl15CpsEventOverridable* event,
                                                           QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_event(event)
{
}

double Vtl15CsxEventCheckedTreshold::threshold(int type) const
{
    return isType(type) ? m_thresholds[std::size_t(type)] : 0.0;
}

void Vtl15CsxEventCheckedTreshold::setThreshold(int type, double value)
{
    if (isType(type))
        m_thresholds[std::size_t(type)] = value;
}

bool Vtl15CsxEventCheckedTreshold::hasThreshold(int type) const
{
    return isType(type) && m_event != nullptr && m_event->hasThresholdType(m_measureType, type);
}

void Vtl15CsxEventCheckedTreshold::writeElement(QDomElement& element)
{
    setTextAttribute(element, kChecked, boolToText(m_checked));
    for (int type = 0; type < kThresholdTypeCount; ++type) {
        if (hasThreshold(type)) {
            setTextAttribute(element, QString::fromLatin1(kNames[std::size_t(type)]),
                             doubleToText(m_thresholds[std::size_t(type)]));
        }
    }
}

Status Vtl15CsxEventCheckedTreshold::readElement(const QDomElement& element)
{
    std::array<double, kThresholdTypeCount> thresholds = m_thresholds;
    for (int type = 0; type < kThresholdTypeCount; ++type) {
        if (!hasThreshold(type))
            continue;
        // A threshold that does not read as a number reads as 0.
        thresholds[std::size_t(type)] =
            textToDouble(textAttribute(element, QString::fromLatin1(kNames[std::size_t(type)])));
    }
    m_checked = textToBool(textAttribute(element, kChecked));
    m_thresholds = thresholds;
    return Status_Ok;
}

} // namespace Vtl15
