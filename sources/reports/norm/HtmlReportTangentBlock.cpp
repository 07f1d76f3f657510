/*
 * Builds the tan(&phi;) table from a list of tangent kinds. Both public ways of construction end
 * in the protected constructor, which stores the list and then fills the values. Template and
 * values meet through the row names of one kind table: htmlTemplate() cuts the rows of kinds
 * missing from the list, and fillValues() writes cells for the kinds in it.
 */
#include "HtmlReportTangentBlock.h"

#include "AveragingFormater.h"
#include "HtmlBlockEditing.h"
#include "HtmlPhaseTable.h"
#include "HtmlTemplateRows.h"
#include "ReportTexts.h"
#include "ReportsNorm.h"
#include "Vtl15CmgMap.h"

#include <algorithm>

namespace Reports {
namespace {

constexpr int kColumns = 5;
// Measure channels of the phases L1, L2 and L3.
const QList<int> kPhaseChannels = {7, 8, 9};
const QList<int> kAllKinds = {0, 1, 2, 3};
const QList<int> kFirstQuadrant = {0};

using KindTexts = QPair<const char*, const char*>;

// The pair keeps the bare pointers, so the texts must outlive the static table, as string literals
// do.
KindTexts texts(const char* name, const char* label)
{
    return KindTexts(name, label);
}

// Tangent kind -> its row name and label.
const Vtl15::Vtl15CmgMap<int, QPair<const char*, const char*>>& kindTable()
{
    static const Vtl15::Vtl15CmgMap<int, QPair<const char*, const char*>> table =
        Vtl15::Vtl15CmgMap<int, QPair<const char*, const char*>>()
        << qMakePair(0, texts("TAN_0", "tan(&phi;) inductive, import"))
        << qMakePair(1, texts("TAN_1", "tan(&phi;) capacitive, import"))
        << qMakePair(2, texts("TAN_2", "tan(&phi;) inductive, export"))
        << qMakePair(3, texts("TAN_3", "tan(&phi;) capacitive, export"));
    return table;
}

QStringList rowNames()
{
    QStringList names;
    for (const int kind : kAllKinds)
        names << QLatin1String(kindTable().value(kind).first);
    return names;
}

} // namespace

HtmlReportTangentBlock::HtmlReportTangentBlock(const ReportsNorm* reportsNorm,
                                               const HtmlReportBlockControlData& control)
    : HtmlReportTangentBlock(reportsNorm, control, kAllKinds)
{
}

// m_kinds has to be set before fillValues() runs, since the rows come from it. The call resolves
// to this class's fillValues() even while the first-quadrant block is being built, because a
// constructor does not dispatch to a more derived class.
HtmlReportTangentBlock::HtmlReportTangentBlock(const ReportsNorm* reportsNorm,
                                               const HtmlReportBlockControlData& control,
                                               const QList<int>& kinds)
    : HtmlReportBlock(reportsNorm)
    , HtmlReportBlockControlData(control)
    , m_kinds(kinds)
{
    fillValues();
}

// With the list {0} the table keeps TAN_0, and htmlTemplate() hides TAN_1, TAN_2 and TAN_3.
HtmlReportTangentFirstQuadrantOqtR26Block::HtmlReportTangentFirstQuadrantOqtR26Block(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control)
    : HtmlReportTangentBlock(reportsNorm, control, kFirstQuadrant)
{
}

QString HtmlReportTangentBlock::htmlTemplate() const
{
    // The rows of the kinds this table leaves out go with their sections.
    QStringList hidden;
    for (const int kind : kAllKinds) {
        if (!m_kinds.contains(kind))
            hidden << QLatin1String(kindTable().value(kind).first);
    }
    // The full template is the same for all objects and is built once. The cut depends on m_kinds,
    // so it is made anew per call and must not become static.
    static const QString full = PhaseTable::buildTemplate({}, rowNames());
    return PhaseTable::withoutRows(full, hidden);
}

void HtmlReportTangentBlock::fillValues()
{
    const ReportsNorm& norm = *reportsNorm();
    const int power = powerClass();
    QMap<QString, QString> values;
    insertHeadValues(values,
                     reportText("TAN(&phi;)") + QLatin1Char(' ')
                         + AveragingFormater::toText(standardAveraging()),
                     reportText("The values of tan(&phi;) against the limits of the norm."));
    PhaseTable::insertLabels(values, {norm.phaseLabel1(), norm.phaseLabel2(), norm.phaseLabel3()},
                             reportText("[-]"), reportText("[-]"));
    // Collects the cells of the filled rows, so that a single footnote can be decided after the
    // loop.
    QStringList shown;
    for (const int kind : m_kinds) {
        QStringList cells;
        for (const int channel : kPhaseChannels)
            cells << norm.tangentValueText(kind, channel, power);
        shown << cells;
        const auto row = kindTable().value(kind);
        PhaseTable::insertRow(values, QLatin1String(row.first), reportText(row.second),
                              norm.tangentLimitText(kind, power), cells);
    }
    // The check reads the finished cell texts, not the numbers. The footnote call takes the
    // opposite sense: true when no cell is marked.
    const bool exceeded = std::any_of(shown.cbegin(), shown.cend(), PhaseTable::isMarkedExceeded);
    values.insert(QStringLiteral("##LABEL_MARKER##"),
                  footnoteRow(norm.exceedFootnote(!exceeded), kColumns));
    mutableValues() = values;
}

} // namespace Reports
