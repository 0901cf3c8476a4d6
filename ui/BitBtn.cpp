/*
 * A push button that takes its caption, picture and click behaviour from a kind. The setters store
 * a picture strip in glyph_ and a count in numGlyphs_, and updateIcon cuts the strip into that
 * many equal parts to build the icon. A click by mouse or accelerator goes through the clicked
 * signal, where a button of kind Close also closes its window.
 */
#include "BitBtn.h"

#include "Pictures.h"

#include <QBitmap>
#include <QIcon>
#include <QImage>
#include <QShortcutEvent>

namespace {

const char *StockGlyphFile(BitBtn::Kind kind) {
    switch (kind) {
    case BitBtn::OK:
        return "glyph-ok.png";
    case BitBtn::Retry:
        return "glyph-retry.png";
    case BitBtn::Close:
        return "glyph-close.png";
    case BitBtn::All:
        return "glyph-all.png";
    case BitBtn::Help:
        return "glyph-help.png";
    case BitBtn::Custom:
        break;
    }
    // Custom has no stock picture; on null, setKind leaves the present glyph and count alone.
    return nullptr;
}

// Glyphs drawn without an alpha channel mark their background by the colour of the bottom-left
// pixel; that colour is drawn transparent.
QPixmap WithTransparentBackground(const QPixmap &image) {
    // A null image has no bottom row to sample, and an alpha channel already marks the background.
    if (image.isNull() || image.hasAlphaChannel())
        return image;
    const QImage pixels = image.toImage();
    const QColor background = pixels.pixelColor(0, pixels.height() - 1);
    QPixmap result = image;
    result.setMask(QBitmap::fromImage(pixels.createMaskFromColor(background.rgb())));
    return result;
}

} // namespace

BitBtn::BitBtn(QWidget *parent) : QPushButton(parent) {
    connect(this, &QPushButton::clicked, this, &BitBtn::closeWindowIfCloseKind);
}

QString BitBtn::StockCaption(Kind kind) {
    switch (kind) {
    case OK:
        return QStringLiteral("OK");
    case Retry:
        return QStringLiteral("&Retry");
    case Close:
        return QStringLiteral("&Close");
    case All:
        return QStringLiteral("&All");
    case Help:
        return QStringLiteral("&Help");
    case Custom:
        break;
    }
    return QString();
}

void BitBtn::setKind(Kind kind) {
    kind_ = kind;
    if (const char *file = StockGlyphFile(kind)) {
        glyphName_ = QString::fromLatin1(file);
        glyph_ = tipplomat::LoadPicture(glyphName_);
        // Set before updateIcon, which divides the strip's width by it.
        numGlyphs_ = 2;
        updateIcon();
    }
    // A caption already present wins, including one from an earlier kind.
    if (text().isEmpty())
        setText(StockCaption(kind));
    if (kind == OK)
        setDefault(true);
}

void BitBtn::setGlyph(const QPixmap &glyph) {
    glyph_ = glyph;
    glyphName_.clear();
    updateIcon();
}

void BitBtn::setGlyphName(const QString &fileName) {
    setGlyph(tipplomat::LoadPicture(fileName));
    // Stored last, because setGlyph clears the name.
    glyphName_ = fileName;
}

void BitBtn::setNumGlyphs(int count) {
    // At least 1, since the count is a divisor.
    numGlyphs_ = count < 1 ? 1 : count;
    updateIcon();
}

QPixmap BitBtn::normalGlyph() const {
    if (glyph_.isNull())
        return QPixmap();
    const int width = glyph_.width() / numGlyphs_;
    return WithTransparentBackground(glyph_.copy(0, 0, width, glyph_.height()));
}

void BitBtn::updateIcon() {
    if (glyph_.isNull()) {
        setIcon(QIcon());
        return;
    }
    // A 32 by 16 strip of two glyphs gives width 16: the normal glyph starts at x = 0, the
    // disabled one at x = 16.
    const int width = glyph_.width() / numGlyphs_;
    QIcon icon;
    icon.addPixmap(normalGlyph(), QIcon::Normal);
    if (numGlyphs_ >= 2) {
        const QPixmap disabled = glyph_.copy(width, 0, width, glyph_.height());
        icon.addPixmap(WithTransparentBackground(disabled), QIcon::Disabled);
    }
    setIcon(icon);
    setIconSize(QSize(width, glyph_.height()));
}

void BitBtn::closeWindowIfCloseKind() {
    // The kind is read at click time, so a later setKind takes effect without reconnecting.
    if (kind_ == Close)
        window()->close();
}

bool BitBtn::event(QEvent *e) {
    // Qt's own accelerator handling focuses the button and clicks it 100 ms later; the program's
    // buttons click at once and leave the focus where it is.
    if (e->type() == QEvent::Shortcut) {
        const auto *shortcut = static_cast<QShortcutEvent *>(e);
        // An ambiguous accelerator is left to Qt rather than clicked here.
        if (!shortcut->isAmbiguous() && isEnabled()) {
            click();
            return true;
        }
    }
    return QPushButton::event(e);
}
