// Generates the chess piece sets:
//   make_pieces sets <Pieces folder> <font files...>      the seven selectable sets Keszlet1..7.bmp
//   make_pieces builtin <bitmap file> <font files...>     the chess board's built-in set
// The font files are, in this order: DejaVu Sans, FreeSerif, Noto Sans Symbols 2, Symbola.
//
// A set is one 24-bit bitmap of 6 × 4 square cells: pawn, knight, bishop, rook, queen, king from
// left to right; the white pieces, their masks, the black pieces, their masks from top to bottom.
// The board draws a piece as a masked image (the piece's pixels where its mask is black), centred
// in its square and never scaled, so a piece has no soft edge of its own: the border pixels are
// blended here toward the mid-tone of the two square colours (gray and silver), which looks
// smooth on both.
//
// The piece outlines come from the chess glyphs of free fonts, read straight from the font files
// so that no other font can stand in for a missing glyph. The solid (black) glyph gives each
// piece its silhouette and the black pieces their light inner lines; the outlined (white) glyph
// gives the white pieces their dark inner lines.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRawFont>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kSuper = 4;                       // supersampling factor of the drawing
constexpr QRgb kSquareMid = qRgb(160, 160, 160); // between the gray and the silver squares
constexpr double kOpaqueShare = 0.42;           // a border pixel at least this covered is opaque

enum FontId { DejaVuSans, FreeSerif, NotoSymbols2, Symbola, FontCount };
const char *const kFontPackages[FontCount] = {"fonts-dejavu-core", "fonts-freefont-ttf", "fonts-noto-core",
                                              "fonts-symbola"};

// One side's colours: the body runs from `top` to `bottom`, `edge` is the outer outline and
// `lines` the inner lines.
struct Side {
    QRgb top, bottom, edge, lines;
};

struct Style {
    FontId font;
    int cell;          // cell size in pixels
    double fill;       // share of the cell the tallest piece takes
    double edgeWidth;  // outline around the silhouette, in pixels
    double shadow;     // offset of the drop shadow in pixels (0: none)
    int shadowAlpha;   // its strength over the square
    Side white, black;
};

// The built-in set first, then Készlet 1 to 7.
const Style kStyles[8] = {
    // Built in: plain sans pieces, ivory and ebony.
    {DejaVuSans, 40, 0.94, 0.75, 0, 0,
     {qRgb(255, 253, 240), qRgb(226, 218, 196), qRgb(20, 20, 20), qRgb(20, 20, 20)},
     {qRgb(70, 70, 70), qRgb(12, 12, 12), qRgb(236, 236, 236), qRgb(236, 236, 236)}},
    // 1: serif pieces in cream and walnut brown.
    {FreeSerif, 40, 0.95, 0.75, 0, 0,
     {qRgb(255, 244, 214), qRgb(222, 190, 138), qRgb(72, 40, 12), qRgb(72, 40, 12)},
     {qRgb(122, 70, 34), qRgb(52, 24, 6), qRgb(250, 228, 186), qRgb(250, 228, 186)}},
    // 2: small Symbola pieces, white and navy.
    {Symbola, 32, 0.96, 0.6, 0, 0,
     {qRgb(255, 255, 255), qRgb(206, 218, 240), qRgb(14, 26, 64), qRgb(14, 26, 64)},
     {qRgb(44, 66, 140), qRgb(8, 16, 52), qRgb(222, 230, 250), qRgb(222, 230, 250)}},
    // 3: Noto pieces, gold and gunmetal.
    {NotoSymbols2, 36, 0.94, 0.75, 0, 0,
     {qRgb(255, 236, 140), qRgb(206, 150, 30), qRgb(80, 52, 0), qRgb(80, 52, 0)},
     {qRgb(96, 104, 116), qRgb(24, 28, 36), qRgb(232, 236, 240), qRgb(232, 236, 240)}},
    // 4: sans pieces with a heavy outline and a drop shadow, white and crimson.
    {DejaVuSans, 40, 0.9, 1.4, 1.5, 110,
     {qRgb(255, 255, 255), qRgb(216, 216, 216), qRgb(30, 30, 30), qRgb(30, 30, 30)},
     {qRgb(170, 24, 30), qRgb(72, 0, 6), qRgb(255, 226, 226), qRgb(255, 214, 214)}},
    // 5: serif pieces with a shadow, marble and dark slate green.
    {FreeSerif, 40, 0.9, 1.0, 1.5, 100,
     {qRgb(250, 250, 250), qRgb(196, 200, 204), qRgb(36, 40, 44), qRgb(36, 40, 44)},
     {qRgb(56, 92, 84), qRgb(10, 30, 26), qRgb(214, 240, 230), qRgb(214, 240, 230)}},
    // 6: Symbola pieces with a shadow, boxwood and rosewood.
    {Symbola, 40, 0.91, 1.0, 1.5, 100,
     {qRgb(252, 228, 170), qRgb(214, 170, 96), qRgb(70, 36, 8), qRgb(70, 36, 8)},
     {qRgb(120, 50, 30), qRgb(46, 14, 6), qRgb(248, 214, 168), qRgb(248, 214, 168)}},
    // 7: Noto pieces with a heavy outline, pale blue and deep violet.
    {NotoSymbols2, 40, 0.92, 1.3, 0, 0,
     {qRgb(240, 248, 255), qRgb(180, 206, 232), qRgb(16, 30, 60), qRgb(16, 30, 60)},
     {qRgb(92, 52, 130), qRgb(30, 8, 56), qRgb(236, 224, 250), qRgb(236, 224, 250)}},
};

// A two-state picture of the supersampled cell.
struct Bits {
    int w = 0, h = 0;
    std::vector<unsigned char> v;
    Bits(int width, int height) : w(width), h(height), v(size_t(width) * size_t(height), 0) {}
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && v[size_t(y) * size_t(w) + size_t(x)]; }
    void set(int x, int y, bool on = true) { v[size_t(y) * size_t(w) + size_t(x)] = on; }
};

Bits toBits(const QImage &img)
{
    Bits b(img.width(), img.height());
    for (int y = 0; y < img.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            b.set(x, y, qAlpha(line[x]) >= 128);
    }
    return b;
}

Bits drawn(int size, const std::function<void(QPainter &)> &draw)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    return toBits(img);
}

// Everything the glyphs enclose: what the flood from the cell border does not reach.
Bits filledIn(const Bits &shape)
{
    Bits outside(shape.w, shape.h);
    std::vector<std::pair<int, int>> todo;
    auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= shape.w || y >= shape.h || outside.at(x, y) || shape.at(x, y))
            return;
        outside.set(x, y);
        todo.emplace_back(x, y);
    };
    for (int i = 0; i < shape.w; ++i) {
        visit(i, 0);
        visit(i, shape.h - 1);
    }
    for (int i = 0; i < shape.h; ++i) {
        visit(0, i);
        visit(shape.w - 1, i);
    }
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        visit(x - 1, y);
        visit(x + 1, y);
        visit(x, y - 1);
        visit(x, y + 1);
    }
    Bits inside(shape.w, shape.h);
    for (int y = 0; y < shape.h; ++y)
        for (int x = 0; x < shape.w; ++x)
            inside.set(x, y, !outside.at(x, y));
    return inside;
}

QRgb mix(QRgb a, QRgb b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    auto c = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return qRgb(c(qRed(a), qRed(b)), c(qGreen(a), qGreen(b)), c(qBlue(a), qBlue(b)));
}

class PieceFont {
public:
    bool load(const QString &file)
    {
        raw_ = QRawFont(file, 1000);
        if (!raw_.isValid())
            return false;
        for (int i = 0; i < 12; ++i) {
            const QChar c(char16_t(0x2654 + i));
            if (!raw_.supportsCharacter(c))
                return false;
            const QList<quint32> glyphs = raw_.glyphIndexesForString(QString(c));
            if (glyphs.size() != 1)
                return false;
            paths_[size_t(i)] = raw_.pathForGlyph(glyphs.first());
            if (paths_[size_t(i)].isEmpty())
                return false;
        }
        return true;
    }
    // Kinds 0..5 are pawn .. king; the font orders them king, queen, rook, bishop, knight, pawn.
    const QPainterPath &outlined(int kind) const { return paths_[size_t(5 - kind)]; }
    const QPainterPath &solid(int kind) const { return paths_[size_t(11 - kind)]; }

private:
    QRawFont raw_;
    std::array<QPainterPath, 12> paths_;
};

// One piece's cell: the picture and its mask.
struct Cell {
    QImage piece, mask;
};

Cell drawPiece(const PieceFont &font, const Style &style, int kind, bool black)
{
    const int big = style.cell * kSuper;

    // One scale for the whole set, so the pieces keep the font's proportions to each other; the
    // tallest stands in the middle of the cell and the others on the same ground line.
    double tallest = 0, widest = 0;
    for (int k = 0; k < 6; ++k) {
        const QRectF r = font.outlined(k).boundingRect() | font.solid(k).boundingRect();
        tallest = std::max(tallest, r.height());
        widest = std::max(widest, r.width());
    }
    // At least a pixel stays free around every piece, so none is cut off at its cell's edge.
    const double room = std::min(style.cell * style.fill, style.cell - 2.0) - 2 * style.edgeWidth - style.shadow;
    const double scale = std::min(room / tallest, room / widest) * kSuper;
    const QRectF box = font.outlined(kind).boundingRect() | font.solid(kind).boundingRect();
    const double ground = (big + tallest * scale) / 2 - style.shadow * kSuper / 2;
    QTransform place;
    place.translate(big / 2.0 - style.shadow * kSuper / 2 - box.center().x() * scale, ground - box.bottom() * scale);
    place.scale(scale, scale);
    const QPainterPath outlined = place.map(font.outlined(kind));
    const QPainterPath solid = place.map(font.solid(kind));

    const Bits body = filledIn(drawn(big, [&](QPainter &p) {
        p.fillPath(outlined, Qt::black);
        p.fillPath(solid, Qt::black);
    }));
    // The outline: the body grown by the edge width (stroking the glyphs' contours grows every
    // outer contour; the inner ones stay inside the body anyway).
    const double grow = style.edgeWidth * kSuper;
    const Bits edged = drawn(big, [&](QPainter &p) {
        p.setPen(QPen(Qt::black, 2 * grow, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(outlined);
        p.drawPath(solid);
    });
    Bits outer(big, big);
    for (int y = 0; y < big; ++y)
        for (int x = 0; x < big; ++x)
            outer.set(x, y, body.at(x, y) || (grow > 0 && edged.at(x, y)));
    const int shift = int(std::lround(style.shadow * kSuper));

    // The body's shading runs from its top left to its bottom right.
    int x0 = big, y0 = big, x1 = 0, y1 = 0;
    for (int y = 0; y < big; ++y)
        for (int x = 0; x < big; ++x)
            if (body.at(x, y)) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    const Side &side = black ? style.black : style.white;

    QImage img(big, big, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    for (int y = 0; y < big; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < big; ++x) {
            if (body.at(x, y)) {
                const double t = 0.3 * (x - x0) / std::max(1, x1 - x0) + 0.7 * (y - y0) / std::max(1, y1 - y0);
                // A black piece's body shows through its solid glyph only as the inner lines.
                line[x] = black ? side.lines : mix(side.top, side.bottom, t);
            } else if (outer.at(x, y)) {
                line[x] = side.edge;
            } else if (shift > 0 && outer.at(x - shift, y - shift)) {
                line[x] = qPremultiply(qRgba(0, 0, 0, style.shadowAlpha));
            }
        }
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRegion(QRegion(0, 0, big, big));
    if (black) {
        QLinearGradient g(x0, y0, x0 + 0.3 * (x1 - x0), y1);
        g.setColorAt(0, QColor(side.top));
        g.setColorAt(1, QColor(side.bottom));
        p.fillPath(solid, g);
    } else {
        p.fillPath(outlined, QColor(side.lines));
    }
    p.end();

    // Down to the cell: a pixel is opaque when the piece (with its shadow) covers enough of it;
    // what it does not cover is filled with the squares' mid-tone.
    Cell cell{QImage(style.cell, style.cell, QImage::Format_RGB32), QImage(style.cell, style.cell, QImage::Format_RGB32)};
    for (int cy = 0; cy < style.cell; ++cy)
        for (int cx = 0; cx < style.cell; ++cx) {
            double r = 0, g = 0, b = 0, a = 0;
            int covered = 0;
            for (int sy = 0; sy < kSuper; ++sy)
                for (int sx = 0; sx < kSuper; ++sx) {
                    const int x = cx * kSuper + sx, y = cy * kSuper + sy;
                    const QRgb px = img.pixel(x, y);
                    r += qRed(px);
                    g += qGreen(px);
                    b += qBlue(px);
                    a += qAlpha(px);
                    covered += outer.at(x, y) || (shift > 0 && outer.at(x - shift, y - shift));
                }
            const double n = kSuper * kSuper;
            const double rest = 1 - a / 255 / n;
            if (covered >= kOpaqueShare * n) {
                cell.mask.setPixel(cx, cy, qRgb(0, 0, 0));
                cell.piece.setPixel(cx, cy, qRgb(std::clamp(int(std::lround(r / n + qRed(kSquareMid) * rest)), 0, 255),
                                                 std::clamp(int(std::lround(g / n + qGreen(kSquareMid) * rest)), 0, 255),
                                                 std::clamp(int(std::lround(b / n + qBlue(kSquareMid) * rest)), 0, 255)));
            } else {
                cell.mask.setPixel(cx, cy, qRgb(255, 255, 255));
                cell.piece.setPixel(cx, cy, qRgb(255, 255, 255));
            }
        }
    return cell;
}

QImage drawSet(const PieceFont &font, const Style &style)
{
    const int c = style.cell;
    QImage set(6 * c, 4 * c, QImage::Format_RGB32);
    set.fill(Qt::white);
    QPainter p(&set);
    for (int kind = 0; kind < 6; ++kind)
        for (int black = 0; black < 2; ++black) {
            const Cell cell = drawPiece(font, style, kind, black != 0);
            p.drawImage(kind * c, 2 * black * c, cell.piece);
            p.drawImage(kind * c, (2 * black + 1) * c, cell.mask);
        }
    p.end();
    return set;
}

bool save(const QImage &img, const QString &file)
{
    if (img.convertToFormat(QImage::Format_RGB888).save(file, "BMP"))
        return true;
    std::fprintf(stderr, "make_pieces: cannot write %s\n", qPrintable(file));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (argc != 3 + FontCount || (mode != QLatin1String("sets") && mode != QLatin1String("builtin"))) {
        std::fprintf(stderr, "usage: make_pieces sets <Pieces folder> | builtin <bitmap file>, then the font files "
                             "DejaVuSans.ttf FreeSerif.ttf NotoSansSymbols2-Regular.ttf Symbola_hint.ttf\n");
        return 2;
    }
    std::array<PieceFont, FontCount> fonts;
    for (int f = 0; f < FontCount; ++f) {
        const QString file = QString::fromLocal8Bit(argv[3 + f]);
        if (!QFile::exists(file)) {
            std::fprintf(stderr, "make_pieces: the font %s is missing; install the package %s (scripts/packages.txt).\n",
                         qPrintable(file), kFontPackages[f]);
            return 1;
        }
        if (!fonts[size_t(f)].load(file)) {
            std::fprintf(stderr, "make_pieces: %s has no usable chess glyphs.\n", qPrintable(file));
            return 1;
        }
    }
    const QString target = QString::fromLocal8Bit(argv[2]);
    if (mode == QLatin1String("builtin")) {
        const QFileInfo info(target);
        if (!QDir().mkpath(info.absolutePath())) {
            std::fprintf(stderr, "make_pieces: cannot create %s\n", qPrintable(info.absolutePath()));
            return 1;
        }
        return save(drawSet(fonts[kStyles[0].font], kStyles[0]), target) ? 0 : 1;
    }
    const QDir folder(target);
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "make_pieces: cannot create %s\n", qPrintable(target));
        return 1;
    }
    bool ok = true;
    for (int i = 1; i <= 7; ++i)
        ok &= save(drawSet(fonts[kStyles[i].font], kStyles[i]), folder.filePath(QStringLiteral("Keszlet%1.bmp").arg(i)));
    return ok ? 0 : 1;
}
