#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15Cpe;

// Codec of "Export" in the program configuration file: the CSV export options of the export model.
class Vtl15CsxpeMain final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpeMain(Vtl15Cpe* exportModel, QDomElement* parent);

    QString tagName() const override;
    // Reads the one "SettingsCsv" below; none or several keep the options (Status_Ok).
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15Cpe* m_exportModel = nullptr;
};

} // namespace Vtl15
