#include "Platform.h"

#include "PlatformChoice.h"

#include <QLibraryInfo>

#include <langinfo.h>
#include <locale.h>

#include <cstring>

namespace tipplomat {

char UserDecimalSeparator() {
    char separator = '.';
    // A locale object of its own, so the process's C locale (which Qt sets) stays untouched.
    if (locale_t user = newlocale(LC_NUMERIC_MASK, "", locale_t{})) {
        const char *symbol = nl_langinfo_l(RADIXCHAR, user);
        if (symbol != nullptr && std::strlen(symbol) == 1)
            separator = symbol[0];
        freelocale(user);
    }
    return separator;
}

// Qt itself posts QEvent::LocaleChange where the desktop tells of a change.
void WatchRegionalSettings(QApplication &) {}

QByteArray PlatformsForSession() {
    return ChoosePlatforms(SessionVariables::fromEnvironment());
}

// Qt's message box is the desktop's own here: it follows the platform theme and the screen reader.
bool ShowSystemErrorBox(const QString &, const QString &) {
    return false;
}

QString QtTranslationsFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

} // namespace tipplomat
