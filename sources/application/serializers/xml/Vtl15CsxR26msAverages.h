#pragma once

#include "Vtl15CmsR26Averages.h"
#include "Vtl15IsxR26Serializer.h"

namespace Vtl15 {

// XML codec of the averaging flags of an R26 group: element "Averages" with the attributes
// "Minimum", "Maximum", "Average" and "Current" ("TRUE"/"FALSE"; an absent one reads false).
class Vtl15CsxR26msAverages final : public Vtl15IsxR26Serializer
{
public:
    // averages must outlive the codec; parent may be null.
    explicit Vtl15CsxR26msAverages(Vtl15CmsR26Averages* averages, QDomElement* parent = nullptr);
    ~Vtl15CsxR26msAverages() override;

    QString tagName() const override;
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CmsR26Averages* m_averages = nullptr;
};

} // namespace Vtl15
