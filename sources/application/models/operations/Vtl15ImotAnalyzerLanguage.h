#pragma once

#include "Vtl15Imo.h"

namespace Vtl15 {

// Base of the read and write of the analyzer's display language (the drivers' language code).
class Vtl15ImotAnalyzerLanguage : public Vtl15Imo
{
public:
    bool isEqual(const Vtl15Imo& other) const override;
    bool equals(const Vtl15ImotAnalyzerLanguage& other) const
    {
        return type() == other.type() && m_language == other.m_language;
    }

    int language() const { return m_language; }
    void setLanguage(int language) { m_language = language; }

protected:
    Vtl15ImotAnalyzerLanguage() = default;

private:
    int m_language = 0;
};

} // namespace Vtl15
