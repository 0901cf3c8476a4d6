#pragma once

// A push button with a glyph left of its caption, as the program's windows use them.
//
// A stock kind gives the button its glyph, its caption where the form gives none, and for the OK
// kind the default-button role; the Close kind's click closes the button's window. A Custom
// button takes its own glyph, as a pixmap or by the file name of one of the program's pictures
// (glyphName, which is how the forms give it; a glyph named so also brings its copy drawn at
// twice the size, read when the button first paints on a scaled screen). Every glyph is a strip of
// numGlyphs images side by side (the normal image, then the disabled one); the button shows one
// image, the glyph 4 pixels left of the caption, both centred together (the style's own
// icon-and-text placement).
//
// Accelerators click at once: Alt + the underlined letter runs the click while the key is
// handled, without moving the focus, so a handler has finished when the key event returns.

#include <QPixmap>
#include <QPushButton>

namespace tipplomat {

class GlyphButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(Kind kind READ kind WRITE setKind)
    Q_PROPERTY(QPixmap glyph READ glyph WRITE setGlyph)
    Q_PROPERTY(QString glyphName READ glyphName WRITE setGlyphName)
    Q_PROPERTY(int numGlyphs READ numGlyphs WRITE setNumGlyphs)

public:
    enum Kind { Custom, OK, Retry, Close, All, Help };
    Q_ENUM(Kind)

    explicit GlyphButton(QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);

    QPixmap glyph() const { return m_glyph; }
    void setGlyph(const QPixmap &glyph);

    // The picture file the glyph was loaded from ("next-bottle.png"); empty for a glyph given as
    // a pixmap.
    QString glyphName() const { return m_glyphName; }
    void setGlyphName(const QString &fileName);

    int numGlyphs() const { return m_numGlyphs; }
    void setNumGlyphs(int count);

    // The image shown on an enabled button: the glyph's first image, its background transparent.
    QPixmap normalGlyph() const;

    // The stock caption of a kind ("&Retry"); empty for Custom.
    static QString stockCaption(Kind kind);

protected:
    bool event(QEvent *e) override;

private:
    void updateIcon();
    void loadGlyphAt2xIfScaled();
    void closeWindowIfCloseKind();

    Kind m_kind = Custom;
    QPixmap m_glyph;
    QPixmap m_glyphAt2x; // the glyph drawn at twice the size, once a scaled screen needs it
    QString m_glyphName;
    int m_numGlyphs = 1;
};

} // namespace tipplomat
