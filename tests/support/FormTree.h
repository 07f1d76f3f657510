#pragma once

#include <QtCore/QString>
#include <QtWidgets/QWidget>

// The object tree of a built form as text, for the golden-file test of the forms: every named
// widget with its class, the properties where it differs from a fresh widget of its Qt class, its
// layouts with their items in order and place, the pages and header items of containers, a main
// window's actions and tool bars, and the tab order. With marked set the texts that went through a
// translator are shown with the marks a MarkingTranslator gave them.
namespace FormTree {

QString dump(QWidget* host);

// The same tree as a Designer form, for moving a hand-written form into a .ui file: the
// translator installed while the form was built marks the translated texts, which become
// translatable strings; every other text is written notr. Pictures (icons, pixmaps) cannot be
// read back from a widget and are written as "?"; warnings lists what the form holds that a .ui
// file cannot say.
QString designerForm(QWidget* host, const QString& formClass, QStringList* warnings);

// Installs a translator while it lives that hands every text back as
// "\x01context\x02disambiguation\x02source", so that designerForm sees which texts a form
// translated and in which context.
class MarkingTranslator
{
public:
    MarkingTranslator();
    ~MarkingTranslator();
    MarkingTranslator(const MarkingTranslator&) = delete;
    MarkingTranslator& operator=(const MarkingTranslator&) = delete;

private:
    class Translator;
    Translator* m_translator;
};

} // namespace FormTree
