#include "Vtl15CdcScanList.h"

#include "ConnectionTasks.h"
#include "ModelFacts.h"
#include "UpgradePageForms.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CmotUnitConnect.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15ImgModuleDescription.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QSignalBlocker>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

constexpr char kContext[] = "Vtl15::Vtl15CdcScanList";
constexpr int kScanDonePercent = 100;

struct MediumRow
{
    int medium;
    const char* text;
};

constexpr MediumRow kConnectionKinds[] = {
    {Vtl15Imd::Medium_Usb, QT_TRANSLATE_NOOP("Vtl15::Vtl15CdcScanList", "USB connection")},
    {Vtl15Imd::Medium_Radio, QT_TRANSLATE_NOOP("Vtl15::Vtl15CdcScanList", "Wireless connection")},
    {Vtl15Imd::Medium_Serial, QT_TRANSLATE_NOOP("Vtl15::Vtl15CdcScanList", "Serial connection")},
    {Vtl15Imd::Medium_GSM, QT_TRANSLATE_NOOP("Vtl15::Vtl15CdcScanList", "GSM connection")},
    {Vtl15Imd::Medium_WiFi, QT_TRANSLATE_NOOP("Vtl15::Vtl15CdcScanList", "WiFi connection")},
    {Vtl15Imd::Medium_SDCard,
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdcScanList", "Memory card connection")},
    {Vtl15Imd::Medium_Undefined,
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdcScanList", "Undefined connection")},
};

QFrame* sunkenLine(QWidget* parent, const QString& name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

Vtl15CdcScanList::Vtl15CdcScanList(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CdcScanList"));
    resize(578, 454);
    auto* column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout_3"));
    column->setContentsMargins(2, 2, 2, 2);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setAlignment(Qt::AlignCenter);
    column->addWidget(m_label);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("listWidget"));
    QFont font(QStringLiteral("Tahoma"));
    font.setBold(false);
    m_list->setFont(font);
    m_list->setIconSize(QSize(80, 80));
    column->addWidget(m_list);
    m_notOffered = new QLabel(this);
    m_notOffered->setObjectName(QStringLiteral("label_notOffered"));
    m_notOffered->setWordWrap(true);
    m_notOffered->setTextFormat(Qt::PlainText);
    m_notOffered->hide();
    column->addWidget(m_notOffered);

    m_searchPanel = new QWidget(this);
    m_searchPanel->setObjectName(QStringLiteral("progress"));
    auto* search = new QVBoxLayout(m_searchPanel);
    search->setObjectName(QStringLiteral("verticalLayout"));
    search->setSpacing(9);
    search->setContentsMargins(0, 9, 0, 9);
    search->addWidget(sunkenLine(m_searchPanel, QStringLiteral("line")));
    m_searching = new QLabel(m_searchPanel);
    m_searching->setObjectName(QStringLiteral("label_2"));
    search->addWidget(m_searching);
    m_bar = new QProgressBar(m_searchPanel);
    m_bar->setObjectName(QStringLiteral("progressBar"));
    m_bar->setRange(0, 100);
    m_bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    search->addWidget(m_bar);
    column->addWidget(m_searchPanel);
    column->addWidget(sunkenLine(this, QStringLiteral("line_2")));

    m_rescan = upgradePageButton(
        this, QStringLiteral("toolButton_rescan"),
        QStringLiteral(":/pixmaps/dialogs/generals/icon_connection_scan_again.png"), 120);
    m_select = upgradePageButton(
        this, QStringLiteral("toolButton_select"),
        QStringLiteral(":/pixmaps/dialogs/generals/icon_connection_establish_connection.png"), 120);
    m_cancel = upgradePageButton(
        this, QStringLiteral("toolButton_cancel"),
        QStringLiteral(":/pixmaps/qssimages/general/icon_cancel_action.png"), 120);
    QBoxLayout* buttons = upgradePageButtonRow({m_rescan, m_select, m_cancel});
    buttons->setContentsMargins(-1, 9, 5, 5);
    column->addLayout(buttons);

    connect(m_rescan, &QToolButton::clicked, this, &Vtl15CdcScanList::slotRescan);
    connect(m_select, &QToolButton::clicked, this, &Vtl15CdcScanList::slotSelect);
    connect(m_cancel, &QToolButton::clicked, this, &Vtl15CdcScanList::signalCancel);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &Vtl15CdcScanList::slotHighlighted);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &Vtl15CdcScanList::slotSelected);
    connect(Vtl15CagTaskAdmiral::instance(), &Vtl15CagTaskAdmiral::signalTaskCompleted, this,
            &Vtl15CdcScanList::slotTaskCompleted);
    m_rescan->setShortcut(QKeySequence(Qt::Key_F5));
    m_select->setShortcut(QKeySequence(Qt::Key_Return));
    m_cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    m_bar->hide();
    m_list->clear();
    retranslate();
}

QString Vtl15CdcScanList::connectionKindText(int medium)
{
    for (const MediumRow& row : kConnectionKinds) {
        if (row.medium == medium)
            return QCoreApplication::translate(kContext, row.text);
    }
    qWarning().noquote() << "Unhandled value: " << medium;
    return connectionKindText(Vtl15Imd::Medium_Undefined);
}

bool Vtl15CdcScanList::connectsWithoutPin(const QString& moduleName)
{
    // The Linux meters connect without a PIN.
    return isLinuxMeterModel(moduleName);
}

void Vtl15CdcScanList::retranslate()
{
    m_label->setText(tr("Available analyzers:"));
    m_searching->setText(tr("Searching for analyzers..."));
    m_rescan->setText(tr("Search again"));
    m_select->setText(tr("Select"));
    m_cancel->setText(tr("Cancel"));
    refreshList();
    refreshRefusals();
}

void Vtl15CdcScanList::refreshRefusals()
{
    QStringList lines;
    if (Vtl15CagTaskCommanderTransfer* commander = wizardTransferCommander()) {
        for (const ScanRefusal& refusal : commander->refusals())
            lines.append(refusal.text());
    }
    m_notOffered->setText(lines.join(QLatin1Char('\n')));
    m_notOffered->setVisible(!lines.isEmpty());
}

void Vtl15CdcScanList::setScanProgress(int progress)
{
    m_progress = progress;
    m_rescan->setEnabled(progress == kScanDonePercent);
    m_bar->setValue(progress);
    m_searchPanel->setVisible(progress != kScanDonePercent);
    repaint();
}

void Vtl15CdcScanList::setControlsEnabled(bool enabled)
{
    m_rescan->setEnabled(enabled);
    m_select->setEnabled(enabled && m_list->count() > 0 && m_list->currentRow() >= 0);
    QCoreApplication::processEvents();
}

void Vtl15CdcScanList::refreshList()
{
    m_list->setUpdatesEnabled(false);
    // Rebuilding is no choice of the user's: the selection signals stay quiet.
    const QSignalBlocker quiet(m_list);
    const int current = m_list->currentRow();
    m_list->clear();
    Vtl15CmgAnalyzerUnitList& found = Vtl15CagUnitsTransfer::instance()->foundAnalyzers();
    const Vtl15CagModuleFactory* modules = Vtl15CagModuleFactory::instance();
    const Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
    for (int i = 0; i < found.count(); ++i) {
        const Vtl15Imd descriptor = found.at(i);
        const Vtl15IcgMainModule* module = modules->moduleForAnalyzer(descriptor);
        if (!module)
            continue;
        const QString notes = devices->notes(descriptor);
        const Vtl15ImgModuleDescription* description = module->moduleDescription();
        const QPixmap picture(description ? description->picture() : QString());
        const QString decoration =
            notes.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(notes);
        const QString text = tr("%1 [S/N: %2]%3 - %4")
                                 .arg(descriptor.name(), descriptor.serial(), decoration,
                                      connectionKindText(descriptor.medium()));
        auto* item = new QListWidgetItem(QIcon(picture), text);
        // A found analyzer of no known model has no row: each row keeps the index it shows.
        item->setData(Qt::UserRole, i);
        m_list->addItem(item);
    }
    // A rebuild while the user looks at the list (a late find, a language change) keeps the row.
    if (current >= 0 && current < m_list->count())
        m_list->setCurrentRow(current);
    m_list->setUpdatesEnabled(true);
}

void Vtl15CdcScanList::clearList()
{
    m_list->clear();
}

void Vtl15CdcScanList::slotRescan()
{
    setControlsEnabled(false);
    clearList();
    setScanProgress(0);
    runScan();
}

void Vtl15CdcScanList::runScan()
{
    if (Vtl15CagTaskCommanderTransfer* commander = wizardTransferCommander())
        commander->scan();
    if (isSearching()) {
        setScanProgress(kScanDonePercent);
        setControlsEnabled(true);
    }
}

void Vtl15CdcScanList::slotSelect()
{
    Vtl15CagTaskAdmiral::instance()->discardTransferTasks();
    slotTryConnect(m_list->currentRow());
}

void Vtl15CdcScanList::slotSelected(QListWidgetItem* pItem)
{
    Vtl15CagTaskAdmiral::instance()->discardTransferTasks();
    slotTryConnect(pItem ? m_list->row(pItem) : -1);
}

void Vtl15CdcScanList::slotHighlighted()
{
    setControlsEnabled(true);
}

void Vtl15CdcScanList::slotTryConnect(int iIndex)
{
    Vtl15CagUnitsTransfer* units = Vtl15CagUnitsTransfer::instance();
    Vtl15CmgAnalyzerUnitList& found = units->foundAnalyzers();
    if (iIndex < 0 || iIndex >= m_list->count()) {
        emit signalAnalyzerState(Status_ArgumentInvalid);
        return;
    }
    const int analyzer = m_list->item(iIndex)->data(Qt::UserRole).toInt();
    if (analyzer >= found.count()) {
        emit signalAnalyzerState(Status_ArgumentInvalid);
        return;
    }
    const Vtl15Imd descriptor = found.at(analyzer);
    const QVariant stored = Vtl15CagRegisteredDevices::instance()->automaticPin(descriptor);
    if (stored.isValid()) {
        units->setReconnectUnit(Vtl15CmgAnalyzerUnit(descriptor, QVariant()));
        setControlsEnabled(false);
        emit signalEstablishmentProgress();
        m_pendingTask.rememberOnly(
            queueConnectionTask(Vtl15CmgAnalyzerUnit(descriptor, stored), Vtl15CmotUnitConnect()));
        return;
    }
    units->setPresentUnit(Vtl15CmgAnalyzerUnit(descriptor, QVariant()));
    if (connectsWithoutPin(descriptor.module()))
        emit signalTryConnect();
    else
        emit signalEnterPin();
}

void Vtl15CdcScanList::slotTaskCompleted(Vtl15::Vtl15CmgTask task)
{
    if (!m_pendingTask.take(task))
        return;
    int status = Status_Ok;
    if (!completedStatus(task, "Invalid operation argument", status))
        return;
    Vtl15CagUnitsTransfer* units = Vtl15CagUnitsTransfer::instance();
    switch (status) {
    case Status_Ok: emit signalAnalyzerState(Status_Ok); break;
    case Status_Analyzer_AccessDenied:
    case Status_Analyzer_Locked:
        // The stored PIN no longer opens the analyzer: the user is asked for it.
        Vtl15CagRegisteredDevices::instance()->clearAutomaticPin(units->reconnectUnit().medium());
        units->setPresentUnit(units->reconnectUnit());
        emit signalEnterPin();
        break;
    case Status_Terminated: break;
    default:
        qWarning().noquote() << "Unable to setup connection with anylzer due to unproper "
                                "analyzer status. Analyzer status:"
                             << statusToString(Status(status));
        units->setReconnectUnit(task.unit());
        emit signalAnalyzerState(status);
        break;
    }
}

void Vtl15CdcScanList::showEvent(QShowEvent* event)
{
    setControlsEnabled(true);
    QWidget::showEvent(event);
}

} // namespace Vtl15
