#pragma once

#include <QtGui/QRegExpValidator>

namespace Vtl15 {

// Validates one group field of an IPv6 address editor: one to four hexadecimal digits.
class Vtl15CevIp6Validator : public QRegExpValidator
{
    Q_OBJECT

public:
    explicit Vtl15CevIp6Validator(QObject* pParent = nullptr);
    ~Vtl15CevIp6Validator() override;
};

} // namespace Vtl15
