#pragma once

#include "Vtl15IsxElementSerializer.h"

#include <QtCore/QList>

namespace Vtl15 {

// Element codec of a harmonics or interharmonics event under a tag its owner gives: "checked"
// and "threshold", the upper limits per order joined by ",". Holds the values itself.
class Vtl15CsxEventCheckedTresholdVector final : public Vtl15IsxElementSerializer
{
public:
    explicit Vtl15CsxEventCheckedTresholdVector(QDomElement* parent);

    QString tagName() const override { return m_tag; }
    void setTagName(const QString& tag) { m_tag = tag; }
    Status readElement(const QDomElement& element) override;

    bool isChecked() const { return m_checked; }
    void setChecked(bool checked) { m_checked = checked; }
    // In rising order; an absent list reads as the one value 0.
    const QList<double>& thresholds() const { return m_thresholds; }
    void setThresholds(const QList<double>& thresholds) { m_thresholds = thresholds; }

protected:
    void writeElement(QDomElement& element) override;

private:
    QString m_tag;
    bool m_checked = false;
    QList<double> m_thresholds;
};

} // namespace Vtl15
