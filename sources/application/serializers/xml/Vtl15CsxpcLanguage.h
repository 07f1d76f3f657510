#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpcLanguage;

// Codec of "Language" of the program configuration: the country whose language the program speaks.
class Vtl15CsxpcLanguage final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpcLanguage(Vtl15CpcLanguage* language, QDomElement* parent);

    QString tagName() const override;
    // A country text outside the table reads as the system's language.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpcLanguage* m_language = nullptr;
};

} // namespace Vtl15
