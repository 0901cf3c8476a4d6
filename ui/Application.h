#pragma once

#include "Translations.h"

#include <QApplication>
#include <QString>

namespace tipplomat {

// The application's title, which the error box carries as its caption; it has no blank, unlike
// the main window's own title.
inline const QString kApplicationTitle = QStringLiteral("Tipplomat2000");

// The application object: names the program, carries its icon and follows the user's regional
// settings. It holds the decimal separator in force, read at start-up and again whenever the
// settings change.
class Application : public QApplication {
    Q_OBJECT

public:
    // Of the command line only the program's name reaches Qt; environment variables such as
    // QT_QPA_PLATFORM and QT_SCALE_FACTOR work as usual.
    Application(int &argc, char **argv);

    // The separator that every number text of the program is read and written with.
    char decimalSeparator() const { return m_decimalSeparator; }

    // The language the program speaks; empty for English.
    QString language() const { return m_translations.language(); }

signals:
    // The separator in force changed to `separator`.
    void decimalSeparatorChanged(char separator);

protected:
    bool event(QEvent *event) override;

private:
    void readSettings();

    char m_decimalSeparator;
    // Installed before any window is built, so that every window is built in the user's language.
    ProgramTranslations m_translations;
};

} // namespace tipplomat
