#include "engine/barcode/WidthCodedBarcode.h"

#include <algorithm>
#include <cstring>

namespace kvLabelPrinter5 {

using platform::kDT_Center;
using platform::kDT_NoClip;
using platform::kDT_SingleLine;
using platform::kDT_VCenter;

int32_t WidthCodedBarcode::UnitCount(const std::vector<uint8_t> &widths)
{
    int32_t n = 0;
    for (const uint8_t w : widths)
        n += w;
    return n;
}

void WidthCodedBarcode::AppendPattern(std::vector<uint8_t> &widths, const char *pattern, uint8_t wide)
{
    // A symbol appends a pattern per character: room for many at once.
    const size_t more = std::strlen(pattern);
    if (widths.size() + more > widths.capacity())
        widths.reserve(std::max<size_t>({widths.capacity() * 2, widths.size() + more, 128}));
    for (const char *p = pattern; *p; ++p) {
        const char c = *p;
        if (c == 'n' || c == 'N')
            widths.push_back(1);
        else if (c == 'w' || c == 'W')
            widths.push_back(wide);
        else if (c >= '1' && c <= '9')
            widths.push_back(static_cast<uint8_t>(c - '0'));
    }
}

platform::SymbolPtr WidthCodedBarcode::BuildElements(const Elements &e)
{
    const Geometry g = Measures();
    const auto font = MakeFont(g.fontFactor);
    if (!font)
        return nullptr;
    const BarcodeTextExtent ext = MeasureBarcodeText(*font, e.measured);
    const int32_t th = ext.cy;
    const double natural = e.barWidth + 2.0 * g.quiet;
    double W = natural;
    double s = 1.0;
    if (TextShown() && ext.cx > natural) {
        W = ext.cx;
        s = W / natural;
    }
    const double H = double(th) + g.band;
    auto emf = NewSymbol(W, H, e.description);
    if (!emf)
        return nullptr;
    if (!e.draw)
        return emf->Close();

    const QRgb color = BarColor();
    const int32_t Hi = RoundUnits(H);
    int32_t y1 = 0;
    int32_t y2 = -Hi;
    if (humanReadable_ == 1)
        y2 = -g.band;
    else if (humanReadable_ == 2)
        y1 = -th;
    int32_t x = RoundUnits(s * g.quiet);
    emf->ReserveRects((e.widths.size() + 1) / 2);
    // An element's width depends only on its units: each is worked out once.
    int32_t advance[256];
    bool known[256] = {};
    bool bar = true;
    for (const uint8_t w : e.widths) {
        if (!known[w]) {
            advance[w] = RoundUnits(s * RoundUnits(double(w) * g.unit));
            known[w] = true;
        }
        const int32_t next = x + advance[w];
        if (bar)
            emf->FillRect(x, y1, next, y2, color);
        x = next;
        bar = !bar;
    }
    DrawAfterBars(Layout{emf.get(), W, H, th, s});

    if (TextShown() && !e.shown.isEmpty()) {
        const bool below = humanReadable_ == 1;
        DrawBarcodeText(*emf, *font, color, 0, below ? -g.band : 0, RoundUnits(W), below ? -Hi : -th, e.shown,
                        kDT_Center | kDT_VCenter | kDT_SingleLine | kDT_NoClip);
    }
    return emf->Close();
}

} // namespace kvLabelPrinter5
