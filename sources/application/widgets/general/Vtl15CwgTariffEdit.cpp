#include "Vtl15CwgTariffEdit.h"

#include "FormWidgets.h"
#include "SilencedChildren.h"
#include "Vtl15CwgRateDataHorizontal.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>

namespace Vtl15 {

namespace {

using Settings = Vtl15CetfTariffsSettings;

struct RowPlace
{
    const char* name;
    Settings::TariffRateType type;
};

constexpr RowPlace kRows[] = {{"rateMorning", Settings::TariffRateType_Morning},
                              {"rateEvening", Settings::TariffRateType_Evening},
                              {"rateOffPeak", Settings::TariffRateType_OffPeak}};

} // namespace

Vtl15CwgTariffEdit::Vtl15CwgTariffEdit(QWidget* parent)
    : QFrame(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CwgTariffEdit"));
    resize(372, 172);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = makeNamed<QGroupBox>(this, "groupBox");
    outer->addWidget(group, 0, 0);
    auto* grid = new QGridLayout(group);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(4);
    grid->setContentsMargins(2, 2, 2, 2);
    RateRows rows;
    int line = 0;
    for (const RowPlace& place : kRows) {
        auto* row = makeNamed<Vtl15CwgRateDataHorizontal>(group, place.name);
        grid->addWidget(row, line++, 0, 1, 2);
        connect(row, &Vtl15CwgRateDataHorizontal::signalChanged, this,
                &Vtl15CwgTariffEdit::slotChanged);
        rows << qMakePair(place.type, static_cast<Vtl15CetfRateDataBase*>(row));
    }
    setRateData(rows, group);
}

void Vtl15CwgTariffEdit::slotChanged()
{
    emit signalChanged();
}

Vtl15CwgTariffEdit::~Vtl15CwgTariffEdit()
{
    silenceChildren(this);
}

} // namespace Vtl15
