#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

namespace VtlTest {

// An entry of a gettext catalogue.
struct PoEntry
{
    QString msgid;
    QString msgstr;
    bool fuzzy = false;
    bool obsolete = false;
};

// The entries of a gettext catalogue (.po or .pot; the header left out).
QList<PoEntry> poEntries(const QString& path);

// The translation of a msgid in the repository's gettext catalogue of a language ("de_DE"); empty
// when it has none.
QString reportCatalogueText(const QString& language, const QString& msgid);

} // namespace VtlTest
