// The barcode elements of one label group, in the order they were added.
//
// The collection knows the barcode class only by name: Add and Item are
// templates over the element class, instantiated where they are called,
// so the code that calls them includes the barcode's header. The class
// needs, besides being a LabelElementBase:
//   static std::shared_ptr<B> Create();
//   bool SetCode(int32_t codeType, const QString &code);  // false: refused
//   std::shared_ptr<ColorPlus> BackColors() const;         // (inherited)
//   void SetBackStyle(int32_t);                            // (inherited)
//   void SetColorFore(platform::OleColor);
//   void SetFontName(const QString &);
#pragma once

#include "engine/control/SharedProcedures.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/ElementCollection.h"
#include "engine/model/LabelElementBase.h"
#include "engine/model/ModelTypes.h"
#include "platform/OleColor.h"

namespace kvLabelPrinter5 {

class Barcode;

class Barcodes final : public ElementCollection {
public:
    Barcodes() : ElementCollection(kDefaultNameBarcode) {}

    // A new barcode on top of the group's elements, named with the
    // control's NewBarcodeName and the first free number, with an opaque
    // background. A code the symbology refuses gives no object and changes
    // nothing. A width or height of 0 keeps the barcode's own. A value a
    // property refuses raises its error (380) and a key in use 457; the
    // group is unchanged.
    template <class B = Barcode>
    std::shared_ptr<B> Add(int32_t codeType, const QString &code, platform::OleColor colorBack = 0xFFFFFF,
                           platform::OleColor colorFore = 0, const QString &fontName = QStringLiteral("Arial"),
                           float left = 0, float top = 0, float width = 0, float height = 0, float rotation = 0,
                           const QString &key = QString())
    {
        return AddBarcode<B>([&](B &barcode) { return barcode.SetCode(codeType, code); }, colorBack, colorFore,
                             fontName, Placement{left, top, width, height, rotation}, key);
    }

    // A barcode for a label file's reader: as Add(kvEAN13, twelve zeros)
    // with the other arguments at their defaults, but its symbol is not
    // built (B::TakeReadPlaceholder); the file's entries follow.
    template <class B = Barcode> std::shared_ptr<B> AddForRead(const QString &key)
    {
        return AddBarcode<B>([](B &barcode) { return barcode.TakeReadPlaceholder(); }, 0xFFFFFF, 0,
                             QStringLiteral("Arial"), Placement{}, key);
    }

private:
    template <class B, class Accept>
    std::shared_ptr<B> AddBarcode(const Accept &accept, platform::OleColor colorBack, platform::OleColor colorFore,
                                  const QString &fontName, const Placement &placement, const QString &key)
    {
        const auto element =
            AddElement([] { return std::static_pointer_cast<LabelElementBase>(B::Create()); },
                       [&](LabelElementBase &e) { return accept(static_cast<B &>(e)); },
                       [&](LabelElementBase &e) {
                           auto &barcode = static_cast<B &>(e);
                           barcode.BackColors()->SetSolid(colorBack);
                           barcode.SetBackStyle(kvBS_Opaque);
                           barcode.SetColorFore(colorFore);
                           barcode.SetFontName(fontName);
                       },
                       placement, key);
        return std::static_pointer_cast<B>(element);
    }

public:
    template <class B = Barcode> std::shared_ptr<B> Item(const platform::CollectionPosition &indexKey) const
    {
        return std::static_pointer_cast<B>(ItemElement(indexKey));
    }
};

} // namespace kvLabelPrinter5
