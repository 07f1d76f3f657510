#pragma once

#include "Vtl15ImsR35.h"

#include <QtCore/QLocale>

class QDebug;

namespace Vtl15 {

// The language of an R35-family analyzer's own user interface, named by country; Poland by
// default.
class Vtl15CmsR35AnalyzerLanguage : public Vtl15ImsR35
{
public:
    Vtl15CmsR35AnalyzerLanguage() = default;
    Vtl15CmsR35AnalyzerLanguage(const Vtl15CmsR35AnalyzerLanguage&) = default;
    Vtl15CmsR35AnalyzerLanguage& operator=(const Vtl15CmsR35AnalyzerLanguage&) = default;
    ~Vtl15CmsR35AnalyzerLanguage() override;

    QLocale::Country language() const { return m_language; }
    void setLanguage(QLocale::Country language) { m_language = language; }

    friend bool operator==(const Vtl15CmsR35AnalyzerLanguage& a,
                           const Vtl15CmsR35AnalyzerLanguage& b)
    {
        return a.m_language == b.m_language;
    }
    friend bool operator!=(const Vtl15CmsR35AnalyzerLanguage& a,
                           const Vtl15CmsR35AnalyzerLanguage& b)
    {
        return !(a == b);
    }

private:
    QLocale::Country m_language = QLocale::Poland;
};

// "language:" with the country's name.
QDebug operator<<(QDebug debug, const Vtl15CmsR35AnalyzerLanguage& record);

} // namespace Vtl15
