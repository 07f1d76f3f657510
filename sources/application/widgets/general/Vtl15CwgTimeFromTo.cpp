#include "Vtl15CwgTimeFromTo.h"

#include "Vtl15CwgTimeEditHalfHourStep.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace Vtl15 {

namespace {

const char kFormContext[] = "Vtl15CwgTimeFromTo";
const QString kTimeFormat = QStringLiteral("HH:mm");

Vtl15CwgTimeEditHalfHourStep* timeEdit(QWidget* parent, const char* name)
{
    auto* edit = new Vtl15CwgTimeEditHalfHourStep(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QFont font(QStringLiteral("Tahoma"));
    font.setBold(false);
    font.setItalic(false);
    edit->setFont(font);
    edit->setDisplayFormat(kTimeFormat);
    return edit;
}

} // namespace

Vtl15CwgTimeFromTo::Vtl15CwgTimeFromTo(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("Vtl15CwgTimeFromTo"));
    resize(310, 116);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(4);
    grid->setContentsMargins(2, 2, 2, 2);
    auto* heading = new QHBoxLayout();
    heading->setObjectName(QStringLiteral("horizontalLayout"));
    heading->setSpacing(0);
    m_topMorning = new QLabel(this);
    m_topMorning->setObjectName(QStringLiteral("topMorning"));
    m_topMorning->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_topMorning->setAlignment(Qt::AlignCenter);
    heading->addWidget(m_topMorning);
    m_topEvening = new QCheckBox(this);
    m_topEvening->setObjectName(QStringLiteral("topEvening"));
    m_topEvening->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_topEvening->setLayoutDirection(Qt::LeftToRight);
    heading->addWidget(m_topEvening);
    grid->addLayout(heading, 0, 0, 1, 2);
    m_labelFrom = new QLabel(this);
    m_labelFrom->setObjectName(QStringLiteral("label_from"));
    m_labelFrom->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    grid->addWidget(m_labelFrom, 1, 0);
    m_timeFrom = timeEdit(this, "timeFrom");
    grid->addWidget(m_timeFrom, 1, 1);
    m_labelTo = new QLabel(this);
    m_labelTo->setObjectName(QStringLiteral("label_to"));
    m_labelTo->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    grid->addWidget(m_labelTo, 2, 0);
    m_timeTo = timeEdit(this, "timeTo");
    grid->addWidget(m_timeTo, 2, 1);
    retranslateUi();

    applyKind();
    connect(m_topEvening, &QCheckBox::clicked, this, &Vtl15CwgTimeFromTo::slotSetEnableTimeEdit);
    connect(m_timeFrom, &QTimeEdit::timeChanged, this, &Vtl15CwgTimeFromTo::signalChanged);
    connect(m_timeTo, &QTimeEdit::timeChanged, this, &Vtl15CwgTimeFromTo::signalChanged);
}

Vtl15CwgTimeFromTo::~Vtl15CwgTimeFromTo() = default;

void Vtl15CwgTimeFromTo::retranslateUi()
{
    m_topMorning->setText(QCoreApplication::translate(kFormContext, "Morning peak"));
    m_topEvening->setText(QCoreApplication::translate(kFormContext, "Evening peak"));
    m_labelFrom->setText(QCoreApplication::translate(kFormContext, "From"));
    m_labelTo->setText(QCoreApplication::translate(kFormContext, "To"));
}

void Vtl15CwgTimeFromTo::setKind(int kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    applyKind();
}

void Vtl15CwgTimeFromTo::applyKind()
{
    m_topEvening->setVisible(m_kind != 0);
    m_topMorning->setVisible(m_kind == 0);
    slotSetEnableTimeEdit();
}

void Vtl15CwgTimeFromTo::slotSetEnableTimeEdit()
{
    setTimesReadOnly(m_kind != 0 && !m_topEvening->isChecked());
    emit signalChanged();
}

void Vtl15CwgTimeFromTo::setTimesReadOnly(bool readOnly)
{
    m_timeFrom->setReadOnly(readOnly);
    m_timeTo->setReadOnly(readOnly);
}

QTime Vtl15CwgTimeFromTo::timeFrom() const
{
    return m_timeFrom->time();
}

QTime Vtl15CwgTimeFromTo::timeTo() const
{
    return m_timeTo->time();
}

void Vtl15CwgTimeFromTo::setTimeFrom(const QTime& time)
{
    m_timeFrom->setTime(time);
}

void Vtl15CwgTimeFromTo::setTimeTo(const QTime& time)
{
    m_timeTo->setTime(time);
}

bool Vtl15CwgTimeFromTo::isRangeEnabled() const
{
    return m_kind == 0 || m_topEvening->isChecked();
}

void Vtl15CwgTimeFromTo::setRangeEnabled(bool enabled)
{
    if (m_kind == 0)
        return;
    const QSignalBlocker blocker(m_topEvening);
    m_topEvening->setChecked(enabled);
    setTimesReadOnly(!enabled);
}

void Vtl15CwgTimeFromTo::setDisplayFormat(const QString& format)
{
    m_timeFrom->setDisplayFormat(format);
    m_timeTo->setDisplayFormat(format);
}

} // namespace Vtl15
