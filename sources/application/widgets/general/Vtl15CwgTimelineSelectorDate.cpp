#include "Vtl15CwgTimelineSelectorDate.h"

#include "CommonRepresentationsClamps.h"
#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15CmgMap.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

#include <mutex>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initRangeMarks()
{
    Q_INIT_RESOURCE(timelineselector);
}

namespace Vtl15 {

namespace {

constexpr int kIconMarginPx = 3;
// The first reason code without a text.
constexpr quint8 kFirstSilentReason = 15;

const char kUserReason[] = QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgTimelineSelectorDate", "User");

using ReasonRow = QPair<int, const char*>;

const Vtl15CmgMap<int, const char*>& reasonTexts()
{
    static const Vtl15CmgMap<int, const char*> table = Vtl15CmgMap<int, const char*>()
        << ReasonRow(3, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgTimelineSelectorDate", "Resumption"))
        << ReasonRow(13, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgTimelineSelectorDate", "Resumption"))
        << ReasonRow(7, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgTimelineSelectorDate", "Reset"))
        << ReasonRow(8, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgTimelineSelectorDate", "Memory"))
        << ReasonRow(9, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgTimelineSelectorDate", "Battery"))
        << ReasonRow(10, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgTimelineSelectorDate", "Card"))
        << ReasonRow(11, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgTimelineSelectorDate", "Temperature"))
        << ReasonRow(14, QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgTimelineSelectorDate", "Unknown"));
    return table;
}

QLabel* formLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QLabel* iconLabel(QWidget* parent, const char* name, const char* pixmap)
{
    QLabel* label = formLabel(parent, name);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    label->setPixmap(QPixmap(QString::fromLatin1(pixmap)));
    label->setScaledContents(true);
    label->setMargin(kIconMarginPx);
    return label;
}

QLabel* dateLabel(QWidget* parent, const char* name)
{
    QLabel* label = formLabel(parent, name);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    label->setScaledContents(true);
    label->setText(QStringLiteral("#text#"));
    return label;
}

} // namespace

Vtl15CwgTimelineSelectorDate::Vtl15CwgTimelineSelectorDate(qint64 timeShift, QWidget* parent)
    : Vtl15CwgWidget(parent)
    , m_timeShift(timeShift)
{
    // This static library does not register its pictures by itself.
    static std::once_flag marksRegistered;
    std::call_once(marksRegistered, initRangeMarks);
    setObjectName(QStringLiteral("Vtl15CwgTimelineSelectorDate"));
    resize(172, 71);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(0);
    m_beginIcon =
        iconLabel(this, "begin_icon", ":/pixmaps/dialogs/generals/icon_data_point_range_start.png");
    m_beginDate = dateLabel(this, "begin_date");
    m_beginDescription = formLabel(this, "begin_description");
    m_endIcon =
        iconLabel(this, "end_icon", ":/pixmaps/dialogs/generals/icon_data_point_range_end.png");
    m_endIcon->setMaximumSize(QSize(15, 16));
    m_endDate = dateLabel(this, "end_date");
    m_endDescription = formLabel(this, "end_description");
    grid->addWidget(m_beginIcon, 0, 0);
    grid->addWidget(m_beginDate, 0, 1);
    grid->addWidget(m_beginDescription, 0, 2);
    grid->addWidget(m_endIcon, 1, 0);
    grid->addWidget(m_endDate, 1, 1);
    grid->addWidget(m_endDescription, 1, 2);
    m_beginDescription->setText(
        QCoreApplication::translate("Vtl15CwgTimelineSelectorDate", "#text#"));
    m_endDescription->setText(
        QCoreApplication::translate("Vtl15CwgTimelineSelectorDate", "#text#"));
}

QString Vtl15CwgTimelineSelectorDate::reasonText(quint8 code)
{
    if (code >= kFirstSilentReason)
        return QString();
    const char* text = reasonTexts().value(code, kUserReason);
    return QCoreApplication::translate("Vtl15::Vtl15CwgTimelineSelectorDate", text);
}

void Vtl15CwgTimelineSelectorDate::setPeriod(const RecordingPeriod& period)
{
    m_begin = period.beginDateTime();
    m_end = period.endDateTime();
    m_startReason = period.firstChannel();
    m_stopReason = period.secondChannel();
    m_clampType = period.probeType();
    updateTexts();
}

QString Vtl15CwgTimelineSelectorDate::shiftedText(Vtl15CmtDateTime time) const
{
    const Vtl15CmtDateTime shown(quint64(qint64(time.nanoseconds()) + m_timeShift));
    return Vtl15CegDateTimeFormater::format(shown,
                                            Vtl15CegDateTimeFormater::DateTimeFormat_Seconds);
}

void Vtl15CwgTimelineSelectorDate::updateTexts()
{
    if (!m_beginDate)
        return;
    m_beginDate->setText(shiftedText(m_begin));
    m_endDate->setText(shiftedText(m_end));
    QString clamp;
    if (m_clampType != 0)
        clamp = QStringLiteral(" / ")
            + QString::fromStdString(CommonRepresentations::clampDisplayName(m_clampType));
    m_beginDescription->setText(QLatin1Char('(') + reasonText(m_startReason) + clamp
                                + QLatin1Char(')'));
    m_endDescription->setText(QLatin1Char('(') + reasonText(m_stopReason) + QLatin1Char(')'));
}

bool Vtl15CwgTimelineSelectorDate::event(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QWidget* under = childAt(mouse->localPos().toPoint());
        if (under == m_beginIcon || under == m_beginDate)
            emit signalBeginSelected(m_begin);
        else if (under == m_endIcon || under == m_endDate)
            emit signalEndSelected(m_end);
    }
    return Vtl15CwgWidget::event(event);
}

} // namespace Vtl15
