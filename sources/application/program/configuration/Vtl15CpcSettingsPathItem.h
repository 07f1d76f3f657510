#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// The default analyzer-settings file of one analyzer type, an item of the default settings paths.
class Vtl15CpcSettingsPathItem
{
public:
    // Configuration file keys of the three fields.
    static constexpr char kKeyType[] = "Type";
    static constexpr char kKeyPath[] = "Path";
    static constexpr char kKeyUsePath[] = "UsePath";

    Vtl15CpcSettingsPathItem() = default;
    Vtl15CpcSettingsPathItem(const QString& type, const QString& path, bool usePath);
    Vtl15CpcSettingsPathItem(const Vtl15CpcSettingsPathItem&) = default;
    Vtl15CpcSettingsPathItem& operator=(const Vtl15CpcSettingsPathItem&) = default;
    virtual ~Vtl15CpcSettingsPathItem() = default;

    // Module identifier of the analyzer type.
    QString type() const { return m_type; }
    void setType(const QString& type) { m_type = type; }
    // The analyzer-settings file to load as the type's default settings.
    QString path() const { return m_path; }
    void setPath(const QString& path) { m_path = path; }
    // False: the type's built-in default settings apply.
    bool usePath() const { return m_usePath; }
    void setUsePath(bool usePath) { m_usePath = usePath; }

    friend bool operator==(const Vtl15CpcSettingsPathItem& a, const Vtl15CpcSettingsPathItem& b)
    {
        return a.m_type == b.m_type && a.m_path == b.m_path && a.m_usePath == b.m_usePath;
    }
    friend bool operator!=(const Vtl15CpcSettingsPathItem& a, const Vtl15CpcSettingsPathItem& b)
    {
        return !(a == b);
    }

private:
    QString m_type;
    QString m_path;
    bool m_usePath = false;
};

} // namespace Vtl15
