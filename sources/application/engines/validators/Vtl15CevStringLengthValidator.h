#pragma once

#include <QtGui/QValidator>

namespace Vtl15 {

// Validates the length of a text field (names, passwords, access point names) in characters,
// Latin-1 bytes or UTF-8 bytes, between an optional minimum and maximum.
class Vtl15CevStringLengthValidator : public QValidator
{
public:
    // Unit in which the length is counted.
    enum Mode : int {
        Mode_Characters = 0, // 16-bit code units, as QString counts them
        Mode_Latin1Bytes = 1,
        Mode_Utf8Bytes = 2
    };

    explicit Vtl15CevStringLengthValidator(QObject* pParent = nullptr);
    ~Vtl15CevStringLengthValidator() override;

    // Stored unchecked; a mode outside 0-2 makes every text invalid, with the warning
    // "Invalid mode:" once per validated text.
    int mode() const { return m_mode; }
    void setMode(int iMode) { m_mode = iMode; }
    // A negative bound means that side is open.
    int minimum() const { return m_minimum; }
    void setMinimum(int iMinimum) { m_minimum = iMinimum; }
    int maximum() const { return m_maximum; }
    void setMaximum(int iMaximum) { m_maximum = iMaximum; }

    // Intermediate below the minimum, acceptable up to the maximum, invalid beyond; never edits.
    State validate(QString& rInput, int& rPosition) const override;

private:
    int m_mode = Mode_Characters;
    int m_minimum = -1;
    int m_maximum = -1;
};

} // namespace Vtl15
