#include "Vtl15CdfAnalysisColorTableEnergy.h"

#include "Vtl15CwgColorSelector.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

namespace {

const char kContext[] = "Vtl15::Vtl15CdfAnalysisColorTableEnergy";

const AnalysisColorTableKind& kind()
{
    static const AnalysisColorTableKind kKind{
        "Vtl15CdfAnalysisColorTableEnergy",
        kContext,
        {{"Phase 1", 1}, {"Phase 2", 2}, {"Phase 3", 4}, {"Total", 8}},
        {{"short_average", 130}},
        622,
        366,
        130,
        true};
    return kKind;
}

// The texts of the table for the translation catalogues.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTableEnergy", "Phase 1"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTableEnergy", "Phase 2"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTableEnergy", "Phase 3"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTableEnergy", "Total"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTableEnergy", "short_average"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTableEnergy", "Change\nall\ncolors")};

} // namespace

Vtl15CdfAnalysisColorTableEnergy::Vtl15CdfAnalysisColorTableEnergy(QWidget* parent)
    : Vtl15CwgWidget(parent)
    , m_grid(this, kind())
{
    setWindowTitle(QStringLiteral("Form"));
    for (int row = 0; row < kind().rows.size(); ++row) {
        for (int column = 0; column < kind().columns.size(); ++column)
            connect(m_grid.selector(row, column), &Vtl15CwgColorSelector::signalColorChanged, this,
                    &Vtl15CdfAnalysisColorTableEnergy::slotColorChanged);
    }
    connect(m_grid.changeAllButton(), &QToolButton::clicked, this,
            &Vtl15CdfAnalysisColorTableEnergy::slotAllColorChanged);
    retranslate();
}

void Vtl15CdfAnalysisColorTableEnergy::retranslate()
{
    m_grid.retranslate();
}

void Vtl15CdfAnalysisColorTableEnergy::refresh()
{
    m_grid.refresh(m_measure);
}

void Vtl15CdfAnalysisColorTableEnergy::setTitle(const QString& title)
{
    m_grid.group()->setTitle(title);
}

void Vtl15CdfAnalysisColorTableEnergy::slotColorChanged()
{
    m_grid.takeSelectorColor(sender(), m_measure);
}

void Vtl15CdfAnalysisColorTableEnergy::slotAllColorChanged()
{
    m_grid.changeAllColors(this, m_measure);
}

void Vtl15CdfAnalysisColorTableEnergy::showEvent(QShowEvent* event)
{
    refresh();
    Vtl15CwgWidget::showEvent(event);
}

} // namespace Vtl15
