#include "Pictures.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitResources() {
    Q_INIT_RESOURCE(resources);
}

namespace tipplomat {

void EnsurePicturesLoaded() {
    static const bool loaded = (InitResources(), true);
    (void)loaded;
}

QPixmap LoadPicture(const QString &fileName) {
    EnsurePicturesLoaded();
    return QPixmap(QStringLiteral(":/pictures/") + fileName);
}

QIcon ProgramIcon() {
    QIcon icon;
    icon.addPixmap(LoadPicture(QStringLiteral("program-16.png")));
    icon.addPixmap(LoadPicture(QStringLiteral("program-32.png")));
    return icon;
}

} // namespace tipplomat
