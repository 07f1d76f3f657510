#pragma once

#include "ReportAdditionalData.h"
#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdrForm.h"

#include <functional>

namespace Vtl15 {

// The embeddable form of a report's header data: report number, six titled items each with a
// check box that decides whether the report prints it, the two GOST numbers and the analyzer
// class, and the company logo. It edits the record it holds: every change of an editor is
// written into the record at once; the record is shown in the editors on every show (or by
// updateWidgets). It neither loads nor saves anything and keeps the logo as a path. Its form is
// the Designer form Vtl15CdrForm.ui. GUI thread.
class Vtl15CdrForm : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    // Asks the user for an image file; an empty answer means cancelled. The application installs
    // its file dialog; without one the logo button does nothing.
    using ImageFileChooser = std::function<QString(QWidget* parent)>;

    explicit Vtl15CdrForm(QWidget* parent = nullptr);
    ~Vtl15CdrForm() override = default;

    Reports::ReportAdditionalData* data() { return &m_record; }
    const Reports::ReportAdditionalData* data() const { return &m_record; }
    // Replaces the whole record; the editors follow at the next updateWidgets or show.
    void setData(const Reports::ReportAdditionalData& data) { m_record = data; }
    // Shows the record in the editors without writing anything back.
    void updateWidgets();

    // Both take effect at the next updateWidgets.
    void setGostComponentsVisible(bool visible) { m_gostComponentsVisible = visible; }
    void setReportNumberVisible(bool visible) { m_reportNumberVisible = visible; }

    // On a change of the language the six titles become its default titles, in the record too.
    void retranslate() override;

    static void setImageFileChooser(const ImageFileChooser& chooser);

public slots:
    void slotTextChanged();
    void slotLogoImageSelect();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // One titled item: its check box, title and description editors.
    struct Item
    {
        QCheckBox* shown = nullptr;
        QLineEdit* title = nullptr;
        QLineEdit* description = nullptr;
    };

    void updateLogoPreview();
    QList<QWidget*> editors() const;

    Reports::ReportAdditionalData m_record;
    QStringList m_defaultTitles; // as last put into the title editors
    bool m_gostComponentsVisible = false;
    bool m_reportNumberVisible = true;
    Ui_Vtl15CdrForm m_ui{};
    QList<Item> m_items; // in the order of the item rows
};

} // namespace Vtl15
