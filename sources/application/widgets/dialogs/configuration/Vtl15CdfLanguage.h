#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdfLanguage.h"

#include <QtCore/QLocale>

namespace Vtl15 {

// The language table of the application option page: twelve rows (tick, flag, the language's
// own name) writing the chosen region into the language group of the edited program
// configuration (editedConfiguration) as a QLocale country. Keeps no value of its own; without
// an edited configuration it changes nothing. GUI thread.
class Vtl15CdfLanguage : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    static constexpr int kRowCount = 12;

    explicit Vtl15CdfLanguage(QWidget* parent = nullptr);
    ~Vtl15CdfLanguage() override = default;

    // The row of each listed country; the table holds exactly the twelve rows of the page.
    static const Vtl15CmgMap<int, int>& languageRowByCountry();

    void retranslate() override;
    // Selects the row of the edited configuration's country (row 0 for an unlisted one).
    virtual void refresh();

public slots:
    void slotItemChanged(int iRow, int iColumn);
    void slotItemChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setColumnWidths();

    Ui_Vtl15CdfLanguage m_ui{};
    QTableWidget* m_table = nullptr;
};

} // namespace Vtl15
