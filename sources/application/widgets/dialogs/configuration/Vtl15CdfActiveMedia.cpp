#include "Vtl15CdfActiveMedia.h"

#include "VersionTexts.h"
#include "Vtl15Cpd.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

constexpr int kFormWidthPx = 587;
constexpr int kFormHeightPx = 256;

} // namespace

Vtl15CdfActiveMedia::Vtl15CdfActiveMedia(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CdfActiveMedia"));
    resize(kFormWidthPx, kFormHeightPx);
    setStyleSheet(QString());
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("groupBox"));
    auto* boxes = new QVBoxLayout(group);
    boxes->setObjectName(QStringLiteral("verticalLayout"));
    m_serial = new QCheckBox(group);
    m_serial->setObjectName(QStringLiteral("check_serial"));
    m_gprs = new QCheckBox(group);
    m_gprs->setObjectName(QStringLiteral("check_gprs"));
    m_wifi = new QCheckBox(group);
    m_wifi->setObjectName(QStringLiteral("check_wifi"));
    for (QCheckBox* box : {m_serial, m_gprs, m_wifi})
        boxes->addWidget(box);
    layout->addWidget(group);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    retranslate();
    for (QCheckBox* box : {m_serial, m_gprs, m_wifi})
        connect(box, &QCheckBox::stateChanged, this, &Vtl15CdfActiveMedia::slotChanged);
}

void Vtl15CdfActiveMedia::retranslate()
{
    setWindowTitle(QStringLiteral("Form"));
    findChild<QGroupBox*>(QStringLiteral("groupBox"))->setTitle(tr("Active media"));
    m_serial->setText(tr("Serial Port"));
    m_gprs->setText(tr("TCP/IP over GSM"));
    m_wifi->setText(tr("WiFi"));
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
    blockEditors(true);
    m_serial->setChecked(media->serial().isEnabled());
    m_gprs->setChecked(media->gprs().isEnabled());
    m_wifi->setChecked(media->wifi().isEnabled());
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
