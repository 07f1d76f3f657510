#include "Vtl15CwgRateDataVertical.h"

#include "RateRowForm.h"
#include "SilencedChildren.h"

#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

Vtl15CwgRateDataVertical::Vtl15CwgRateDataVertical(QWidget* parent)
    : QFrame(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CwgRateDataVertical"));
    resize(246, 78);
    const RateRowWidgets widgets = makeRateRowWidgets(this, kMaximumPrice);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(4);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(widgets.name);
    auto* priceLine = new QHBoxLayout();
    priceLine->setObjectName(QStringLiteral("horizontalLayout"));
    priceLine->setSpacing(4);
    priceLine->addWidget(widgets.value);
    priceLine->addWidget(widgets.currency);
    layout->addLayout(priceLine);
    connect(widgets.value, &QDoubleSpinBox::editingFinished, this,
            &Vtl15CwgRateDataVertical::slotChanged);
    setWidgets(widgets.name, widgets.currency, widgets.value);
}

void Vtl15CwgRateDataVertical::slotChanged()
{
    emit signalChanged();
}

Vtl15CwgRateDataVertical::~Vtl15CwgRateDataVertical()
{
    silenceChildren(this);
}

} // namespace Vtl15
