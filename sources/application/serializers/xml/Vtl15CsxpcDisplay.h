#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpcDisplay;

// Codec of "Display" of the program configuration: full screen, tool-button texts, the two question windows.
class Vtl15CsxpcDisplay final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpcDisplay(Vtl15CpcDisplay* display, QDomElement* parent);

    QString tagName() const override;
    // Absent window flags read as shown, the other two as off; each setter signals its change.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpcDisplay* m_display = nullptr;
};

} // namespace Vtl15
