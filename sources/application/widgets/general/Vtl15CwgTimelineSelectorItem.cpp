#include "Vtl15CwgTimelineSelectorItem.h"

#include "Vtl15CwgTimelineSelectorDate.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

QFrame* raisedPanel(QWidget* parent, const char* name, QSizePolicy::Policy policy)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setSizePolicy(policy, policy);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

} // namespace

Vtl15CwgTimelineSelectorItem::Vtl15CwgTimelineSelectorItem(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    setObjectName(QStringLiteral("Vtl15CwgTimelineSelectorItem"));
    resize(358, 88);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_mainFrame = raisedPanel(this, "main_frame", QSizePolicy::Preferred);
    m_rows = new QVBoxLayout(m_mainFrame);
    m_rows->setObjectName(QStringLiteral("verticalLayout_2"));
    m_rows->setSpacing(2);
    m_rows->setContentsMargins(2, 2, 2, 2);
    auto* titleRow = new QHBoxLayout();
    titleRow->setObjectName(QStringLiteral("horizontalLayout"));
    titleRow->setSpacing(2);
    QMargins margins = titleRow->contentsMargins();
    margins.setRight(0);
    titleRow->setContentsMargins(margins);
    titleRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_titleFrame = raisedPanel(m_mainFrame, "frame", QSizePolicy::Maximum);
    auto* titleLayout = new QVBoxLayout(m_titleFrame);
    titleLayout->setObjectName(QStringLiteral("verticalLayout"));
    titleLayout->setSpacing(2);
    titleLayout->setContentsMargins(2, 2, 2, 2);
    m_title = new QLabel(m_titleFrame);
    m_title->setObjectName(QStringLiteral("label"));
    titleLayout->addWidget(m_title);
    titleRow->addWidget(m_titleFrame);
    titleRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_rows->addLayout(titleRow);
    outer->addWidget(m_mainFrame);
    m_titleFrame->hide();
}

void Vtl15CwgTimelineSelectorItem::setTitle(const QString& title)
{
    m_title->setText(title);
    m_titleFrame->show();
}

void Vtl15CwgTimelineSelectorItem::addPeriod(qint64 timeShift, const RecordingPeriod& period)
{
    auto* row = new Vtl15CwgTimelineSelectorDate(timeShift, this);
    row->setPeriod(period);
    m_rows->addWidget(row);
    connect(row, &Vtl15CwgTimelineSelectorDate::signalBeginSelected, this,
            &Vtl15CwgTimelineSelectorItem::signalBeginSelected);
    connect(row, &Vtl15CwgTimelineSelectorDate::signalEndSelected, this,
            &Vtl15CwgTimelineSelectorItem::signalEndSelected);
    m_periods.append(row);
    setMinimumHeight(kRowHeightPx * m_periods.size() + kTitleHeightPx);
}

void Vtl15CwgTimelineSelectorItem::clearPeriods()
{
    for (Vtl15CwgTimelineSelectorDate* row : qAsConst(m_periods)) {
        m_rows->removeWidget(row);
        delete row;
    }
    m_periods.clear();
    m_mainFrame->layout()->update();
}

} // namespace Vtl15
