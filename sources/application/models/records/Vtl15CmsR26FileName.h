#pragma once

#include "Vtl15Ims.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>

namespace Vtl15 {

// An 8.3 file name on an R26 analyzer's card: a base name of at most 8 characters and an
// extension of at most 3. Both parts are null in a new record.
class Vtl15CmsR26FileName : public Vtl15Ims
{
public:
    static constexpr int kNameCharacters = 8;
    static constexpr int kExtensionCharacters = 3;

    Vtl15CmsR26FileName() = default;
    Vtl15CmsR26FileName(const QString& name, const QString& extension);
    Vtl15CmsR26FileName(const Vtl15CmsR26FileName&) = default;
    Vtl15CmsR26FileName& operator=(const Vtl15CmsR26FileName&) = default;
    ~Vtl15CmsR26FileName() override;

    QString name() const { return m_name; }
    // A name longer than 8 characters logs "File Name too long:" with its length and is cut to 8.
    void setName(const QString& name);
    QString extension() const { return m_extension; }
    // An extension longer than 3 characters logs "File Extension too long:" and is cut to 3.
    void setExtension(const QString& extension);

    // True once both parts have been set (an empty part counts as set).
    bool isValid() const override;
    void clear();

    // "%1.%2": the base name right-aligned in 8 characters, the extension in 3.
    QString fullName() const;

    friend bool operator==(const Vtl15CmsR26FileName& a, const Vtl15CmsR26FileName& b)
    {
        return a.m_name == b.m_name && a.m_extension == b.m_extension;
    }
    friend bool operator!=(const Vtl15CmsR26FileName& a, const Vtl15CmsR26FileName& b)
    {
        return !(a == b);
    }

private:
    QString m_name;
    QString m_extension;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR26FileName)
