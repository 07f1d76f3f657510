#pragma once

#include "Vtl15IsxElementSerializer.h"

#include <array>

namespace Vtl15 {

class Vtl15CpsEventOverridable;

// Element codec of a scalar measure's event under a tag its owner gives: "checked" and the
// whole-measure thresholds the measure type has in the event section ("thresholdMinMin",
// "thresholdMin", "thresholdMax", "thresholdTime", "thresholdHysteresis"). Holds the values.
class Vtl15CsxEventCheckedTreshold final : public Vtl15IsxElementSerializer
{
public:
    static constexpr int kThresholdTypeCount = 5;

    // event answers which threshold types a measure has (not owned).
    Vtl15CsxEventCheckedTreshold(const Vtl15CpsEventOverridable* event, QDomElement* parent);

    QString tagName() const override { return m_tag; }
    void setTagName(const QString& tag) { m_tag = tag; }
    Status readElement(const QDomElement& element) override;

    quint8 measureType() const { return m_measureType; }
    void setMeasureType(quint8 measure) { m_measureType = measure; }
    bool isChecked() const { return m_checked; }
    void setChecked(bool checked) { m_checked = checked; }
    // Threshold by type 0-4; another type reads 0 and writes nothing.
    double threshold(int type) const;
    void setThreshold(int type, double value);
    // The measure type has a threshold of this type.
    bool hasThreshold(int type) const;

protected:
    void writeElement(QDomElement& element) override;

private:
    const Vtl15CpsEventOverridable* m_event = nullptr;
    QString m_tag;
    quint8 m_measureType = 0;
    bool m_checked = false;
    std::array<double, kThresholdTypeCount> m_thresholds{};
};

} // namespace Vtl15
