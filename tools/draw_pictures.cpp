// Draws the program's pictures (icons and button glyphs) as PNG files.
//
// The PNGs in resources/pictures are this program's output and are committed beside it, so a
// normal build never runs it. To regenerate them after changing a drawing, from the source tree:
//
//   cmake --build <dir> --target draw_pictures && <dir>/tools/draw_pictures resources/pictures
//
// An optional second argument names a contact sheet to write as well (all pictures enlarged
// four times, on a light grey background, with their actual size beside them):
//
//   <dir>/tools/draw_pictures resources/pictures <dir>/contact-sheet.png
//
// It needs no display: it runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.
//
// The icons come in 16 and 32 pixels, each size drawn on its own with pixel-aligned geometry and
// fewer details at 16, because a scaled-down 32-pixel drawing turns into a blur. Each button glyph
// is 36 x 18: the normal image on the left, the disabled image (the same shape in grey and white)
// on the right.
//
// For screens scaled by more than one and a quarter, the pictures that the windows show at a fixed
// size (the 32-pixel icons and the glyphs) are drawn a second time at twice the size, named with
// Qt's "@2x" suffix (warning-32@2x.png is 64 x 64): the same drawing on a canvas of twice as many
// pixels, not an enlargement, so every edge stays as sharp as at 1x. The 16-pixel icons need no
// such copy: at twice their size the 32-pixel icon is the better picture.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kGlyphSize = 18;

// The scale the pictures are being drawn at: 1, or 2 for their @2x copies. Every canvas takes it
// as its device pixel ratio, so the drawings keep their coordinates in the pictures' own pixels
// and QPainter puts twice as many pixels under each.
int drawingScale = 1;

// A canvas of `width` x `height` of the pictures' own pixels, at the drawing scale.
QImage transparentImage(int width, int height) {
    QImage image(width * drawingScale, height * drawingScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(drawingScale);
    image.fill(Qt::transparent);
    return image;
}

void prepare(QPainter &painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
}

// A closed curve through the given points (Catmull-Rom turned into cubic Béziers): hand-placed
// points give organic coastlines without listing control points.
QPainterPath smoothClosedPath(const std::vector<QPointF> &points) {
    QPainterPath path;
    const size_t n = points.size();
    path.moveTo(points[0]);
    for (size_t i = 0; i < n; ++i) {
        const QPointF &p0 = points[(i + n - 1) % n];
        const QPointF &p1 = points[i];
        const QPointF &p2 = points[(i + 1) % n];
        const QPointF &p3 = points[(i + 2) % n];
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    path.closeSubpath();
    return path;
}

// The area covered by a thick line along `path`: lets a stroke get its own outline.
QPainterPath thickLine(const QPainterPath &path, double width, Qt::PenCapStyle cap = Qt::RoundCap,
                       Qt::PenJoinStyle join = Qt::RoundJoin) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(join);
    return stroker.createStroke(path).simplified();
}

QPainterPath polyline(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF &p : points) {
        if (first)
            path.moveTo(p);
        else
            path.lineTo(p);
        first = false;
    }
    return path;
}

void fillOutlined(QPainter &painter, const QPainterPath &shape, const QBrush &fill,
                  const QColor &outline, double outlineWidth) {
    painter.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(shape);
    painter.setPen(Qt::NoPen);
}

// ---------------------------------------------------------------------------------------------
// Program icon: a blue globe with yellowish land, circled by a tilted blue ring.

struct GlobeGeometry {
    QPointF centre;
    double radius;
    double ringRadiusX;
    double ringRadiusY;
    double ringTilt; // degrees, negative rises to the right
    double ringWidth;
    double ringCoreWidth; // lighter stripe along the ring; 0 for none
    double ringGap;       // transparent gap between the front of the ring and the globe
    QColor ringColour;
    double globeOutline;
    double shading; // 0..1: how much darker land and sea grow toward the globe's edge
    std::vector<std::vector<QPointF>> land; // in units of the radius, centre at 0, 0
};

QColor blend(const QColor &from, const QColor &to, double amount) {
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * amount,
                            from.greenF() + (to.greenF() - from.greenF()) * amount,
                            from.blueF() + (to.blueF() - from.blueF()) * amount);
}

QRectF ringEllipse(const GlobeGeometry &g) {
    return QRectF(-g.ringRadiusX, -g.ringRadiusY, 2 * g.ringRadiusX, 2 * g.ringRadiusY);
}

void drawRing(QPainter &painter, const GlobeGeometry &g) {
    const QRectF ellipse = ringEllipse(g);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(g.ringColour, g.ringWidth));
    painter.drawEllipse(ellipse);
    if (g.ringCoreWidth > 0) {
        painter.setPen(QPen(QColor(0x50, 0x9c, 0xff), g.ringCoreWidth));
        painter.drawEllipse(ellipse);
    }
    painter.setPen(Qt::NoPen);
}

QImage drawProgramIcon(int size, const GlobeGeometry &g) {
    QImage image = transparentImage(size, size);
    QPainter painter(&image);
    prepare(painter);

    QTransform ringFrame;
    ringFrame.translate(g.centre.x(), g.centre.y());
    ringFrame.rotate(g.ringTilt);

    // The ring passes behind the globe along its upper half and in front along its lower half.
    painter.setTransform(ringFrame);
    drawRing(painter, g);
    painter.resetTransform();

    const QRectF globeRect(g.centre.x() - g.radius, g.centre.y() - g.radius, 2 * g.radius,
                           2 * g.radius);
    QPainterPath globe;
    globe.addEllipse(globeRect);

    QRadialGradient sea(g.centre + QPointF(-0.35, -0.4) * g.radius, 1.45 * g.radius);
    sea.setColorAt(0.0, QColor(0x7c, 0xc4, 0xff));
    sea.setColorAt(0.55, QColor(0x24, 0x70, 0xe0));
    sea.setColorAt(1.0, blend(QColor(0x24, 0x70, 0xe0), QColor(0x0a, 0x2c, 0x90), g.shading));
    painter.setBrush(sea);
    painter.drawPath(globe);

    painter.save();
    painter.setClipPath(globe);
    QRadialGradient landShade(g.centre + QPointF(-0.35, -0.4) * g.radius, 1.45 * g.radius);
    landShade.setColorAt(0.0, QColor(0xff, 0xf4, 0x9a));
    landShade.setColorAt(0.6, QColor(0xea, 0xd2, 0x50));
    landShade.setColorAt(1.0, blend(QColor(0xea, 0xd2, 0x50), QColor(0xa8, 0x8c, 0x20), g.shading));
    for (const auto &outline : g.land) {
        std::vector<QPointF> points;
        for (const QPointF &p : outline)
            points.push_back(g.centre + p * g.radius);
        painter.setBrush(landShade);
        painter.drawPath(smoothClosedPath(points));
    }
    painter.restore();

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x08, 0x1c, 0x60), g.globeOutline));
    painter.drawEllipse(globeRect.adjusted(g.globeOutline / 2, g.globeOutline / 2,
                                           -g.globeOutline / 2, -g.globeOutline / 2));
    painter.setPen(Qt::NoPen);

    // Front half of the ring, drawn over the globe. A thin cut along it keeps the ring apart
    // from the globe's dark lower edge.
    painter.setTransform(ringFrame);
    painter.setClipRect(QRectF(-2 * g.ringRadiusX, 0, 4 * g.ringRadiusX, 2 * g.ringRadiusX));
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(QPen(Qt::black, g.ringWidth + 2 * g.ringGap));
    painter.drawEllipse(ringEllipse(g));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    drawRing(painter, g);
    return image;
}

QImage programIcon32() {
    GlobeGeometry g;
    g.centre = QPointF(16, 16);
    g.radius = 10.5;
    g.ringRadiusX = 15.0;
    g.ringRadiusY = 5.0;
    g.ringTilt = -28;
    g.ringWidth = 3.0;
    g.ringCoreWidth = 1.3;
    g.ringGap = 0.8;
    g.ringColour = QColor(0x10, 0x2a, 0x90);
    g.globeOutline = 1.0;
    g.shading = 1.0;
    // Two continents, one tall in the west and one broad in the east, with open sea between.
    g.land = {
        {{-0.55, -0.72},
         {-0.24, -0.74},
         {-0.30, -0.46},
         {-0.50, -0.26},
         {-0.34, 0.04},
         {-0.20, 0.36},
         {-0.30, 0.72},
         {-0.46, 0.44},
         {-0.56, 0.10},
         {-0.76, -0.20},
         {-0.76, -0.50}},
        {{0.16, -0.56},
         {0.46, -0.66},
         {0.58, -0.40},
         {0.72, -0.14},
         {0.52, 0.06},
         {0.46, 0.40},
         {0.30, 0.62},
         {0.20, 0.30},
         {0.08, 0.00},
         {0.20, -0.26}},
    };
    return drawProgramIcon(32, g);
}

QImage programIcon16() {
    GlobeGeometry g;
    g.centre = QPointF(8, 8);
    g.radius = 5.2;
    g.ringRadiusX = 7.7;
    g.ringRadiusY = 2.3;
    g.ringTilt = -22;
    g.ringWidth = 1.2;
    g.ringCoreWidth = 0;
    g.ringGap = 0.5;
    g.ringColour = QColor(0x10, 0x38, 0xc8);
    g.globeOutline = 0.6;
    g.shading = 0.4; // a dark rim would eat a third of a 10-pixel globe
    // Two plain blobs: at this size a coastline is noise, only the land/sea split reads.
    g.land = {
        {{-0.80, -0.50}, {-0.28, -0.72}, {-0.28, 0.00}, {-0.14, 0.62}, {-0.66, 0.40}},
        {{0.14, -0.56}, {0.72, -0.46}, {0.72, 0.20}, {0.36, 0.66}, {0.10, 0.05}},
    };
    return drawProgramIcon(16, g);
}

// ---------------------------------------------------------------------------------------------
// Warning picture: a red spiky starburst with grey-tipped rays and a yellow exclamation mark
// with a black shadow on its right.

QPainterPath starburst(QPointF centre, int rays, double outer, double outerShort, double inner) {
    QPolygonF polygon;
    for (int i = 0; i < 2 * rays; ++i) {
        // Every other ray is a little shorter, which makes the burst look spiky, not like a cog.
        const double radius = i % 2 == 1 ? inner : (i % 4 == 0 ? outer : outerShort);
        const double angle = -kPi / 2 + i * kPi / rays;
        polygon << centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
    }
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

void paintStarburst(QPainter &painter, QPointF centre, const QPainterPath &star, double redRadius,
                    double outline) {
    QRadialGradient grey(centre, 1.6 * redRadius);
    grey.setColorAt(0.0, QColor(0xe0, 0xe0, 0xe0));
    grey.setColorAt(1.0, QColor(0x90, 0x90, 0x90));
    fillOutlined(painter, star, grey, QColor(0x60, 0x60, 0x60), outline);

    QPainterPath core;
    core.addEllipse(centre, redRadius, redRadius);
    QRadialGradient red(centre, redRadius);
    red.setColorAt(0.0, QColor(0xff, 0x40, 0x30));
    red.setColorAt(0.7, QColor(0xe8, 0x10, 0x10));
    red.setColorAt(1.0, QColor(0xb8, 0x00, 0x00));
    painter.setBrush(red);
    painter.drawPath(star.intersected(core));
}

QImage warning32() {
    QImage image = transparentImage(32, 32);
    QPainter painter(&image);
    prepare(painter);
    const QPointF centre(16, 16);
    paintStarburst(painter, centre, starburst(centre, 14, 15.6, 13.4, 8.6), 12.0, 0.8);

    // Exclamation mark in whole pixels, so its edges stay crisp against the red; the shadow
    // falls two pixels to the right and one down.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const auto &[offset, colour] : {std::pair(QPoint(2, 1), QColor(Qt::black)),
                                         std::pair(QPoint(0, 0), QColor(0xff, 0xe8, 0x00))}) {
        painter.fillRect(QRect(14, 5, 4, 14).translated(offset), colour);
        painter.fillRect(QRect(14, 21, 4, 4).translated(offset), colour);
    }
    return image;
}

QImage warning16() {
    QImage image = transparentImage(16, 16);
    QPainter painter(&image);
    prepare(painter);
    const QPointF centre(8, 8);
    paintStarburst(painter, centre, starburst(centre, 12, 8.0, 7.0, 4.6), 6.0, 0.6);

    // Whole pixels: an antialiased two-pixel bar would smear into orange.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(9, 3, 1, 7), Qt::black);
    painter.fillRect(QRect(9, 11, 1, 2), Qt::black);
    painter.fillRect(QRect(7, 3, 2, 7), QColor(0xff, 0xe8, 0x00));
    painter.fillRect(QRect(7, 11, 2, 2), QColor(0xff, 0xe8, 0x00));
    return image;
}

// ---------------------------------------------------------------------------------------------
// No-entry picture: a red disc, lighter toward its middle, crossed by a white horizontal bar.

QImage noEntry(int size, double outline, QRect bar) {
    QImage image = transparentImage(size, size);
    QPainter painter(&image);
    prepare(painter);
    const double half = size / 2.0;
    const QPointF centre(half, half);
    QRadialGradient red(centre, half);
    red.setColorAt(0.0, QColor(0xff, 0x78, 0x68));
    red.setColorAt(0.55, QColor(0xee, 0x22, 0x1c));
    red.setColorAt(1.0, QColor(0xb0, 0x00, 0x00));
    painter.setBrush(red);
    painter.setPen(QPen(QColor(0x80, 0x00, 0x00), outline));
    painter.drawEllipse(centre, half - outline / 2, half - outline / 2);

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(bar, Qt::white);
    return image;
}

QImage noEntry32() {
    return noEntry(32, 1.0, QRect(6, 13, 20, 6));
}
QImage noEntry16() {
    return noEntry(16, 0.8, QRect(3, 6, 10, 4));
}

// ---------------------------------------------------------------------------------------------
// Button glyphs, each drawn once in colour on an 18 x 18 canvas.

const QColor kGreen(0x20, 0xc8, 0x20);
const QColor kDarkGreen(0x00, 0x60, 0x00);

QImage glyphCanvas() {
    return transparentImage(kGlyphSize, kGlyphSize);
}

QPainterPath checkMark(QPointF at, double scale) {
    return polyline({at + QPointF(0, 0) * scale, at + QPointF(3.6, 3.8) * scale,
                     at + QPointF(10.8, -4.6) * scale});
}

QImage okGlyph() {
    QImage image = glyphCanvas();
    QPainter painter(&image);
    prepare(painter);
    fillOutlined(painter, thickLine(checkMark(QPointF(3.5, 9.5), 1.0), 2.8), kGreen, kDarkGreen,
                 1.0);
    return image;
}

QImage allGlyph() {
    QImage image = glyphCanvas();
    QPainter painter(&image);
    prepare(painter);
    // Two smaller checks, the front one overlapping the back one's long stroke.
    fillOutlined(painter, thickLine(checkMark(QPointF(1.5, 8.0), 0.75), 2.4), kGreen, kDarkGreen,
                 1.0);
    fillOutlined(painter, thickLine(checkMark(QPointF(7.0, 11.0), 0.75), 2.4), kGreen, kDarkGreen,
                 1.0);
    return image;
}

// Two arcs travelling clockwise round one circle, each with a head at its front end.
QImage retryGlyph() {
    QImage image = glyphCanvas();
    QPainter painter(&image);
    prepare(painter);
    const QPointF centre(9, 9);
    const double radius = 6.0;
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);

    for (double start : {170.0, -10.0}) {
        const double sweep = -105; // clockwise, leaving room for the heads
        QPainterPath arc;
        arc.arcMoveTo(circle, start);
        arc.arcTo(circle, start, sweep);
        QPainterPath shape = thickLine(arc, 2.4, Qt::FlatCap);

        const double end = (start + sweep) * kPi / 180;
        const QPointF tip = centre + QPointF(std::cos(end), -std::sin(end)) * radius;
        const QPointF ahead(std::sin(end), std::cos(end)); // clockwise direction on screen
        const QPointF outward(std::cos(end), -std::sin(end));
        QPainterPath head;
        head.addPolygon(QPolygonF({tip + ahead * 4.0, tip + outward * 3.3 - ahead * 0.2,
                                   tip - outward * 3.3 - ahead * 0.2}));
        head.closeSubpath();
        shape = shape.united(head).simplified();
        fillOutlined(painter, shape, kGreen, kDarkGreen, 0.7);
    }
    return image;
}

// A doorway in its frame, the door swung open toward the viewer.
QImage closeGlyph() {
    QImage image = glyphCanvas();
    QPainter painter(&image);
    prepare(painter);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Frame and the dark room behind the doorway.
    painter.fillRect(QRect(6, 1, 11, 16), QColor(0x80, 0x80, 0x80));
    painter.fillRect(QRect(7, 2, 9, 15), QColor(0x10, 0x10, 0x30));
    painter.fillRect(QRect(7, 15, 9, 2), QColor(0x50, 0x50, 0x50)); // floor
    painter.setRenderHint(QPainter::Antialiasing, true);

    // The leaf, hinged on the doorway's left post; its free edge is nearer and so taller.
    QPainterPath leaf;
    leaf.addPolygon(QPolygonF({QPointF(7, 2), QPointF(2, 0.5), QPointF(2, 17.5), QPointF(7, 16)}));
    leaf.closeSubpath();
    QLinearGradient wood(QPointF(2, 0), QPointF(7, 0));
    wood.setColorAt(0.0, QColor(0xe8, 0xb0, 0x50));
    wood.setColorAt(1.0, QColor(0xa8, 0x70, 0x20));
    fillOutlined(painter, leaf, wood, QColor(0x60, 0x38, 0x00), 1.0);
    painter.setBrush(QColor(0x40, 0x28, 0x00));
    painter.drawEllipse(QPointF(3.6, 9.3), 0.9, 0.9); // knob
    return image;
}

QImage helpGlyph() {
    QImage image = glyphCanvas();
    QPainter painter(&image);
    prepare(painter);
    const QRectF bow(5.2, 2.2, 7.6, 7.2);
    QPainterPath hook;
    hook.arcMoveTo(bow, 160);
    hook.arcTo(bow, 160, -230);
    hook.lineTo(9, 11.2);
    hook.lineTo(9, 12.6);
    QPainterPath shape = thickLine(hook, 2.6, Qt::FlatCap);
    QPainterPath dot;
    dot.addRect(QRectF(7.6, 14.1, 2.8, 2.8));
    shape = shape.united(dot).simplified();
    fillOutlined(painter, shape, QColor(0x00, 0xa8, 0xa8), QColor(0x00, 0x48, 0x48), 0.9);
    return image;
}

// The Next Bottle glyph: a figure striding to the right. Far limbs in dark green with teal
// outlines, head, body and near limbs in bright green with navy outlines.
QImage nextBottleGlyph() {
    QImage image = glyphCanvas();
    QPainter painter(&image);
    prepare(painter);
    const QColor bright(0x00, 0xff, 0x00), dark(0x00, 0x80, 0x00);
    const QColor navy(0x00, 0x00, 0x80), teal(0x00, 0x80, 0x80);
    const QPointF shoulder(10.2, 6.6), hip(8.8, 10.8);

    auto limb = [&](std::initializer_list<QPointF> joints, const QColor &fill,
                    const QColor &outline) {
        fillOutlined(painter, thickLine(polyline(joints), 2.4), fill, outline, 0.8);
    };
    limb({shoulder, QPointF(12.8, 8.6), QPointF(15.0, 7.2)}, dark, teal); // far arm, forward
    limb({hip, QPointF(6.6, 13.6), QPointF(3.2, 15.8)}, dark, teal);      // far leg, back
    limb({QPointF(10.6, 5.0), hip}, bright, navy);                        // body
    limb({hip, QPointF(11.6, 13.2), QPointF(12.6, 16.4), QPointF(15.4, 16.4)}, bright,
         navy);                                                            // near leg, forward
    limb({shoulder, QPointF(7.8, 8.8), QPointF(5.4, 10.4)}, bright, navy); // near arm, back
    QPainterPath head;
    head.addEllipse(QPointF(11.4, 2.6), 2.2, 2.2);
    fillOutlined(painter, head, bright, navy, 0.8);
    return image;
}

// The disabled image: dark parts of the drawing turn grey, light parts white, and the grey gets
// a white shadow one pixel down and right (two at the @2x scale), so the shape looks pressed
// into the button face.
QImage disabledImage(const QImage &normal) {
    const QImage source = normal.convertToFormat(QImage::Format_ARGB32);
    const QSize size = source.deviceIndependentSize().toSize();
    QImage grey =
        transparentImage(size.width(), size.height()).convertToFormat(QImage::Format_ARGB32);
    QImage highlight = grey;
    QImage light = grey;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QColor c = QColor::fromRgba(source.pixel(x, y));
            if (c.alpha() == 0)
                continue;
            const double luminance = 0.299 * c.redF() + 0.587 * c.greenF() + 0.114 * c.blueF();
            if (luminance < 0.5) {
                grey.setPixelColor(x, y, QColor(0x80, 0x80, 0x80, c.alpha()));
                highlight.setPixelColor(x, y, QColor(0xff, 0xff, 0xff, c.alpha()));
            } else {
                light.setPixelColor(x, y, QColor(0xff, 0xff, 0xff, c.alpha()));
            }
        }
    }
    QImage result = transparentImage(size.width(), size.height());
    QPainter painter(&result);
    painter.drawImage(QPoint(1, 1), highlight);
    painter.drawImage(QPoint(0, 0), light);
    painter.drawImage(QPoint(0, 0), grey);
    return result;
}

// The normal image with a light edge, one pixel wide (two at the @2x scale), round the outside
// of the drawing: the dark outlines vanish on a dark button, the light edge then shows the
// shape. On a light button it melts into the face. The canvas's corners stay clear, as every
// picture's do.
QImage withLightEdge(const QImage &normal) {
    const QImage source = normal.convertToFormat(QImage::Format_ARGB32);
    QImage edge = source;
    const int reach = drawingScale;
    const int right = source.width() - reach, bottom = source.height() - reach;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            int alpha = 0;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx)
                    if (source.valid(x + dx, y + dy))
                        alpha = std::max(alpha, qAlpha(source.pixel(x + dx, y + dy)));
            const bool corner = (x < reach || x >= right) && (y < reach || y >= bottom);
            edge.setPixel(x, y, qRgba(0xf0, 0xf0, 0xf0, corner ? 0 : alpha));
        }
    }
    QImage result = transparentImage(kGlyphSize, kGlyphSize);
    QPainter painter(&result);
    painter.drawImage(QPoint(0, 0), edge);
    painter.drawImage(QPoint(0, 0), normal);
    return result;
}

QImage glyphStrip(const QImage &normal) {
    QImage strip = transparentImage(2 * kGlyphSize, kGlyphSize);
    QPainter painter(&strip);
    painter.drawImage(0, 0, withLightEdge(normal));
    painter.drawImage(kGlyphSize, 0, disabledImage(normal));
    return strip;
}

// ---------------------------------------------------------------------------------------------

struct Picture {
    QString fileName;
    QImage image;
};

struct Drawing {
    QString fileName;
    std::function<QImage()> draw;
    bool alsoAt2x; // shown at a fixed size in a window, so drawn at twice the size as well
};

std::vector<Drawing> allDrawings() {
    return {
        {"program-32.png", programIcon32, true},
        {"program-16.png", programIcon16, false},
        {"warning-32.png", warning32, true},
        {"warning-16.png", warning16, false},
        {"noentry-32.png", noEntry32, true},
        {"noentry-16.png", noEntry16, false},
        {"next-bottle.png", [] { return glyphStrip(nextBottleGlyph()); }, true},
        {"glyph-ok.png", [] { return glyphStrip(okGlyph()); }, true},
        {"glyph-retry.png", [] { return glyphStrip(retryGlyph()); }, true},
        {"glyph-close.png", [] { return glyphStrip(closeGlyph()); }, true},
        {"glyph-all.png", [] { return glyphStrip(allGlyph()); }, true},
        {"glyph-help.png", [] { return glyphStrip(helpGlyph()); }, true},
    };
}

// "warning-32.png" -> "warning-32@2x.png"
QString at2xName(const QString &fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return fileName.left(dot) + QStringLiteral("@2x") + fileName.mid(dot);
}

// Every picture at 1x, in the order of allDrawings(), and after them the @2x copies.
std::vector<Picture> allPictures(std::vector<Picture> *at2x) {
    std::vector<Picture> pictures;
    for (const Drawing &drawing : allDrawings()) {
        drawingScale = 1;
        pictures.push_back({drawing.fileName, drawing.draw()});
        if (drawing.alsoAt2x) {
            drawingScale = 2;
            at2x->push_back({at2xName(drawing.fileName), drawing.draw()});
        }
    }
    drawingScale = 1;
    return pictures;
}

// Six pictures to a row (the icons, then the glyphs); each enlarged 4x (nearest neighbour, so
// single pixels stay visible) with the actual size under it and the file name under that.
QImage contactSheet(const std::vector<Picture> &pictures) {
    constexpr int zoom = 4, margin = 16, cellWidth = 168, columns = 6, labelHeight = 28;
    const int rows = static_cast<int>((pictures.size() + columns - 1) / columns);
    std::vector<int> rowHeights(rows, 0);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const int height = pictures[i].image.height() * (zoom + 1) + 8 + labelHeight;
        rowHeights[i / columns] = std::max(rowHeights[i / columns], height);
    }
    std::vector<int> rowTops(rows, margin);
    for (int row = 1; row < rows; ++row)
        rowTops[row] = rowTops[row - 1] + rowHeights[row - 1] + margin;

    QImage sheet(margin + columns * cellWidth, rowTops.back() + rowHeights.back() + margin,
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xd8, 0xd8, 0xd8));
    QPainter painter(&sheet);
    QFont font("Liberation Sans");
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const QImage &image = pictures[i].image;
        const int x = margin + static_cast<int>(i % columns) * cellWidth;
        const int y = rowTops[i / columns];
        painter.drawImage(
            x, y, image.scaled(image.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        const int below = y + image.height() * zoom + 8;
        painter.drawImage(x, below, image);
        painter.drawText(x, below + image.height() + 16, pictures[i].fileName);
    }
    return sheet;
}

} // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s <output directory> [contact sheet .png]\n", argv[0]);
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    if (!directory.mkpath(".")) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    std::vector<Picture> at2x;
    const std::vector<Picture> pictures = allPictures(&at2x);
    std::vector<Picture> files = pictures;
    files.insert(files.end(), at2x.begin(), at2x.end());
    for (const Picture &picture : files) {
        const QString path = directory.filePath(picture.fileName);
        if (!picture.image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    if (argc == 3 && !contactSheet(pictures).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
