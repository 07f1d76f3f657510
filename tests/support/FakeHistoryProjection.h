#pragma once

#include "Vtl15ImaHistoryProjection.h"

#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QStringList>

namespace VtlTest {

// A history projection with the lines and time stamps a test gives it: per line a name, a
// summary and a colour, per line and layer the stamps, of which lineDots() gives those inside the
// asked range in their stored order. Header-only, linked with the analysis models.
class FakeHistoryProjection final : public Vtl15::Vtl15ImaHistoryProjection
{
public:
    explicit FakeHistoryProjection(const QStringList& names = {})
        : m_names(names)
    {
    }

    void setNames(const QStringList& names)
    {
        m_names = names;
        emit signalChanged();
    }
    void setSummary(uint line, const QString& summary) { m_summaries[line] = summary; }
    void setColor(uint line, const QColor& color) { m_colors[line] = color; }
    void setDots(uint line, int layer, const QVector<quint64>& stamps)
    {
        m_dots[qMakePair(line, layer)] = stamps;
    }

    QString lineSummary(uint line) const override { return m_summaries.value(line); }
    QString lineName(uint line) const override { return m_names.value(static_cast<int>(line)); }
    QColor lineColor(uint line) const override { return m_colors.value(line, Qt::black); }
    QVector<Vtl15::Vtl15CmtDateTime> lineDots(const Vtl15::Vtl15CmtDateTimeRange& range, uint line,
                                              int layer, int pixels) const override
    {
        Q_UNUSED(pixels)
        QVector<Vtl15::Vtl15CmtDateTime> inside;
        for (quint64 stamp : m_dots.value(qMakePair(line, layer))) {
            const Vtl15::Vtl15CmtDateTime t(stamp);
            if (range.begin() <= t && t <= range.end())
                inside.append(t);
        }
        return inside;
    }
    uint lineCount() const override { return static_cast<uint>(m_names.size()); }

private:
    QStringList m_names;
    QMap<uint, QString> m_summaries;
    QMap<uint, QColor> m_colors;
    QMap<QPair<uint, int>, QVector<quint64>> m_dots;
};

} // namespace VtlTest
