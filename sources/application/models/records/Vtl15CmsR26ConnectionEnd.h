/*
 * Wraps a single enum option as a copyable, comparable value. With one enumerator, records compare
 * equal unless another number was cast into the enum.
 */
#pragma once

#include "Vtl15Ims.h"

#include <QtCore/QMetaType>

namespace Vtl15 {

// How an R26 analyzer is asked to end the connection ("ZL"); the family knows one option.
class Vtl15CmsR26ConnectionEnd : public Vtl15Ims
{
public:
    // The fixed underlying type int allows such casts; setOption() stores its argument as given.
    enum EndOption : int {
        EndOption_Default = 0
    };

    Vtl15CmsR26ConnectionEnd() = default;
    Vtl15CmsR26ConnectionEnd(const Vtl15CmsR26ConnectionEnd&) = default;
    Vtl15CmsR26ConnectionEnd& operator=(const Vtl15CmsR26ConnectionEnd&) = default;
    ~Vtl15CmsR26ConnectionEnd() override;

    EndOption option() const { return m_option; }
    void setOption(EndOption option) { m_option = option; }

    friend bool operator==(const Vtl15CmsR26ConnectionEnd& a, const Vtl15CmsR26ConnectionEnd& b)
    {
        return a.m_option == b.m_option;
    }
    friend bool operator!=(const Vtl15CmsR26ConnectionEnd& a, const Vtl15CmsR26ConnectionEnd& b)
    {
        return !(a == b);
    }

private:
    EndOption m_option = EndOption_Default;
};

} // namespace Vtl15

// Stands outside the namespace and uses the qualified name because the macro specialises a Qt
// template.
Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR26ConnectionEnd)
