#pragma once

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Vtl15 {

// The extra entries of an analyzer unit: key texts mapped to a text and a flag, kept in key order.
class Vtl15CmgAnalyzerAdditionalInfo
{
public:
    // One entry: its text and its flag.
    struct Item
    {
        QString text;
        bool flag = false;
    };

    Vtl15CmgAnalyzerAdditionalInfo() = default;
    Vtl15CmgAnalyzerAdditionalInfo(const Vtl15CmgAnalyzerAdditionalInfo&) = default;
    Vtl15CmgAnalyzerAdditionalInfo& operator=(const Vtl15CmgAnalyzerAdditionalInfo&) = default;
    virtual ~Vtl15CmgAnalyzerAdditionalInfo() = default;

    // Inserts the key when absent, then replaces its text and flag.
    void setItem(const QString& key, const QString& text, bool flag);
    // The entry's text; a null text when the key is absent.
    QString text(const QString& key) const;
    // The entry's flag; false when the key is absent.
    bool flag(const QString& key) const;
    // All keys in ascending order.
    QStringList keys() const { return m_items.keys(); }

private:
    static const Item& emptyItem();
    const Item& item(const QString& key) const;

    QMap<QString, Item> m_items;
};

} // namespace Vtl15
