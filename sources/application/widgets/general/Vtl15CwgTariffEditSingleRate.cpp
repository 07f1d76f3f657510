#include "Vtl15CwgTariffEditSingleRate.h"

#include "FormWidgets.h"
#include "SilencedChildren.h"
#include "Vtl15CwgRateDataHorizontal.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

Vtl15CwgTariffEditSingleRate::Vtl15CwgTariffEditSingleRate(QWidget* parent)
    : QFrame(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CwgTariffEditSingleRate"));
    resize(551, 295);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = makeNamed<QGroupBox>(this, "groupBox");
    outer->addWidget(group);
    auto* grid = new QGridLayout(group);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(4);
    grid->setContentsMargins(2, 2, 2, 2);
    auto* row = makeNamed<Vtl15CwgRateDataHorizontal>(group, "rate");
    grid->addWidget(row, 0, 0, 1, 2);
    connect(row, &Vtl15CwgRateDataHorizontal::signalChanged, this,
            &Vtl15CwgTariffEditSingleRate::slotChanged);
    setRateData(RateRows() << qMakePair(Vtl15CetfTariffsSettings::TariffRateType_AllDay,
                                        static_cast<Vtl15CetfRateDataBase*>(row)),
                group);
}

void Vtl15CwgTariffEditSingleRate::slotChanged()
{
    emit signalChanged();
}

Vtl15CwgTariffEditSingleRate::~Vtl15CwgTariffEditSingleRate()
{
    silenceChildren(this);
}

} // namespace Vtl15
