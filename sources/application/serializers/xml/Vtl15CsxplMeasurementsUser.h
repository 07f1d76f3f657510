#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CplMeasurementsUser;

// Codec of "MeasurementsUser": the live measurements view: visibility and colour of its seven
// quantity groups, the temperature included, so that a choice made on the options page survives a
// restart.
class Vtl15CsxplMeasurementsUser final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxplMeasurementsUser(Vtl15CplMeasurementsUser* user, QDomElement* parent);

    QString tagName() const override;
    // Sets every value through the model's setters; absent ones take the file format's defaults
    // (a file without the temperature group gives that group its model defaults).
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CplMeasurementsUser* m_user = nullptr;
};

} // namespace Vtl15
