#include "Vtl15CdfImportTimeSettings.h"

#include "EditedConfigurationSource.h"
#include "Vtl15CpiConfig.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

// The data analysis page's working copy while the configuration window is open.
Vtl15CpiConfig* editedImportConfig()
{
    EditedConfigurationSource* source = EditedConfigurationSource::installed();
    return source ? source->editedImportConfig() : nullptr;
}

} // namespace

Vtl15CdfImportTimeSettings::Vtl15CdfImportTimeSettings(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    buildForm();
    connect(m_local, &QRadioButton::clicked, this, &Vtl15CdfImportTimeSettings::slotChanged);
    connect(m_utc, &QRadioButton::clicked, this, &Vtl15CdfImportTimeSettings::slotChanged);
    retranslate();
}

void Vtl15CdfImportTimeSettings::buildForm()
{
    setObjectName(QStringLiteral("Vtl15CdfImportTimeSettings"));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("groupBox"));
    auto* layout = new QVBoxLayout(group);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(layout->contentsMargins().left(), 6,
                               layout->contentsMargins().right(), 6);
    m_local = new QRadioButton(group);
    m_local->setObjectName(QStringLiteral("set_local_import_time"));
    layout->addWidget(m_local);
    m_utc = new QRadioButton(group);
    m_utc->setObjectName(QStringLiteral("set_utc_import_time"));
    layout->addWidget(m_utc);
    auto* line = new QFrame(group);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    auto* note = new QLabel(group);
    note->setObjectName(QStringLiteral("label"));
    layout->addWidget(note);
    grid->addWidget(group, 0, 0);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
}

void Vtl15CdfImportTimeSettings::retranslate()
{
    if (m_local == nullptr)
        return;
    findChild<QGroupBox*>(QStringLiteral("groupBox"))
        ->setTitle(tr("Display data analysis time according to"));
    m_local->setText(tr("Local time"));
    m_utc->setText(tr("UTC time"));
    findChild<QLabel*>(QStringLiteral("label"))
        ->setText(tr("Note: Changing time setting will appear after loading analysis data."));
}

void Vtl15CdfImportTimeSettings::refresh()
{
    Vtl15CpiConfig* config = editedImportConfig();
    if (config == nullptr)
        return;
    {
        const QSignalBlocker localBlocker(m_local);
        const QSignalBlocker utcBlocker(m_utc);
        // A stored value other than 0 and 1 checks neither button (exclusive buttons are
        // unchecked through a non-exclusive moment).
        m_local->setAutoExclusive(false);
        m_utc->setAutoExclusive(false);
        m_local->setChecked(config->timeZone() == Vtl15CpiConfig::kTimeZoneLocal);
        m_utc->setChecked(config->timeZone() == Vtl15CpiConfig::kTimeZoneUtc);
        m_local->setAutoExclusive(true);
        m_utc->setAutoExclusive(true);
    }
    slotChanged();
}

void Vtl15CdfImportTimeSettings::slotChanged()
{
    Vtl15CpiConfig* config = editedImportConfig();
    if (config == nullptr)
        return;
    config->setTimeZone(m_local->isChecked() ? Vtl15CpiConfig::kTimeZoneLocal
                                             : Vtl15CpiConfig::kTimeZoneUtc);
}

} // namespace Vtl15
