#pragma once

#include "Vtl15IsxElementSerializer.h"

#include <array>

namespace Vtl15 {

// Element codec of the current event under a tag its owner gives: "checked" and four thresholds of
// the current: lower and upper limit of the phases, then of N. Holds the values itself.
class Vtl15CsxEventCheckedCurrent final : public Vtl15IsxElementSerializer
{
public:
    static constexpr int kThresholdCount = 4;

    explicit Vtl15CsxEventCheckedCurrent(QDomElement* parent);

    QString tagName() const override { return m_tag; }
    void setTagName(const QString& tag) { m_tag = tag; }
    Status readElement(const QDomElement& element) override;

    bool isChecked() const { return m_checked; }
    void setChecked(bool checked) { m_checked = checked; }
    // Thresholds by position, in the order "thresholdMinL1", "thresholdMaxL1", "thresholdMinN",
    // "thresholdMaxN"; a position outside 0-3 reads 0 and writes nothing.
    double threshold(int position) const;
    void setThreshold(int position, double value);

protected:
    void writeElement(QDomElement& element) override;

private:
    QString m_tag;
    bool m_checked = false;
    std::array<double, kThresholdCount> m_thresholds{};
};

} // namespace Vtl15
