// Draws the picture puzzle's built-in pictures: make_pictures <folder> writes puzzle01.bmp ..
// puzzle06.bmp, 360 x 300 pixels each (it divides evenly into 3, 4 and 5 pieces a side).
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>

namespace {
// At 360 x 300, pieces come out 120 x 100 at 3 a side, 90 x 75 at 4 and 72 x 60 at 5, with no
// pixel left over.
constexpr int kWidth = 360;
constexpr int kHeight = 300;

// Draws six overlapping ellipses, each flattened to 0.8 of its width, with offsets and radii
// scaled together. At scale 1.1 the puff {22, -12} lands at at + (24.2, -13.2) with radii 26.4 by
// 21.12. It leaves the painter with no pen and this brush, so a caller drawing afterwards must set
// its own.
void cloud(QPainter &p, QPointF at, double scale, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const QPointF puffs[] = {{0, 0}, {22, -12}, {46, -4}, {66, 4}, {30, 8}, {-18, 8}};
    const double radii[] = {20, 24, 20, 14, 18, 13};
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(at + puffs[i] * scale, radii[i] * scale, radii[i] * scale * 0.8);
}

// A sunset over the sea with a sailing boat.
void sunset(QPainter &p)
{
    // The sky fills only the band above y = 190; the sea below starts at 185, and the few rows of
    // overlap are repainted by the sea.
    QLinearGradient sky(0, 0, 0, 190);
    sky.setColorAt(0, QColor(40, 30, 90));
    sky.setColorAt(0.45, QColor(200, 70, 90));
    sky.setColorAt(1, QColor(255, 190, 90));
    p.fillRect(0, 0, kWidth, 190, sky);
    QRadialGradient glow(180, 180, 120);
    glow.setColorAt(0, QColor(255, 240, 170, 220));
    glow.setColorAt(1, QColor(255, 200, 120, 0));
    p.fillRect(0, 0, kWidth, 190, glow);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 140));
    // The sun is drawn before the sea, so the sea fill at y = 185 covers its lower half and leaves
    // it sinking on the horizon.
    p.drawEllipse(QPointF(180, 185), 48, 48);
    QLinearGradient sea(0, 185, 0, kHeight);
    sea.setColorAt(0, QColor(230, 120, 80));
    sea.setColorAt(0.3, QColor(70, 60, 120));
    sea.setColorAt(1, QColor(20, 30, 70));
    p.fillRect(0, 185, kWidth, kHeight - 185, sea);
    // The sun's path on the water.
    for (int i = 0; i < 14; ++i) {
        // Fourteen strips, 8 pixels apart from y = 192 down to 296, narrow from 70 to 24.5 pixels
        // and fade from alpha 200 to 44. Alternate strips shift 6 pixels left or right to ripple.
        // The pen is still off from before the sun.
        const double y = 192 + i * 8;
        const double w = 70 - i * 3.5;
        p.setBrush(QColor(255, 220, 140, 200 - i * 12));
        p.drawRoundedRect(QRectF(180 - w / 2 + (i % 2 ? 6 : -6), y, w, 3), 1.5, 1.5);
    }
    // The clouds come after the sea and are translucent, so the sky gradient shows through them.
    cloud(p, {60, 60}, 1.1, QColor(255, 160, 150, 150));
    cloud(p, {250, 40}, 0.8, QColor(255, 170, 160, 130));
    // The boat.
    p.setBrush(QColor(30, 20, 40));
    // Hull, mast, sail and jib share the dark brush set above. The pen is still off after cloud(),
    // so the shapes have no outline. The hull is 68 pixels wide at the deck and 44 at the keel.
    QPainterPath hull;
    hull.moveTo(250, 228);
    hull.lineTo(318, 228);
    hull.lineTo(306, 242);
    hull.lineTo(262, 242);
    hull.closeSubpath();
    p.drawPath(hull);
    p.drawRect(QRectF(283, 150, 3, 78));
    QPainterPath sail;
    sail.moveTo(287, 154);
    sail.lineTo(287, 222);
    sail.lineTo(322, 222);
    sail.closeSubpath();
    p.drawPath(sail);
    QPainterPath jib;
    jib.moveTo(281, 160);
    jib.lineTo(281, 222);
    jib.lineTo(254, 222);
    jib.closeSubpath();
    p.drawPath(jib);
    // Birds.
    p.setPen(QPen(QColor(40, 25, 50), 2));
    p.setBrush(Qt::NoBrush);
    for (QPointF b : {QPointF(90, 110), QPointF(112, 98), QPointF(130, 118)}) {
        // Each bird is two arcs of 0 to 180 degrees, given in sixteenths of a degree, side by
        // side. That makes an open M, left unfilled by the empty brush.
        p.drawArc(QRectF(b.x() - 8, b.y(), 8, 6), 0, 180 * 16);
        p.drawArc(QRectF(b.x(), b.y(), 8, 6), 0, 180 * 16);
    }
}

// Snowy mountains over a lake, with pine trees.
void mountains(QPainter &p)
{
    QLinearGradient sky(0, 0, 0, 170);
    sky.setColorAt(0, QColor(70, 140, 220));
    sky.setColorAt(1, QColor(190, 225, 250));
    p.fillRect(0, 0, kWidth, 170, sky);
    cloud(p, {70, 45}, 0.9, QColor(255, 255, 255, 220));
    cloud(p, {270, 70}, 0.7, QColor(255, 255, 255, 200));
    // Draws a triangle whose base sits at y = 175, hidden by the grass strip, then a snow cap over
    // its top 28 percent, its width found by similar triangles. peak(250, 40, 150): height 135, s
    // = 37.8, so the cap reaches y = 77.8 and is 42 pixels to each side. The three extra points
    // make its lower edge ragged.
    auto peak = [&](double x, double top, double half, const QColor &rock) {
        QPainterPath m;
        m.moveTo(x - half, 175);
        m.lineTo(x, top);
        m.lineTo(x + half, 175);
        m.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(rock);
        p.drawPath(m);
        QPainterPath snow;
        const double s = (175 - top) * 0.28;
        snow.moveTo(x - half * s / (175 - top), top + s);
        snow.lineTo(x, top);
        snow.lineTo(x + half * s / (175 - top), top + s);
        snow.lineTo(x + 6, top + s - 8);
        snow.lineTo(x - 4, top + s + 4);
        snow.lineTo(x - 12, top + s - 6);
        snow.closeSubpath();
        p.setBrush(QColor(250, 250, 255));
        p.drawPath(snow);
    };
    peak(90, 60, 130, QColor(110, 110, 140));
    peak(250, 40, 150, QColor(90, 95, 125));
    // The lowest peak comes last, so it stands in front of the two taller ones.
    peak(170, 95, 90, QColor(120, 125, 150));
    p.fillRect(0, 170, kWidth, 12, QColor(60, 120, 60));
    QLinearGradient lake(0, 182, 0, kHeight);
    lake.setColorAt(0, QColor(70, 140, 200));
    lake.setColorAt(1, QColor(20, 70, 130));
    p.fillRect(0, 182, kWidth, kHeight - 182, lake);
    // The mountains mirrored in the lake, faintly.
    p.setPen(QPen(QColor(255, 255, 255, 90), 2));
    // Nine 24-pixel dashes step 37 pixels across. (i * 23) % 80 scatters their heights: i = 0 to 8
    // give y = 200, 223, 246, 269, 292, 235, 258, 201, 224.
    for (int i = 0; i < 9; ++i)
        p.drawLine(20 + i * 37, 200 + (i * 23) % 80, 44 + i * 37, 200 + (i * 23) % 80);
    // The trunk is the lowest 15 percent of the height. Three tiers, each 0.42 h tall, start 0.25
    // h apart and widen from 0.22 h to 0.42 h a side. For h = 80 the tiers start 80, 60 and 40
    // above the base, and the last ends 6.4 above it, over the trunk.
    auto pine = [&](double x, double base, double h) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 60, 30));
        p.drawRect(QRectF(x - 3, base - h * 0.15, 6, h * 0.15));
        p.setBrush(QColor(20, 90, 45));
        for (int t = 0; t < 3; ++t) {
            QPainterPath tier;
            const double top = base - h + t * h * 0.25;
            const double w = h * (0.22 + t * 0.1);
            tier.moveTo(x, top);
            tier.lineTo(x + w, top + h * 0.42);
            tier.lineTo(x - w, top + h * 0.42);
            tier.closeSubpath();
            p.drawPath(tier);
        }
    };
    pine(20, 200, 80);
    pine(48, 196, 60);
    pine(330, 205, 90);
    pine(302, 198, 58);
}

// Hot-air balloons in a summer sky.
void balloons(QPainter &p)
{
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(30, 120, 210));
    sky.setColorAt(1, QColor(170, 220, 255));
    p.fillRect(0, 0, kWidth, kHeight, sky);
    cloud(p, {40, 230}, 1.2, QColor(255, 255, 255, 230));
    cloud(p, {250, 250}, 1.0, QColor(255, 255, 255, 230));
    cloud(p, {200, 40}, 0.6, QColor(255, 255, 255, 200));
    // save and restore keep the envelope clip from cutting off the ropes and basket drawn after
    // it. The stripes need a non-empty colour list, since i % n divides by its size.
    auto balloon = [&](QPointF c, double r, const QList<QColor> &stripes) {
        p.save();
        QPainterPath envelope;
        envelope.addEllipse(c, r, r * 1.1);
        QPainterPath neck;
        neck.moveTo(c.x() - r * 0.75, c.y() + r * 0.6);
        neck.quadTo(c.x(), c.y() + r * 1.8, c.x() + r * 0.75, c.y() + r * 0.6);
        // The neck's curve bulges to 1.2 r below the centre, at the midpoint of the quadratic from
        // 0.6 r through 1.8 r. The union gives the envelope its tapered bottom.
        envelope = envelope.united(neck);
        p.setClipPath(envelope);
        const int n = int(stripes.size());
        for (int i = 0; i < n * 2; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(stripes[i % n]);
            // 2n vertical bands, each 2r / 2n wide plus one pixel so no seam shows. They run from
            // 1.2 r above the centre to 1.8 r below, past the whole envelope. For r = 62 and two
            // colours: four bands of 31 pixels.
            p.drawRect(QRectF(c.x() - r + i * (2 * r / (n * 2)), c.y() - r * 1.2, 2 * r / (n * 2) + 1, r * 3));
        }
        // A second pass over the same clip lightens the upper left and darkens the far side, so
        // the flat stripes look round.
        QRadialGradient shine(c + QPointF(-r * 0.4, -r * 0.5), r * 1.6);
        shine.setColorAt(0, QColor(255, 255, 255, 90));
        shine.setColorAt(1, QColor(0, 0, 0, 70));
        p.setBrush(shine);
        p.drawRect(QRectF(c.x() - r, c.y() - r * 1.2, 2 * r, r * 3));
        p.restore();
        p.setPen(QPen(QColor(80, 50, 30), 1));
        const double ny = c.y() + r * 1.45;
        p.drawLine(QPointF(c.x() - r * 0.22, ny - 4), QPointF(c.x() - r * 0.18, ny + r * 0.35));
        p.drawLine(QPointF(c.x() + r * 0.22, ny - 4), QPointF(c.x() + r * 0.18, ny + r * 0.35));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(140, 90, 40));
        p.drawRoundedRect(QRectF(c.x() - r * 0.2, ny + r * 0.35, r * 0.4, r * 0.28), 2, 2);
    };
    balloon({110, 110}, 62, {QColor(230, 50, 50), QColor(250, 200, 40)});
    balloon({270, 90}, 40, {QColor(60, 170, 80), QColor(250, 250, 250), QColor(40, 90, 200)});
    balloon({300, 200}, 24, {QColor(150, 60, 180), QColor(250, 140, 40)});
}

// A city skyline under the moon and the stars.
void nightCity(QPainter &p)
{
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(8, 10, 40));
    sky.setColorAt(1, QColor(50, 40, 110));
    p.fillRect(0, 0, kWidth, kHeight, sky);
    // The fixed seeds, 7 here and 11 for the buildings, make every run draw the same stars and
    // skyline.
    QRandomGenerator stars(7);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 120; ++i) {
        const double x = stars.bounded(kWidth), y = stars.bounded(200);
        const int a = 120 + stars.bounded(135);
        p.setBrush(QColor(255, 255, 230, a));
        // About one star in five (bounded(10) < 2) gets the larger radius.
        const double r = stars.bounded(10) < 2 ? 1.6 : 0.8;
        p.drawEllipse(QPointF(x, y), r, r);
    }
    QRadialGradient halo(280, 70, 70);
    halo.setColorAt(0, QColor(255, 250, 210, 120));
    halo.setColorAt(1, QColor(255, 250, 210, 0));
    // The halo and moon inherit the pen switched off for the stars.
    p.setBrush(halo);
    p.drawEllipse(QPointF(280, 70), 70, 70);
    QPainterPath moon;
    moon.addEllipse(QPointF(280, 70), 30, 30);
    QPainterPath shadow;
    shadow.addEllipse(QPointF(294, 62), 27, 27);
    p.setBrush(QColor(250, 245, 210));
    // The crescent is the moon disc minus a slightly smaller disc shifted up and right.
    p.drawPath(moon.subtracted(shadow)); // the crescent
    QRandomGenerator rnd(11);
    int x = 0;
    // Buildings 26 to 55 wide and 60 to 189 tall are laid 2 pixels apart until x passes the width,
    // so the last one may run off the right edge. Every window, antenna and colour takes values
    // from the same generator in turn. Changing any draw, or their order, reshapes everything
    // after it.
    while (x < kWidth) {
        const int w = 26 + rnd.bounded(30);
        const int h = 60 + rnd.bounded(130);
        const QColor body = QColor::fromHsv(230 + rnd.bounded(30), 80, 40 + rnd.bounded(30));
        p.setBrush(body);
        p.drawRect(x, kHeight - h, w, h);
        if (rnd.bounded(3) == 0) {
            p.drawRect(x + w / 2 - 1, kHeight - h - 18, 2, 18);
        }
        for (int wy = kHeight - h + 8; wy < kHeight - 8; wy += 12)
            for (int wx = x + 5; wx < x + w - 6; wx += 9)
                if (rnd.bounded(5) < 2) {
                    p.setBrush(QColor(255, 220 - rnd.bounded(60), 100, 230));
                    p.drawRect(wx, wy, 4, 6);
                }
        x += w + 2;
    }
}

// A meadow of tulips under a bright sky.
void tulips(QPainter &p)
{
    QLinearGradient sky(0, 0, 0, 160);
    sky.setColorAt(0, QColor(120, 190, 250));
    sky.setColorAt(1, QColor(220, 240, 255));
    p.fillRect(0, 0, kWidth, 160, sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 225, 80));
    p.drawEllipse(QPointF(60, 45), 26, 26);
    cloud(p, {230, 45}, 0.8, Qt::white);
    QPainterPath hill;
    hill.moveTo(0, 140);
    hill.cubicTo(100, 95, 230, 150, kWidth, 110);
    hill.lineTo(kWidth, kHeight);
    hill.lineTo(0, kHeight);
    hill.closeSubpath();
    QLinearGradient grass(0, 100, 0, kHeight);
    grass.setColorAt(0, QColor(120, 200, 80));
    grass.setColorAt(1, QColor(40, 120, 40));
    p.setBrush(grass);
    p.drawPath(hill);
    const QColor colours[] = {QColor(230, 40, 60), QColor(250, 200, 30), QColor(240, 110, 170), QColor(250, 130, 30),
                              QColor(170, 60, 190)};
    QRandomGenerator rnd(3);
    // Rows further down are larger (scale 0.6 to 1.35) and are drawn later, so they overlap those
    // behind. Odd rows shift 20 pixels, and each flower jitters by up to 7.
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 9; ++i) {
            const double scale = 0.6 + row * 0.25;
            const double x = 14 + i * 40 + (row % 2) * 20 + rnd.bounded(8);
            const double base = 170 + row * 38;
            p.setPen(QPen(QColor(30, 110, 40), 2.5 * scale));
            p.drawLine(QPointF(x, base), QPointF(x, base - 34 * scale));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(50, 140, 50));
            QPainterPath leaf;
            leaf.moveTo(x, base);
            leaf.quadTo(x - 16 * scale, base - 16 * scale, x - 8 * scale, base - 30 * scale);
            leaf.quadTo(x - 2 * scale, base - 14 * scale, x, base);
            p.drawPath(leaf);
            // (row * 9 + i * 2) % 5 varies colours between neighbours and rows. Row 1, flower 0
            // gives 9 % 5 = 4, the purple.
            const QColor c = colours[(row * 9 + i * 2) % 5];
            p.setBrush(c);
            QPainterPath cup;
            // The cup's bottom, 20 * scale below its top, sits at base - 32 * scale, just over the
            // stem's tip at base - 34 * scale.
            const double top = base - 52 * scale;
            cup.moveTo(x - 10 * scale, top);
            cup.lineTo(x - 5 * scale, top + 8 * scale);
            cup.lineTo(x, top);
            cup.lineTo(x + 5 * scale, top + 8 * scale);
            cup.lineTo(x + 10 * scale, top);
            cup.quadTo(x + 12 * scale, top + 20 * scale, x, top + 20 * scale);
            cup.quadTo(x - 12 * scale, top + 20 * scale, x - 10 * scale, top);
            p.drawPath(cup);
            p.setBrush(c.lighter(130));
            p.drawEllipse(QPointF(x - 4 * scale, top + 10 * scale), 2.5 * scale, 6 * scale);
        }
}

// A stained-glass rose window.
void rose(QPainter &p)
{
    p.fillRect(0, 0, kWidth, kHeight, QColor(30, 25, 35));
    const QPointF c(180, 150);
    const QColor glass[] = {QColor(200, 40, 50), QColor(40, 90, 200), QColor(240, 190, 40), QColor(40, 150, 90),
                            QColor(140, 60, 170), QColor(230, 120, 40)};
    p.setPen(QPen(QColor(20, 20, 20), 3));
    // Rings are drawn outermost first, each a 34-pixel band from r - 34 to r cut into 6 * ring
    // pieces. Ring 1's inner radius is 0, so its pieces are triangles meeting at the centre. The
    // outer edge reaches 136.
    for (int ring = 4; ring >= 1; --ring) {
        const double r = ring * 34;
        const int petals = 6 * ring;
        for (int i = 0; i < petals; ++i) {
            const double a0 = 2 * std::numbers::pi * i / petals, a1 = 2 * std::numbers::pi * (i + 1) / petals;
            QPainterPath seg;
            seg.moveTo(c + QPointF(std::cos(a0), std::sin(a0)) * (r - 34));
            seg.lineTo(c + QPointF(std::cos(a0), std::sin(a0)) * r);
            seg.lineTo(c + QPointF(std::cos(a1), std::sin(a1)) * r);
            seg.lineTo(c + QPointF(std::cos(a1), std::sin(a1)) * (r - 34));
            seg.closeSubpath();
            // Adding ring * 2 to the index shifts each ring's colours, so pieces in adjacent rings
            // rarely match.
            QColor g = glass[(i + ring * 2) % 6];
            QRadialGradient light(c, r);
            light.setColorAt(0, g.lighter(150));
            light.setColorAt(1, g);
            p.setBrush(light);
            p.drawPath(seg);
        }
    }
    p.setBrush(QColor(250, 230, 120));
    p.drawEllipse(c, 16, 16);
    // The corners: leaded quarries.
    p.setPen(QPen(QColor(20, 20, 20), 2));
    for (int y = 0; y < kHeight; y += 30)
        for (int x = 0; x < kWidth; x += 30) {
            const QPointF m(x + 15, y + 15);
            // Only cells whose centre lies 150 or more from the window's centre get a diamond,
            // leaving the corners. For x = y = 0 the centre (15, 15) is about 213 away, with hue
            // 0.
            if (QLineF(m, c).length() < 150)
                continue;
            p.setBrush(QColor::fromHsv((x * 3 + y * 5) % 360, 90, 150));
            QPolygonF diamond({m + QPointF(0, -15), m + QPointF(15, 0), m + QPointF(0, 15), m + QPointF(-15, 0)});
            p.drawPolygon(diamond);
        }
    p.setPen(QPen(QColor(60, 50, 40), 6));
    p.setBrush(Qt::NoBrush);
    // The 6-pixel frame at radius 138 covers the ragged outer edge of ring 4 at 136.
    p.drawEllipse(c, 138, 138);
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    // The order of this list sets the numbering: sunset is puzzle01, rose is puzzle06.
    const std::function<void(QPainter &)> pictures[] = {sunset, mountains, balloons, nightCity, tulips, rose};
    int number = 1;
    for (const auto &draw : pictures) {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(Qt::black);
        {
            // The painter lives in its own block so it is finished with the image before the image
            // is converted and saved.
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            draw(p);
        }
        // arg with width 2 and fill '0' turns 1 into "01".
        const QString file = QDir(folder).filePath(QStringLiteral("puzzle%1.bmp").arg(number++, 2, 10, QLatin1Char('0')));
        // Converting to RGB888 drops the unused byte of RGB32, so the BMP is stored at 24 bits a
        // pixel. On the first failed write it stops with 1, and pictures already written remain.
        if (!image.convertToFormat(QImage::Format_RGB888).save(file, "BMP")) {
            std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
