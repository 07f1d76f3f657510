#include "XmlRootQuery.h"

#include "Vtl15CemMessageEater.h"

#include <QtCore/QFile>
#include <QtCore/QUrl>
#include <QtXmlPatterns/QXmlQuery>

namespace Vtl15 {

bool xmlQueryGives(const QString& path, const QString& query, const QString& expected)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    Vtl15CemMessageEater eater;
    QXmlQuery xmlQuery;
    xmlQuery.setMessageHandler(&eater);
    xmlQuery.bindVariable(QStringLiteral("inputDocument"), &file);
    xmlQuery.setQuery(query, QUrl());
    QString result;
    const bool evaluated = xmlQuery.isValid() && xmlQuery.evaluateTo(&result);
    file.close();
    return evaluated && result == expected;
}

} // namespace Vtl15
