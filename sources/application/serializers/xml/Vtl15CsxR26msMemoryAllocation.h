#pragma once

#include "Vtl15CmsR26MemoryAllocation.h"
#include "Vtl15IsxR26Serializer.h"

namespace Vtl15 {

// XML codec of the split of an R26 memory card among the four points: element
// "MemoryAllocation" with one "Vector" child of four shares in percent.
class Vtl15CsxR26msMemoryAllocation final : public Vtl15IsxR26Serializer
{
public:
    // allocation must outlive the codec; parent may be null.
    explicit Vtl15CsxR26msMemoryAllocation(Vtl15CmsR26MemoryAllocation* allocation,
                                           QDomElement* parent = nullptr);
    ~Vtl15CsxR26msMemoryAllocation() override;

    QString tagName() const override;
    // Anything but exactly one "Vector" of four items refuses the element, the shares unchanged.
    // The sum of the shares is not checked here.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CmsR26MemoryAllocation* m_allocation = nullptr;
};

} // namespace Vtl15
