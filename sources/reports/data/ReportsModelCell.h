#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Reports {

// One cell of a text-report table: its text, which may run over several lines.
class ReportsModelCell
{
public:
    ReportsModelCell() = default;
    explicit ReportsModelCell(const QString& text);
    virtual ~ReportsModelCell() = default;
    ReportsModelCell(const ReportsModelCell&) = default;
    ReportsModelCell& operator=(const ReportsModelCell&) = default;

    QString text() const { return m_text; }
    void setText(const QString& text) { m_text = text; }
    // The text split at line feeds, empty parts kept.
    QStringList lines() const;
    // The line with that index; empty beyond the last line.
    QString line(int index) const;
    int lineCount() const;
    // The length of the longest line.
    int width() const;

private:
    QString m_text;
};

} // namespace Reports
