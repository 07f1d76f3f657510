#pragma once

#include <QtGui/QValidator>

namespace Vtl15 {

// Validates one octet field of an IPv4 address editor: a decimal number 0-255.
class Vtl15CevIp4Validator : public QValidator
{
    Q_OBJECT

public:
    explicit Vtl15CevIp4Validator(QObject* pParent = nullptr);
    ~Vtl15CevIp4Validator() override;

    // Acceptable for 0-255, intermediate for an empty text, otherwise invalid; never edits.
    State validate(QString& rInput, int& rPosition) const override;
};

} // namespace Vtl15
