/*
 * Translates a line type to and from the text of one attribute, with a single table serving both
 * directions. Writing looks the type up by key and reading scans the rows for the text. Both fall
 * back to Manhattan with a warning, so an unknown value does not stop the rest of the curve.
 */
#include "Vtl15CsxmgrCurveLine.h"

#include "CurveElements.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CmgMap.h"
#include "Vtl15CmgrCurveLine.h"

#include <QtCore/QDebug>

namespace Vtl15 {
namespace {

const QString kType = QStringLiteral("type");

// Built on the first call and shared afterwards. A line type without a row here is written as
// Manhattan and therefore comes back as Manhattan.
const Vtl15CmgMap<int, QString>& lineTypeTexts()
{
    static const Vtl15CmgMap<int, QString> table = Vtl15CmgMap<int, QString>()
        << qMakePair(int(Vtl15CmgrCurveLine::LineType_Manhattan), QStringLiteral("Manhattan"))
        << qMakePair(int(Vtl15CmgrCurveLine::LineType_Line), QStringLiteral("Line"));
    return table;
}

} // namespace

Vtl15CsxmgrCurveLine::Vtl15CsxmgrCurveLine(Vtl15CmgrCurveLine* line, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_line(line)
{
}

QString Vtl15CsxmgrCurveLine::tagName() const
{
    return QLatin1String(kCurveTagLine);
}

void Vtl15CsxmgrCurveLine::writeElement(QDomElement& element)
{
    const auto& table = lineTypeTexts();
    const auto found = table.constFind(m_line->type());
    // The end iterator has no value to read, so this branch has to return before found is used
    // below.
    if (found == table.constEnd()) {
        qWarning() << "value not handled:" << m_line->type();
        setTextAttribute(element, kType, table.value(Vtl15CmgrCurveLine::LineType_Manhattan));
        return;
    }
    setTextAttribute(element, kType, found.value());
}

Status Vtl15CsxmgrCurveLine::readElement(const QDomElement& element)
{
    const QString text = textAttribute(element, kType);
    const auto& table = lineTypeTexts();
    // The match is exact and case-sensitive: "Line" gives LineType_Line, while "line" passes every
    // row and reaches the fallback.
    for (auto row = table.constBegin(); row != table.constEnd(); ++row) {
        if (row.value() == text) {
            m_line->setType(row.key());
            return Status_Ok;
        }
    }
    // A type the table does not name takes the table's default, and the curve is read.
    qWarning() << "value not handled:" << text;
    m_line->setType(Vtl15CmgrCurveLine::LineType_Manhattan);
    return Status_Ok;
}

} // namespace Vtl15
