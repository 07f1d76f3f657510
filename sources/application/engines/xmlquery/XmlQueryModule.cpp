/*
 * Runs one XQuery over one XML file and tells whether the text result equals the expected string;
 * an unopenable file, an invalid query or a failed evaluation all give false.
 */
#include "XmlQueryModule.h"

#include "Vtl15CemMessageEater.h"

#include <QtCore/QFile>
#include <QtCore/QUrl>
#include <QtXmlPatterns/QXmlQuery>

#include <type_traits>

extern "C" Q_DECL_EXPORT bool vtlXmlQueryGives(const QString& path, const QString& query,
                                               const QString& expected)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Declared before the query, so the handler outlives the object that holds a pointer to it.
    Vtl15::Vtl15CemMessageEater eater;
    QXmlQuery xmlQuery;
    xmlQuery.setMessageHandler(&eater);
    // Bound before setQuery(), so the variable is known when the query text is compiled.
    xmlQuery.bindVariable(QStringLiteral("inputDocument"), &file);
    xmlQuery.setQuery(query, QUrl());
    QString result;
    const bool evaluated = xmlQuery.isValid() && xmlQuery.evaluateTo(&result);
    file.close();
    return evaluated && result == expected;
}

// The entry's type and the loader's must agree.
static_assert(std::is_same<decltype(&vtlXmlQueryGives), Vtl15::XmlQueryEntry>::value,
              "the XML query entry's type");
