// Draws the program's clip-art library and packs it into the record set the
// clip-art picker reads (app/dialogs/clipart/ClipArtLibrary.h).
//
// Every picture is a simple vector drawing of our own, drawn with QPainter
// on a small logical grid and rendered to a PNG with a transparent
// background. Per category the pictures are followed by one thumbnail sheet:
// five columns of 104-pixel cells, each picture scaled into the 96-pixel box
// of its cell, in record order.
//
// Usage: gen_clipart <clipart.dat> [<folder for the PNG files>]
#include "app/dialogs/clipart/ClipArtLibrary.h"
#include "platform/ComError.h"
#include "platform/RecordSet.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSaveFile>
#include <QTransform>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using namespace Quillmark5;

// ---------------------------------------------------------------- palette
const QColor kInk(0x36, 0x45, 0x4f);
const QColor kRed(0xd6, 0x3b, 0x3b);
const QColor kOrange(0xf0, 0x8c, 0x2a);
const QColor kYellow(0xf6, 0xc9, 0x3c);
const QColor kGreen(0x4c, 0xa6, 0x4c);
const QColor kBlue(0x3b, 0x7d, 0xd8);
const QColor kSky(0xa8, 0xd4, 0xf2);
const QColor kBrown(0x9a, 0x64, 0x3a);
const QColor kPaper(0xfb, 0xfb, 0xf7);
const QColor kGrey(0xa9, 0xb2, 0xb8);
const QColor kPink(0xf2, 0x9c, 0xb8);
const QColor kPurple(0x80, 0x5a, 0xc0);

constexpr double kLine = 3.0; // outline width on the 100-unit grid

struct Drawing {
    const char *name;
    int width;  // pixels
    int height; // pixels
    std::function<void(QPainter &)> draw; // on a grid of 100 units across
};

struct Category {
    const char *key;
    int32_t textId;
    std::vector<Drawing> drawings;
};

void Outline(QPainter &p, const QColor &fill, double width = kLine)
{
    p.setPen(QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
}

void Stroke(QPainter &p, const QColor &colour, double width)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}

// ---------------------------------------------------------------- arrows

// A thick arrow pointing right, centred on (50, 50), turned by angle degrees.
void Arrow(QPainter &p, double angle, const QColor &fill)
{
    p.save();
    p.translate(50, 50);
    p.rotate(angle);
    const QPolygonF shape({{-38, -12}, {8, -12}, {8, -30}, {40, 0}, {8, 30}, {8, 12}, {-38, 12}});
    Outline(p, fill);
    p.drawPolygon(shape);
    p.restore();
}

void DoubleArrow(QPainter &p)
{
    const QPolygonF shape({{8, 50}, {30, 26}, {30, 40}, {70, 40}, {70, 26}, {92, 50}, {70, 74}, {70, 60}, {30, 60}, {30, 74}});
    Outline(p, kOrange);
    p.drawPolygon(shape);
}

void TurnArrow(QPainter &p)
{
    QPainterPath path;
    path.moveTo(20, 86);
    path.lineTo(20, 46);
    path.arcTo(20, 16, 56, 56, 180, -180);
    path.lineTo(76, 56);
    Stroke(p, kInk, 18);
    p.drawPath(path);
    Stroke(p, kGreen, 12);
    p.drawPath(path);
    Outline(p, kGreen);
    p.drawPolygon(QPolygonF({{58, 52}, {94, 52}, {76, 80}}));
}

void CircleArrows(QPainter &p)
{
    for (int k = 0; k < 2; ++k) {
        p.save();
        p.translate(50, 50);
        p.rotate(180.0 * k);
        QPainterPath arc;
        arc.arcMoveTo(-32, -32, 64, 64, 200);
        arc.arcTo(-32, -32, 64, 64, 200, -150);
        Stroke(p, kInk, 16);
        p.drawPath(arc);
        Stroke(p, kBlue, 10);
        p.drawPath(arc);
        const QPointF end = arc.currentPosition();
        Outline(p, kBlue);
        p.drawPolygon(QPolygonF({end + QPointF(-12, -8), end + QPointF(14, -10), end + QPointF(4, 14)}));
        p.restore();
    }
}

void Chevrons(QPainter &p)
{
    Outline(p, kRed);
    for (int k = 0; k < 3; ++k) {
        const double x = 8 + 24 * k;
        p.drawPolygon(QPolygonF({{x, 20}, {x + 14, 20}, {x + 38, 50}, {x + 14, 80}, {x, 80}, {x + 24, 50}}));
    }
}

// ---------------------------------------------------------------- signs

void Triangle(QPainter &p, const QColor &fill)
{
    Outline(p, fill, 4);
    p.drawPolygon(QPolygonF({{50, 8}, {94, 88}, {6, 88}}));
}

void Exclamation(QPainter &p, double top, double bottom)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF({{45, top}, {55, top}, {53, bottom}, {47, bottom}}));
    p.drawEllipse(QPointF(50, bottom + 9), 5.5, 5.5);
}

void Warning(QPainter &p)
{
    Triangle(p, kYellow);
    Exclamation(p, 34, 66);
}

void HighVoltage(QPainter &p)
{
    Triangle(p, kYellow);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF({{56, 30}, {38, 62}, {50, 62}, {42, 84}, {64, 52}, {52, 52}, {60, 30}}));
}

void Stop(QPainter &p)
{
    QPolygonF octagon;
    for (int k = 0; k < 8; ++k) {
        const double a = (22.5 + 45.0 * k) * M_PI / 180.0;
        octagon << QPointF(50 + 44 * std::cos(a), 50 + 44 * std::sin(a));
    }
    Outline(p, kRed, 4);
    p.drawPolygon(octagon);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(20, 42, 60, 16), 3, 3);
}

void RoundSign(QPainter &p, const QColor &fill)
{
    Outline(p, fill, 4);
    p.drawEllipse(QPointF(50, 50), 43, 43);
}

void Prohibited(QPainter &p)
{
    Outline(p, Qt::white, 4);
    p.drawEllipse(QPointF(50, 50), 43, 43);
    Stroke(p, kRed, 12);
    p.drawEllipse(QPointF(50, 50), 36, 36);
    p.drawLine(QPointF(25, 25), QPointF(75, 75));
}

void Info(QPainter &p)
{
    RoundSign(p, kBlue);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(50, 27), 7, 7);
    p.drawRoundedRect(QRectF(43, 40, 14, 40), 3, 3);
}

void Check(QPainter &p)
{
    RoundSign(p, kGreen);
    Stroke(p, Qt::white, 11);
    p.drawPolyline(QPolygonF({{28, 52}, {44, 68}, {73, 34}}));
}

void Cross(QPainter &p)
{
    RoundSign(p, kRed);
    Stroke(p, Qt::white, 11);
    p.drawLine(QPointF(32, 32), QPointF(68, 68));
    p.drawLine(QPointF(68, 32), QPointF(32, 68));
}

void Question(QPainter &p)
{
    RoundSign(p, kPurple);
    QPainterPath hook;
    hook.arcMoveTo(34, 20, 32, 30, 160);
    hook.arcTo(34, 20, 32, 30, 160, -250);
    hook.lineTo(50, 60);
    Stroke(p, Qt::white, 10);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(50, 75), 6, 6);
}

void ThisWayUp(QPainter &p)
{
    Outline(p, kPaper);
    p.drawRect(QRectF(8, 8, 84, 84));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (const double x : {32.0, 68.0}) {
        p.drawPolygon(QPolygonF({{x, 16}, {x + 15, 36}, {x + 5, 36}, {x + 5, 70}, {x - 5, 70}, {x - 5, 36}, {x - 15, 36}}));
    }
    p.drawRect(QRectF(16, 76, 68, 7));
}

// ---------------------------------------------------------------- frames
// Frames are 150 x 100 units (the grid's 100 units run across 150 here, so
// they are drawn with their own scale: see Frame()).

void PlainFrame(QPainter &p)
{
    Stroke(p, kInk, 4);
    p.drawRect(QRectF(6, 6, 138, 88));
}

void RoundedFrame(QPainter &p)
{
    Stroke(p, kBlue, 5);
    p.drawRoundedRect(QRectF(6, 6, 138, 88), 16, 16);
}

void DoubleFrame(QPainter &p)
{
    Stroke(p, kInk, 4);
    p.drawRect(QRectF(5, 5, 140, 90));
    Stroke(p, kInk, 2);
    p.drawRect(QRectF(13, 13, 124, 74));
}

void OvalFrame(QPainter &p)
{
    Stroke(p, kGreen, 5);
    p.drawEllipse(QRectF(6, 6, 138, 88));
    Stroke(p, kGreen, 2);
    p.drawEllipse(QRectF(14, 14, 122, 72));
}

void DashedFrame(QPainter &p)
{
    p.setPen(QPen(kInk, 3, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(6, 6, 138, 88));
}

void ScallopedFrame(QPainter &p)
{
    QPainterPath path;
    const int across = 9;
    const int down = 6;
    const double w = 138.0 / across;
    const double h = 88.0 / down;
    path.moveTo(6, 6);
    for (int k = 0; k < across; ++k)
        path.quadTo(6 + w * (k + 0.5), -2, 6 + w * (k + 1), 6);
    for (int k = 0; k < down; ++k)
        path.quadTo(152, 6 + h * (k + 0.5), 144, 6 + h * (k + 1));
    for (int k = across; k > 0; --k)
        path.quadTo(6 + w * (k - 0.5), 102, 6 + w * (k - 1), 94);
    for (int k = down; k > 0; --k)
        path.quadTo(-2, 6 + h * (k - 0.5), 6, 6 + h * (k - 1));
    Stroke(p, kPurple, 3);
    p.drawPath(path);
}

void CornerFrame(QPainter &p)
{
    Stroke(p, kBrown, 2);
    p.drawRect(QRectF(10, 10, 130, 80));
    Outline(p, kOrange);
    for (const QPointF c : {QPointF(10, 10), QPointF(140, 10), QPointF(10, 90), QPointF(140, 90)}) {
        p.drawEllipse(c, 7, 7);
    }
}

void TicketFrame(QPainter &p)
{
    QPainterPath path;
    path.addRect(QRectF(6, 10, 138, 80));
    QPainterPath bites;
    for (const QPointF c : {QPointF(6, 10), QPointF(144, 10), QPointF(6, 90), QPointF(144, 90)})
        bites.addEllipse(c, 12, 12);
    Outline(p, kYellow);
    p.drawPath(path.subtracted(bites));
    p.setPen(QPen(kInk, 2, Qt::DotLine));
    p.drawLine(QPointF(108, 22), QPointF(108, 78));
}

void BannerFrame(QPainter &p)
{
    Outline(p, kRed);
    p.drawPolygon(QPolygonF({{4, 38}, {28, 38}, {28, 80}, {4, 80}, {14, 59}}));
    p.drawPolygon(QPolygonF({{146, 38}, {122, 38}, {122, 80}, {146, 80}, {136, 59}}));
    Outline(p, kPink);
    p.drawRect(QRectF(20, 24, 110, 44));
}

void StarburstFrame(QPainter &p)
{
    QPolygonF star;
    const int points = 24;
    for (int k = 0; k < 2 * points; ++k) {
        const double a = M_PI * k / points;
        const double rx = (k % 2 == 0) ? 72 : 60;
        const double ry = (k % 2 == 0) ? 48 : 38;
        star << QPointF(75 + rx * std::cos(a), 50 + ry * std::sin(a));
    }
    Outline(p, kYellow);
    p.drawPolygon(star);
}

// ---------------------------------------------------------------- office

void Envelope(QPainter &p)
{
    Outline(p, kPaper);
    p.drawRect(QRectF(8, 24, 84, 56));
    p.drawPolyline(QPolygonF({{8, 24}, {50, 56}, {92, 24}}));
}

void Folder(QPainter &p)
{
    Outline(p, kYellow);
    p.drawPolygon(QPolygonF({{8, 24}, {36, 24}, {44, 32}, {92, 32}, {92, 82}, {8, 82}}));
    p.drawLine(QPointF(8, 40), QPointF(92, 40));
}

void Document(QPainter &p)
{
    Outline(p, kPaper);
    p.drawPolygon(QPolygonF({{22, 8}, {64, 8}, {80, 24}, {80, 92}, {22, 92}}));
    p.drawPolyline(QPolygonF({{64, 8}, {64, 24}, {80, 24}}));
    Stroke(p, kGrey, 3);
    for (int k = 0; k < 5; ++k)
        p.drawLine(QPointF(32, 38 + 10 * k), QPointF(k == 4 ? 54 : 70, 38 + 10 * k));
}

void Pencil(QPainter &p)
{
    p.save();
    p.translate(50, 50);
    p.rotate(-45);
    Outline(p, kYellow);
    p.drawRect(QRectF(-30, -9, 52, 18));
    Outline(p, kPink);
    p.drawRoundedRect(QRectF(-42, -9, 12, 18), 3, 3);
    Outline(p, QColor(0xf3, 0xd9, 0xb1));
    p.drawPolygon(QPolygonF({{22, -9}, {42, 0}, {22, 9}}));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF({{35, -3}, {42, 0}, {35, 3}}));
    p.restore();
}

void Paperclip(QPainter &p)
{
    QPainterPath path;
    path.moveTo(40, 30);
    path.lineTo(40, 70);
    path.arcTo(40, 62, 16, 16, 180, 180);
    path.lineTo(56, 20);
    path.arcTo(32, 8, 24, 24, 0, 180);
    path.lineTo(32, 74);
    path.arcTo(32, 66, 32, 24, 180, 180);
    path.lineTo(64, 30);
    Stroke(p, kGrey, 5);
    p.drawPath(path);
}

void Clock(QPainter &p)
{
    Outline(p, kPaper, 4);
    p.drawEllipse(QPointF(50, 50), 42, 42);
    p.setPen(QPen(kInk, 3));
    for (int k = 0; k < 12; ++k) {
        const double a = M_PI * k / 6;
        p.drawLine(QPointF(50 + 34 * std::cos(a), 50 + 34 * std::sin(a)), QPointF(50 + 38 * std::cos(a), 50 + 38 * std::sin(a)));
    }
    Stroke(p, kInk, 5);
    p.drawLine(QPointF(50, 50), QPointF(50, 24));
    p.drawLine(QPointF(50, 50), QPointF(68, 58));
}

void Calendar(QPainter &p)
{
    Outline(p, kPaper);
    p.drawRect(QRectF(12, 18, 76, 70));
    Outline(p, kRed);
    p.drawRect(QRectF(12, 18, 76, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(kGrey);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col)
            p.drawRect(QRectF(18 + 14 * col, 40 + 12 * row, 8, 7));
    Stroke(p, kInk, 5);
    p.drawLine(QPointF(30, 10), QPointF(30, 24));
    p.drawLine(QPointF(70, 10), QPointF(70, 24));
}

void Printer(QPainter &p)
{
    Outline(p, kPaper);
    p.drawRect(QRectF(28, 10, 44, 30));
    Outline(p, kGrey);
    p.drawRoundedRect(QRectF(10, 36, 80, 36), 6, 6);
    Outline(p, kPaper);
    p.drawRect(QRectF(28, 60, 44, 30));
    Stroke(p, kGrey, 3);
    p.drawLine(QPointF(36, 72), QPointF(64, 72));
    p.drawLine(QPointF(36, 80), QPointF(58, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(80, 46), 3.5, 3.5);
}

void Scissors(QPainter &p)
{
    Stroke(p, kGrey, 6);
    p.drawLine(QPointF(30, 78), QPointF(78, 14));
    p.drawLine(QPointF(70, 78), QPointF(22, 14));
    Outline(p, kRed, 4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kRed, 6));
    p.drawEllipse(QPointF(26, 82), 11, 11);
    p.drawEllipse(QPointF(74, 82), 11, 11);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(50, 46), 4, 4);
}

void LightBulb(QPainter &p)
{
    QPainterPath bulb;
    bulb.moveTo(38, 66);
    bulb.cubicTo(38, 54, 20, 48, 20, 34);
    bulb.cubicTo(20, 16, 34, 6, 50, 6);
    bulb.cubicTo(66, 6, 80, 16, 80, 34);
    bulb.cubicTo(80, 48, 62, 54, 62, 66);
    bulb.closeSubpath();
    Outline(p, kYellow);
    p.drawPath(bulb);
    Outline(p, kGrey);
    p.drawRect(QRectF(38, 66, 24, 18));
    p.drawLine(QPointF(38, 72), QPointF(62, 72));
    p.drawLine(QPointF(38, 78), QPointF(62, 78));
    p.drawRoundedRect(QRectF(44, 84, 12, 8), 3, 3);
}

// ---------------------------------------------------------------- food

void Apple(QPainter &p, const QColor &skin)
{
    QPainterPath body;
    body.moveTo(50, 30);
    body.cubicTo(30, 18, 8, 30, 12, 56);
    body.cubicTo(16, 80, 34, 94, 50, 86);
    body.cubicTo(66, 94, 84, 80, 88, 56);
    body.cubicTo(92, 30, 70, 18, 50, 30);
    Outline(p, skin);
    p.drawPath(body);
    Stroke(p, kBrown, 5);
    p.drawLine(QPointF(50, 30), QPointF(54, 12));
    Outline(p, kGreen);
    QPainterPath leaf;
    leaf.moveTo(56, 18);
    leaf.quadTo(66, 4, 80, 10);
    leaf.quadTo(70, 24, 56, 18);
    p.drawPath(leaf);
}

void Cherries(QPainter &p)
{
    Stroke(p, kGreen, 4);
    QPainterPath stems;
    stems.moveTo(30, 70);
    stems.quadTo(40, 30, 64, 12);
    stems.moveTo(70, 66);
    stems.quadTo(66, 36, 64, 12);
    p.drawPath(stems);
    Outline(p, kRed);
    p.drawEllipse(QPointF(30, 74), 16, 16);
    p.drawEllipse(QPointF(70, 70), 16, 16);
}

void Coffee(QPainter &p)
{
    Outline(p, kPaper);
    p.drawEllipse(QRectF(10, 80, 80, 12));
    QPainterPath cup;
    cup.moveTo(20, 36);
    cup.lineTo(72, 36);
    cup.lineTo(66, 80);
    cup.lineTo(26, 80);
    cup.closeSubpath();
    p.drawPath(cup);
    Stroke(p, kInk, kLine);
    p.drawArc(QRectF(62, 42, 24, 24), -100 * 16, 200 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kBrown);
    p.drawRect(QRectF(22, 38, 48, 6));
    Stroke(p, kGrey, 3);
    for (const double x : {36.0, 50.0}) {
        QPainterPath steam;
        steam.moveTo(x, 30);
        steam.cubicTo(x - 6, 22, x + 6, 16, x, 8);
        p.drawPath(steam);
    }
}

void Pizza(QPainter &p)
{
    Outline(p, kYellow);
    p.drawPolygon(QPolygonF({{50, 92}, {14, 16}, {86, 16}}));
    Outline(p, kBrown);
    p.drawRoundedRect(QRectF(10, 8, 80, 12), 6, 6);
    Outline(p, kRed, 2);
    for (const QPointF c : {QPointF(40, 34), QPointF(60, 40), QPointF(50, 62)})
        p.drawEllipse(c, 7, 7);
}

void IceCream(QPainter &p)
{
    Outline(p, QColor(0xe8, 0xb8, 0x6a));
    p.drawPolygon(QPolygonF({{28, 46}, {72, 46}, {50, 94}}));
    Stroke(p, kBrown, 2);
    p.drawLine(QPointF(36, 54), QPointF(60, 78));
    p.drawLine(QPointF(64, 54), QPointF(40, 78));
    Outline(p, kPink);
    p.drawEllipse(QPointF(50, 34), 24, 22);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawEllipse(QPointF(50, 10), 6, 6);
}

void Fish(QPainter &p)
{
    QPainterPath body;
    body.moveTo(14, 50);
    body.cubicTo(30, 22, 62, 22, 74, 50);
    body.cubicTo(62, 78, 30, 78, 14, 50);
    Outline(p, kSky);
    p.drawPolygon(QPolygonF({{70, 50}, {94, 30}, {94, 70}}));
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(28, 46), 4, 4);
}

void Bread(QPainter &p)
{
    QPainterPath loaf;
    loaf.moveTo(10, 80);
    loaf.lineTo(10, 46);
    loaf.cubicTo(10, 20, 90, 20, 90, 46);
    loaf.lineTo(90, 80);
    loaf.closeSubpath();
    Outline(p, QColor(0xe0, 0xa9, 0x5e));
    p.drawPath(loaf);
    Stroke(p, kBrown, 3);
    for (const double x : {32.0, 50.0, 68.0})
        p.drawLine(QPointF(x - 6, 44), QPointF(x + 6, 32));
}

void Cheese(QPainter &p)
{
    QPainterPath wedge;
    wedge.addPolygon(QPolygonF({{8, 40}, {92, 24}, {92, 78}, {8, 78}}));
    wedge.closeSubpath();
    QPainterPath holes;
    holes.addEllipse(QPointF(30, 58), 7, 7);
    holes.addEllipse(QPointF(58, 48), 5, 5);
    holes.addEllipse(QPointF(72, 64), 8, 8);
    Outline(p, kYellow);
    p.drawPath(wedge.subtracted(holes));
}

void Glass(QPainter &p)
{
    QPainterPath bowl;
    bowl.moveTo(28, 10);
    bowl.lineTo(72, 10);
    bowl.cubicTo(74, 40, 64, 52, 50, 52);
    bowl.cubicTo(36, 52, 26, 40, 28, 10);
    Outline(p, kSky);
    p.drawPath(bowl);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9e, 0x1f, 0x4a));
    QPainterPath wine;
    wine.moveTo(30, 26);
    wine.lineTo(70, 26);
    wine.cubicTo(70, 42, 62, 48, 50, 48);
    wine.cubicTo(38, 48, 30, 42, 30, 26);
    p.drawPath(wine);
    Stroke(p, kInk, 5);
    p.drawLine(QPointF(50, 52), QPointF(50, 86));
    p.drawLine(QPointF(34, 88), QPointF(66, 88));
}

// ---------------------------------------------------------------- transport
// Vehicles are 150 x 100 units, like the frames.

void Wheel(QPainter &p, QPointF c, double r)
{
    Outline(p, kInk);
    p.drawEllipse(c, r, r);
    p.setBrush(kGrey);
    p.drawEllipse(c, r * 0.45, r * 0.45);
}

void Car(QPainter &p)
{
    QPainterPath body;
    body.moveTo(8, 72);
    body.lineTo(8, 52);
    body.lineTo(36, 48);
    body.lineTo(54, 26);
    body.lineTo(100, 26);
    body.lineTo(120, 48);
    body.lineTo(142, 54);
    body.lineTo(142, 72);
    body.closeSubpath();
    Outline(p, kRed);
    p.drawPath(body);
    Outline(p, kSky);
    p.drawPolygon(QPolygonF({{46, 47}, {58, 32}, {76, 32}, {76, 47}}));
    p.drawPolygon(QPolygonF({{82, 47}, {82, 32}, {98, 32}, {110, 47}}));
    Wheel(p, {38, 74}, 13);
    Wheel(p, {112, 74}, 13);
}

void Truck(QPainter &p)
{
    Outline(p, kPaper);
    p.drawRect(QRectF(6, 18, 90, 54));
    Outline(p, kBlue);
    p.drawPolygon(QPolygonF({{96, 34}, {124, 34}, {144, 54}, {144, 72}, {96, 72}}));
    Outline(p, kSky);
    p.drawPolygon(QPolygonF({{104, 40}, {122, 40}, {134, 54}, {104, 54}}));
    Wheel(p, {30, 76}, 12);
    Wheel(p, {66, 76}, 12);
    Wheel(p, {122, 76}, 12);
}

void Bus(QPainter &p)
{
    Outline(p, kYellow);
    p.drawRoundedRect(QRectF(6, 16, 138, 58), 8, 8);
    Outline(p, kSky);
    for (int k = 0; k < 5; ++k)
        p.drawRect(QRectF(14 + 22 * k, 26, 16, 18));
    p.drawRect(QRectF(124, 26, 14, 36));
    Wheel(p, {34, 76}, 12);
    Wheel(p, {112, 76}, 12);
}

void Bicycle(QPainter &p)
{
    Stroke(p, kInk, 4);
    p.drawEllipse(QPointF(36, 66), 24, 24);
    p.drawEllipse(QPointF(114, 66), 24, 24);
    Stroke(p, kGreen, 5);
    p.drawPolyline(QPolygonF({{36, 66}, {62, 36}, {100, 36}, {114, 66}}));
    p.drawPolyline(QPolygonF({{36, 66}, {74, 66}, {62, 36}}));
    p.drawLine(QPointF(74, 66), QPointF(100, 36));
    Stroke(p, kInk, 5);
    p.drawLine(QPointF(56, 26), QPointF(70, 26));
    p.drawLine(QPointF(100, 36), QPointF(96, 20));
    p.drawLine(QPointF(90, 20), QPointF(104, 20));
}

void Airplane(QPainter &p)
{
    Outline(p, kGrey);
    p.drawPolygon(QPolygonF({{64, 50}, {48, 12}, {62, 12}, {92, 50}}));
    p.drawPolygon(QPolygonF({{64, 50}, {48, 88}, {62, 88}, {92, 50}}));
    p.drawPolygon(QPolygonF({{20, 50}, {10, 30}, {20, 30}, {34, 50}}));
    p.drawPolygon(QPolygonF({{20, 50}, {10, 70}, {20, 70}, {34, 50}}));
    Outline(p, kPaper);
    QPainterPath body;
    body.moveTo(12, 44);
    body.lineTo(126, 44);
    body.cubicTo(142, 44, 142, 56, 126, 56);
    body.lineTo(12, 56);
    body.closeSubpath();
    p.drawPath(body);
}

void Ship(QPainter &p)
{
    Outline(p, kPaper);
    p.drawRect(QRectF(44, 30, 60, 22));
    Outline(p, kRed);
    p.drawRect(QRectF(84, 12, 14, 18));
    Outline(p, kBlue);
    p.drawPolygon(QPolygonF({{8, 52}, {142, 52}, {124, 80}, {24, 80}}));
    Stroke(p, kSky, 4);
    QPainterPath waves;
    waves.moveTo(4, 90);
    for (int k = 0; k < 6; ++k)
        waves.quadTo(16 + 24 * k, 82, 28 + 24 * k, 90);
    p.drawPath(waves);
}

void Train(QPainter &p)
{
    Outline(p, kGreen);
    p.drawRect(QRectF(40, 30, 100, 42));
    p.drawRect(QRectF(104, 12, 36, 18));
    Outline(p, kInk);
    p.drawRect(QRectF(52, 14, 12, 16));
    Outline(p, kSky);
    p.drawRect(QRectF(112, 36, 20, 16));
    Outline(p, kRed);
    p.drawPolygon(QPolygonF({{40, 52}, {40, 72}, {16, 72}}));
    Wheel(p, {60, 78}, 10);
    Wheel(p, {88, 78}, 10);
    Wheel(p, {120, 78}, 10);
    Stroke(p, kInk, 3);
    p.drawLine(QPointF(4, 90), QPointF(146, 90));
}

void Scooter(QPainter &p)
{
    Stroke(p, kInk, 5);
    p.drawLine(QPointF(112, 70), QPointF(100, 18));
    p.drawLine(QPointF(90, 18), QPointF(110, 18));
    Outline(p, kOrange);
    p.drawRoundedRect(QRectF(28, 60, 86, 10), 4, 4);
    Wheel(p, {34, 76}, 12);
    Wheel(p, {116, 76}, 12);
}

// ---------------------------------------------------------------- the library

std::vector<Category> Library()
{
    const int sq = 240; // pixels of the square pictures
    const auto square = [&](const char *name, std::function<void(QPainter &)> draw) {
        return Drawing{name, sq, sq, std::move(draw)};
    };
    const auto wide = [&](const char *name, std::function<void(QPainter &)> draw) {
        return Drawing{name, 300, 200, std::move(draw)};
    };
    return {
        {"arrows", 120001,
         {square("arrow-right", [](QPainter &p) { Arrow(p, 0, kBlue); }),
          square("arrow-down", [](QPainter &p) { Arrow(p, 90, kBlue); }),
          square("arrow-left", [](QPainter &p) { Arrow(p, 180, kBlue); }),
          square("arrow-up", [](QPainter &p) { Arrow(p, 270, kBlue); }),
          square("arrow-up-right", [](QPainter &p) { Arrow(p, -45, kRed); }),
          square("arrow-down-right", [](QPainter &p) { Arrow(p, 45, kRed); }),
          square("arrow-down-left", [](QPainter &p) { Arrow(p, 135, kRed); }),
          square("arrow-up-left", [](QPainter &p) { Arrow(p, 225, kRed); }),
          square("arrow-both", DoubleArrow), square("arrow-turn", TurnArrow),
          square("arrows-circle", CircleArrows), square("chevrons", Chevrons)}},
        {"signs", 120002,
         {square("warning", Warning), square("high-voltage", HighVoltage), square("stop", Stop),
          square("prohibited", Prohibited), square("information", Info), square("check", Check),
          square("cross", Cross), square("question", Question), square("this-way-up", ThisWayUp)}},
        {"frames", 120003,
         {wide("frame-plain", PlainFrame), wide("frame-rounded", RoundedFrame), wide("frame-double", DoubleFrame),
          wide("frame-oval", OvalFrame), wide("frame-dashed", DashedFrame), wide("frame-scalloped", ScallopedFrame),
          wide("frame-corners", CornerFrame), wide("frame-ticket", TicketFrame), wide("frame-banner", BannerFrame),
          wide("frame-starburst", StarburstFrame)}},
        {"office", 120004,
         {square("envelope", Envelope), square("folder", Folder), square("document", Document),
          square("pencil", Pencil), square("paperclip", Paperclip), square("clock", Clock),
          square("calendar", Calendar), square("printer", Printer), square("scissors", Scissors),
          square("light-bulb", LightBulb)}},
        {"food", 120005,
         {square("apple-red", [](QPainter &p) { Apple(p, kRed); }),
          square("apple-green", [](QPainter &p) { Apple(p, QColor(0x8c, 0xc6, 0x3f)); }),
          square("cherries", Cherries), square("coffee", Coffee), square("pizza", Pizza),
          square("ice-cream", IceCream), square("fish", Fish), square("bread", Bread), square("cheese", Cheese),
          square("wine-glass", Glass)}},
        {"transport", 120006,
         {wide("car", Car), wide("truck", Truck), wide("bus", Bus), wide("bicycle", Bicycle),
          wide("airplane", Airplane), wide("ship", Ship), wide("train", Train), wide("scooter", Scooter)}},
    };
}

QImage Render(const Drawing &d)
{
    QImage image(d.width, d.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The grid is 100 units high; wide pictures are 150 units across.
    const double scale = d.height / 100.0;
    p.scale(scale, scale);
    d.draw(p);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray Png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        std::fprintf(stderr, "gen_clipart: cannot encode a PNG\n");
        std::exit(1);
    }
    return bytes;
}

// The category's sheet: every picture scaled into the box of its cell.
QImage Sheet(const std::vector<QImage> &pictures)
{
    const int rows = (static_cast<int>(pictures.size()) + kClipArtColumns - 1) / kClipArtColumns;
    QImage sheet(kClipArtSheetWidth, rows * kClipArtCellPitch, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (size_t k = 0; k < pictures.size(); ++k) {
        const QRect box = ClipArtBox(static_cast<int32_t>(k + 1));
        const QImage thumb =
            pictures[k].scaled(box.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawImage(box.x() + (box.width() - thumb.width()) / 2, box.y() + (box.height() - thumb.height()) / 2,
                    thumb);
    }
    p.end();
    return sheet;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: gen_clipart <clipart.dat> [<png folder>]\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    const QString pngFolder = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (!pngFolder.isEmpty())
        QDir().mkpath(pngFolder);

    platform::RecordSet table;
    table.Fields().Append(QString::fromLatin1(kClipArtFieldCategory), platform::adVarWChar, 50);
    table.Fields().Append(QString::fromLatin1(kClipArtFieldLangId), platform::adInteger);
    table.Fields().Append(QString::fromLatin1(kClipArtFieldImage), platform::adLongVarBinary);
    table.Fields().Append(QString::fromLatin1(kClipArtFieldWidth), platform::adInteger);
    table.Fields().Append(QString::fromLatin1(kClipArtFieldHeight), platform::adInteger);
    table.Open();

    for (const Category &category : Library()) {
        std::vector<QImage> pictures;
        for (const Drawing &d : category.drawings) {
            const QImage image = Render(d);
            const QByteArray png = Png(image);
            table.AddNew({QString::fromLatin1(category.key), category.textId, png, d.width, d.height});
            pictures.push_back(image);
            if (!pngFolder.isEmpty()) {
                QFile file(QDir(pngFolder).filePath(QStringLiteral("%1-%2.png").arg(QString::fromLatin1(category.key),
                                                                                     QString::fromLatin1(d.name))));
                if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size()) {
                    std::fprintf(stderr, "gen_clipart: cannot write %s\n", qPrintable(file.fileName()));
                    return 1;
                }
            }
        }
        const QImage sheet = Sheet(pictures);
        table.AddNew({QString::fromLatin1(kClipArtSheetKey), category.textId, Png(sheet), sheet.width(), sheet.height()});
    }
    QDir().mkpath(QFileInfo(output).absolutePath());
    try {
        table.Save(output);
    } catch (const platform::ComError &e) {
        std::fprintf(stderr, "gen_clipart: %s\n", qPrintable(e.Description()));
        return 1;
    }
    return 0;
}
