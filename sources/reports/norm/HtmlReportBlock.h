#pragma once

#include <QtCore/QMap>
#include <QtCore/QString>

namespace Reports {

class ReportsNorm;

// One block of a norm report: an HTML template with "##NAME##" placeholders and the map of
// their texts, filled once when the block is constructed; html has no side effects. The report
// builder is not owned and outlives the block.
class HtmlReportBlock
{
public:
    // Pictures count their pixel size times this factor in page-break height units.
    static constexpr double kHeightScale = 0.782376502;

    explicit HtmlReportBlock(const ReportsNorm* reportsNorm);
    virtual ~HtmlReportBlock() = default;
    HtmlReportBlock(const HtmlReportBlock&) = delete;
    HtmlReportBlock& operator=(const HtmlReportBlock&) = delete;

    virtual QString htmlTemplate() const = 0;
    // The template with every placeholder of the values map replaced.
    virtual QString html() const;

    // Every occurrence of every key replaced by its value in one pass over the text, so that a
    // value that holds a key's text is shown as it is; text that matches no key stays as it is.
    QString replacePlaceholders(const QString& text) const;

    const ReportsNorm* reportsNorm() const { return m_reportsNorm; }
    const QMap<QString, QString>& values() const { return m_values; }
    double heightScale() const { return kHeightScale; }

protected:
    virtual void fillValues() = 0;
    QMap<QString, QString>& mutableValues() { return m_values; }

private:
    const ReportsNorm* m_reportsNorm = nullptr;
    QMap<QString, QString> m_values;
};

} // namespace Reports
