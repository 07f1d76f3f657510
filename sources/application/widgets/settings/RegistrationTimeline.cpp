#include "RegistrationTimeline.h"

#include "Vtl15CagPresenterSettings.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsAdditional.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgTimelineSelectorDate.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTableWidget>

namespace Vtl {

namespace {

const QString kRowStyle = QStringLiteral("QLabel { color : black; }");

} // namespace

RegistrationTimeline::RegistrationTimeline(QWidget* parent)
    : Vtl15IwvSettings(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl__RegistrationTimeline"));
    resize(557, 339);
    setWindowTitle(tr("Form"));
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    m_table = new QTableWidget(0, 1, this);
    m_table->setObjectName(QStringLiteral("registrationTable"));
    m_table->setMinimumHeight(320);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(true);
    m_table->setDropIndicatorShown(false);
    m_table->setDragDropOverwriteMode(false);
    m_table->setTextElideMode(Qt::ElideMiddle);
    m_table->setShowGrid(false);
    m_table->setWordWrap(true);
    m_table->setCornerButtonEnabled(false);
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->setVisible(false);
    m_table->verticalHeader()->setHighlightSections(false);
    layout->addWidget(m_table);
    layout->addItem(new QSpacerItem(0, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    layout->addItem(new QSpacerItem(147, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

RegistrationTimeline::~RegistrationTimeline() = default;

void RegistrationTimeline::setPeriods(const QList<Vtl15::RecordingPeriod>& periods,
                                      qint64 timeShift)
{
    m_timeShift = timeShift;
    for (int row = 0; row < periods.size(); ++row) {
        if (row >= m_table->rowCount())
            m_table->insertRow(row);
        if (QWidget* old = m_table->cellWidget(row, 0)) {
            m_table->removeCellWidget(row, 0);
            old->deleteLater();
        }
        auto* line = new Vtl15::Vtl15CwgTimelineSelectorDate(m_timeShift);
        line->setMinimumWidth(kRowMinimumWidth);
        line->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        line->setStyleSheet(kRowStyle);
        line->setPeriod(periods.at(row));
        m_table->setCellWidget(row, 0, line);
    }
    // An empty list leaves the table as it was: the window disables the page then.
    if (!periods.isEmpty())
        m_table->setRowCount(periods.size());
}

void RegistrationTimeline::load()
{
    const Vtl15::Vtl15Cps& recording = Vtl15::Vtl15CagPresenterSettings::instance()->settings(
        Vtl15::Vtl15CagPresenterSettings::SettingsSource_Recording);
    m_table->setHorizontalHeaderLabels(
        {recording.currentMeasurementPoint().additional().pointName()});
}

void RegistrationTimeline::retranslate()
{
    setWindowTitle(tr("Form"));
}

} // namespace Vtl
