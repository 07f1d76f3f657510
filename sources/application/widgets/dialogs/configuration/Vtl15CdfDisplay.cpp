#include "Vtl15CdfDisplay.h"

#include "VersionTexts.h"
#include "Vtl15Cpc.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

QCheckBox* addCheckBox(QWidget* parent, QVBoxLayout* layout, const char* name)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    layout->addWidget(box);
    return box;
}

} // namespace

Vtl15CdfDisplay::Vtl15CdfDisplay(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    setObjectName(QStringLiteral("Vtl15CdfDisplay"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto* top = new QVBoxLayout;
    top->setObjectName(QStringLiteral("verticalLayout_3"));
    layout->addLayout(top);
    m_fullScreen = addCheckBox(this, top, "checkBox_fullScreen");
    m_toolBar = addCheckBox(this, top, "checkBox_toolBar");
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    auto* bottom = new QVBoxLayout;
    bottom->setObjectName(QStringLiteral("verticalLayout_2"));
    layout->addLayout(bottom);
    m_startupWindow = addCheckBox(this, bottom, "checkBox_startupWindow");
    m_analyzerSettingsWindow = addCheckBox(this, bottom, "checkBox_showAnalyzerSettingsWindow");
    retranslate();
    for (QCheckBox* box : {m_fullScreen, m_toolBar, m_startupWindow, m_analyzerSettingsWindow})
        connect(box, &QCheckBox::stateChanged, this, &Vtl15CdfDisplay::slotChanged);
}

void Vtl15CdfDisplay::retranslate()
{
    setWindowTitle(tr("Display mode"));
    m_fullScreen->setText(tr("Open in fullscreen mode"));
    m_toolBar->setText(tr("Show text under icons on toolbar"));
    m_startupWindow->setText(tr("Show start window during startup"));
    m_analyzerSettingsWindow->setText(tr("Show recording settings mode window"));
}

void Vtl15CdfDisplay::blockEditors(bool block)
{
    for (QCheckBox* box : {m_fullScreen, m_toolBar, m_startupWindow, m_analyzerSettingsWindow})
        box->blockSignals(block);
}

void Vtl15CdfDisplay::refresh()
{
    Vtl15Cpc* edited = editedConfiguration();
    if (!edited)
        return;
    const Vtl15CpcDisplay& display = edited->display();
    blockEditors(true);
    m_fullScreen->setChecked(display.isFullscreen());
    m_toolBar->setChecked(display.isTextUnderIconOnToolBar());
    m_startupWindow->setChecked(display.showStartupWindow());
    m_analyzerSettingsWindow->setChecked(display.showAnalyzerSettingsModesWindow());
    slotChanged();
    blockEditors(false);
}

void Vtl15CdfDisplay::slotChanged()
{
    Vtl15Cpc* edited = editedConfiguration();
    if (!edited)
        return;
    // The program's own write-back must not re-enter through the editors' change signals.
    const bool wasBlocked = m_fullScreen->signalsBlocked();
    blockEditors(true);
    Vtl15CpcDisplay& display = edited->display();
    display.setFullscreen(m_fullScreen->isChecked());
    display.setTextUnderIconOnToolBar(m_toolBar->isChecked());
    display.setShowStartupWindow(m_startupWindow->isChecked());
    display.setShowAnalyzerSettingsModesWindow(m_analyzerSettingsWindow->isChecked());
    blockEditors(wasBlocked);
}

void Vtl15CdfDisplay::showEvent(QShowEvent* event)
{
    Vtl15CwgWidget::showEvent(event);
    refresh();
}

} // namespace Vtl15
