#pragma once

#include "Vtl15ImsR35.h"

#include <QtCore/QString>

class QDebug;

namespace Vtl15 {

// How an R35-family connection ends: a plain logout, or a switch of the analyzer into
// mass-storage mode.
class Vtl15CmsR35ConnectionEnd : public Vtl15ImsR35
{
public:
    enum Option : int {
        Option_Logout = 0,
        Option_MassStorage = 1
    };

    Vtl15CmsR35ConnectionEnd() = default;
    explicit Vtl15CmsR35ConnectionEnd(Option option)
        : m_option(option)
    {
    }
    Vtl15CmsR35ConnectionEnd(const Vtl15CmsR35ConnectionEnd&) = default;
    Vtl15CmsR35ConnectionEnd& operator=(const Vtl15CmsR35ConnectionEnd&) = default;
    ~Vtl15CmsR35ConnectionEnd() override;

    // "Option_Logout" or "Option_MassStorage"; another value is logged and gives "??? [n]".
    static QString optionToString(int option);

    Option option() const { return m_option; }
    void setOption(Option option) { m_option = option; }

    friend bool operator==(const Vtl15CmsR35ConnectionEnd& a, const Vtl15CmsR35ConnectionEnd& b)
    {
        return a.m_option == b.m_option;
    }
    friend bool operator!=(const Vtl15CmsR35ConnectionEnd& a, const Vtl15CmsR35ConnectionEnd& b)
    {
        return !(a == b);
    }

private:
    Option m_option = Option_Logout;
};

QDebug operator<<(QDebug debug, const Vtl15CmsR35ConnectionEnd& record);

} // namespace Vtl15
