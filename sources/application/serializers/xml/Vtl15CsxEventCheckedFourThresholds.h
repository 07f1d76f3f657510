#pragma once

#include "Vtl15IsxElementSerializer.h"

#include <array>

namespace Vtl15 {

// Base of the element codecs of an event under a tag its owner gives: "checked" and four
// thresholds, each in an attribute the subclass names. Holds the values itself.
class Vtl15CsxEventCheckedFourThresholds : public Vtl15IsxElementSerializer
{
public:
    static constexpr int kThresholdCount = 4;
    // The attribute of each threshold position.
    using Names = std::array<const char*, kThresholdCount>;

    ~Vtl15CsxEventCheckedFourThresholds() override = default;

    QString tagName() const override { return m_tag; }
    void setTagName(const QString& tag) { m_tag = tag; }
    Status readElement(const QDomElement& element) override;

    bool isChecked() const { return m_checked; }
    void setChecked(bool checked) { m_checked = checked; }
    // Thresholds by position, in the order of the names; a position outside 0-3 reads 0 and
    // writes nothing.
    double threshold(int position) const;
    void setThreshold(int position, double value);

protected:
    // names is not copied: it must outlive the codec (a table of the subclass).
    Vtl15CsxEventCheckedFourThresholds(const Names& names, QDomElement* parent);

    void writeElement(QDomElement& element) override;

private:
    const Names* m_names = nullptr;
    QString m_tag;
    bool m_checked = false;
    std::array<double, kThresholdCount> m_thresholds{};
};

} // namespace Vtl15
