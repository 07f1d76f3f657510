#include "Vtl15CdfAnalysisColorTable1Phase.h"

#include "Vtl15CwgColorSelector.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

namespace {

const char kContext[] = "Vtl15::Vtl15CdfAnalysisColorTable1Phase";

const AnalysisColorTableKind& kind()
{
    static const AnalysisColorTableKind kKind{"Vtl15CdfAnalysisColorTable1Phase",
                                              kContext,
                                              {{"Phase 1", 1}},
                                              {{"short_minimum", 128},
                                               {"short_maximum", 129},
                                               {"short_average", 130},
                                               {"short_instant", 131}},
                                              642,
                                              378,
                                              120,
                                              true};
    return kKind;
}

// The texts of the table for the translation catalogues.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTable1Phase", "Phase 1"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTable1Phase", "short_minimum"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTable1Phase", "short_maximum"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTable1Phase", "short_average"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTable1Phase", "short_instant"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTable1Phase", "Change\nall\ncolors")};

} // namespace

Vtl15CdfAnalysisColorTable1Phase::Vtl15CdfAnalysisColorTable1Phase(QWidget* parent)
    : Vtl15CwgWidget(parent)
    , m_grid(this, kind())
{
    setWindowTitle(QStringLiteral("Form"));
    for (int row = 0; row < kind().rows.size(); ++row) {
        for (int column = 0; column < kind().columns.size(); ++column)
            connect(m_grid.selector(row, column), &Vtl15CwgColorSelector::signalColorChanged, this,
                    &Vtl15CdfAnalysisColorTable1Phase::slotColorChanged);
    }
    connect(m_grid.changeAllButton(), &QToolButton::clicked, this,
            &Vtl15CdfAnalysisColorTable1Phase::slotAllColorChanged);
    retranslate();
}

void Vtl15CdfAnalysisColorTable1Phase::retranslate()
{
    m_grid.retranslate();
}

void Vtl15CdfAnalysisColorTable1Phase::refresh()
{
    m_grid.refresh(m_measure);
}

void Vtl15CdfAnalysisColorTable1Phase::setTitle(const QString& title)
{
    m_grid.group()->setTitle(title);
}

void Vtl15CdfAnalysisColorTable1Phase::slotColorChanged()
{
    m_grid.takeSelectorColor(sender(), m_measure);
}

void Vtl15CdfAnalysisColorTable1Phase::slotAllColorChanged()
{
    m_grid.changeAllColors(this, m_measure);
}

void Vtl15CdfAnalysisColorTable1Phase::showEvent(QShowEvent* event)
{
    refresh();
    Vtl15CwgWidget::showEvent(event);
}

} // namespace Vtl15
