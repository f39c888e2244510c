// A plain line measures what the text layout measures for the same text,
// whatever character it ends with: its natural width (with the overhang of
// a last glyph that reaches past its advance), its advances and its line's
// metrics.
#include "platform/PlainTextLine.h"

#include <QImage>
#include <QRawFont>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

TEST(PlainTextLine, MeasuresEveryCharacterAsTheLayoutDoes)
{
    QImage device(10, 10, QImage::Format_RGB32);
    device.setDotsPerMeterX(11811); // 300 dpi
    device.setDotsPerMeterY(11811);
    struct Face {
        const char *family;
        double points;
        bool bold, italic;
    };
    for (const Face &face : {Face{"Liberation Sans", 9, false, false}, Face{"DejaVu Serif", 11, true, true},
                             Face{"DejaVu Sans Mono", 4.5, false, true}, Face{"Nimbus Sans", 23, true, false}}) {
        QFont asked(QString::fromLatin1(face.family));
        asked.setPointSizeF(face.points);
        asked.setBold(face.bold);
        asked.setItalic(face.italic);
        asked.setKerning(false);
        asked.setStyleStrategy(QFont::PreferNoShaping);
        const QFont font(asked, &device);
        const QRawFont raw = QRawFont::fromFont(font);
        int set = 0;
        for (char16_t u = 0x21; u < 0x0250; ++u) {
            if (u == 0x7f || (u >= 0x80 && u <= 0xa0) || u == 0xad)
                continue;
            const QString text = QStringLiteral("Ab ") + QChar(u);
            platform::PlainTextLine line;
            const bool plain = platform::SetPlainLine(font, text, &device, line);
            // A letter the face lacks is left to the layout (a fallback font).
            EXPECT_EQ(plain, raw.glyphIndexesForString(QString(QChar(u))).value(0) != 0) << face.family << " " << int(u);
            if (!plain)
                continue;
            ++set;
            QTextLayout layout(text, font, &device);
            layout.beginLayout();
            QTextLine laid = layout.createLine();
            laid.setLineWidth(1e7);
            layout.endLayout();
            ASSERT_EQ(layout.glyphRuns().size(), 1);
            EXPECT_EQ(line.width, laid.naturalTextWidth()) << face.family << " " << int(u);
            EXPECT_EQ(line.advance, laid.horizontalAdvance()) << face.family << " " << int(u);
            EXPECT_EQ(line.ascent, laid.ascent());
            EXPECT_EQ(line.descent, laid.descent());
            EXPECT_EQ(line.height, laid.height());
            EXPECT_EQ(line.glyphs, layout.glyphRuns().front().glyphIndexes()) << face.family << " " << int(u);
        }
        EXPECT_GT(set, 200) << face.family;
    }
    // Texts the layout sets otherwise, or that a line may not end with.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(10);
    platform::PlainTextLine line;
    for (const QString &text : {QString(), QStringLiteral("trailing "), QStringLiteral("tab\there"),
                                QStringLiteral("two\nlines"), QStringLiteral("\u0391\u03b8"), QStringLiteral("12 \u20ac"),
                                QStringLiteral("soft\u00adhyphen"), QStringLiteral("e\u0301")})
        EXPECT_FALSE(platform::SetPlainLine(font, text, &device, line)) << text.toStdString();
    for (const QFont &decorated : [&] {
             QFont u = font, s = font, o = font, k = font, sp = font;
             u.setUnderline(true);
             s.setStrikeOut(true);
             o.setOverline(true);
             k.setKerning(true);
             sp.setLetterSpacing(QFont::AbsoluteSpacing, 1);
             return std::vector<QFont>{u, s, o, k, sp};
         }())
        EXPECT_FALSE(platform::SetPlainLine(decorated, QStringLiteral("plain"), &device, line))
            << decorated.toString().toStdString();
}

} // namespace KV_UNITY_ID
