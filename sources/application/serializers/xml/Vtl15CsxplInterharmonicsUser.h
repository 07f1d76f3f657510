#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CplInterharmonicsUser;

// Codec of "InterharmonicsUser": one wire's settings of the live interharmonics view.
class Vtl15CsxplInterharmonicsUser final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxplInterharmonicsUser(Vtl15CplInterharmonicsUser* user, QDomElement* parent);

    QString tagName() const override;
    // Sets every value through the model's setters; absent ones take the file format's defaults.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CplInterharmonicsUser* m_user = nullptr;
};

} // namespace Vtl15
