#pragma once

#include "Vtl15CmsR26Averages.h"
#include "Vtl15IsxR26Serializer.h"

namespace Vtl15 {

// XML codec of the current-value flag of an R26 group: element "Averages_Current" with the one
// attribute "Current". Reading keeps the other three flags.
class Vtl15CsxR26msAverages_Current final : public Vtl15IsxR26Serializer
{
public:
    // averages must outlive the codec; parent may be null.
    explicit Vtl15CsxR26msAverages_Current(Vtl15CmsR26Averages* averages,
                                           QDomElement* parent = nullptr);
    ~Vtl15CsxR26msAverages_Current() override;

    QString tagName() const override;
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CmsR26Averages* m_averages = nullptr;
};

} // namespace Vtl15
