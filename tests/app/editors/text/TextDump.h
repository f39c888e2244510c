// Every property the text editor shows, snapshots or restores, as lines of
// text, so that a test can compare an element before and after.
#pragma once

#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "engine/model/RtfStringEx.h"
#include "engine/model/Text.h"

#include <QStringList>

namespace QuillmarkTest {

inline QString FillLine(const char *name, const std::shared_ptr<kvLabelPrinter5::ColorPlus> &fill)
{
    if (!fill)
        return QString::fromLatin1(name) + QStringLiteral(" none");
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
        .arg(QString::fromLatin1(name))
        .arg(fill->Color1())
        .arg(fill->Color2())
        .arg(fill->Blend1())
        .arg(fill->Blend2())
        .arg(fill->Angle())
        .arg(fill->Tag().toString().left(40).replace(QLatin1Char('\n'), QLatin1Char(',')));
}

inline QStringList ChunkLines(const kvLabelPrinter5::RtfStringExs &chunks)
{
    QStringList lines;
    for (const auto &c : chunks)
        lines << QStringLiteral("chunk %1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11|%12|%13|%14")
                     .arg(c->ExStringType())
                     .arg(c->PlainText(), c->Field())
                     .arg(c->Reference())
                     .arg(c->CounterStart())
                     .arg(c->CounterStep())
                     .arg(c->CounterNumDigits())
                     .arg(c->CounterType())
                     .arg(c->CounterUpdateAfterPrint())
                     .arg(c->Format())
                     .arg(c->CounterRepetitions())
                     .arg(c->CounterSeedAtGroupStart())
                     .arg(c->CounterWrapValue())
                     .arg(c->CounterSeedOffset());
    return lines;
}

inline QStringList DumpText(const kvLabelPrinter5::Text &t)
{
    QStringList lines = ChunkLines(*t.RtfExs());
    const auto g = t.Geometrics();
    lines << QStringLiteral("font ") + (t.font() ? t.font()->toString() : QString())
          << QStringLiteral("align %1 fit %2 wrap %3 textrot %4").arg(t.TextAlignment()).arg(t.TextFit()).arg(t.WrapText()).arg(t.TextRotation())
          << QStringLiteral("circle %1 start %2 length %3 reverse %4")
                 .arg(t.DrawAsCircle())
                 .arg(t.CircleStartAngle())
                 .arg(t.CircleLength())
                 .arg(t.CircleReverse())
          << FillLine("fore", t.ForeColors()) << FillLine("back", t.BackColors())
          << FillLine("border", t.BorderColors()) << FillLine("outline", t.OutlineColors())
          << QStringLiteral("backstyle %1 borderstyle %2 bordersize %3")
                 .arg(t.BackStyle())
                 .arg(t.BorderStyle())
                 .arg(t.BorderSize())
          << QStringLiteral("outlined %1 size %2 fill %3").arg(t.DrawOutlined()).arg(t.OutlineSize()).arg(t.OutlineFillStyle())
          << QStringLiteral("shape %1 ratio %2").arg(t.Shape()).arg(t.ShapeRoundRectRatio())
          << QStringLiteral("geometry %1 %2 %3 %4 rot %5")
                 .arg(g->PhysicalL())
                 .arg(g->PhysicalT())
                 .arg(g->PhysicalW())
                 .arg(g->PhysicalH())
                 .arg(g->Rotation())
          << QStringLiteral("mouse %1 name %2 tag %3").arg(t.MouseAware()).arg(t.Name(), t.Tag().toString());
    return lines;
}

} // namespace QuillmarkTest
