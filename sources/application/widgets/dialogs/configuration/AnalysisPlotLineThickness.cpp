#include "AnalysisPlotLineThickness.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

struct AnalysisPlotLineThickness::Form
{
    QGroupBox* group = nullptr;
    QRadioButton* onePoint = nullptr;
    QRadioButton* twoPoints = nullptr;
    QRadioButton* threePoints = nullptr;
};

AnalysisPlotLineThickness::AnalysisPlotLineThickness(QWidget* parent)
    : Vtl15::Vtl15CwgWidget(parent)
    , m_form(std::make_unique<Form>())
{
    setObjectName(QStringLiteral("AnalysisPlotLineThickness"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    m_form->group = new QGroupBox(this);
    m_form->group->setObjectName(QStringLiteral("groupBox"));
    auto* row = new QHBoxLayout(m_form->group);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    const auto button = [this, row](const char* name) {
        auto* radio = new QRadioButton(m_form->group);
        radio->setObjectName(QLatin1String(name));
        row->addWidget(radio);
        return radio;
    };
    m_form->onePoint = button("onePoint");
    m_form->twoPoints = button("twoPoints");
    m_form->threePoints = button("threePoints");
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(m_form->group);
    retranslate();

    // The thickness follows the press, before the button is released.
    const QList<QPair<QRadioButton*, int>> thicknesses{
        {m_form->onePoint, 1}, {m_form->twoPoints, 2}, {m_form->threePoints, 3}};
    for (const auto& choice : thicknesses) {
        const int thickness = choice.second;
        connect(choice.first, &QRadioButton::pressed, this,
                [this, thickness] { m_plotLine.setThickness(thickness); });
    }
}

AnalysisPlotLineThickness::~AnalysisPlotLineThickness() = default;

void AnalysisPlotLineThickness::retranslate()
{
    setWindowTitle(tr("Form"));
    m_form->group->setTitle(tr("Line thickness"));
    m_form->onePoint->setText(tr("1 point"));
    m_form->twoPoints->setText(tr("2 points"));
    m_form->threePoints->setText(tr("3 points"));
}

void AnalysisPlotLineThickness::updateButtons()
{
    switch (m_plotLine.thickness()) {
    case 1: m_form->onePoint->setChecked(true); break;
    case 3: m_form->threePoints->setChecked(true); break;
    default: m_form->twoPoints->setChecked(true); break;
    }
}
