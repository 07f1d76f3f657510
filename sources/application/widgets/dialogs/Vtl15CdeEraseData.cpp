#include "Vtl15CdeEraseData.h"

#include "EraseDataScreens.h"
#include "ReadRemoteSettingsTelegram.h"
#include "UnitAnalyzerQueries.h"
#include "Vtl15CagPresenterImport.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CalAnalyzerStatus.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CegByteSizeFormatter.h"
#include "Vtl15CmdRemoveConfig.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmoiPointRemove.h"
#include "Vtl15CmoiPointSize.h"
#include "Vtl15CmotDiskFormat.h"
#include "Vtl15Cpi.h"
#include "Vtl15CpiMemory.h"
#include "Vtl15IagTaskCommander.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15ImgDirTreeLayout.h"
#include "Vtl15Imo.h"
#include "Vtl15ImtcCapabilities.h"
#include "Vtl15Status.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

namespace {

constexpr int kWidthPx = 661;
constexpr int kHeightPx = 270;
constexpr int kPictureMaximumHeightPx = 48;
constexpr int kUsageMinimumWidthPx = 50;
constexpr int kButtonMinimumWidthPx = 100;
constexpr int kButtonIconPx = 24;
constexpr int kUsagePrecision = 2;
constexpr int kRecordingState = 2;

const char kContext[] = "Vtl15CdeEraseData";
const char kHelpPage[] = "qthelp://oqt/doc/html/analyzer_remote_control.html";
const char kFormatNoticeIcon[] = ":/pixmaps/dialogs/generals/attention.png";

const char kStyleSheet[] =
    "QWidget { background-color: #72747b; color: #ffffff; font: 11px \"Tahoma\"; }"
    "QFrame[frameShape=\"4\"], QFrame[frameShape=\"5\"] { color: #5c5d63; }"
    "QToolButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e6e7ea,"
    " stop:1 #b9bbc1); color: #202124; border: 1px solid #5c5d63; border-radius: 3px;"
    " padding: 3px; }"
    "QToolButton:hover, QToolButton:pressed { border: 1px solid #f39200;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fbc374, stop:1 #f39200); }"
    "QProgressBar { border: 1px solid #5c5d63; text-align: center; }"
    "QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fbc374,"
    " stop:1 #f39200); }";

struct ButtonRow
{
    const char* name;
    const char* text;
    const char* icon;
};

const ButtonRow kButtons[] = {
    {"toolButton_remove", QT_TRANSLATE_NOOP("Vtl15CdeEraseData", "Remove data"),
     ":/pixmaps/dialogs/erase/icon_erase_data.png"},
    {"toolButton_format", QT_TRANSLATE_NOOP("Vtl15CdeEraseData", "Format card"),
     ":/pixmaps/dialogs/erase/icon_format_card.png"},
    {"toolButton_close", QT_TRANSLATE_NOOP("Vtl15CdeEraseData", "Close"),
     ":/pixmaps/qssimages/general/icon_close_action.png"},
};

// Row of point n (0 to 3) in the point grid, and the names of its widgets.
struct PointRow
{
    int row;
    const char* picture;
    const char* pictureName;
    const char* boxName;
    const char* barName;
    const char* usageName;
    const char* lineName;
};

const PointRow kPoints[Vtl15CdeEraseData::kPointCount] = {
    {1, ":/pixmaps/modules/configuration/defaults/icon_registration_point_name_1.png", "label_2",
     "checkBox_1", "progressBar", "labelUsage_1", "line_2"},
    {3, ":/pixmaps/modules/configuration/defaults/icon_registration_point_name_2.png", "label_4",
     "checkBox_2", "progressBar_2", "labelUsage_2", "line_3"},
    {5, ":/pixmaps/modules/configuration/defaults/icon_registration_point_name_3.png", "label_5",
     "checkBox_3", "progressBar_3", "labelUsage_3", "line_4"},
    {7, ":/pixmaps/modules/configuration/defaults/icon_registration_point_name_4.png", "label_6",
     "checkBox_4", "progressBar_4", "labelUsage_4", nullptr},
};

struct CaptionRow
{
    const char* name;
    const char* text;
    int column;
    int span;
};

const CaptionRow kCaptions[] = {
    {"label", QT_TRANSLATE_NOOP("Vtl15CdeEraseData", "Configuration No."), 1, 2},
    {"label_3", QT_TRANSLATE_NOOP("Vtl15CdeEraseData", "Memory space utilization"), 3, 1},
    {"label_11", QT_TRANSLATE_NOOP("Vtl15CdeEraseData", "Data size"), 4, 1},
};

Vtl15CmgAnalyzerUnit presentUnit()
{
    return Vtl15CagUnitsTransfer::instance()->presentUnit();
}

void queue(const Vtl15CmgAnalyzerUnit& unit, const Vtl15Imo& operation)
{
    if (!Vtl15CagTaskAdmiral::instance()->queueTask(Vtl15CmgTask(unit, operation)))
        qWarning() << "unable to queue task" << operation.type();
}

QFrame* addLine(QWidget* parent, const char* name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

Vtl15CdeEraseData::Vtl15CdeEraseData(QWidget* parent, EraseDataScreens* screens)
    : Vtl15CwgDialog(parent)
    , m_screens(screens)
{
    buildForm();
    connect(m_remove, &QToolButton::clicked, this, &Vtl15CdeEraseData::slotButtonRemove);
    connect(m_format, &QToolButton::clicked, this, &Vtl15CdeEraseData::slotButtonFormat);
    connect(m_close, &QToolButton::clicked, this, &Vtl15CdeEraseData::slotButtonClose);
    for (QCheckBox* box : m_boxes)
        connect(box, &QCheckBox::clicked, this, &Vtl15CdeEraseData::slotSelectPoints);
    Vtl15CagTaskAdmiral* admiral = Vtl15CagTaskAdmiral::instance();
    connect(admiral, &Vtl15CagTaskAdmiral::signalTaskCompleted, this,
            &Vtl15CdeEraseData::slotTaskCompleted);
    if (QObject* commander = admiral->transferCommander())
        connect(commander, SIGNAL(signalConnectionChanged(bool)), this,
                SLOT(slotConnectionChanged(bool)));
    applyPointAvailability();
    updateButtons(true);
    setHelpPage(QString::fromLatin1(kHelpPage));
}

Vtl15CdeEraseData::~Vtl15CdeEraseData()
{
    delete m_formatProgressDialog.data();
}

void Vtl15CdeEraseData::buildForm()
{
    setObjectName(QString::fromLatin1(kContext));
    resize(kWidthPx, kHeightPx);
    setMaximumHeight(kHeightPx);
    setWindowIcon(QIcon(QStringLiteral(":/pixmaps/dialogs/generals/window_icon_question.png")));
    setStyleSheet(QString::fromLatin1(kStyleSheet));
    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    outer->setSpacing(2);
    outer->setContentsMargins(2, 2, 2, 2);

    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    for (int index = 0; index < 3; ++index) {
        const CaptionRow& caption = kCaptions[index];
        m_captions[index] = new QLabel(this);
        m_captions[index]->setObjectName(QString::fromLatin1(caption.name));
        m_captions[index]->setAlignment(Qt::AlignCenter);
        grid->addWidget(m_captions[index], 0, caption.column, 1, caption.span);
    }
    for (int index = 0; index < kPointCount; ++index) {
        const PointRow& point = kPoints[index];
        m_pictures[index] = new QLabel(this);
        m_pictures[index]->setObjectName(QString::fromLatin1(point.pictureName));
        m_pictures[index]->setPixmap(QPixmap(QString::fromLatin1(point.picture)));
        m_pictures[index]->setScaledContents(false);
        m_pictures[index]->setAlignment(Qt::AlignCenter);
        m_pictures[index]->setMaximumHeight(kPictureMaximumHeightPx);
        grid->addWidget(m_pictures[index], point.row, 1);
        m_boxes[index] = new QCheckBox(this);
        m_boxes[index]->setObjectName(QString::fromLatin1(point.boxName));
        grid->addWidget(m_boxes[index], point.row, 2);
        m_bars[index] = new QProgressBar(this);
        m_bars[index]->setObjectName(QString::fromLatin1(point.barName));
        m_bars[index]->setRange(0, 100);
        m_bars[index]->setValue(0);
        grid->addWidget(m_bars[index], point.row, 3);
        m_usages[index] = new QLabel(this);
        m_usages[index]->setObjectName(QString::fromLatin1(point.usageName));
        m_usages[index]->setMinimumWidth(kUsageMinimumWidthPx);
        grid->addWidget(m_usages[index], point.row, 4);
        if (point.lineName)
            grid->addWidget(addLine(this, point.lineName), point.row + 1, 1, 1, 4);
    }
    outer->addLayout(grid, 0, 0);
    outer->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    outer->addWidget(addLine(this, "line"), 2, 0);

    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(9);
    buttons->setContentsMargins(5, 5, 5, 5);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    QToolButton* made[3] = {};
    for (int index = 0; index < 3; ++index) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(kButtons[index].name));
        button->setMinimumWidth(kButtonMinimumWidthPx);
        button->setIcon(QIcon(QString::fromLatin1(kButtons[index].icon)));
        button->setIconSize(QSize(kButtonIconPx, kButtonIconPx));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        buttons->addWidget(button);
        made[index] = button;
    }
    m_remove = made[0];
    m_format = made[1];
    m_close = made[2];
    outer->addLayout(buttons, 3, 0);
    retranslate();
}

void Vtl15CdeEraseData::retranslate()
{
    setWindowTitle(QCoreApplication::translate("Vtl15CdeEraseData", "Data removal"));
    for (int index = 0; index < 3; ++index)
        m_captions[index]->setText(QCoreApplication::translate(kContext, kCaptions[index].text));
    QToolButton* const buttons[3] = {m_remove, m_format, m_close};
    for (int index = 0; index < 3; ++index)
        buttons[index]->setText(QCoreApplication::translate(kContext, kButtons[index].text));
}

QCheckBox* Vtl15CdeEraseData::pointCheckBox(int index) const
{
    return index >= 0 && index < kPointCount ? m_boxes[index] : nullptr;
}

QProgressBar* Vtl15CdeEraseData::pointProgressBar(int index) const
{
    return index >= 0 && index < kPointCount ? m_bars[index] : nullptr;
}

QLabel* Vtl15CdeEraseData::pointUsageLabel(int index) const
{
    return index >= 0 && index < kPointCount ? m_usages[index] : nullptr;
}

void Vtl15CdeEraseData::applyPointAvailability()
{
    const Vtl15CmgAnalyzerUnit unit = presentUnit();
    if (!unit.isValid())
        return;
    if (presentUnitAnalyzerSpecsQuery()) {
        // These meters' cards are not reached from here: only Close stays.
        for (int index = 0; index < kPointCount; ++index) {
            m_bars[index]->setEnabled(false);
            m_pictures[index]->setEnabled(false);
            m_boxes[index]->setEnabled(false);
        }
        m_remove->setEnabled(false);
        m_format->setEnabled(false);
        return;
    }
    const Vtl15ImgDirTreeLayout* layout =
        Vtl15CcgMainModuleUtilities::dirTreeSpecs(unit.medium().module());
    if (!layout)
        return;
    const QList<Vtl15CmgMeasurementPointNumber>& recorded = layout->measurementPoints();
    for (int index = 0; index < kPointCount; ++index)
        m_boxes[index]->setEnabled(
            recorded.contains(Vtl15CmgMeasurementPointNumber::fromNumber(index + 1)));
}

void Vtl15CdeEraseData::requestPointSizes()
{
    const Vtl15CmgAnalyzerUnit unit = presentUnit();
    if (unit.isValid())
        queue(unit, Vtl15CmoiPointSize());
}

void Vtl15CdeEraseData::updateButtons(bool enabled)
{
    // A model without card access keeps its buttons off, whatever the state.
    const bool reachable = !presentUnitAnalyzerSpecsQuery();
    m_close->setEnabled(enabled);
    const Vtl15CmgAnalyzerUnit unit = presentUnit();
    const Vtl15ImtcCapabilities* capabilities =
        unit.isValid() ? Vtl15CagTaskCommanderTransfer::capabilities(unit.medium()) : nullptr;
    const bool formatAllowed = !unit.isValid() || !capabilities || capabilities->allowsOnlineWork();
    m_format->setEnabled(enabled && formatAllowed && reachable);
    bool ticked = false;
    for (const QCheckBox* box : m_boxes)
        ticked = ticked || box->isChecked();
    m_remove->setEnabled(enabled && ticked && reachable);
}

void Vtl15CdeEraseData::slotSelectPoints()
{
    // Close is off exactly while a removal or a format runs.
    updateButtons(m_close->isEnabled());
}

void Vtl15CdeEraseData::slotConnectionChanged(bool connected)
{
    if (connected)
        applyPointAvailability();
}

void Vtl15CdeEraseData::showEvent(QShowEvent* event)
{
    if (!presentUnitAnalyzerSpecsQuery())
        requestPointSizes();
    for (QCheckBox* box : m_boxes)
        box->setChecked(false);
    updateButtons(m_close->isEnabled());
    Vtl15CwgDialog::showEvent(event);
    setFocus(Qt::OtherFocusReason);
}

void Vtl15CdeEraseData::slotButtonClose()
{
    close();
}

void Vtl15CdeEraseData::slotButtonRemove()
{
    if (Vtl15IdgMessages::exec(Message_ConfirmRemoveData) != 1)
        return;
    const Vtl15CmgAnalyzerUnit unit = presentUnit();
    if (!unit.isValid())
        return;
    if (Vtl15CalAnalyzerStatus().presentRecordingState() == kRecordingState) {
        Vtl15IdgMessages::exec(Message_RemoveWhileRecording);
        return;
    }
    const Vtl15ImgDirTreeLayout* layout =
        Vtl15CcgMainModuleUtilities::dirTreeSpecs(unit.medium().module());
    if (!layout) {
        qWarning() << "unable to obtain dir tree specs";
        return;
    }
    Vtl15CmdRemoveConfig removal;
    const Vtl15CagPresenterSettings* settings = Vtl15CagPresenterSettings::instance();
    for (const Vtl15CmgMeasurementPointNumber& point : layout->measurementPoints()) {
        const int index = point.index();
        if (index < 0 || index >= kPointCount || !m_boxes[index]->isChecked())
            continue;
        removal.setPoint(
            point,
            settings->isEn50160Enabled(Vtl15CagPresenterSettings::SettingsSource_Remote, point));
    }
    queue(unit, Vtl15CmoiPointRemove(removal));
    updateButtons(false);
    m_awaiting = Awaiting_Removal;
}

void Vtl15CdeEraseData::slotButtonFormat()
{
    if (Vtl15IdgMessages::exec(Message_ConfirmFormatCard) != 1)
        return;
    const Vtl15CmgAnalyzerUnit unit = presentUnit();
    if (!unit.isValid())
        return;
    if (Vtl15CalAnalyzerStatus().presentRecordingState() == kRecordingState) {
        Vtl15IdgMessages::exec(Message_FormatWhileRecording);
        return;
    }
    delete m_formatProgressDialog.data();
    QWidget* owner = parentWidget() ? parentWidget()->window() : this;
    m_formatProgressDialog = new Vtl15Cdg(owner);
    m_formatProgressDialog->setContent(
        Vtl15Cdg::ButtonSet_None,
        QCoreApplication::translate("Vtl15CdeEraseData", "Card formatting"),
        QString::fromLatin1(kFormatNoticeIcon),
        {QCoreApplication::translate("Vtl15CdeEraseData",
                                     "Card formatting in progress. Please wait.")});
    m_formatProgressDialog->open();
    queue(unit, Vtl15CmotDiskFormat(true));
    updateButtons(false);
    m_awaiting = Awaiting_Format;
}

void Vtl15CdeEraseData::showMemory()
{
    const Vtl15CpiMemory& memory = Vtl15CagPresenterImport::instance()->importModel()->memory();
    for (int index = 0; index < kPointCount; ++index) {
        const Vtl15CmgMeasurementPointNumber point =
            Vtl15CmgMeasurementPointNumber::fromNumber(index + 1);
        m_bars[index]->setValue(int(memory.spaceUtilization(point)));
        const quint64 bytes = memory.dataSize(point);
        m_usages[index]->setText(
            QStringLiteral(" %1%2").arg(Vtl15CegByteSizeFormatter::number(bytes, kUsagePrecision),
                                        Vtl15CegByteSizeFormatter::unit(bytes)));
    }
}

void Vtl15CdeEraseData::concludeFormat()
{
    if (m_screens)
        m_screens->updateLiveModeTabs();
    requestPointSizes();
    if (m_formatProgressDialog)
        m_formatProgressDialog->accept();
    // Only the format this dialog queued is announced: a settings reading that another window
    // queued also ends here.
    if (m_awaiting == Awaiting_Format || m_awaiting == Awaiting_FormatSettings) {
        m_awaiting = Awaiting_Nothing;
        Vtl15IdgMessages::exec(Message_CardFormatted);
    }
}

void Vtl15CdeEraseData::concludeFailure(int type)
{
    // The removal or the format this dialog waits for failed: the user is told, and the
    // dialog is ready again instead of showing its notice for good.
    const bool removal = m_awaiting == Awaiting_Removal && type == Vtl15Imo::Operation_PointRemove;
    const bool format = (m_awaiting == Awaiting_Format && type == Vtl15Imo::Operation_DiskFormat)
        || (m_awaiting == Awaiting_FormatSettings
            && type == Vtl15Imo::Operation_SettingsReadRemote);
    if (!removal && !format)
        return;
    m_awaiting = Awaiting_Nothing;
    if (m_formatProgressDialog)
        m_formatProgressDialog->accept();
    Vtl15IdgMessages::exec(Message_OperationError);
    updateButtons(true);
}

void Vtl15CdeEraseData::slotTaskCompleted(Vtl15CmgTask task)
{
    const Vtl15Imo* operation = task.operation();
    if (!operation || operation->type() == Vtl15Imo::Operation_AnalyzerStatus)
        return;
    if (operation->status() != Status_Ok) {
        concludeFailure(operation->type());
        return;
    }
    switch (operation->type()) {
    case Vtl15Imo::Operation_PointSize: showMemory(); break;
    case Vtl15Imo::Operation_PointRemove:
        requestPointSizes();
        if (m_awaiting == Awaiting_Removal) {
            m_awaiting = Awaiting_Nothing;
            Vtl15IdgMessages::exec(Message_DataRemoved);
        }
        break;
    case Vtl15Imo::Operation_DiskFormat:
        if (m_screens && m_screens->isRecordingSettingsOpen()) {
            // The conclusion waits for the settings that the format restored.
            const Vtl15CmgAnalyzerUnit unit = presentUnit();
            if (unit.isValid())
                queue(unit, ReadRemoteSettingsTelegram());
            if (m_awaiting == Awaiting_Format)
                m_awaiting = Awaiting_FormatSettings;
            m_screens->refreshRecordingSettings();
            return;
        }
        concludeFormat();
        break;
    case Vtl15Imo::Operation_SettingsReadRemote:
        // A reading that ends while the format still runs was queued before it (the main window
        // reads the settings before it opens the dialog): the format has not ended yet.
        if (m_awaiting == Awaiting_Format)
            return;
        concludeFormat();
        break;
    default: return;
    }
    updateButtons(true);
}

} // namespace Vtl15
