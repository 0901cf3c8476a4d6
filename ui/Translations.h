#pragma once

// The program speaks the first of the user's UI languages that it has a catalogue for, in the
// order the session gives them (on Linux LANGUAGE, then LC_ALL, LC_MESSAGES and LANG; on Windows
// the display languages). English is the language the texts are written in: it needs no
// catalogue, and where it comes first it wins over any language after it.

#include <QString>
#include <QStringList>
#include <QTranslator>

class QCoreApplication;

namespace tipplomat {

// The catalogue to load for `uiLanguages` ("de-AT", "de_AT.UTF-8", "nb", "C", ...), given the
// languages that have one ("de", "pl", ...); empty for English. A regional variant finds its
// language (de_CH German, fr_BE French, pt_BR Portuguese, which is written as in Portugal but
// read in Brazil too), a catalogue of the variant itself winning where there is one, and
// Norwegian of any written form finds Bokmål.
QString ChooseLanguage(const QStringList &uiLanguages, const QStringList &catalogues);

// The languages whose Qt catalogue (qtbase_<language>) serves `language`, best first: its own,
// and where Qt has none, a close one that its readers read well.
QStringList QtCatalogueLanguages(const QString &language);

// Loads into `translator` the first of Qt's catalogues for `language` that the program finds.
bool LoadQtCatalogue(QTranslator &translator, const QString &language);

// The languages whose catalogues are built into the program.
QStringList BuiltInLanguages();

// Loads the program's catalogue and Qt's own (the message box's button, the fields' context
// menu) for the session's languages, and installs them for as long as it lives.
class ProgramTranslations {
public:
    explicit ProgramTranslations(QCoreApplication &application);
    ProgramTranslations(const ProgramTranslations &) = delete;
    ProgramTranslations &operator=(const ProgramTranslations &) = delete;

    // The language in use; empty for English.
    QString language() const { return m_language; }

private:
    QString m_language;
    QTranslator m_program;
    QTranslator m_qt;
};

} // namespace tipplomat
