#include "Vtl15CwgRateDataHorizontal.h"

#include "RateRowForm.h"
#include "SilencedChildren.h"

#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>

namespace Vtl15 {

Vtl15CwgRateDataHorizontal::Vtl15CwgRateDataHorizontal(QWidget* parent)
    : QFrame(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CwgRateDataHorizontal"));
    resize(252, 31);
    const RateRowWidgets widgets = makeRateRowWidgets(this, kMaximumPrice);
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(4);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(widgets.name);
    layout->addItem(new QSpacerItem(15, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(widgets.value);
    layout->addWidget(widgets.currency);
    connect(widgets.value, &QDoubleSpinBox::editingFinished, this,
            &Vtl15CwgRateDataHorizontal::slotChanged);
    setWidgets(widgets.name, widgets.currency, widgets.value);
}

void Vtl15CwgRateDataHorizontal::slotChanged()
{
    emit signalChanged();
}

Vtl15CwgRateDataHorizontal::~Vtl15CwgRateDataHorizontal()
{
    silenceChildren(this);
}

} // namespace Vtl15
