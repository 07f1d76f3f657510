#include "Vtl15CwgDayAndMonthFromTo.h"

#include "Vtl15CegDateTimeFormater.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>

namespace Vtl15 {

namespace {

const char kFormContext[] = "Vtl15CwgDayAndMonthFromTo";
constexpr int kFormWidth = 529;
constexpr int kFormHeight = 77;
constexpr int kSpacerWidth = 60;
constexpr int kSpacerHeight = 20;
constexpr int kLastMonth = 12;
constexpr int kLastDayOfDecember = 31;

QDateEdit* dayAndMonthEdit(QWidget* parent, const char* name)
{
    auto* edit = new QDateEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setEnabled(true);
    edit->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    QFont font(QStringLiteral("Tahoma"));
    font.setWeight(QFont::Normal);
    edit->setFont(font);
    edit->setAccelerated(false);
    edit->setDisplayFormat(QStringLiteral("dd/MM"));
    edit->setCurrentSection(QDateTimeEdit::DaySection);
    edit->setCalendarPopup(true);
    return edit;
}

QLabel* label(QWidget* parent, const char* name, QWidget* buddy)
{
    auto* result = new QLabel(parent);
    result->setObjectName(QLatin1String(name));
    result->setBuddy(buddy);
    return result;
}

} // namespace

Vtl15CwgDayAndMonthFromTo::Vtl15CwgDayAndMonthFromTo(QWidget* parent)
    : QFrame(parent, Qt::WindowFlags())
    , m_year(kDefaultYear)
{
    setupForm();
    m_calendarFrom = new QCalendarWidget(this);
    m_calendarTo = new QCalendarWidget(this);
    m_dateFrom->setCalendarWidget(m_calendarFrom);
    m_dateTo->setCalendarWidget(m_calendarTo);
    connect(m_dateFrom, &QDateEdit::dateChanged, this, &Vtl15CwgDayAndMonthFromTo::signalChanged);
    connect(m_dateTo, &QDateEdit::dateChanged, this, &Vtl15CwgDayAndMonthFromTo::signalChanged);
    applyYearRange();
    retranslateUi();
}

Vtl15CwgDayAndMonthFromTo::~Vtl15CwgDayAndMonthFromTo() = default;

void Vtl15CwgDayAndMonthFromTo::setupForm()
{
    setObjectName(QStringLiteral("Vtl15CwgDayAndMonthFromTo"));
    resize(kFormWidth, kFormHeight);
    setWindowTitle(QString());
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    auto* row = new QHBoxLayout(this);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    m_dateFrom = dayAndMonthEdit(this, "date_from");
    m_dateTo = dayAndMonthEdit(this, "date_to");
    m_labelFrom = label(this, "label_from", m_dateFrom);
    m_labelTo = label(this, "label_to", m_dateTo);
    row->addWidget(m_labelFrom);
    row->addWidget(m_dateFrom);
    row->addItem(
        new QSpacerItem(kSpacerWidth, kSpacerHeight, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(m_labelTo);
    row->addWidget(m_dateTo);
}

void Vtl15CwgDayAndMonthFromTo::retranslateUi()
{
    m_labelFrom->setText(QCoreApplication::translate(kFormContext, "From"));
    m_labelTo->setText(QCoreApplication::translate(kFormContext, "To"));
    const QString pattern =
        Vtl15CegDateTimeFormater::formatPattern(Vtl15CegDateTimeFormater::kPatternMonthDay);
    m_dateFrom->setDisplayFormat(pattern);
    m_dateTo->setDisplayFormat(pattern);
}

QDate Vtl15CwgDayAndMonthFromTo::dateFrom() const
{
    return m_dateFrom->date();
}

QDate Vtl15CwgDayAndMonthFromTo::dateTo() const
{
    return m_dateTo->date();
}

void Vtl15CwgDayAndMonthFromTo::setDateFrom(const QDate& date)
{
    // An invalid day of the year is ignored by the date edit itself.
    m_dateFrom->setDate(QDate(m_year, date.month(), date.day()));
}

void Vtl15CwgDayAndMonthFromTo::setDateTo(const QDate& date)
{
    m_dateTo->setDate(QDate(m_year, date.month(), date.day()));
}

void Vtl15CwgDayAndMonthFromTo::setYear(int year)
{
    if (year == m_year)
        return;
    m_year = year;
    applyYearRange();
    emit signalChanged();
}

void Vtl15CwgDayAndMonthFromTo::applyYearRange()
{
    // The range moves both dates; the change is announced once by the caller.
    m_dateFrom->blockSignals(true);
    m_dateTo->blockSignals(true);
    const QDate first(m_year, 1, 1);
    const QDate last(m_year, kLastMonth, kLastDayOfDecember);
    m_dateFrom->setMinimumDate(first);
    m_dateTo->setMinimumDate(first);
    m_dateFrom->setMaximumDate(last);
    m_dateTo->setMaximumDate(last);
    m_dateFrom->blockSignals(false);
    m_dateTo->blockSignals(false);
}

} // namespace Vtl15
