#include "Vtl15CwgTariffEditWithName.h"

#include "FormWidgets.h"
#include "SilencedChildren.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgRateDataVertical.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

using Settings = Vtl15CetfTariffsSettings;

const char kFormContext[] = "Vtl15CwgTariffEditWithName";
constexpr int kZoneCountRole = Qt::UserRole;

struct RowPlace
{
    const char* name;
    const char* line;
    Settings::TariffRateType type;
};

constexpr RowPlace kRows[] = {{"rateMorning", "line_1", Settings::TariffRateType_Morning},
                              {"rateEvening", "line_2", Settings::TariffRateType_Evening},
                              {"rateOffPeak", "line_3", Settings::TariffRateType_OffPeak}};

QFrame* verticalLine(QWidget* parent, const char* name)
{
    auto* line = makeNamed<QFrame>(parent, name);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

Vtl15CwgTariffEditWithName::Vtl15CwgTariffEditWithName(QWidget* parent)
    : QFrame(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CwgTariffEditWithName"));
    resize(1060, 119);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_6"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = makeNamed<QGroupBox>(this, "groupBox");
    outer->addWidget(group);
    auto* line = new QHBoxLayout(group);
    line->setObjectName(QStringLiteral("horizontalLayout_4"));
    line->setSpacing(4);
    line->setContentsMargins(2, 2, 2, 2);

    auto* nameColumn = new QVBoxLayout();
    nameColumn->setObjectName(QStringLiteral("verticalLayout"));
    m_tariffName = makeNamed<QLabel>(group, "tariffName");
    m_tariffSymbol = makeNamed<QLineEdit>(group, "tariffSymbol");
    m_tariffSymbol->setMaxLength(kNameMaximumLength);
    nameColumn->addWidget(m_tariffName);
    nameColumn->addWidget(m_tariffSymbol);
    line->addLayout(nameColumn);
    line->addItem(new QSpacerItem(13, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto* countColumn = new QVBoxLayout();
    countColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    m_tariffCountName = makeNamed<QLabel>(group, "tariffCountName");
    m_tariffCountValue = makeNamed<Vtl15CwgComboBox>(group, "tariffCountValue");
    countColumn->addWidget(m_tariffCountName);
    countColumn->addWidget(m_tariffCountValue);
    line->addLayout(countColumn);

    RateRows rows;
    QList<Vtl15CwgRateDataVertical*> rateRows;
    for (const RowPlace& place : kRows) {
        QFrame* separator = verticalLine(group, place.line);
        if (!m_line1)
            m_line1 = separator;
        line->addWidget(separator);
        auto* row = makeNamed<Vtl15CwgRateDataVertical>(group, place.name);
        line->addWidget(row);
        rateRows << row;
        rows << qMakePair(place.type, static_cast<Vtl15CetfRateDataBase*>(row));
    }
    m_tariffName->setText(QCoreApplication::translate(kFormContext, "Tariff name"));
    m_tariffCountName->setText(
        QCoreApplication::translate(kFormContext, "Number of billing zones"));

    setRateData(rows, group);
    const int zoneTypeCount = Settings::multiZoneTypes().size();
    for (int count = 1; count <= zoneTypeCount; ++count)
        m_tariffCountValue->addItem(zoneCountText(count), count);
    m_tariffCountValue->setCurrentIndex(0);

    connect(m_tariffCountValue, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Vtl15CwgTariffEditWithName::signalZoneCountChanged);
    for (Vtl15CwgRateDataVertical* row : rateRows)
        connect(row, &Vtl15CwgRateDataVertical::signalChanged, this,
                &Vtl15CwgTariffEditWithName::slotChanged);
    connect(m_tariffSymbol, &QLineEdit::editingFinished, this,
            &Vtl15CwgTariffEditWithName::slotChanged);
}

QString Vtl15CwgTariffEditWithName::zoneCountText(int count)
{
    return count == 1 ? tr("%1 billing zone").arg(1) : tr("%1 billing zones").arg(count);
}

int Vtl15CwgTariffEditWithName::zoneCount() const
{
    const int index = m_tariffCountValue->currentIndex();
    return index < 0 ? 0 : m_tariffCountValue->itemData(index, kZoneCountRole).toInt();
}

void Vtl15CwgTariffEditWithName::setZoneCount(int count)
{
    const int index = m_tariffCountValue->findData(count, kZoneCountRole, Qt::MatchExactly);
    if (index >= 0)
        m_tariffCountValue->setCurrentIndex(index);
}

void Vtl15CwgTariffEditWithName::setZoneCountVisible(bool visible)
{
    m_tariffCountValue->setVisible(visible);
    m_line1->setVisible(visible);
    m_tariffCountName->setVisible(visible);
}

QString Vtl15CwgTariffEditWithName::tariffSymbol() const
{
    return m_tariffSymbol->text();
}

void Vtl15CwgTariffEditWithName::setTariffSymbol(const QString& symbol)
{
    m_tariffSymbol->setText(symbol);
}

QString Vtl15CwgTariffEditWithName::tariffNameCaption() const
{
    return m_tariffName->text();
}

void Vtl15CwgTariffEditWithName::setTariffNameCaption(const QString& caption)
{
    m_tariffName->setText(caption);
}

QString Vtl15CwgTariffEditWithName::zoneCountCaption() const
{
    return m_tariffCountName->text();
}

void Vtl15CwgTariffEditWithName::setZoneCountCaption(const QString& caption)
{
    m_tariffCountName->setText(caption);
}

void Vtl15CwgTariffEditWithName::retranslateUi()
{
    m_tariffName->setText(QCoreApplication::translate(kFormContext, "Tariff name"));
    m_tariffCountName->setText(
        QCoreApplication::translate(kFormContext, "Number of billing zones"));
    for (int index = 0; index < m_tariffCountValue->count(); ++index)
        m_tariffCountValue->setItemText(
            index, zoneCountText(m_tariffCountValue->itemData(index, kZoneCountRole).toInt()));
}

void Vtl15CwgTariffEditWithName::slotChanged()
{
    emit signalChanged();
}

Vtl15CwgTariffEditWithName::~Vtl15CwgTariffEditWithName()
{
    silenceChildren(this);
}

} // namespace Vtl15
