#pragma once

#include "INormDefinition.h"
#include "NormItemDefinition.h"

#include <QtCore/QString>

namespace Norms {

// One country (or region) of the norm catalogue: its identifier (a locale name such as "pl_PL"),
// its English title, the path of its flag picture and, as its children, its norm items.
class NormCountryDefinition : public INormDefinition
{
public:
    NormCountryDefinition(const QString& localeName, const QString& title, const QString& flag);
    ~NormCountryDefinition() override = default;

    Kind kind() const override { return Kind_Country; }
    // The gettext translation of the title.
    QString text() const override;

    const QString& localeName() const { return m_localeName; }
    const QString& title() const { return m_title; }
    const QString& flag() const { return m_flag; }

    int itemCount() const { return childCount(); }
    // Null outside 0 .. itemCount() - 1.
    const NormItemDefinition* item(int index) const;
    NormItemDefinition* appendItem(const NormItemDefinition& item);
    // The item of a file name, null when the country lists none.
    const NormItemDefinition* itemForFile(const QString& file) const;

private:
    QString m_localeName;
    QString m_title;
    QString m_flag;
};

} // namespace Norms
