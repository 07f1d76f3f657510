#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpaConfiguration;

// Codec of "Analysis" in the program configuration file: the plot colours and line thickness of the analysis screens.
class Vtl15CsxpaConfiguration final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpaConfiguration(Vtl15CpaConfiguration* object, int documentVersion,
                            QDomElement* parent);

    QString tagName() const override;
    // Each part present once replaces its part as a whole; Status_Ok. A value that does not read
    // takes its fallback (a thickness 0, a colour's group 0) and nothing is logged.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpaConfiguration* m_object = nullptr;
    int m_documentVersion = 0;
};

} // namespace Vtl15
