/*
 * Splits the text at line feeds afresh on each query, so an empty text counts as one line of width
 * 0, and "ab\nc\n" as three lines of width 2.
 */
#include "ReportsModelCell.h"

namespace Reports {

ReportsModelCell::ReportsModelCell(const QString& text)
    : m_text(text)
{
}

QStringList ReportsModelCell::lines() const
{
    return m_text.split(QLatin1Char('\n'));
}

QString ReportsModelCell::line(int index) const
{
    return lines().value(index);
}

int ReportsModelCell::lineCount() const
{
    return lines().size();
}

int ReportsModelCell::width() const
{
    int widest = 0;
    for (const QString& part : lines())
        widest = qMax(widest, part.size());
    return widest;
}

} // namespace Reports
