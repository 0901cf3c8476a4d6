#pragma once

// The widgets of the program's forms that the tests drive or read, found by their object names:
// the windows keep their generated forms to themselves.

#include "UiFixture.h"

#include "GlyphButton.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

namespace uitest {

using tipplomat::GlyphButton;

struct MainWindowParts {
    MainWindowParts() = default;
    explicit MainWindowParts(QWidget *window)
        : weightEdit(child<QLineEdit>(window, QStringLiteral("weightEdit"))),
          durationEdit(child<QLineEdit>(window, QStringLiteral("durationEdit"))),
          percentEdit(child<QLineEdit>(window, QStringLiteral("percentEdit"))),
          litresEdit(child<QLineEdit>(window, QStringLiteral("litresEdit"))),
          totalEdit(child<QLineEdit>(window, QStringLiteral("totalEdit"))),
          newTestButton(child<GlyphButton>(window, QStringLiteral("newTestButton"))),
          closeButton(child<GlyphButton>(window, QStringLiteral("closeButton"))),
          nextBottleButton(child<GlyphButton>(window, QStringLiteral("nextBottleButton"))),
          calculateButton(child<GlyphButton>(window, QStringLiteral("calculateButton"))),
          infoButton(child<GlyphButton>(window, QStringLiteral("infoButton"))),
          bottleBox(child<QGroupBox>(window, QStringLiteral("bottleBox"))),
          perMilleBar(child<QProgressBar>(window, QStringLiteral("perMilleBar"))),
          drunkMark(child<QFrame>(window, QStringLiteral("drunkMark"))),
          blackoutsMark(child<QFrame>(window, QStringLiteral("blackoutsMark"))),
          deathMark(child<QFrame>(window, QStringLiteral("deathMark"))) {}

    QLineEdit *weightEdit = nullptr;
    QLineEdit *durationEdit = nullptr;
    QLineEdit *percentEdit = nullptr;
    QLineEdit *litresEdit = nullptr;
    QLineEdit *totalEdit = nullptr;
    GlyphButton *newTestButton = nullptr;
    GlyphButton *closeButton = nullptr;
    GlyphButton *nextBottleButton = nullptr;
    GlyphButton *calculateButton = nullptr;
    GlyphButton *infoButton = nullptr;
    QGroupBox *bottleBox = nullptr;
    QProgressBar *perMilleBar = nullptr;
    QFrame *drunkMark = nullptr;
    QFrame *blackoutsMark = nullptr;
    QFrame *deathMark = nullptr;
};

struct ResultWindowParts {
    ResultWindowParts() = default;
    explicit ResultWindowParts(QWidget *window)
        : warningImage(child<QLabel>(window, QStringLiteral("warningImage"))),
          noEntryImage(child<QLabel>(window, QStringLiteral("noEntryImage"))),
          verdictLabel(child<QLabel>(window, QStringLiteral("verdictLabel"))),
          okButton(child<GlyphButton>(window, QStringLiteral("okButton"))) {}

    QLabel *warningImage = nullptr;
    QLabel *noEntryImage = nullptr;
    QLabel *verdictLabel = nullptr;
    GlyphButton *okButton = nullptr;
};

struct InfoWindowParts {
    InfoWindowParts() = default;
    explicit InfoWindowParts(QWidget *window)
        : descriptionBevel(child<QFrame>(window, QStringLiteral("descriptionBevel"))),
          leftImage(child<QLabel>(window, QStringLiteral("leftImage"))),
          rightImage(child<QLabel>(window, QStringLiteral("rightImage"))),
          descriptionLabel(child<QLabel>(window, QStringLiteral("descriptionLabel"))),
          nameLabel(child<QLabel>(window, QStringLiteral("nameLabel"))),
          mailLabel(child<QLabel>(window, QStringLiteral("mailLabel"))),
          webLabel(child<QLabel>(window, QStringLiteral("webLabel"))),
          okButton(child<GlyphButton>(window, QStringLiteral("okButton"))) {}

    QFrame *descriptionBevel = nullptr;
    QLabel *leftImage = nullptr;
    QLabel *rightImage = nullptr;
    QLabel *descriptionLabel = nullptr;
    QLabel *nameLabel = nullptr;
    QLabel *mailLabel = nullptr;
    QLabel *webLabel = nullptr;
    GlyphButton *okButton = nullptr;
};

} // namespace uitest
