#include "XmlRootQuery.h"

#include "XmlQueryModule.h"
#include "vtl_engines_xmlquery_file.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLibrary>
#include <QtCore/QtGlobal>

namespace Vtl15 {

namespace {

// The query module's entry, loaded once: from beside the program first (where a copy of the
// program finds its own), else from the build folder it was built in. Null when neither loads;
// the reason is logged once.
XmlQueryEntry queryEntry()
{
    static const XmlQueryEntry entry = []() -> XmlQueryEntry {
        const QString built = QStringLiteral(VTL_ENGINES_XMLQUERY_FILE);
        QStringList candidates;
        if (QCoreApplication::instance())
            candidates << QDir(QCoreApplication::applicationDirPath())
                              .filePath(QFileInfo(built).fileName());
        candidates << built;
        QString errors;
        // Kept for the program's life: a QLibrary destroyed leaves its library loaded.
        static QLibrary module;
        for (const QString& candidate : qAsConst(candidates)) {
            if (!QFileInfo::exists(candidate))
                continue;
            module.setFileName(candidate);
            if (auto found = reinterpret_cast<XmlQueryEntry>(module.resolve(VTL_XMLQUERY_ENTRY)))
                return found;
            errors += module.errorString() + QLatin1Char(' ');
        }
        qWarning("XML files cannot be recognised: the XML query module did not load. %s",
                 qUtf8Printable(errors.isEmpty() ? QStringLiteral("It is missing.") : errors));
        return nullptr;
    }();
    return entry;
}

} // namespace

bool xmlQueryGives(const QString& path, const QString& query, const QString& expected)
{
    const XmlQueryEntry entry = queryEntry();
    return entry != nullptr && entry(path, query, expected);
}

} // namespace Vtl15
