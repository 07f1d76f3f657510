#pragma once

#include "Vtl15CwgCheckBox.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15IwvSettings.h"
#include "ui_Vtl15CwvStandardBaseNew.h"

#include <QtCore/QPointer>
#include <QtWidgets/QGroupBox>

#include <memory>
#include <vector>

namespace Vtl {
class SettingsWidgetController;
}

namespace Vtl15 {

// The recording-configuration page that switches recording according to a power-quality norm
// on or off for the current point and chooses the norm and, for micro-installation norms, the
// additional averaging. Switching a norm on, once the user confirms it, also rewrites the
// point's passive power method and, for micro-installation and IEEE 519 norms, its averaging
// and mains type; the RVC events follow the norm. Its form is the Designer form
// Vtl15CwvStandardBaseNew.ui. GUI thread.
class Vtl15CwvStandardBaseNew : public Vtl15IwvSettings
{
    Q_OBJECT

public:
    explicit Vtl15CwvStandardBaseNew(QWidget* parent = nullptr);
    ~Vtl15CwvStandardBaseNew() override;

    void retranslate() override;

protected:
    void store() override;
    void populate() override;
    void load() override;
    void updateEditable() override;
    // Called after the user confirmed a norm change; nothing here.
    virtual void normChanged();
    // Asks the user whether switching a norm on may rewrite the point's configuration.
    virtual bool confirmNormSettings();

    QPointer<Vtl15CwgCheckBox> m_registrationEnabled;
    QPointer<Vtl15CwgComboBox> m_normVersion;
    QPointer<QGroupBox> m_averagingGroup;
    QPointer<Vtl15CwgComboBox> m_basicAveraging;
    QPointer<Vtl15CwgComboBox> m_additionalAveraging;

protected slots:
    void slotChanged();
    void slotNormCheckClicked(bool bState);

private:
    void checkClamps();

    Ui_Vtl15CwvStandardBaseNew m_ui{};
    std::vector<std::unique_ptr<Vtl::SettingsWidgetController>> m_controllers;
};

} // namespace Vtl15
