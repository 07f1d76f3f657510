#include "Vtl15CdfAnalysisColorTableAsymmetry.h"

#include "Vtl15CwgColorSelector.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

namespace {

const char kContext[] = "Vtl15::Vtl15CdfAnalysisColorTableAsymmetry";

const AnalysisColorTableKind& kind()
{
    static const AnalysisColorTableKind kKind{"Vtl15CdfAnalysisColorTableAsymmetry",
                                              kContext,
                                              {{"---", 8}},
                                              {{"short_minimum", 128},
                                               {"short_maximum", 129},
                                               {"short_average", 130},
                                               {"short_instant", 131}},
                                              552,
                                              323,
                                              130,
                                              false};
    return kKind;
}

// The texts of the table for the translation catalogues.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTableAsymmetry", "---"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTableAsymmetry", "short_minimum"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTableAsymmetry", "short_maximum"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTableAsymmetry", "short_average"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTableAsymmetry", "short_instant"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfAnalysisColorTableAsymmetry", "Change\nall\ncolors")};

} // namespace

Vtl15CdfAnalysisColorTableAsymmetry::Vtl15CdfAnalysisColorTableAsymmetry(QWidget* parent)
    : Vtl15CwgWidget(parent)
    , m_grid(this, kind())
{
    setWindowTitle(QStringLiteral("Form"));
    for (int row = 0; row < kind().rows.size(); ++row) {
        for (int column = 0; column < kind().columns.size(); ++column)
            connect(m_grid.selector(row, column), &Vtl15CwgColorSelector::signalColorChanged, this,
                    &Vtl15CdfAnalysisColorTableAsymmetry::slotColorChanged);
    }
    connect(m_grid.changeAllButton(), &QToolButton::clicked, this,
            &Vtl15CdfAnalysisColorTableAsymmetry::slotAllColorChanged);
    retranslate();
}

void Vtl15CdfAnalysisColorTableAsymmetry::retranslate()
{
    m_grid.retranslate();
}

void Vtl15CdfAnalysisColorTableAsymmetry::refresh()
{
    m_grid.refresh(m_measure);
}

void Vtl15CdfAnalysisColorTableAsymmetry::setTitle(const QString& title)
{
    m_grid.group()->setTitle(title);
}

void Vtl15CdfAnalysisColorTableAsymmetry::slotColorChanged()
{
    m_grid.takeSelectorColor(sender(), m_measure);
}

void Vtl15CdfAnalysisColorTableAsymmetry::slotAllColorChanged()
{
    m_grid.changeAllColors(this, m_measure);
}

void Vtl15CdfAnalysisColorTableAsymmetry::showEvent(QShowEvent* event)
{
    refresh();
    Vtl15CwgWidget::showEvent(event);
}

} // namespace Vtl15
