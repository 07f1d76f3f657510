#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdfSettingsAnalyzer.h"

namespace Vtl15 {

class Vtl15CpcSettingsDefault;
class Vtl15CwgBoolean;

// The option page of the default recording settings files: one row per installed analyzer model
// with its picture and name, a "From file" switch and the settings file the program loads as
// that model's default recording settings instead of the factory defaults. The choices are the
// entries of the default settings paths group of the configuration window's working copy, found
// anew each time (editedConfiguration) and matched to a row by the model name, so the table's
// sorting never mixes them up; without a working copy nothing is stored. GUI thread.
class Vtl15CdfSettingsAnalyzer : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    static constexpr int kFromFileColumn = 1;
    static constexpr int kPathColumn = 2;

    explicit Vtl15CdfSettingsAnalyzer(QWidget* parent = nullptr);
    ~Vtl15CdfSettingsAnalyzer() override = default;

    void retranslate() override;
    // The working copy's entries into the rows; a model without an entry gets an empty one.
    virtual void refresh();

    QTableWidget* table() const { return m_ui.tableWidget; }
    // The models whose rows take no settings file.
    static bool acceptsSettingsFile(const QString& model);

public slots:
    void slotChanged(Vtl15::Vtl15CwgBoolean* pSource);
    void slotCellDoubleClicked(int iRow, int iColumn);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString modelOfRow(int row) const;
    Vtl15CwgBoolean* switchOfRow(int row) const;

    Ui_Vtl15CdfSettingsAnalyzer m_ui{};
};

} // namespace Vtl15
