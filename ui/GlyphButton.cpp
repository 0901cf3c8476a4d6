#include "GlyphButton.h"

#include "Pictures.h"

#include <QBitmap>
#include <QIcon>
#include <QImage>
#include <QShortcutEvent>

namespace tipplomat {

namespace {

const char *StockGlyphFile(GlyphButton::Kind kind) {
    switch (kind) {
    case GlyphButton::OK:
        return "glyph-ok.png";
    case GlyphButton::Retry:
        return "glyph-retry.png";
    case GlyphButton::Close:
        return "glyph-close.png";
    case GlyphButton::All:
        return "glyph-all.png";
    case GlyphButton::Help:
        return "glyph-help.png";
    case GlyphButton::Custom:
        break;
    }
    return nullptr;
}

// Glyphs drawn without an alpha channel mark their background by the colour of the bottom-left
// pixel; that colour is drawn transparent.
QPixmap WithTransparentBackground(const QPixmap &image) {
    if (image.isNull() || image.hasAlphaChannel())
        return image;
    const QImage pixels = image.toImage();
    const QColor background = pixels.pixelColor(0, pixels.height() - 1);
    QPixmap result = image;
    result.setMask(QBitmap::fromImage(pixels.createMaskFromColor(background.rgb())));
    return result;
}

} // namespace

GlyphButton::GlyphButton(QWidget *parent) : QPushButton(parent) {
    connect(this, &QPushButton::clicked, this, &GlyphButton::closeWindowIfCloseKind);
}

QString GlyphButton::stockCaption(Kind kind) {
    switch (kind) {
    case OK:
        return tr("OK");
    case Retry:
        return tr("&Retry");
    case Close:
        return tr("&Close");
    case All:
        return tr("&All");
    case Help:
        return tr("&Help");
    case Custom:
        break;
    }
    return QString();
}

void GlyphButton::setKind(Kind kind) {
    m_kind = kind;
    if (const char *file = StockGlyphFile(kind)) {
        m_glyphName = QString::fromLatin1(file);
        m_glyph = LoadPicture(m_glyphName);
        m_glyphAt2x = QPixmap();
        m_numGlyphs = 2;
        updateIcon();
    }
    if (text().isEmpty())
        setText(stockCaption(kind));
    if (kind == OK)
        setDefault(true);
}

void GlyphButton::setGlyph(const QPixmap &glyph) {
    m_glyph = glyph;
    m_glyphAt2x = QPixmap();
    m_glyphName.clear();
    updateIcon();
}

void GlyphButton::setGlyphName(const QString &fileName) {
    m_glyph = LoadPicture(fileName);
    m_glyphAt2x = QPixmap();
    m_glyphName = fileName;
    updateIcon();
}

void GlyphButton::setNumGlyphs(int count) {
    m_numGlyphs = count < 1 ? 1 : count;
    updateIcon();
}

QPixmap GlyphButton::normalGlyph() const {
    if (m_glyph.isNull())
        return QPixmap();
    const int width = m_glyph.width() / m_numGlyphs;
    return WithTransparentBackground(m_glyph.copy(0, 0, width, m_glyph.height()));
}

void GlyphButton::updateIcon() {
    if (m_glyph.isNull()) {
        setIcon(QIcon());
        return;
    }
    // The glyph and, where there is one, its copy drawn at twice the size: Qt takes the one
    // nearest in pixels to what a scaled screen needs.
    QIcon icon;
    for (const QPixmap &strip : {m_glyph, m_glyphAt2x}) {
        if (strip.isNull())
            continue;
        const int width = strip.width() / m_numGlyphs;
        icon.addPixmap(WithTransparentBackground(strip.copy(0, 0, width, strip.height())),
                       QIcon::Normal);
        if (m_numGlyphs >= 2) {
            const QPixmap disabled = strip.copy(width, 0, width, strip.height());
            icon.addPixmap(WithTransparentBackground(disabled), QIcon::Disabled);
        }
    }
    setIcon(icon);
    setIconSize(QSize(m_glyph.width() / m_numGlyphs, m_glyph.height()));
}

void GlyphButton::closeWindowIfCloseKind() {
    if (m_kind == Close)
        window()->close();
}

void GlyphButton::loadGlyphAt2xIfScaled() {
    // Decoding the larger copies costs start-up time that an unscaled screen never gets back, so
    // it waits for the first paint on a scaled one: a window moved to such a screen repaints too.
    if (m_glyphName.isEmpty() || !m_glyphAt2x.isNull() || !(devicePixelRatioF() > 1.0))
        return;
    m_glyphAt2x = LoadPictureAt2x(m_glyphName);
    if (!m_glyphAt2x.isNull())
        updateIcon();
}

bool GlyphButton::event(QEvent *e) {
    if (e->type() == QEvent::Paint)
        loadGlyphAt2xIfScaled();
    // Qt's own accelerator handling focuses the button and clicks it 100 ms later; the program's
    // buttons click at once and leave the focus where it is.
    if (e->type() == QEvent::Shortcut) {
        const auto *shortcut = static_cast<QShortcutEvent *>(e);
        if (!shortcut->isAmbiguous() && isEnabled()) {
            click();
            return true;
        }
    }
    return QPushButton::event(e);
}

} // namespace tipplomat
