#include "Vtl15CwvasClamps.h"

#include "CommonRepresentationsClamps.h"
#include "GetAutomaticAccessories.h"
#include "GetClampsOrientationTelegram.h"
#include "ReadRemoteSettingsTelegram.h"
#include "ReadSettingsTelegram.h"
#include "SetClampsOrientationTelegram.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15IclUsage.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15ImtcCapabilities.h"
#include "Vtl15Wire.h"

#include <QtCore/QDebug>
#include <QtGui/QIcon>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

namespace {

struct WireRow
{
    Wire wire;
    const char* name;
    const char* label;
    const char* button;
    const char* picture;
    int minimumHeight;
};

// The four probes in column order.
const WireRow kWires[] = {
    {Wire_L1, "L1/A", "probe_l1_label", "tb_l1", "L1", 160},
    {Wire_L2, "L2/B", "probe_l2_label", "tb_l2", "L2", 200},
    {Wire_L3, "L3/C", "probe_l3_label", "tb_l3", "L3", 160},
    {Wire_N, "N", "probe_n_label", "tb_n", "N", 160},
};

Vtl15Cps& document(int source)
{
    return Vtl15CagPresenterSettings::instance()->settings(source);
}

Vtl15CplStatusData& statusData()
{
    return Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData();
}

} // namespace

Vtl15CwvasClamps::Vtl15CwvasClamps(QWidget* parent)
    : Vtl15Iwvas(parent)
{
    setObjectName(QStringLiteral("Vtl15CwvasClamps"));
    setWindowTitle(QStringLiteral("Form"));
    resize(811, 520);
    auto* top = new QGridLayout(this);
    top->setObjectName(QStringLiteral("gridLayout"));
    top->setContentsMargins(0, 0, 0, 0);
    m_group = new QGroupBox(this);
    m_group->setObjectName(QStringLiteral("groupBox"));
    auto* grid = new QGridLayout(m_group);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setContentsMargins(0, 0, 0, 0);
    const QString pictures =
        QStringLiteral(":/pixmaps/dialogs/clamps/img_clapsorientation_%1_%2.png");
    for (int i = 0; i < 4; ++i) {
        const WireRow& row = kWires[i];
        m_labels[i] = new QLabel(m_group);
        m_labels[i]->setObjectName(QLatin1String(row.label));
        m_labels[i]->setAlignment(Qt::AlignCenter);
        m_labels[i]->setWordWrap(true);
        grid->addWidget(m_labels[i], 1, i + 1);
        m_buttons[i] = new QToolButton(m_group);
        m_buttons[i]->setObjectName(QLatin1String(row.button));
        m_buttons[i]->setText(QStringLiteral("..."));
        m_buttons[i]->setCheckable(true);
        m_buttons[i]->setMinimumSize(90, row.minimumHeight);
        m_buttons[i]->setIconSize(QSize(120, 180));
        m_buttons[i]->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        m_buttons[i]->setAutoRaise(false);
        QIcon icon;
        icon.addFile(pictures.arg(QLatin1String(row.picture), QStringLiteral("compliant")), QSize(),
                     QIcon::Normal, QIcon::Off);
        icon.addFile(pictures.arg(QLatin1String(row.picture), QStringLiteral("opposite")), QSize(),
                     QIcon::Normal, QIcon::On);
        m_buttons[i]->setIcon(icon);
        grid->addWidget(m_buttons[i], 2, i + 1);
        connect(m_buttons[i], SIGNAL(clicked(bool)), this, SLOT(slotSet(bool)));
    }
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 5);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 1);
    top->addWidget(m_group, 0, 0);
    retranslate();

    m_accessoryTimer.setInterval(kAccessoryPollMs);
    // The page is the context of both connections, so neither outlives it.
    connect(&m_accessoryTimer, &QTimer::timeout, this, &Vtl15CwvasClamps::pollAccessories);
    connect(&statusData(), &Vtl15CplStatusData::signalCurrentPointChanged, this,
            &Vtl15CwvasClamps::readSettings);
    setHelpPage(QStringLiteral("qthelp://oqt/doc/html/analyzer_configuration_Chapter3.html"));
}

Vtl15CwvasClamps::~Vtl15CwvasClamps()
{
    m_accessoryTimer.stop();
}

void Vtl15CwvasClamps::retranslate()
{
    if (!m_group)
        return;
    m_group->setTitle(tr("Probes setup"));
    for (QLabel* label : m_labels)
        label->setText(QString());
}

void Vtl15CwvasClamps::onConnectionChanged(bool connected)
{
    m_analyzerConnected = connected;
    if (!connected)
        return;
    document(Vtl15CagPresenterSettings::SettingsSource_Local).setReadFromAnalyzer(true);
    queueOperation(ReadRemoteSettingsTelegram());
    queueOperation(GetClampsOrientationTelegram());
}

void Vtl15CwvasClamps::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    onConnectionChanged(isConnected());
    setFocus(Qt::OtherFocusReason);
}

void Vtl15CwvasClamps::slotSet(bool)
{
    Vtl15CpsClampsOrientation& orientation =
        document(Vtl15CagPresenterSettings::SettingsSource_Local).clampsOrientation();
    for (int i = 0; i < 4; ++i)
        orientation.setOpposite(kWires[i].wire, m_buttons[i]->isChecked());
    if (!ensureConnected())
        return;
    if (isRecording())
        Vtl15IdgMessages::exec(Message_ProbesWhileRecording);
    else
        queueOperation(SetClampsOrientationTelegram());
    queueOperation(GetClampsOrientationTelegram());
    if (m_currentClampsType == kAutomaticClamps)
        queueOperation(GetAutomaticAccessories());
}

void Vtl15CwvasClamps::onTaskCompleted(const Vtl15CmgTask& task)
{
    switch (task.operationType()) {
    case Vtl15Imo::Operation_ClampsOrientationSet:
        if (task.operation()->status() == Status_Ok)
            Vtl15IdgMessages::exec(Message_ProbesSetCompleted);
        return;
    case Vtl15Imo::Operation_SettingsReadRemote:
        document(Vtl15CagPresenterSettings::SettingsSource_Local).setReadFromAnalyzer(false);
        determineClampsType(task);
        updateAccessoryPolling();
        refresh();
        return;
    case Vtl15Imo::Operation_ClampsOrientationGet:
    case Vtl15Imo::Operation_AutomaticAccessoriesGet: refresh(); return;
    default: return;
    }
}

void Vtl15CwvasClamps::determineClampsType(const Vtl15CmgTask& task)
{
    const Vtl15ImtcCapabilities* capabilities =
        Vtl15CagTaskCommanderTransfer::capabilities(task.unit().medium());
    if (!capabilities) {
        qWarning() << "capabilites for present unit not available";
        return;
    }
    Vtl15IclUsage* live = Vtl15CagTaskCommanderTransfer::presentLiveController();
    if (!capabilities->allowsOnlineWork() || !live) {
        qWarning() << "unable to obtain liveMode usage";
        return;
    }
    live->requestAnalyzerStatus();
    const Vtl15CmgMeasurementPointNumber point = statusData().currentPoint();
    m_currentClampsType = document(Vtl15CagPresenterSettings::SettingsSource_Remote)
                              .measurementPoint(point)
                              .general()
                              .clampsType();
}

void Vtl15CwvasClamps::updateAccessoryPolling()
{
    if (m_currentClampsType != kAutomaticClamps) {
        m_accessoryTimer.stop();
        return;
    }
    pollAccessories();
    m_accessoryTimer.start();
}

void Vtl15CwvasClamps::pollAccessories()
{
    if (m_analyzerConnected)
        queueOperation(GetAutomaticAccessories());
}

void Vtl15CwvasClamps::readSettings()
{
    if (m_analyzerConnected)
        queueOperation(ReadSettingsTelegram());
}

void Vtl15CwvasClamps::refresh()
{
    for (QToolButton* button : m_buttons)
        button->blockSignals(true);
    updateLabels();
    const Vtl15CpsClampsOrientation& orientation =
        document(Vtl15CagPresenterSettings::SettingsSource_Local).clampsOrientation();
    for (int i = 0; i < 4; ++i) {
        const bool reversed = orientation.isOpposite(kWires[i].wire);
        m_buttons[i]->setChecked(reversed);
        m_buttons[i]->setText(QLatin1String(kWires[i].name) + QLatin1Char('\n')
                              + (reversed ? tr("Reversed") : tr("Default")));
    }
    for (QToolButton* button : m_buttons)
        button->blockSignals(false);
}

void Vtl15CwvasClamps::updateLabels()
{
    if (m_currentClampsType == kAutomaticClamps) {
        const Vtl::AutomaticAccessoriesInfoDataContainer& accessories =
            document(Vtl15CagPresenterSettings::SettingsSource_Remote).automaticAccessories();
        for (int i = 0; i < 4; ++i)
            m_labels[i]->setText(accessories.accessoryName(i) + QLatin1Char(' ') + tr("(Auto)"));
        return;
    }
    const QString type = m_currentClampsType == 0
        ? tr("None")
        : QString::fromStdString(CommonRepresentations::clampDisplayName(m_currentClampsType));
    for (QLabel* label : m_labels)
        label->setText(type + QLatin1Char('\n') + tr("(from settings)"));
}

} // namespace Vtl15
