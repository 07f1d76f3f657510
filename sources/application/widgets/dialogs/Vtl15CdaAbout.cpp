#include "Vtl15CdaAbout.h"

#include "VersionTexts.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTextBrowser>

namespace Vtl15 {

namespace {

constexpr char kFormContext[] = "Vtl15CdaAbout";

const char kStyleSheet[] =
    "#Vtl15CdaAbout { background-color: #72747b; color: #ffffff; font: normal 11px \"Tahoma\"; "
    "background-image: url(:/pixmaps/application/background/background.png); "
    "background-position: bottom right; background-repeat: no-repeat; }";

const char kVersionHtml[] =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
    "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
    "<html><head><meta name=\"qrichtext\" content=\"1\" /></head>"
    "<body style=\" font-family:'Sans Serif'; font-size:10pt;\">"
    "<p align=\"center\" style=\" margin:0px;\"><span style=\" color:#ffffff;\">@TEXT1@</span>"
    "</p></body></html>";

const char kTitle[] = QT_TRANSLATE_NOOP("Vtl15CdaAbout", "About");
const char kCopyright[] = QT_TRANSLATE_NOOP("Vtl15CdaAbout", "Copyright \u00a9 Vantrel");

// The contact labels: object name, grid row and column, source text (the catalogues carry the
// maker's details in place of the placeholders), whether it holds links and whether it is rich
// text. The texts stand written out, so that the catalogue tools find them.
struct ContactRow
{
    const char* objectName;
    int row;
    int column;
    const char* text;
    bool links;
    bool richText;
};

const ContactRow kContacts[] = {
    {"label_TARVOS", 0, 0,
     QT_TRANSLATE_NOOP("Vtl15CdaAbout",
                       "<html><head/><body><p><span style=\" color:#ffffff;\">"
                       "@TARVOS@</span></p></body></html>"),
     false, false},
    {"label_WEBSITE", 0, 1, QT_TRANSLATE_NOOP("Vtl15CdaAbout", "WEBSITE"), true, false},
    {"label_STREET", 1, 0,
     QT_TRANSLATE_NOOP("Vtl15CdaAbout",
                       "<html><head/><body><p><span style=\" color:#ffffff;\">"
                       "@STREET@</span></p></body></html>"),
     false, false},
    {"label_EMAIL", 1, 1, QT_TRANSLATE_NOOP("Vtl15CdaAbout", "EMAIL"), true, true},
    {"label_CODE", 2, 0,
     QT_TRANSLATE_NOOP("Vtl15CdaAbout",
                       "<html><head/><body><p><span style=\" color:#ffffff;\">"
                       "@CODE@</span></p></body></html>"),
     false, false},
    {"label_PHONE", 2, 1,
     QT_TRANSLATE_NOOP("Vtl15CdaAbout",
                       "<html><head/><body><p><span style=\" color:#ffffff;\">"
                       "@PHONE@</span></p></body></html>"),
     false, false},
    {"label_COUNTRY", 3, 0,
     QT_TRANSLATE_NOOP("Vtl15CdaAbout",
                       "<html><head/><body><p><span style=\" color:#ffffff;\">"
                       "@COUNTRY@</span></p></body></html>"),
     false, false},
    {"label_FAX", 3, 1,
     QT_TRANSLATE_NOOP("Vtl15CdaAbout",
                       "<html><head/><body><p><span style=\" color:#ffffff;\">"
                       "@FAX@</span></p></body></html>"),
     false, false},
};

QString formText(const char* text)
{
    return QCoreApplication::translate(kFormContext, text);
}

QFrame* horizontalLine(QWidget* parent, const char* objectName)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(objectName));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

Vtl15CdaAbout::Vtl15CdaAbout(QWidget* parent)
    : Vtl15CwgDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CdaAbout"));
    setFixedSize(kWidth, kHeight);
    setWindowIcon(QIcon(QStringLiteral(":/pixmaps/dialogs/generals/window_icon_application.png")));
    setWindowTitle(formText(kTitle));
    setStyleSheet(QString::fromLatin1(kStyleSheet));

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(frame);
    grid->setObjectName(QStringLiteral("gridLayout_2"));

    auto* logo = new QLabel(frame);
    logo->setObjectName(QStringLiteral("label_smallLogo"));
    logo->setMinimumHeight(61);
    logo->setPixmap(QPixmap(QStringLiteral(":/pixmaps/application/about/bg_logo_en.png")));
    logo->setAlignment(Qt::AlignCenter);
    grid->addWidget(logo, 0, 0, 1, 2);
    grid->addWidget(horizontalLine(frame, "line"), 1, 0, 1, 2);

    m_version = new QTextBrowser(frame);
    m_version->setObjectName(QStringLiteral("textBrowser_3"));
    m_version->setMaximumHeight(25);
    m_version->setFrameShape(QFrame::NoFrame);
    m_version->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_version->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_version->setHtml(QString::fromLatin1(kVersionHtml));
    grid->addWidget(m_version, 2, 0, 1, 2);
    grid->addWidget(horizontalLine(frame, "line_2"), 3, 0, 1, 2);

    auto* contacts = new QGridLayout();
    contacts->setObjectName(QStringLiteral("gridLayout_3"));
    for (const ContactRow& row : kContacts) {
        const QString text = formText(row.text);
        auto* label = new QLabel(text, frame);
        label->setObjectName(QString::fromLatin1(row.objectName));
        if (row.richText)
            label->setTextFormat(Qt::RichText);
        // The maker's details come from the catalogues: a label still holding its placeholder
        // has none to show.
        label->setVisible(text != QLatin1String(row.text));
        if (row.links) {
            label->setMargin(0);
            label->setOpenExternalLinks(true);
            label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
        } else {
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        }
        contacts->addWidget(label, row.row, row.column);
    }
    grid->addLayout(contacts, 4, 0, 1, 2);
    grid->addWidget(horizontalLine(frame, "line_3"), 5, 0, 1, 2);
    layout->addWidget(frame);

    auto* bottom = new QHBoxLayout();
    bottom->setObjectName(QStringLiteral("horizontalLayout"));
    m_copyright = new QLabel(formText(kCopyright), this);
    m_copyright->setObjectName(QStringLiteral("label_COPYRIGHT"));
    m_copyright->setStyleSheet(QStringLiteral("color: rgb(63, 65, 69);"));
    bottom->addWidget(m_copyright);
    layout->addLayout(bottom);

    // The texts of the moment the box is built.
    m_htmlTemplate = m_version->toHtml();
    QString html = m_htmlTemplate;
    const QString placeholder = QStringLiteral("@TEXT1@");
    const int at = html.indexOf(placeholder);
    if (at >= 0)
        html.replace(at, placeholder.size(),
                     tr("Version") + QLatin1Char(' ') + applicationVersionText());
    m_version->setHtml(html);
    m_version->setToolTip(applicationBuildInfo());
    m_copyright->setText(m_copyright->text() + applicationBuildYear());
}

QLabel* Vtl15CdaAbout::contactLabel(const QString& objectName) const
{
    return findChild<QLabel*>(objectName);
}

void Vtl15CdaAbout::retranslate()
{
    // Every text is set once at construction.
}

} // namespace Vtl15
