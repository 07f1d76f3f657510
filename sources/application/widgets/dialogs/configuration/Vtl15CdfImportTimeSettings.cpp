#include "Vtl15CdfImportTimeSettings.h"

#include "EditedConfigurationSource.h"
#include "Vtl15CpiConfig.h"

#include <QtWidgets/QRadioButton>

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
    m_ui.setupUi(this);
    m_local = m_ui.set_local_import_time;
    m_utc = m_ui.set_utc_import_time;
    connect(m_local, &QRadioButton::clicked, this, &Vtl15CdfImportTimeSettings::slotChanged);
    connect(m_utc, &QRadioButton::clicked, this, &Vtl15CdfImportTimeSettings::slotChanged);
}

void Vtl15CdfImportTimeSettings::retranslate()
{
    if (m_local == nullptr)
        return;
    m_ui.retranslateUi(this);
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
