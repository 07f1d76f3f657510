#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15IpsTransducer;

// Codec of a transducer of a measurement point's general section: whether it is used and its
// primary and secondary rated values. The voltage and current transducers share it under their
// own tags.
class Vtl15CsxpsTransducer : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpsTransducer(const QString& tag, Vtl15IpsTransducer* transducer, QDomElement* parent);

    QString tagName() const override;
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    QString m_tag;
    Vtl15IpsTransducer* m_transducer = nullptr;
};

} // namespace Vtl15
