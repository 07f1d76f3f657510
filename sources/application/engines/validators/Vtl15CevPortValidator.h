#pragma once

#include <QtGui/QValidator>

namespace Vtl15 {

// Validates a TCP/UDP port field: a decimal number 1-65535.
class Vtl15CevPortValidator : public QValidator
{
public:
    explicit Vtl15CevPortValidator(QObject* pParent = nullptr);
    ~Vtl15CevPortValidator() override;

    // Acceptable for 1-65535 (0 is no port), intermediate for an empty text, otherwise invalid.
    State validate(QString& rInput, int& rPosition) const override;
};

} // namespace Vtl15
