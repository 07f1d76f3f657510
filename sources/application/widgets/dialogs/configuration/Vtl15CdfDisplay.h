#pragma once

#include "Vtl15CwgWidget.h"

class QCheckBox;

namespace Vtl15 {

// The display options of the application option page: four check boxes over the display group
// of the edited program configuration (editedConfiguration). Without an edited configuration it
// changes nothing. GUI thread.
class Vtl15CdfDisplay : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdfDisplay(QWidget* parent = nullptr);
    ~Vtl15CdfDisplay() override = default;

    void retranslate() override;
    // Sets the check boxes from the edited configuration, then writes them back (normalising).
    virtual void refresh();

public slots:
    void slotChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void blockEditors(bool block);

    QCheckBox* m_fullScreen = nullptr;
    QCheckBox* m_toolBar = nullptr;
    QCheckBox* m_startupWindow = nullptr;
    QCheckBox* m_analyzerSettingsWindow = nullptr;
};

} // namespace Vtl15
