#include "UpgradePageForms.h"

#include <QtCore/QHash>
#include <QtCore/QSize>
#include <QtGui/QIcon>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

QString headingBand()
{
    return QStringLiteral(
        "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">"
        "<tr><td bgcolor=\"#9a9da6\" height=\"4\"></td></tr>"
        "<tr><td bgcolor=\"#5c5d63\"><p><span style=\" font-family:'Tahoma,Geneva,sans-serif';"
        " font-size:12pt; font-weight:600; color:#ffffff;\">@TEXT1@</span></p></td></tr>"
        "<tr><td bgcolor=\"#9a9da6\" height=\"4\"></td></tr></table>");
}

QString document(const QString& font, int points, const QString& body)
{
    return QStringLiteral("<html><head><meta name=\"qrichtext\" content=\"1\" /></head>"
                          "<body style=\" font-family:'%1'; font-size:%2pt;\" bgcolor=\"#72747b\">"
                          "%3</body></html>")
        .arg(font)
        .arg(points)
        .arg(body);
}

// The pages of the connection wizard and the reminders share a few icons: each file is decoded
// once for all their buttons. Kept to the end of the process (never destroyed, so that no icon
// outlives the application object in a static's destructor). GUI thread only.
QIcon pageIcon(const QString& file)
{
    static auto* const icons = new QHash<QString, QIcon>;
    auto found = icons->constFind(file);
    if (found == icons->constEnd()) {
        QIcon image;
        image.addFile(file, QSize(), QIcon::Normal, QIcon::Off);
        found = icons->insert(file, image);
    }
    return found.value();
}

} // namespace

QString upgradeOfferTemplate()
{
    return document(
        QStringLiteral("Open Sans"), 9,
        headingBand()
            + QStringLiteral("<table width=\"100%\"><tr><td>"
                             "<p><span style=\" font-size:8pt; font-weight:600; color:#ff8c00;\">"
                             "@TEXT2@</span></p><p></p>"
                             "<p><span style=\" font-size:8pt; color:#ffffff;\">@TEXT3@</span></p>"
                             "</td></tr></table>"));
}

QString upgradeHeadingTemplate()
{
    return document(QStringLiteral("Sans"), 10, headingBand());
}

QToolButton* upgradePageButton(QWidget* page, const QString& objectName, const QString& icon,
                               int minimumWidth)
{
    auto* button = new QToolButton(page);
    button->setObjectName(objectName);
    button->setMinimumWidth(minimumWidth);
    button->setIcon(pageIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

QBoxLayout* upgradePageButtonRow(std::initializer_list<QToolButton*> buttons)
{
    auto* row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(9);
    row->setContentsMargins(5, 0, 5, 5);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    for (QToolButton* button : buttons)
        row->addWidget(button);
    return row;
}

void addUpgradePagePicture(QWidget* page, QGridLayout* grid, int row, const QString& picture)
{
    auto* label = new QLabel(page);
    label->setObjectName(QStringLiteral("label_25"));
    label->setPixmap(QPixmap(picture));
    label->setScaledContents(false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(label, row, 0);
}

QTextEdit* addUpgradeHeadingFrame(QWidget* page, QGridLayout* grid)
{
    auto* frame = new QFrame(page);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto* column = new QVBoxLayout(frame);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto* text = new QTextEdit(frame);
    text->setObjectName(QStringLiteral("textEdit"));
    text->setMinimumWidth(300);
    text->setFocusPolicy(Qt::NoFocus);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::NoTextInteraction);
    text->setHtml(upgradeHeadingTemplate());
    column->addWidget(text);
    grid->addWidget(frame, 0, 1);
    return text;
}

void addUpgradePageLine(QWidget* page, QGridLayout* grid, int row, const QString& objectName)
{
    auto* line = new QFrame(page);
    line->setObjectName(objectName);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, row, 0, 1, 2);
}

} // namespace Vtl15
