#include "Vtl15CwgOneMonthBillingZone.h"

#include "BillingZoneClock.h"
#include "FormWidgets.h"
#include "Vtl15CwgTimeFromTo.h"
#include "Vtl15CwgrClock.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

const char kFormContext[] = "Vtl15CwgOneMonthBillingZone";

template <typename T>
T* panel(QWidget* parent, const char* name, QSizePolicy::Policy vertical)
{
    auto* widget = makeNamed<T>(parent, name);
    widget->setFrameShape(QFrame::StyledPanel);
    widget->setFrameShadow(QFrame::Raised);
    QSizePolicy policy = widget->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Preferred);
    policy.setVerticalPolicy(vertical);
    widget->setSizePolicy(policy);
    return widget;
}

} // namespace

Vtl15CwgOneMonthBillingZone::Vtl15CwgOneMonthBillingZone(QWidget* parent)
    : QFrame(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CwgOneMonthBillingZone"));
    resize(299, 779);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = makeNamed<QGroupBox>(this, "groupBox");
    outer->addWidget(group, 0, 0);
    auto* layout = new QVBoxLayout(group);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(4);
    layout->setContentsMargins(2, 2, 2, 2);
    m_daysRange = makeNamed<QLabel>(group, "daysRange");
    QSizePolicy captionPolicy = m_daysRange->sizePolicy();
    captionPolicy.setHorizontalPolicy(QSizePolicy::Preferred);
    captionPolicy.setVerticalPolicy(QSizePolicy::Maximum);
    m_daysRange->setSizePolicy(captionPolicy);
    m_daysRange->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_daysRange);
    m_clock = panel<Vtl15CwgrClock>(group, "clock", QSizePolicy::Expanding);
    layout->addWidget(m_clock);
    auto* morning = panel<Vtl15CwgTimeFromTo>(group, "timeFromToMorning", QSizePolicy::Maximum);
    layout->addWidget(morning);
    auto* line = makeNamed<QFrame>(group, "line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    auto* evening = panel<Vtl15CwgTimeFromTo>(group, "timeFromToEvening", QSizePolicy::Maximum);
    layout->addWidget(evening);
    m_daysRange->setText(QCoreApplication::translate(kFormContext, "Mon-Sun"));

    setWidgets(morning, evening, group);
    morning->setKind(0);
    evening->setKind(1);
    connect(morning, &Vtl15CwgTimeFromTo::signalChanged, this,
            &Vtl15CwgOneMonthBillingZone::slotChanged);
    connect(evening, &Vtl15CwgTimeFromTo::signalChanged, this,
            &Vtl15CwgOneMonthBillingZone::slotChanged);
}

QString Vtl15CwgOneMonthBillingZone::daysRangeText() const
{
    return m_daysRange->text();
}

void Vtl15CwgOneMonthBillingZone::slotChanged()
{
    emit signalChanged();
}

void Vtl15CwgOneMonthBillingZone::slotPaintClock()
{
    paintRangesOnClock(m_clock, m_morning, m_evening);
}

void Vtl15CwgOneMonthBillingZone::retranslateUi()
{
    m_daysRange->setText(QCoreApplication::translate(kFormContext, "Mon-Sun"));
    m_morning->retranslateUi();
    m_evening->retranslateUi();
    const QString format = zoneTimeFormat();
    m_morning->setDisplayFormat(format);
    m_evening->setDisplayFormat(format);
}

} // namespace Vtl15
