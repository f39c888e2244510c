#include "platform/TextFonts.h"

#include <vector>

namespace platform {

bool SetGlyphByGlyph(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool plain = (u >= 0x20 && u < 0x0300) || u == u'\t' || (u >= 0x0370 && u < 0x0483) ||
                           (u >= 0x048a && u < 0x0590) || (u >= 0x2010 && u <= 0x2028) ||
                           (u >= 0x2030 && u <= 0x205e) || (u >= 0x20a0 && u < 0x20d0) || (u >= 0x2100 && u < 0x2150);
        if (!plain)
            return false;
    }
    return true;
}

const QFont &FontForText(const QFont &font, const QString &text)
{
    if ((font.styleStrategy() & QFont::PreferNoShaping) || !SetGlyphByGlyph(text))
        return font;
    struct Variant {
        QFont font;
        QFont glyphByGlyph;
    };
    thread_local std::vector<Variant> known;
    for (const Variant &v : known)
        if (v.font == font && v.font.resolveMask() == font.resolveMask())
            return v.glyphByGlyph;
    QFont plain = font;
    plain.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    if (known.size() >= 8)
        known.erase(known.begin());
    known.push_back({font, plain});
    return known.back().glyphByGlyph;
}

} // namespace platform
