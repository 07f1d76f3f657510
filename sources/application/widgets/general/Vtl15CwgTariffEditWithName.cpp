/*
 * Connects a form of three rate rows, a name field and a zone-count selector to the tariff base
 * and to two signals. Prices and name go through slotChanged to signalChanged, while the selector
 * has a signal of its own. Each selector entry keeps its count as item data, and reading,
 * selecting and retranslating all rely on that data rather than on the text or the index.
 */
#include "Vtl15CwgTariffEditWithName.h"

#include "SilencedChildren.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgRateDataVertical.h"

#include <QtWidgets/QLineEdit>

namespace Vtl15 {

namespace {

using Settings = Vtl15CetfTariffsSettings;

// addItem stores its data argument under this same role, so the two have to stay equal.
constexpr int kZoneCountRole = Qt::UserRole;

} // namespace

Vtl15CwgTariffEditWithName::Vtl15CwgTariffEditWithName(QWidget* parent)
    : QFrame(parent)
{
    m_ui.setupUi(this);
    // The rate rows of the form, in the order of the zones' rate types.
    const QList<QPair<Settings::TariffRateType, Vtl15CwgRateDataVertical*>> rates = {
        {Settings::TariffRateType_Morning, m_ui.rateMorning},
        {Settings::TariffRateType_Evening, m_ui.rateEvening},
        {Settings::TariffRateType_OffPeak, m_ui.rateOffPeak}};
    RateRows rows;
    for (const auto& rate : rates)
        rows << qMakePair(rate.first, static_cast<Vtl15CetfRateDataBase*>(rate.second));
    setRateData(rows, m_ui.groupBox);
    const int zoneTypeCount = Settings::multiZoneTypes().size();
    // One entry per multi-zone type, counted from 1: the entry at index 0 carries 1, the one at
    // index 1 carries 2.
    for (int count = 1; count <= zoneTypeCount; ++count)
        m_ui.tariffCountValue->addItem(zoneCountText(count), count);
    m_ui.tariffCountValue->setCurrentIndex(0);

    // Connected after the selector is filled, because adding the first entry already changes the
    // current index and would announce a zone count during construction.
    connect(m_ui.tariffCountValue, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Vtl15CwgTariffEditWithName::signalZoneCountChanged);
    for (const auto& rate : rates)
        connect(rate.second, &Vtl15CwgRateDataVertical::signalChanged, this,
                &Vtl15CwgTariffEditWithName::slotChanged);
    // editingFinished comes with Return or loss of focus, not with each key, and setText does not
    // raise it.
    connect(m_ui.tariffSymbol, &QLineEdit::editingFinished, this,
            &Vtl15CwgTariffEditWithName::slotChanged);
}

QString Vtl15CwgTariffEditWithName::zoneCountText(int count)
{
    return count == 1 ? tr("%1 billing zone").arg(1) : tr("%1 billing zones").arg(count);
}

int Vtl15CwgTariffEditWithName::zoneCount() const
{
    const int index = m_ui.tariffCountValue->currentIndex();
    return index < 0 ? 0 : m_ui.tariffCountValue->itemData(index, kZoneCountRole).toInt();
}

void Vtl15CwgTariffEditWithName::setZoneCount(int count)
{
    const int index = m_ui.tariffCountValue->findData(count, kZoneCountRole, Qt::MatchExactly);
    // findData gives -1 for an unknown count. Selecting the entry that is already current raises
    // no signal.
    if (index >= 0)
        m_ui.tariffCountValue->setCurrentIndex(index);
}

void Vtl15CwgTariffEditWithName::setZoneCountVisible(bool visible)
{
    m_ui.tariffCountValue->setVisible(visible);
    m_ui.line_1->setVisible(visible);
    m_ui.tariffCountName->setVisible(visible);
}

QString Vtl15CwgTariffEditWithName::tariffSymbol() const
{
    return m_ui.tariffSymbol->text();
}

void Vtl15CwgTariffEditWithName::setTariffSymbol(const QString& symbol)
{
    m_ui.tariffSymbol->setText(symbol);
}

QString Vtl15CwgTariffEditWithName::tariffNameCaption() const
{
    return m_ui.tariffName->text();
}

void Vtl15CwgTariffEditWithName::setTariffNameCaption(const QString& caption)
{
    m_ui.tariffName->setText(caption);
}

QString Vtl15CwgTariffEditWithName::zoneCountCaption() const
{
    return m_ui.tariffCountName->text();
}

void Vtl15CwgTariffEditWithName::setZoneCountCaption(const QString& caption)
{
    m_ui.tariffCountName->setText(caption);
}

void Vtl15CwgTariffEditWithName::retranslateUi()
{
    m_ui.retranslateUi(this);
    // The entries were added in code, so the form's own retranslation does not reach them. Each
    // text is rebuilt from the stored count, which leaves the selection as it was.
    for (int index = 0; index < m_ui.tariffCountValue->count(); ++index)
        m_ui.tariffCountValue->setItemText(
            index, zoneCountText(m_ui.tariffCountValue->itemData(index, kZoneCountRole).toInt()));
}

void Vtl15CwgTariffEditWithName::slotChanged()
{
    emit signalChanged();
}

Vtl15CwgTariffEditWithName::~Vtl15CwgTariffEditWithName()
{
    // The children are deleted by the QWidget base after this body. A name or price field losing
    // focus at that point would still finish its edit and call slotChanged on an object already
    // partly destroyed.
    silenceChildren(this);
}

} // namespace Vtl15
