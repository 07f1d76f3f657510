#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Reports {
class ReportsModelSettingsCsv;
}

namespace Vtl15 {

// Codec of "SettingsCsv": the CSV export options (separator, delimiter, splitting of files).
class Vtl15CsxmrSettingsCsv final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxmrSettingsCsv(Reports::ReportsModelSettingsCsv* settings, QDomElement* parent);

    QString tagName() const override;
    // An unknown separator reads as Other, an unknown delimiter as QuotationMark (each logged);
    // a row or column count beyond the options' range is refused (Status_ArgumentInvalid) and
    // leaves all options unchanged.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Reports::ReportsModelSettingsCsv* m_settings = nullptr;
};

} // namespace Vtl15
