#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CmgrCurveLine;

// Codec of "CurveLine": how a curve point joins the next, "type" as "Manhattan" or "Line".
class Vtl15CsxmgrCurveLine final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxmgrCurveLine(Vtl15CmgrCurveLine* line, QDomElement* parent);

    QString tagName() const override;
    // A type text outside the table reads as the table's default, Manhattan, with the warning
    // "value not handled:"; Status_Ok.
    Status readElement(const QDomElement& element) override;

protected:
    // A kind outside the table is written as "Manhattan", with the warning "value not handled:".
    void writeElement(QDomElement& element) override;

private:
    Vtl15CmgrCurveLine* m_line = nullptr;
};

} // namespace Vtl15
