#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdfImportTimeSettings.h"

namespace Vtl15 {

class Vtl15CpiConfig;

// The time sub-page of the data analysis page: analysis times in local time or in UTC. It keeps
// nothing itself and works only while the configuration window is open: it reads and writes the
// data analysis page's working copy, and does nothing without one. GUI thread.
class Vtl15CdfImportTimeSettings : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdfImportTimeSettings(QWidget* parent = nullptr);
    ~Vtl15CdfImportTimeSettings() override = default;

    virtual void refresh();
    void retranslate() override;

public slots:
    void slotChanged();

private:
    Ui_Vtl15CdfImportTimeSettings m_ui{};
    QRadioButton* m_local = nullptr;
    QRadioButton* m_utc = nullptr;
};

} // namespace Vtl15
