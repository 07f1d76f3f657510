/*
 * Each radio button writes its thickness straight into the widget's own line style, and
 * updateButtons brings a thickness set from outside back to the buttons.
 */
#include "AnalysisPlotLineThickness.h"

AnalysisPlotLineThickness::AnalysisPlotLineThickness(QWidget* parent)
    : Vtl15::Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);

    // The thickness follows the press, before the button is released.
    const QList<QPair<QRadioButton*, int>> thicknesses{
        {m_ui.onePoint, 1}, {m_ui.twoPoints, 2}, {m_ui.threePoints, 3}};
    for (const auto& choice : thicknesses) {
        const int thickness = choice.second;
        connect(choice.first, &QRadioButton::pressed, this,
                [this, thickness] { m_plotLine.setThickness(thickness); });
    }
}

void AnalysisPlotLineThickness::retranslate()
{
    m_ui.retranslateUi(this);
}

void AnalysisPlotLineThickness::updateButtons()
{
    // setChecked emits no pressed signal, so showing a thickness never writes it back: a line
    // style holding 5 checks "2 points" and keeps its 5.
    switch (m_plotLine.thickness()) {
    case 1: m_ui.onePoint->setChecked(true); break;
    case 3: m_ui.threePoints->setChecked(true); break;
    default: m_ui.twoPoints->setChecked(true); break;
    }
}
