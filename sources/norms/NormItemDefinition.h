#pragma once

#include "INormDefinition.h"

#include <QtCore/QMap>
#include <QtCore/QString>

namespace Norms {

// One norm of the catalogue: its definition file name, its English title (the gettext message
// id) and the titles the catalogue gives for particular locales. Its children are the tab
// references of the norm editor. An empty item (no file) stands for "no such norm".
class NormItemDefinition : public INormDefinition
{
public:
    NormItemDefinition() = default;
    NormItemDefinition(const QString& file, const QString& title);
    NormItemDefinition(const NormItemDefinition& other) = default;
    NormItemDefinition& operator=(const NormItemDefinition& other) = default;
    ~NormItemDefinition() override = default;

    Kind kind() const override { return Kind_Item; }
    // The title in the current locale: localizedText of the current locale's name, else the
    // gettext translation of the English title.
    QString text() const override;

    const QString& file() const { return m_file; }
    const QString& title() const { return m_title; }
    bool isEmpty() const { return m_file.isEmpty(); }

    // The catalogue's title for a locale name ("pl_PL"); when it has none, the title of the
    // first locale of the same language ("pl"); empty when neither exists.
    QString localizedText(const QString& localeName) const;
    void setLocalizedTitle(const QString& localeName, const QString& title);

private:
    QString m_file;
    QString m_title;
    QMap<QString, QString> m_localizedTitles;
};

} // namespace Norms
