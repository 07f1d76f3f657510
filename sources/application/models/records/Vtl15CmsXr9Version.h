#pragma once

#include "Vtl15Ims.h"

#include <QtCore/QString>

namespace Vtl15 {

// The XR-9 receiver's version block: a prefix of at most 4 characters, the firmware version of
// at most 4 ("1.03", "r527") and two marks of one character each.
class Vtl15CmsXr9Version : public Vtl15Ims
{
public:
    static constexpr int kPrefixChars = 4;
    static constexpr int kFirmwareChars = 4;
    static constexpr int kMarkChars = 1;

    const QString& prefixText() const { return m_prefixText; }
    const QString& firmwareVersion() const { return m_firmwareVersion; }
    const QString& firstMark() const { return m_firstMark; }
    const QString& secondMark() const { return m_secondMark; }
    // Each stores a text within its limit; a longer one warns "invalid size:" and is refused.
    void setPrefixText(const QString& text);
    void setFirmwareVersion(const QString& text);
    void setFirstMark(const QString& text);
    void setSecondMark(const QString& text);

private:
    static bool fits(const QString& text, int limit);

    QString m_prefixText;
    QString m_firmwareVersion;
    QString m_firstMark;
    QString m_secondMark;
};

} // namespace Vtl15
