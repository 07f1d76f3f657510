#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// A three-part version number (major.minor.patch) of the program or of an analyzer's firmware,
// compared part by part as numbers, so 1.10.0 is above 1.9.9.
class Vtl15CmgVersion
{
public:
    Vtl15CmgVersion() = default;
    constexpr Vtl15CmgVersion(quint32 major, quint32 minor, quint32 patch)
        : m_major(major)
        , m_minor(minor)
        , m_patch(patch)
    {
    }

    // Reads a text that begins with "<digits>.<digits>.<digits>" and continues with anything but
    // a line break ("1.2.3-beta" is 1.2.3). Any other text, or a part above 4294967295, gives
    // 0.0.0.
    static Vtl15CmgVersion fromString(const QString& text);
    // Compares two firmware or program version texts of any number of dot-separated decimal parts
    // as numbers (the last part may carry a suffix after its digits), missing parts taken as 0 ("1.9" < "1.17", "3.5" == "3.05", "2" == "2.00"):
    // -1, 0 or 1. ok, when given, is false when either text is not such a number (result 0).
    // Every version gate uses this, never a text comparison.
    static int compareTexts(const QString& a, const QString& b, bool* ok = nullptr);
    // The gate form: true when both texts are versions and version is not below required. A
    // version not yet known (empty) or unreadable never passes a gate; a gate without a required
    // version (empty) is open.
    static bool isTextAtLeast(const QString& version, const QString& required);
    // "major.minor.patch".
    QString toString() const;

    constexpr quint32 major() const { return m_major; }
    constexpr quint32 minor() const { return m_minor; }
    constexpr quint32 patch() const { return m_patch; }
    void setMajor(quint32 major) { m_major = major; }
    void setMinor(quint32 minor) { m_minor = minor; }
    void setPatch(quint32 patch) { m_patch = patch; }

    friend constexpr bool operator==(const Vtl15CmgVersion& a, const Vtl15CmgVersion& b)
    {
        return a.m_major == b.m_major && a.m_minor == b.m_minor && a.m_patch == b.m_patch;
    }
    friend constexpr bool operator!=(const Vtl15CmgVersion& a, const Vtl15CmgVersion& b)
    {
        return !(a == b);
    }
    friend constexpr bool operator<(const Vtl15CmgVersion& a, const Vtl15CmgVersion& b)
    {
        if (a.m_major != b.m_major)
            return a.m_major < b.m_major;
        if (a.m_minor != b.m_minor)
            return a.m_minor < b.m_minor;
        return a.m_patch < b.m_patch;
    }
    friend constexpr bool operator>(const Vtl15CmgVersion& a, const Vtl15CmgVersion& b)
    {
        return b < a;
    }
    friend constexpr bool operator<=(const Vtl15CmgVersion& a, const Vtl15CmgVersion& b)
    {
        return !(b < a);
    }
    friend constexpr bool operator>=(const Vtl15CmgVersion& a, const Vtl15CmgVersion& b)
    {
        return !(a < b);
    }

private:
    quint32 m_major = 0;
    quint32 m_minor = 0;
    quint32 m_patch = 0;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmgVersion)
