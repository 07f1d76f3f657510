#include "Vtl15CwgDateTimeInterval.h"

#include "Vtl15CesStyler.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "Vtl15CpsPeriods.h"
#include "Vtl15CwgDateTimeToggle.h"
#include "Vtl15CwgLineEdit.h"
#include "Vtl15CwgToolButton.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>

#include <mutex>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initPeriodPictures()
{
    Q_INIT_RESOURCE(datetimeinterval);
}

namespace Vtl15 {

namespace {

const char kFormContext[] = "Vtl15CwgDateTimeInterval";
constexpr int kFormWidth = 802;
constexpr int kFormHeight = 235;
constexpr int kHorizontalSpacing = 2;
constexpr int kVerticalSpacing = 1;
constexpr int kColumnCount = 6;
constexpr int kButtonIconSize = 32;
constexpr int kFirstButtonIconHeight = 26;
constexpr int kPeriodLabelWidth = 50;
constexpr int kHeaderHeight = 24;
constexpr int kFooterLabelHeight = 30;
constexpr int kSpacerWidth = 40;
constexpr int kSpacerHeight = 20;
constexpr int kEditorStretch = 2;
constexpr int kSpanStretch = 1;
constexpr double kBytesPerMegabyte = 1048576.0;
constexpr double kPercent = 100.0;
constexpr quint64 kNanosecondsPerSecond = 1000000000ULL;
const QString kPicturePath =
    QStringLiteral(":/pixmaps/qssimages/datetimeinterval/harmonogram_point_%1.png");
const QString kInitialMemoryText = QStringLiteral("0% (0/1024MB)");
const QString kInitialTotalText = QStringLiteral("0s");

QLabel* headerLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QFont font(QStringLiteral("Tahoma"));
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

Vtl15CwgToolButton* chainButton(QWidget* parent, const QString& name, int iconHeight)
{
    auto* button = new Vtl15CwgToolButton(parent);
    button->setObjectName(name);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setIconSize(QSize(kButtonIconSize, iconHeight));
    return button;
}

Vtl15CwgDateTimeToggle* dateTimeEditor(QWidget* parent, const QString& name)
{
    auto* editor = new Vtl15CwgDateTimeToggle(parent);
    editor->setObjectName(name);
    editor->setStyleSheet(QString());
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHorizontalStretch(kEditorStretch);
    editor->setSizePolicy(policy);
    return editor;
}

Vtl15CwgLineEdit* newSpanField(QWidget* parent, const QString& name)
{
    auto* field = new Vtl15CwgLineEdit(parent);
    field->setObjectName(name);
    field->setReadOnly(true);
    QFont font(QStringLiteral("Tahoma"));
    font.setWeight(QFont::Normal);
    field->setFont(font);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHorizontalStretch(kSpanStretch);
    field->setSizePolicy(policy);
    return field;
}

QFrame* separator(QWidget* parent, const QString& name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// The system's notation without grouping, as the memory editor shows its megabytes.
QString fixed(double value, int decimals)
{
    QLocale locale = QLocale::system();
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

// The length of a period; a stop before its start counts as nothing.
Vtl15CmtDateTimeSpan lengthOf(const QDateTime& start, const QDateTime& stop)
{
    return Vtl15CmtDateTime::fromQDateTime(stop) - Vtl15CmtDateTime::fromQDateTime(start);
}

} // namespace

Vtl15CwgDateTimeInterval::Vtl15CwgDateTimeInterval(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    // This static library does not register its pictures by itself.
    static std::once_flag picturesRegistered;
    std::call_once(picturesRegistered, initPeriodPictures);
    setupForm();
    Vtl15CesStyler::instance()->applyStyleSheet(this);
    m_periodRows << qMakePair(1, 0) << qMakePair(2, 1) << qMakePair(3, 2) << qMakePair(4, 3);
    m_periods << 1 << 2 << 3 << 4;
    for (int row = 0; row < kPeriodCount; ++row) {
        m_buttonChain << m_startButtons.at(row) << m_stopButtons.at(row);
        m_editorChain << m_startEditors.at(row) << m_stopEditors.at(row);
    }
    for (const int period : qAsConst(m_periods)) {
        const int row = m_periodRows.value(period, 0);
        m_rowWidgets.insert(period,
                            QList<QWidget*>{m_startButtons.at(row), m_stopButtons.at(row),
                                            m_startEditors.at(row), m_stopEditors.at(row),
                                            m_pictures.at(row), m_spanFields.at(row)});
        connect(m_startButtons.at(row), &QAbstractButton::clicked, this,
                &Vtl15CwgDateTimeInterval::slotChanged);
        connect(m_stopButtons.at(row), &QAbstractButton::clicked, this,
                &Vtl15CwgDateTimeInterval::slotChanged);
        connect(m_startEditors.at(row), &Vtl15CwgDateTimeToggle::signalChanged, this,
                &Vtl15CwgDateTimeInterval::slotChanged);
        connect(m_stopEditors.at(row), &Vtl15CwgDateTimeToggle::signalChanged, this,
                &Vtl15CwgDateTimeInterval::slotChanged);
        m_periodEnabled.insert(period, true);
    }
}

Vtl15CwgDateTimeInterval::~Vtl15CwgDateTimeInterval() = default;

void Vtl15CwgDateTimeInterval::setupForm()
{
    setObjectName(QStringLiteral("Vtl15CwgDateTimeInterval"));
    resize(kFormWidth, kFormHeight);
    setStyleSheet(QString());
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(kHorizontalSpacing);
    grid->setVerticalSpacing(kVerticalSpacing);

    m_labelPeriod = headerLabel(this, "label_period");
    m_labelPeriod->setMinimumSize(kPeriodLabelWidth, kHeaderHeight);
    m_labelStart = headerLabel(this, "label_beginning");
    m_labelStop = headerLabel(this, "label_end");
    m_labelSpan = headerLabel(this, "label");
    grid->addWidget(m_labelPeriod, 0, 0);
    grid->addWidget(m_labelStart, 0, 1, 1, 2);
    grid->addWidget(m_labelStop, 0, 3, 1, 2);
    grid->addWidget(m_labelSpan, 0, 5);

    for (int row = 0; row < kPeriodCount; ++row) {
        const QString number = QString::number(row + 1);
        const int gridRow = 1 + 2 * row;
        auto* picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("Icon_id_") + number);
        picture->setAlignment(Qt::AlignCenter);
        picture->setScaledContents(false);
        picture->setPixmap(QPixmap(kPicturePath.arg(number)));
        m_pictures << picture;
        auto* start = chainButton(this, QStringLiteral("button_beginning_") + number,
                                  row == 0 ? kFirstButtonIconHeight : kButtonIconSize);
        auto* stop = chainButton(this, QStringLiteral("button_end_") + number, kButtonIconSize);
        stop->setEnabled(false);
        m_startButtons << start;
        m_stopButtons << stop;
        m_startEditors << dateTimeEditor(this, QStringLiteral("dateTime_beginning_") + number);
        m_stopEditors << dateTimeEditor(this, QStringLiteral("dateTime_end_") + number);
        m_spanFields << newSpanField(this, QStringLiteral("lineEdit_") + number);
        grid->addWidget(picture, gridRow, 0);
        grid->addWidget(start, gridRow, 1);
        grid->addWidget(m_startEditors.last(), gridRow, 2);
        grid->addWidget(stop, gridRow, 3);
        grid->addWidget(m_stopEditors.last(), gridRow, 4);
        grid->addWidget(m_spanFields.last(), gridRow, 5);
        grid->addWidget(
            separator(this, row == 0 ? QStringLiteral("line") : QStringLiteral("line_") + number),
            gridRow + 1, 0, 1, kColumnCount);
    }

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setMinimumSize(0, 0);
    auto* footer = new QHBoxLayout(frame);
    footer->setObjectName(QStringLiteral("horizontalLayout"));
    footer->setSpacing(0);
    footer->setContentsMargins(0, 0, 0, 0);
    m_labelMemoryCaption = new QLabel(frame);
    m_labelMemoryCaption->setObjectName(QStringLiteral("label_2"));
    m_labelMemoryCaption->setMinimumHeight(kFooterLabelHeight);
    // The two values are filled by the code; their first texts are not translated again, so that
    // a language change keeps the estimate shown.
    m_labelMemory = new QLabel(kInitialMemoryText, frame);
    m_labelMemory->setObjectName(QStringLiteral("label_memory"));
    m_labelMemory->setAlignment(Qt::AlignCenter);
    m_labelTotalCaption = new QLabel(frame);
    m_labelTotalCaption->setObjectName(QStringLiteral("label_3"));
    m_labelTotalCaption->setMinimumHeight(kFooterLabelHeight);
    m_labelTotal = new QLabel(kInitialTotalText, frame);
    m_labelTotal->setObjectName(QStringLiteral("label_total"));
    m_labelTotal->setAlignment(Qt::AlignCenter);
    footer->addWidget(m_labelMemoryCaption);
    footer->addWidget(m_labelMemory);
    footer->addItem(
        new QSpacerItem(kSpacerWidth, kSpacerHeight, QSizePolicy::Maximum, QSizePolicy::Minimum));
    footer->addWidget(m_labelTotalCaption);
    footer->addWidget(m_labelTotal);
    grid->addWidget(frame, 1 + 2 * kPeriodCount, 0, 1, kColumnCount);

    retranslateUi();
}

void Vtl15CwgDateTimeInterval::retranslate()
{
    retranslateUi();
}

void Vtl15CwgDateTimeInterval::retranslateUi()
{
    if (m_labelPeriod == nullptr)
        return;
    m_labelPeriod->setText(QCoreApplication::translate(kFormContext, "Period"));
    m_labelStart->setText(QCoreApplication::translate(kFormContext, "Start"));
    m_labelStop->setText(QCoreApplication::translate(kFormContext, "Stop"));
    m_labelSpan->setText(QCoreApplication::translate(kFormContext, "Span"));
    m_labelMemoryCaption->setText(
        QCoreApplication::translate(kFormContext, "Estimated memory usage"));
    m_labelTotalCaption->setText(QCoreApplication::translate(kFormContext, "Total time span"));
}

int Vtl15CwgDateTimeInterval::periodOfRow(int row) const
{
    return m_periodRows.key(row, 1);
}

void Vtl15CwgDateTimeInterval::blockEditorSignals(bool block)
{
    for (const int period : qAsConst(m_periods)) {
        const int row = m_periodRows.value(period, 0);
        m_startEditors.at(row)->blockSignals(block);
        m_stopEditors.at(row)->blockSignals(block);
        m_startButtons.at(row)->blockSignals(block);
        m_stopButtons.at(row)->blockSignals(block);
    }
}

void Vtl15CwgDateTimeInterval::slotChanged()
{
    blockEditorSignals(true);
    updateState();
    showLengthsOfTheSchedule();
    blockEditorSignals(false);
    emit signalChanged();
}

void Vtl15CwgDateTimeInterval::setPeriodEnabled(int period, bool enabled)
{
    blockEditorSignals(true);
    m_periodEnabled.insert(period, enabled);
    const QList<QWidget*> widgets = m_rowWidgets.value(period);
    for (QWidget* widget : widgets)
        widget->setEnabled(enabled);
    updateState();
    showLengthsOfTheSchedule();
    blockEditorSignals(false);
    emit signalChanged();
}

void Vtl15CwgDateTimeInterval::setEditable(bool editable)
{
    for (const int period : qAsConst(m_periods)) {
        const int row = m_periodRows.value(period, 0);
        m_startButtons.at(row)->setInteractive(editable);
        m_stopButtons.at(row)->setInteractive(editable);
        m_startEditors.at(row)->setEditable(editable);
        m_stopEditors.at(row)->setEditable(editable);
    }
}

void Vtl15CwgDateTimeInterval::updateState()
{
    // Along the chain: each button follows the one before it, and each time is kept from lying
    // before the time before it. The chain's first button is the user's alone.
    for (int i = 1; i < m_buttonChain.size(); ++i) {
        Vtl15CwgToolButton* button = m_buttonChain.at(i);
        int row = m_startButtons.indexOf(button);
        if (row < 0)
            row = m_stopButtons.indexOf(button);
        const bool available = m_periodEnabled.value(periodOfRow(row), true);
        if (m_buttonChain.at(i - 1)->isChecked()) {
            button->setEnabled(available);
        } else {
            button->setChecked(false);
            button->setEnabled(false);
        }
        if (available) {
            const QDateTime before = m_editorChain.at(i - 1)->dateTime();
            if (m_editorChain.at(i)->dateTime() < before)
                m_editorChain.at(i)->setDateTime(before);
        }
    }
    for (const int period : qAsConst(m_periods)) {
        const int row = m_periodRows.value(period, 0);
        const bool startOn = m_startButtons.at(row)->isChecked();
        const bool stopOn = m_stopButtons.at(row)->isChecked();
        m_startEditors.at(row)->setEnabled(startOn);
        m_stopEditors.at(row)->setEnabled(stopOn);
        Vtl15CwgLineEdit* span = m_spanFields.at(row);
        if (startOn && stopOn && m_periodEnabled.value(period, true)) {
            span->setEnabled(true);
        } else {
            span->setEnabled(false);
            span->clear();
        }
    }
}

void Vtl15CwgDateTimeInterval::populate(const Vtl15CpsPeriods& periods, double bytesPerSecond,
                                        double capacityBytes)
{
    m_hasEstimate = true;
    m_bytesPerSecond = bytesPerSecond;
    m_capacityBytes = capacityBytes;
    Vtl15CmtDateTimeSpan total;
    for (const int period : qAsConst(m_periods)) {
        const int row = m_periodRows.value(period, 0);
        const Vtl15CpsSinglePeriod& section = periods.period(period);
        m_startButtons.at(row)->setChecked(section.isStartEnabled());
        m_stopButtons.at(row)->setChecked(section.isStopEnabled());
        m_startEditors.at(row)->setDateTime(section.startDateTime());
        m_stopEditors.at(row)->setDateTime(section.stopDateTime());
        Vtl15CwgLineEdit* span = m_spanFields.at(row);
        if (section.isStartEnabled() && section.isStopEnabled()) {
            const Vtl15CmtDateTimeSpan length =
                lengthOf(section.startDateTime(), section.stopDateTime());
            total += length;
            span->setText(length.toString(Vtl15CmtDateTimeSpan::SpanFormat_Default));
            span->setEnabled(true);
        } else {
            span->clear();
            span->setEnabled(false);
        }
    }
    showTotals(total.nanoseconds());
    updateState();
}

void Vtl15CwgDateTimeInterval::showLengthsOfTheSchedule()
{
    // After a change by the user the lengths follow the shown schedule, so that no field keeps
    // the length of times that are no longer shown.
    Vtl15CmtDateTimeSpan total;
    for (const int period : qAsConst(m_periods)) {
        const int row = m_periodRows.value(period, 0);
        if (!m_startButtons.at(row)->isChecked() || !m_stopButtons.at(row)->isChecked())
            continue;
        const Vtl15CmtDateTimeSpan length =
            lengthOf(m_startEditors.at(row)->dateTime(), m_stopEditors.at(row)->dateTime());
        total += length;
        Vtl15CwgLineEdit* span = m_spanFields.at(row);
        if (span->isEnabled())
            span->setText(length.toString(Vtl15CmtDateTimeSpan::SpanFormat_Default));
    }
    showTotals(total.nanoseconds());
}

void Vtl15CwgDateTimeInterval::showTotals(quint64 totalNs)
{
    m_labelTotal->setText(
        Vtl15CmtDateTimeSpan(totalNs).toString(Vtl15CmtDateTimeSpan::SpanFormat_Default));
    if (!m_hasEstimate)
        return;
    const quint64 seconds = totalNs / kNanosecondsPerSecond;
    const double estimatedBytes = double(seconds) * m_bytesPerSecond;
    const double share = m_capacityBytes > 0.0 ? estimatedBytes / m_capacityBytes * kPercent : 0.0;
    m_labelMemory->setText(QStringLiteral("%1% (%2/%3MB)")
                               .arg(fixed(share, 1), fixed(estimatedBytes / kBytesPerMegabyte, 1),
                                    fixed(m_capacityBytes / kBytesPerMegabyte, 0)));
}

void Vtl15CwgDateTimeInterval::store(Vtl15CpsPeriods& periods) const
{
    for (const int period : qAsConst(m_periods)) {
        const int row = m_periodRows.value(period, 0);
        Vtl15CpsSinglePeriod& section = periods.period(period);
        section.setStartEnabled(m_startButtons.at(row)->isChecked());
        section.setStopEnabled(m_stopButtons.at(row)->isChecked());
        section.startDateTime().setValue(m_startEditors.at(row)->dateTime());
        section.stopDateTime().setValue(m_stopEditors.at(row)->dateTime());
    }
}

} // namespace Vtl15
