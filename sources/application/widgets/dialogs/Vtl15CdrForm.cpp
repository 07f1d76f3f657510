/*
 * Keeps a report header record and its editors in step. A static table ties the editors of each
 * titled item to the record's getters and setters, so that the same loops serve all items. Edits
 * flow through slotTextChanged, which copies the whole form into the record; updateWidgets goes
 * the other way with the editors' signals blocked. After setData the editors must be refreshed
 * before one of them changes, or their old contents replace the new record.
 */
#include "Vtl15CdrForm.h"

#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <memory>
#include <vector>

namespace Vtl15 {

namespace {

using Reports::ReportAdditionalData;

// In pixels; the preview's height limit comes from the label instead.
constexpr int kLogoPreviewWidth = 290;

// One titled item of the header: its editors in the form and the record fields they edit.
struct ItemRow
{
    // Pointers to members hold no object, so one static table serves every form;
    // m_ui.*row.shownBox picks the widget of this form.
    QCheckBox* Ui_Vtl15CdrForm::*shownBox;
    QLineEdit* Ui_Vtl15CdrForm::*titleEdit;
    QLineEdit* Ui_Vtl15CdrForm::*valueEdit;
    // Called again on each retranslate, which compares the result with the defaults it put in last
    // time.
    QString (*defaultTitle)();
    QString (ReportAdditionalData::*title)() const;
    void (ReportAdditionalData::*setTitle)(const QString&);
    QString (ReportAdditionalData::*value)() const;
    void (ReportAdditionalData::*setValue)(const QString&);
    bool (ReportAdditionalData::*shown)() const;
    void (ReportAdditionalData::*setShown)(bool);
    // The record's length limit of the description; null for the fixed limit.
    int (ReportAdditionalData::*maxLength)() const;
};

// In the order of the form's rows.
const ItemRow kItemRows[] = {
    {&Ui_Vtl15CdrForm::measurement_places_checkBox, &Ui_Vtl15CdrForm::measurement_places_title,
     &Ui_Vtl15CdrForm::measurement_places_description, &ReportAdditionalData::defaultPlaceTitle,
     &ReportAdditionalData::placeTitle, &ReportAdditionalData::setPlaceTitle,
     &ReportAdditionalData::place, &ReportAdditionalData::setPlace,
     &ReportAdditionalData::placeState, &ReportAdditionalData::setPlaceState, nullptr},
    {&Ui_Vtl15CdrForm::measurement_object_checkBox, &Ui_Vtl15CdrForm::measurement_object_title,
     &Ui_Vtl15CdrForm::measurement_object_description, &ReportAdditionalData::defaultObjectTitle,
     &ReportAdditionalData::objectTitle, &ReportAdditionalData::setObjectTitle,
     &ReportAdditionalData::object, &ReportAdditionalData::setObject,
     &ReportAdditionalData::objectState, &ReportAdditionalData::setObjectState, nullptr},
    {&Ui_Vtl15CdrForm::reason_checkBox, &Ui_Vtl15CdrForm::reason_title,
     &Ui_Vtl15CdrForm::reason_description, &ReportAdditionalData::defaultReasonTitle,
     &ReportAdditionalData::reasonTitle, &ReportAdditionalData::setReasonTitle,
     &ReportAdditionalData::reason, &ReportAdditionalData::setReason,
     &ReportAdditionalData::reasonState, &ReportAdditionalData::setReasonState, nullptr},
    {&Ui_Vtl15CdrForm::measurement_by_checkBox, &Ui_Vtl15CdrForm::measurement_by_title,
     &Ui_Vtl15CdrForm::measurement_by_description, &ReportAdditionalData::defaultAuthorTitle,
     &ReportAdditionalData::authorTitle, &ReportAdditionalData::setAuthorTitle,
     &ReportAdditionalData::author, &ReportAdditionalData::setAuthor,
     &ReportAdditionalData::authorState, &ReportAdditionalData::setAuthorState, nullptr},
    {&Ui_Vtl15CdrForm::GPS_coordinate_checkBox, &Ui_Vtl15CdrForm::GPS_coordinate_title,
     &Ui_Vtl15CdrForm::GPS_coordinate_description, &ReportAdditionalData::defaultGpsCoordinateTitle,
     &ReportAdditionalData::gpsCoordinateTitle, &ReportAdditionalData::setGpsCoordinateTitle,
     &ReportAdditionalData::gpsCoordinate, &ReportAdditionalData::setGpsCoordinate,
     &ReportAdditionalData::gpsCoordinateState, &ReportAdditionalData::setGpsCoordinateState,
     &ReportAdditionalData::gpsCoordinateMaxLength},
    {&Ui_Vtl15CdrForm::notes_checkBox, &Ui_Vtl15CdrForm::notes_title,
     &Ui_Vtl15CdrForm::notes_description, &ReportAdditionalData::defaultNoteTitle,
     &ReportAdditionalData::noteTitle, &ReportAdditionalData::setNoteTitle,
     &ReportAdditionalData::note, &ReportAdditionalData::setNote, &ReportAdditionalData::noteState,
     &ReportAdditionalData::setNoteState, &ReportAdditionalData::noteMaxLength},
};

// The analyzer classes the combo offers, in its order.
const int kAnalyzerClasses[] = {ReportAdditionalData::kAnalyzerClassA,
                                ReportAdditionalData::kAnalyzerClassS};
constexpr int kAnalyzerClassCount = int(sizeof kAnalyzerClasses / sizeof kAnalyzerClasses[0]);

// One chooser is shared by all forms. It is created empty at the first call, which makes it usable
// whatever the order of static initialization.
Vtl15CdrForm::ImageFileChooser& imageFileChooser()
{
    static Vtl15CdrForm::ImageFileChooser chooser;
    return chooser;
}

} // namespace

Vtl15CdrForm::Vtl15CdrForm(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    // m_items gets one entry per table row in the same order; the loops below use one index for
    // both lists.
    for (const ItemRow& row : kItemRows)
        m_items << Item{m_ui.*row.shownBox, m_ui.*row.titleEdit, m_ui.*row.valueEdit};
    for (const Item& item : m_items) {
        connect(item.shown, &QCheckBox::stateChanged, this, &Vtl15CdrForm::slotTextChanged);
        connect(item.title, &QLineEdit::textChanged, this, &Vtl15CdrForm::slotTextChanged);
        connect(item.description, &QLineEdit::textChanged, this, &Vtl15CdrForm::slotTextChanged);
    }
    for (QLineEdit* edit :
         {m_ui.report_number_line, m_ui.logo_image_line, m_ui.application_number_lineEdit,
          m_ui.measurement_protocol_no_lineEdit})
        connect(edit, &QLineEdit::textChanged, this, &Vtl15CdrForm::slotTextChanged);
    connect(m_ui.analyzer_class_comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Vtl15CdrForm::slotTextChanged);
    connect(m_ui.logo_image_select, &QPushButton::clicked, this,
            &Vtl15CdrForm::slotLogoImageSelect);
    // The first title put in fills the record from the form: default titles, empty texts, the
    // form's check states, the first class and no logo.
    retranslate();
}

// Lists the widgets whose change signals lead to slotTextChanged. An editor that is connected in
// the constructor but left out here would fire during updateWidgets and write a half-filled form
// back into the record.
QList<QWidget*> Vtl15CdrForm::editors() const
{
    QList<QWidget*> widgets;
    for (const Item& item : m_items)
        widgets << item.shown << item.title << item.description;
    widgets << m_ui.report_number_line << m_ui.logo_image_line << m_ui.application_number_lineEdit
            << m_ui.measurement_protocol_no_lineEdit << m_ui.analyzer_class_comboBox;
    return widgets;
}

void Vtl15CdrForm::updateWidgets()
{
    // The blockers live until the method returns. Without them the first changed check box would
    // run slotTextChanged, which would copy the other editors' old contents over the record before
    // they had been shown.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QWidget* editor : editors())
        blockers.push_back(std::make_unique<QSignalBlocker>(editor));
    for (int i = 0; i < m_items.size(); ++i) {
        const ItemRow& row = kItemRows[i];
        const Item& item = m_items.at(i);
        item.shown->setChecked((m_record.*row.shown)());
        item.title->setText(ReportAdditionalData::shownTitle((m_record.*row.title)()));
        // The limit goes in before the text because QLineEdit cuts a text to the maximum length in
        // force. Rows without a getter keep the limit set by the form.
        if (row.maxLength != nullptr)
            item.description->setMaxLength((m_record.*row.maxLength)());
        item.description->setText((m_record.*row.value)());
    }
    // This also puts the logo path into its line, which is why the path is not set below.
    updateLogoPreview();
    m_ui.report_number_line->setText(m_record.reportNumber());
    m_ui.application_number_lineEdit->setText(m_record.applicationNumber());
    m_ui.measurement_protocol_no_lineEdit->setText(m_record.measurementProtocolNumber());
    m_ui.report_number->setVisible(m_reportNumberVisible);
    if (m_gostComponentsVisible) {
        // Stays -1 for a class that kAnalyzerClasses lacks, and the combo then shows no current
        // entry.
        int index = -1;
        for (int i = 0; i < kAnalyzerClassCount; ++i) {
            if (kAnalyzerClasses[i] == m_record.analyzerClass())
                index = i;
        }
        m_ui.analyzer_class_comboBox->setCurrentIndex(index);
    }
    m_ui.application_number->setVisible(m_gostComponentsVisible);
    m_ui.measurement_protocol_no->setVisible(m_gostComponentsVisible);
    m_ui.permissible_errors->setVisible(m_gostComponentsVisible);
}

void Vtl15CdrForm::retranslate()
{
    // The form's pointers are null until setupUi has run, and before that there is nothing to
    // translate.
    if (m_ui.report_number_line == nullptr)
        return;
    m_ui.retranslateUi(this);
    // A language change event that leaves the default titles as they are (a dialog's own
    // retranslation right after it was built) must not overwrite the titles of a record put in
    // meanwhile. Through textChanged the record takes new titles too.
    QStringList defaults;
    for (const ItemRow& row : kItemRows)
        defaults << row.defaultTitle();
    if (defaults == m_defaultTitles)
        return;
    // A title that shows the default of the language before takes the new language's default;
    // one the user typed stays as typed.
    const QStringList previous = m_defaultTitles;
    m_defaultTitles = defaults;
    for (int i = 0; i < m_items.size(); ++i) {
        QLineEdit* title = m_items.at(i).title;
        // The first run has no earlier defaults and sets all titles. Later, if the default changes
        // from A to B, a field showing A becomes B while a typed C stays.
        if (previous.isEmpty() || title->text() == previous.at(i))
            title->setText(defaults.at(i));
    }
}

void Vtl15CdrForm::setImageFileChooser(const ImageFileChooser& chooser)
{
    imageFileChooser() = chooser;
}

// Copies all editors whichever one changed, so that every signal can share this slot without
// having to know its sender.
void Vtl15CdrForm::slotTextChanged()
{
    for (int i = 0; i < m_items.size(); ++i) {
        const ItemRow& row = kItemRows[i];
        const Item& item = m_items.at(i);
        (m_record.*row.setShown)(item.shown->isChecked());
        (m_record.*row.setTitle)(item.title->text());
        (m_record.*row.setValue)(item.description->text());
    }
    m_record.setReportNumber(m_ui.report_number_line->text());
    m_record.setLogo(m_ui.logo_image_line->text());
    // Without a current class (a stored class the list does not hold) the record keeps its own.
    const int classIndex = m_ui.analyzer_class_comboBox->currentIndex();
    if (classIndex >= 0 && classIndex < kAnalyzerClassCount)
        m_record.setAnalyzerClass(kAnalyzerClasses[classIndex]);
    m_record.setApplicationNumber(m_ui.application_number_lineEdit->text());
    m_record.setMeasurementProtocolNumber(m_ui.measurement_protocol_no_lineEdit->text());
    updateLogoPreview();
}

void Vtl15CdrForm::slotLogoImageSelect()
{
    const ImageFileChooser& chooser = imageFileChooser();
    if (!chooser)
        return;
    // The form is passed as the parent for the chooser's dialog.
    const QString path = chooser(this);
    // A new path emits textChanged, so slotTextChanged stores it and loads the preview. A
    // cancelled choice keeps the present logo.
    if (!path.isEmpty())
        m_ui.logo_image_line->setText(path);
}

void Vtl15CdrForm::showEvent(QShowEvent* event)
{
    // Done before the base class handles the event, so the editors already hold the current record
    // when the form appears.
    updateWidgets();
    Vtl15CwgWidget::showEvent(event);
}

// Runs from both directions, after the record was edited and when it is shown, and so takes the
// path from the record rather than from the line.
void Vtl15CdrForm::updateLogoPreview()
{
    const QString path = m_record.logo();
    // The line is touched only if it differs, which leaves the text cursor alone while the user
    // types. The blocker keeps setText from starting slotTextChanged again.
    if (m_ui.logo_image_line->text() != path) {
        const QSignalBlocker blocker(m_ui.logo_image_line);
        m_ui.logo_image_line->setText(path);
    }
    // Remains null for an empty path or a file that QImage cannot read; setting it then clears the
    // label, so no earlier logo stays visible.
    QPixmap picture;
    if (!path.isEmpty()) {
        const QImage image(path);
        // The picture is fitted into the box of preview width and label height with its
        // proportions kept: 580 x 100 pixels in a label 100 high becomes 290 x 50. Smaller
        // pictures are enlarged in the same way.
        if (!image.isNull())
            picture =
                QPixmap::fromImage(image.scaled(kLogoPreviewWidth, m_ui.logo_image_label->height(),
                                                Qt::KeepAspectRatio, Qt::FastTransformation));
    }
    m_ui.logo_image_label->setPixmap(picture);
}

} // namespace Vtl15
