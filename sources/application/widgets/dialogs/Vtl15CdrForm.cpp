#include "Vtl15CdrForm.h"

#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

#include <memory>
#include <vector>

namespace Vtl15 {

namespace {

using Reports::ReportAdditionalData;

constexpr int kTitleMaxLength = 32;
constexpr int kReportNumberMaxLength = 32;
constexpr int kNumberMaxLength = 192;
constexpr int kReportNumberMinimumWidth = 330;
constexpr int kHeadlineMinimumHeight = 261;
constexpr int kCheckBoxMaximumHeight = 16;
constexpr int kLogoMinimumHeight = 60;
constexpr int kLogoPreviewWidth = 290;

// One titled item of the header: the object names of its editors (prefix + "_checkBox",
// "_title", "_description") and the record fields they edit.
struct ItemRow
{
    const char* prefix;
    QString (*defaultTitle)();
    QString (ReportAdditionalData::*title)() const;
    void (ReportAdditionalData::*setTitle)(const QString&);
    QString (ReportAdditionalData::*value)() const;
    void (ReportAdditionalData::*setValue)(const QString&);
    bool (ReportAdditionalData::*shown)() const;
    void (ReportAdditionalData::*setShown)(bool);
    // The record's length limit of the description; null for the fixed limit.
    int (ReportAdditionalData::*maxLength)() const;
    bool shownInForm;
};

// In the order of the form's rows.
const ItemRow kItemRows[] = {
    {"measurement_places", &ReportAdditionalData::defaultPlaceTitle,
     &ReportAdditionalData::placeTitle, &ReportAdditionalData::setPlaceTitle,
     &ReportAdditionalData::place, &ReportAdditionalData::setPlace,
     &ReportAdditionalData::placeState, &ReportAdditionalData::setPlaceState, nullptr, true},
    {"measurement_object", &ReportAdditionalData::defaultObjectTitle,
     &ReportAdditionalData::objectTitle, &ReportAdditionalData::setObjectTitle,
     &ReportAdditionalData::object, &ReportAdditionalData::setObject,
     &ReportAdditionalData::objectState, &ReportAdditionalData::setObjectState, nullptr, true},
    {"reason", &ReportAdditionalData::defaultReasonTitle, &ReportAdditionalData::reasonTitle,
     &ReportAdditionalData::setReasonTitle, &ReportAdditionalData::reason,
     &ReportAdditionalData::setReason, &ReportAdditionalData::reasonState,
     &ReportAdditionalData::setReasonState, nullptr, true},
    {"measurement_by", &ReportAdditionalData::defaultAuthorTitle,
     &ReportAdditionalData::authorTitle, &ReportAdditionalData::setAuthorTitle,
     &ReportAdditionalData::author, &ReportAdditionalData::setAuthor,
     &ReportAdditionalData::authorState, &ReportAdditionalData::setAuthorState, nullptr, true},
    {"GPS_coordinate", &ReportAdditionalData::defaultGpsCoordinateTitle,
     &ReportAdditionalData::gpsCoordinateTitle, &ReportAdditionalData::setGpsCoordinateTitle,
     &ReportAdditionalData::gpsCoordinate, &ReportAdditionalData::setGpsCoordinate,
     &ReportAdditionalData::gpsCoordinateState, &ReportAdditionalData::setGpsCoordinateState,
     &ReportAdditionalData::gpsCoordinateMaxLength, true},
    {"notes", &ReportAdditionalData::defaultNoteTitle, &ReportAdditionalData::noteTitle,
     &ReportAdditionalData::setNoteTitle, &ReportAdditionalData::note,
     &ReportAdditionalData::setNote, &ReportAdditionalData::noteState,
     &ReportAdditionalData::setNoteState, &ReportAdditionalData::noteMaxLength, false},
};

// The analyzer classes the combo offers, in its order.
const int kAnalyzerClasses[] = {ReportAdditionalData::kAnalyzerClassA,
                                ReportAdditionalData::kAnalyzerClassS};
constexpr int kAnalyzerClassCount = int(sizeof kAnalyzerClasses / sizeof kAnalyzerClasses[0]);

Vtl15CdrForm::ImageFileChooser& imageFileChooser()
{
    static Vtl15CdrForm::ImageFileChooser chooser;
    return chooser;
}

QLineEdit* lineEdit(QWidget* parent, const QString& name, int maxLength)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    return edit;
}

QGroupBox* groupBox(QWidget* parent, const char* name)
{
    auto* group = new QGroupBox(parent);
    group->setObjectName(QLatin1String(name));
    return group;
}

QFrame* sunkenLine(QWidget* parent, const QString& name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

Vtl15CdrForm::Vtl15CdrForm(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    buildForm();
    for (const Item& item : m_items) {
        connect(item.shown, &QCheckBox::stateChanged, this, &Vtl15CdrForm::slotTextChanged);
        connect(item.title, &QLineEdit::textChanged, this, &Vtl15CdrForm::slotTextChanged);
        connect(item.description, &QLineEdit::textChanged, this, &Vtl15CdrForm::slotTextChanged);
    }
    for (QLineEdit* edit : {m_reportNumber, m_logoPath, m_applicationNumber, m_protocolNumber})
        connect(edit, &QLineEdit::textChanged, this, &Vtl15CdrForm::slotTextChanged);
    connect(m_analyzerClass, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Vtl15CdrForm::slotTextChanged);
    connect(m_logoSelect, &QPushButton::clicked, this, &Vtl15CdrForm::slotLogoImageSelect);
    // The first title put in fills the record from the form: default titles, empty texts, the
    // form's check states, the first class and no logo.
    retranslate();
}

void Vtl15CdrForm::buildForm()
{
    setObjectName(QStringLiteral("Vtl15CdrForm"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    m_reportNumberGroup = groupBox(this, "report_number");
    m_reportNumberGroup->setAlignment(Qt::AlignLeft);
    auto* numberLayout = new QVBoxLayout(m_reportNumberGroup);
    numberLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    m_reportNumber =
        lineEdit(m_reportNumberGroup, QStringLiteral("report_number_line"), kReportNumberMaxLength);
    m_reportNumber->setMinimumWidth(kReportNumberMinimumWidth);
    numberLayout->addWidget(m_reportNumber);
    layout->addWidget(m_reportNumberGroup);

    QGroupBox* headline = groupBox(this, "headline_of_report");
    headline->setMinimumHeight(kHeadlineMinimumHeight);
    auto* grid = new QGridLayout(headline);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 10);
    grid->setColumnStretch(2, 20);
    auto* titleLabel = new QLabel(headline);
    titleLabel->setObjectName(QStringLiteral("title"));
    titleLabel->setAlignment(Qt::AlignCenter);
    grid->addWidget(titleLabel, 0, 1);
    auto* descriptionLabel = new QLabel(headline);
    descriptionLabel->setObjectName(QStringLiteral("description"));
    descriptionLabel->setAlignment(Qt::AlignCenter);
    grid->addWidget(descriptionLabel, 0, 2);
    int row = 1;
    int lineNumber = 2;
    for (const ItemRow& itemRow : kItemRows) {
        const QString prefix = QLatin1String(itemRow.prefix);
        Item item;
        item.shown = new QCheckBox(headline);
        item.shown->setObjectName(prefix + QStringLiteral("_checkBox"));
        item.shown->setMaximumHeight(kCheckBoxMaximumHeight);
        item.shown->setChecked(itemRow.shownInForm);
        item.title = lineEdit(headline, prefix + QStringLiteral("_title"), kTitleMaxLength);
        item.description = lineEdit(headline, prefix + QStringLiteral("_description"),
                                    ReportAdditionalData::kDefaultMaxLength);
        grid->addWidget(sunkenLine(headline, QStringLiteral("line_%1").arg(lineNumber++)), row++, 0,
                        1, 3);
        grid->addWidget(item.shown, row, 0, Qt::AlignCenter);
        grid->addWidget(item.title, row, 1);
        grid->addWidget(item.description, row, 2);
        ++row;
        m_items << item;
    }
    layout->addWidget(headline);

    auto* gostRow = new QHBoxLayout();
    gostRow->setObjectName(QStringLiteral("gost_komponents"));
    m_applicationNumberGroup = groupBox(this, "application_number");
    auto* applicationLayout = new QVBoxLayout(m_applicationNumberGroup);
    applicationLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    m_applicationNumber = lineEdit(m_applicationNumberGroup,
                                   QStringLiteral("application_number_lineEdit"), kNumberMaxLength);
    applicationLayout->addWidget(m_applicationNumber);
    gostRow->addWidget(m_applicationNumberGroup);
    m_protocolNumberGroup = groupBox(this, "measurement_protocol_no");
    auto* protocolLayout = new QVBoxLayout(m_protocolNumberGroup);
    protocolLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    m_protocolNumber =
        lineEdit(m_protocolNumberGroup, QStringLiteral("measurement_protocol_no_lineEdit"),
                 kNumberMaxLength);
    protocolLayout->addWidget(m_protocolNumber);
    gostRow->addWidget(m_protocolNumberGroup);
    layout->addLayout(gostRow);

    m_permissibleErrorsGroup = groupBox(this, "permissible_errors");
    auto* classLayout = new QHBoxLayout(m_permissibleErrorsGroup);
    classLayout->setObjectName(QStringLiteral("horizontalLayout"));
    classLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* classLabel = new QLabel(m_permissibleErrorsGroup);
    classLabel->setObjectName(QStringLiteral("analyzer_class_label"));
    classLayout->addWidget(classLabel);
    m_analyzerClass = new QComboBox(m_permissibleErrorsGroup);
    m_analyzerClass->setObjectName(QStringLiteral("analyzer_class_comboBox"));
    m_analyzerClass->setMinimumWidth(100);
    for (int i = 0; i < kAnalyzerClassCount; ++i)
        m_analyzerClass->addItem(QString());
    classLayout->addWidget(m_analyzerClass);
    classLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(m_permissibleErrorsGroup);

    QGroupBox* logo = groupBox(this, "company_logo");
    auto* logoLayout = new QVBoxLayout(logo);
    logoLayout->setObjectName(QStringLiteral("verticalLayout_5"));
    logoLayout->addWidget(sunkenLine(logo, QStringLiteral("line")));
    m_logoImage = new QLabel(logo);
    m_logoImage->setObjectName(QStringLiteral("logo_image_label"));
    m_logoImage->setMinimumHeight(kLogoMinimumHeight);
    logoLayout->addWidget(m_logoImage);
    auto* pathRow = new QHBoxLayout();
    pathRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_logoPath = new QLineEdit(logo);
    m_logoPath->setObjectName(QStringLiteral("logo_image_line"));
    pathRow->addWidget(m_logoPath);
    m_logoSelect = new QPushButton(logo);
    m_logoSelect->setObjectName(QStringLiteral("logo_image_select"));
    m_logoSelect->setMinimumSize(30, 18);
    m_logoSelect->setMaximumWidth(60);
    pathRow->addWidget(m_logoSelect);
    logoLayout->addLayout(pathRow);
    layout->addWidget(logo);

    // Hidden until updateWidgets shows them for a GOST report.
    m_applicationNumberGroup->setVisible(false);
    m_protocolNumberGroup->setVisible(false);
    m_permissibleErrorsGroup->setVisible(false);
}

QList<QWidget*> Vtl15CdrForm::editors() const
{
    QList<QWidget*> widgets;
    for (const Item& item : m_items)
        widgets << item.shown << item.title << item.description;
    widgets << m_reportNumber << m_logoPath << m_applicationNumber << m_protocolNumber
            << m_analyzerClass;
    return widgets;
}

void Vtl15CdrForm::updateWidgets()
{
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QWidget* editor : editors())
        blockers.push_back(std::make_unique<QSignalBlocker>(editor));
    for (int i = 0; i < m_items.size(); ++i) {
        const ItemRow& row = kItemRows[i];
        const Item& item = m_items.at(i);
        item.shown->setChecked((m_record.*row.shown)());
        item.title->setText(ReportAdditionalData::shownTitle((m_record.*row.title)()));
        if (row.maxLength != nullptr)
            item.description->setMaxLength((m_record.*row.maxLength)());
        item.description->setText((m_record.*row.value)());
    }
    updateLogoPreview();
    m_reportNumber->setText(m_record.reportNumber());
    m_applicationNumber->setText(m_record.applicationNumber());
    m_protocolNumber->setText(m_record.measurementProtocolNumber());
    m_reportNumberGroup->setVisible(m_reportNumberVisible);
    if (m_gostComponentsVisible) {
        int index = -1;
        for (int i = 0; i < kAnalyzerClassCount; ++i) {
            if (kAnalyzerClasses[i] == m_record.analyzerClass())
                index = i;
        }
        m_analyzerClass->setCurrentIndex(index);
    }
    m_applicationNumberGroup->setVisible(m_gostComponentsVisible);
    m_protocolNumberGroup->setVisible(m_gostComponentsVisible);
    m_permissibleErrorsGroup->setVisible(m_gostComponentsVisible);
}

void Vtl15CdrForm::retranslate()
{
    if (m_reportNumber == nullptr)
        return;
    m_reportNumberGroup->setTitle(tr("Report number:"));
    findChild<QGroupBox*>(QStringLiteral("headline_of_report"))
        ->setTitle(tr("Headline of report:"));
    findChild<QLabel*>(QStringLiteral("title"))->setText(tr("Title"));
    findChild<QLabel*>(QStringLiteral("description"))->setText(tr("Description"));
    m_applicationNumberGroup->setTitle(tr("Application number:"));
    m_protocolNumberGroup->setTitle(tr("For Measurement Protocol No.:"));
    m_permissibleErrorsGroup->setTitle(tr("Permissible errors:"));
    findChild<QLabel*>(QStringLiteral("analyzer_class_label"))->setText(tr("Analyzer class"));
    m_analyzerClass->setItemText(0, tr("A"));
    m_analyzerClass->setItemText(1, tr("S"));
    findChild<QGroupBox*>(QStringLiteral("company_logo"))->setTitle(tr("Company logo:"));
    m_logoSelect->setText(QStringLiteral("..."));
    // A language change event that leaves the default titles as they are (a dialog's own
    // retranslation right after it was built) must not overwrite the titles of a record put in
    // meanwhile. Through textChanged the record takes new titles too.
    QStringList defaults;
    for (const ItemRow& row : kItemRows)
        defaults << row.defaultTitle();
    if (defaults == m_defaultTitles)
        return;
    m_defaultTitles = defaults;
    for (int i = 0; i < m_items.size(); ++i)
        m_items.at(i).title->setText(defaults.at(i));
}

void Vtl15CdrForm::setImageFileChooser(const ImageFileChooser& chooser)
{
    imageFileChooser() = chooser;
}

void Vtl15CdrForm::slotTextChanged()
{
    for (int i = 0; i < m_items.size(); ++i) {
        const ItemRow& row = kItemRows[i];
        const Item& item = m_items.at(i);
        (m_record.*row.setShown)(item.shown->isChecked());
        (m_record.*row.setTitle)(item.title->text());
        (m_record.*row.setValue)(item.description->text());
    }
    m_record.setReportNumber(m_reportNumber->text());
    m_record.setLogo(m_logoPath->text());
    // Without a current class (a stored class the list does not hold) the record keeps its own.
    const int classIndex = m_analyzerClass->currentIndex();
    if (classIndex >= 0 && classIndex < kAnalyzerClassCount)
        m_record.setAnalyzerClass(kAnalyzerClasses[classIndex]);
    m_record.setApplicationNumber(m_applicationNumber->text());
    m_record.setMeasurementProtocolNumber(m_protocolNumber->text());
    updateLogoPreview();
}

void Vtl15CdrForm::slotLogoImageSelect()
{
    const ImageFileChooser& chooser = imageFileChooser();
    if (!chooser)
        return;
    const QString path = chooser(this);
    if (!path.isEmpty())
        m_logoPath->setText(path);
}

void Vtl15CdrForm::showEvent(QShowEvent* event)
{
    updateWidgets();
    Vtl15CwgWidget::showEvent(event);
}

void Vtl15CdrForm::updateLogoPreview()
{
    const QString path = m_record.logo();
    if (m_logoPath->text() != path) {
        const QSignalBlocker blocker(m_logoPath);
        m_logoPath->setText(path);
    }
    QPixmap picture;
    if (!path.isEmpty()) {
        const QImage image(path);
        if (!image.isNull())
            picture = QPixmap::fromImage(image.scaled(kLogoPreviewWidth, m_logoImage->height(),
                                                      Qt::KeepAspectRatio, Qt::FastTransformation));
    }
    m_logoImage->setPixmap(picture);
}

} // namespace Vtl15
