/*
 * Copies three check boxes to and from the media working copy; any change of one box writes all
 * three flags.
 */
#include "Vtl15CdfActiveMedia.h"

#include "VersionTexts.h"
#include "Vtl15Cpd.h"

#include <QtWidgets/QCheckBox>

namespace Vtl15 {

Vtl15CdfActiveMedia::Vtl15CdfActiveMedia(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    m_serial = m_ui.check_serial;
    m_gprs = m_ui.check_gprs;
    m_wifi = m_ui.check_wifi;
    for (QCheckBox* box : {m_serial, m_gprs, m_wifi})
        connect(box, &QCheckBox::stateChanged, this, &Vtl15CdfActiveMedia::slotChanged);
}

void Vtl15CdfActiveMedia::retranslate()
{
    m_ui.retranslateUi(this);
}

void Vtl15CdfActiveMedia::blockEditors(bool block)
{
    for (QCheckBox* box : {m_serial, m_gprs, m_wifi})
        box->blockSignals(block);
}

void Vtl15CdfActiveMedia::refresh()
{
    Vtl15Cpd* media = editedMedia();
    if (!media)
        return;
    // Unblocked, the first setChecked would run slotChanged and write the old state of the other
    // two boxes over their flags before those are read.
    blockEditors(true);
    m_serial->setChecked(media->serial().isEnabled());
    m_gprs->setChecked(media->gprs().isEnabled());
    m_wifi->setChecked(media->wifi().isEnabled());
    // The signals are blocked, so the write-back has to be called directly; it also ends the
    // blocking itself.
    slotChanged();
    blockEditors(false);
}

void Vtl15CdfActiveMedia::slotChanged()
{
    Vtl15Cpd* media = editedMedia();
    if (!media)
        return;
    media->serial().setEnabled(m_serial->isChecked());
    media->gprs().setEnabled(m_gprs->isChecked());
    media->wifi().setEnabled(m_wifi->isChecked());
    blockEditors(false);
}

} // namespace Vtl15
