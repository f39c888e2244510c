// Every property of every element kind and of page boxes survives each way
// the program copies an object: save and load of the label file, copy and
// paste, cut and undo, and an edit ended with Cancel in the real editor.
// Each kind has one table of its properties (a setter giving two different
// non-default values and a getter); every case sets the whole table, runs
// the copy and reads the whole table back.
#include "app/mainwindow/JobFilesFixture.h"

#include "app/editors/barcode/BarcodeEditor.h"
#include "app/editors/graphic/GraphicEditor.h"
#include "app/editors/pagebox/PageBoxEditor.h"
#include "app/editors/text/TextEditor.h"
#include "app/editing/CutCopyPaste.h"
#include "app/shell/ProgramWindows.h"
#include "engine/barcode/Barcode.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/file/UndoHistory.h"
#include "engine/model/Barcodes.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/LabelElements.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/RtfStringEx.h"
#include "engine/model/RtfStringExs.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"

#include <QApplication>
#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <map>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;

namespace {

// One property: set(object, 1) and set(object, 2) give two different values,
// neither the one a new object has.
template <class T> struct Property {
    std::string name;
    std::function<void(T &, int)> set;
    std::function<QVariant(const T &)> get;
};
template <class T> using PropertyTable = std::vector<Property<T>>;

// What a paste leaves at the new object's values.
const std::set<std::string> kNotPasted = {"Name",      "Visible",  "MouseAware",   "DataFormat",
                                          "DataField", "DataMode", "CircleReverse"};

QString FillText(const std::shared_ptr<ColorPlus> &fill)
{
    if (!fill)
        return QStringLiteral("none");
    return QStringLiteral("%1/%2/%3/%4/%5/%6")
        .arg(fill->Color1())
        .arg(fill->Color2())
        .arg(fill->Blend1())
        .arg(fill->Blend2())
        .arg(double(fill->Angle()))
        .arg(fill->Tag().toString());
}

std::shared_ptr<ColorPlus> Fill(int v, int salt)
{
    auto fill = ColorPlus::Create();
    fill->SetColors(0x102030u * uint32_t(v) + uint32_t(salt), 0x030201u * uint32_t(v + salt), uint8_t(40 + v),
                    uint8_t(90 + salt), float(15 * v + salt));
    fill->SetTag(QStringLiteral("fill %1 %2").arg(v).arg(salt));
    return fill;
}

QString FontText(const std::shared_ptr<QFont> &font)
{
    return font ? QStringLiteral("%1/%2/%3/%4")
                      .arg(font->family())
                      .arg(font->pointSizeF())
                      .arg(font->bold())
                      .arg(font->italic())
                : QStringLiteral("none");
}

std::shared_ptr<QFont> Font(int v)
{
    auto font = std::make_shared<QFont>(v == 1 ? QStringLiteral("Courier New") : QStringLiteral("Times New Roman"));
    font->setPointSizeF(10 + v * 3);
    font->setBold(v == 1);
    font->setItalic(v == 2);
    return font;
}

QString ContentText(const std::shared_ptr<RtfStringExs> &list)
{
    QStringList parts;
    if (list)
        for (const auto &chunk : *list)
            parts << QStringLiteral("%1:%2:%3:%4")
                         .arg(chunk->ExStringType())
                         .arg(chunk->PlainText(), chunk->Field())
                         .arg(chunk->CounterStep());
    return parts.join(QLatin1Char('|'));
}

void SetContent(RtfStringExs &list, int v)
{
    list.Clear();
    list.Add(kvest_PlainText, v == 1 ? QStringLiteral("ABC") : QStringLiteral("XYZ9"));
    if (v == 2)
        list.Add(kvest_PlainText, QStringLiteral("Q"));
}

QByteArray PictureBytes(int v)
{
    QImage image(v + 1, v + 2, QImage::Format_RGB32);
    image.fill(v == 1 ? Qt::red : Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray HeldPicture(const ImagePlus &image)
{
    return image.ImageType() == kvIP_Gdiplus ? image.GdipSourceStream() : image.ImageData();
}

// Rows of a property with a getter and setter of that name.
// clang-format off
#define KV_VALUE(T, Type, Name, v1, v2) \
    Property<T>{#Name, [](T &o, int v) { o.Set##Name(v == 1 ? (v1) : (v2)); }, \
                [](const T &o) { return QVariant(Type(o.Name())); }}
#define KV_INT(T, Name, v1, v2) KV_VALUE(T, int, Name, v1, v2)
#define KV_FLOAT(T, Name, v1, v2) KV_VALUE(T, float, Name, v1, v2)
#define KV_BOOL(T, Name) \
    Property<T>{#Name, [](T &o, int) { o.Set##Name(!o.Name()); }, [](const T &o) { return QVariant(bool(o.Name())); }}
// Two-valued: each set gives the other value.
#define KV_TOGGLE(T, Name, a, b) \
    Property<T>{#Name, [](T &o, int) { o.Set##Name(int(o.Name()) == (a) ? (b) : (a)); }, \
                [](const T &o) { return QVariant(int(o.Name())); }}
// clang-format on

// The values every moveable has.
template <class T> PropertyTable<T> MoveableProperties()
{
    return {
        KV_TOGGLE(T, BackStyle, kvBS_Opaque, kvBS_Transparent),
        {"BackColors", [](T &o, int v) { o.SetBackColors(Fill(v, 1)); },
         [](const T &o) { return QVariant(FillText(o.BackColors())); }},
        {"Rotation", [](T &o, int v) { o.Geometrics()->SetRotation(v == 1 ? 30.0f : 275.5f); },
         [](const T &o) { return QVariant(o.Geometrics()->Rotation()); }},
        {"Box", [](T &o, int v) { o.Geometrics()->PhysicalMove(3.0f * v, 4.0f * v, 20.0f + v, 10.0f + v); },
         [](const T &o) {
             const auto g = o.Geometrics();
             return QVariant(QStringLiteral("%1,%2,%3,%4")
                                 .arg(double(g->PhysicalL()))
                                 .arg(double(g->PhysicalT()))
                                 .arg(double(g->PhysicalW()))
                                 .arg(double(g->PhysicalH())));
         }},
        {"Name", [](T &o, int v) { o.SetName(QStringLiteral("named %1").arg(v)); },
         [](const T &o) { return QVariant(o.Name()); }},
        {"Visible", [](T &o, int) { o.SetVisible(!o.Visible()); }, [](const T &o) { return QVariant(o.Visible()); }},
        {"MouseAware", [](T &o, int) { o.SetMouseAware(!o.MouseAware()); },
         [](const T &o) { return QVariant(o.MouseAware()); }},
        {"Tag", [](T &o, int v) { o.SetTag(QStringLiteral("tag %1").arg(v)); }, [](const T &o) { return o.Tag(); }},
    };
}

template <class T> PropertyTable<T> ElementProperties()
{
    auto table = MoveableProperties<T>();
    table.push_back({"DataFormat", [](T &o, int v) { o.SetDataFormat(QStringLiteral("0.%1").arg(v)); },
                     [](const T &o) { return QVariant(o.DataFormat()); }});
    table.push_back({"DataField", [](T &o, int v) { o.SetDataField(QStringLiteral("Field%1").arg(v)); },
                     [](const T &o) { return QVariant(o.DataField()); }});
    table.push_back(
        {"DataMode", [](T &o, int v) { o.SetDataMode(v + 1); }, [](const T &o) { return QVariant(o.DataMode()); }});
    return table;
}

template <class T> void Append(PropertyTable<T> &table, const PropertyTable<T> &more)
{
    table.insert(table.end(), more.begin(), more.end());
}

// The active-text content of barcodes, texts and page boxes.
template <class T> Property<T> ContentProperty()
{
    return {"Content", [](T &o, int v) { SetContent(*o.RtfExs(), v); },
            [](const T &o) { return QVariant(ContentText(o.RtfExs())); }};
}

// The body of texts and page boxes: content and font.
template <class T> PropertyTable<T> TextBodyProperties()
{
    return {
        ContentProperty<T>(),
        {"Font", [](T &o, int v) { o.SetFont(Font(v)); }, [](const T &o) { return QVariant(FontText(o.font())); }},
    };
}

// The fore and border fills of texts, graphics and page boxes.
template <class T> PropertyTable<T> ForeAndBorderFillProperties()
{
    return {
        {"ForeColors", [](T &o, int v) { o.SetForeColors(Fill(v, 2)); },
         [](const T &o) { return QVariant(FillText(o.ForeColors())); }},
        {"BorderColors", [](T &o, int v) { o.SetBorderColors(Fill(v, 3)); },
         [](const T &o) { return QVariant(FillText(o.BorderColors())); }},
    };
}

PropertyTable<Barcode> BarcodeProperties()
{
    auto t = ElementProperties<Barcode>();
    const PropertyTable<Barcode> own = {
        ContentProperty<Barcode>(),
        KV_INT(Barcode, CodeType, kvCode128, kvQRCode),
        KV_INT(Barcode, ColorFore, 0x00FF00u, 0x0000FFu),
        {"FontName", [](Barcode &b, int v) { b.SetFontName(v == 1 ? "Courier New" : "Times New Roman"); },
         [](const Barcode &b) { return QVariant(b.FontName()); }},
        KV_FLOAT(Barcode, FontSize, 1.5f, 0.75f),
        KV_INT(Barcode, UPCAStyle, 1, 2),
        KV_INT(Barcode, Frame, 1, 2),
        KV_INT(Barcode, HumanReadable, kvBT_Top, kvBT_Hidden),
        KV_INT(Barcode, OptionalCheckSum, 1, 2),
        KV_INT(Barcode, Code11CheckDigits, 1, 2),
        KV_INT(Barcode, DataMatrixEncoding, 1, 2),
        KV_INT(Barcode, DataMatrixSymbolSize, 3, 4),
        KV_INT(Barcode, QRCodeEncoding, 1, 2),
        KV_INT(Barcode, QRCodeSymbolSize, 3, 4),
        KV_INT(Barcode, QRCodeErrorCorrectionLevel, 1, 2),
        KV_BOOL(Barcode, GS1128CheckAISequence),
        KV_TOGGLE(Barcode, QRCodeStringEncoding, 0, 1),
        KV_INT(Barcode, Code128Encoding, 1, 2),
        KV_INT(Barcode, PDF417EncodingMode, 1, 2),
        KV_INT(Barcode, PDF417ErrorCorrectionLevel, 3, 4),
        KV_INT(Barcode, Autosize, kvAS_AnchorLeft, kvAS_AnchorRight),
    };
    Append(t, own);
    return t;
}

PropertyTable<Text> TextProperties()
{
    auto t = ElementProperties<Text>();
    Append(t, TextBodyProperties<Text>());
    const PropertyTable<Text> own = {
        KV_INT(Text, TextAlignment, kvTA_Center | kvTA_Bottom, kvTA_Right | kvTA_Top),
        KV_INT(Text, TextFit, kvTF_Zoom, kvTF_ShrinkToFit),
        KV_BOOL(Text, WrapText),
        KV_FLOAT(Text, BorderSize, 1.25f, 2.5f),
        KV_TOGGLE(Text, BorderStyle, kvBS_Opaque, kvBS_Transparent),
        KV_BOOL(Text, DrawAsCircle),
        KV_FLOAT(Text, CircleLength, 0.5f, 0.75f),
        KV_FLOAT(Text, CircleStartAngle, 45.0f, 120.0f),
        KV_INT(Text, Shape, kvOTRoundRectangle, kvOTElliptical),
        KV_FLOAT(Text, ShapeRoundRectRatio, 0.25f, 0.4f),
        KV_FLOAT(Text, OutlineSize, 0.5f, 0.8f),
        KV_BOOL(Text, DrawOutlined),
        KV_TOGGLE(Text, OutlineFillStyle, kvBS_Opaque, kvBS_Transparent),
        KV_BOOL(Text, CircleReverse),
        KV_FLOAT(Text, TextRotation, 15.0f, 300.0f),
    };
    Append(t, own);
    Append(t, ForeAndBorderFillProperties<Text>());
    t.push_back({"OutlineColors", [](Text &o, int v) { o.SetOutlineColors(Fill(v, 4)); },
                 [](const Text &o) { return QVariant(FillText(o.OutlineColors())); }});
    return t;
}

template <class T> PropertyTable<T> PictureProperties()
{
    return {
        {"Picture", [](T &o, int v) { o.ImagePlus()->SetPicture(QVariant(PictureBytes(v))); },
         [](const T &o) { return QVariant(HeldPicture(*o.ImagePlus())); }},
        {"PictureAlign", [](T &o, int v) { o.ImagePlus()->SetPictureAlign(v == 1 ? kvPA_Center : kvPA_Zoom); },
         [](const T &o) { return QVariant(int(o.ImagePlus()->PictureAlign())); }},
        {"Alpha", [](T &o, int v) { o.ImagePlus()->SetAlpha(v == 1 ? 0.4f : 0.8f); },
         [](const T &o) { return QVariant(o.ImagePlus()->Alpha()); }},
        {"Gamma", [](T &o, int v) { o.ImagePlus()->SetGamma(v == 1 ? 0.6f : 0.2f); },
         [](const T &o) { return QVariant(o.ImagePlus()->Gamma()); }},
        {"Red", [](T &o, int v) { o.ImagePlus()->SetRed(v == 1 ? 0.2f : 0.6f); },
         [](const T &o) { return QVariant(o.ImagePlus()->Red()); }},
        {"Green", [](T &o, int v) { o.ImagePlus()->SetGreen(v == 1 ? 0.8f : 0.4f); },
         [](const T &o) { return QVariant(o.ImagePlus()->Green()); }},
        {"Blue", [](T &o, int v) { o.ImagePlus()->SetBlue(v == 1 ? 0.0f : 0.6f); },
         [](const T &o) { return QVariant(o.ImagePlus()->Blue()); }},
        {"InterpolationMode",
         [](T &o, int v) { o.ImagePlus()->SetInterpolationMode(v == 1 ? kvIM_HighQuality : kvIM_Bicubic); },
         [](const T &o) { return QVariant(int(o.ImagePlus()->InterpolationMode())); }},
    };
}

PropertyTable<Graphic> GraphicProperties()
{
    auto t = ElementProperties<Graphic>();
    const PropertyTable<Graphic> own = {
        KV_FLOAT(Graphic, BorderSize, 1.25f, 2.5f),
        KV_TOGGLE(Graphic, BorderStyle, kvBS_Opaque, kvBS_Transparent),
        KV_TOGGLE(Graphic, HatchStyle, kvBS_Opaque, kvBS_Transparent),
        KV_INT(Graphic, HatchPattern, 3, 5),
        KV_BOOL(Graphic, HatchReverse),
        KV_INT(Graphic, Shape, kvOTRoundRectangle, kvOTElliptical),
        KV_FLOAT(Graphic, ShapeRoundRectRatio, 0.25f, 0.4f),
        KV_TOGGLE(Graphic, LineStyle, kvBS_Opaque, kvBS_Transparent),
        KV_INT(Graphic, LineMode, 1, 2),
        KV_INT(Graphic, LineStartCap, kvLC_LineCapRound, kvLC_LineCapTriangle),
        KV_INT(Graphic, LineEndCap, kvLC_LineCapTriangle, kvLC_LineCapRound),
        KV_INT(Graphic, LineDashCap, kvDC_DashCapRound, kvDC_DashCapTriangle),
        KV_FLOAT(Graphic, LineSize, 0.75f, 1.5f),
        KV_TOGGLE(Graphic, LineOrientation, kvLO_Horizontal, kvLO_Vertical),
    };
    Append(t, own);
    Append(t, ForeAndBorderFillProperties<Graphic>());
    Append(t, PictureProperties<Graphic>());
    return t;
}

PropertyTable<PageBox> PageBoxProperties()
{
    auto t = MoveableProperties<PageBox>();
    Append(t, TextBodyProperties<PageBox>());
    const PropertyTable<PageBox> own = {
        KV_BOOL(PageBox, WrapText),
        KV_FLOAT(PageBox, BorderSize, 1.25f, 2.5f),
        KV_TOGGLE(PageBox, BorderStyle, kvBS_Opaque, kvBS_Transparent),
        KV_INT(PageBox, PageVisibility, kvPT_Odd, kvPT_FirstOnly | kvPT_Even),
        KV_TOGGLE(PageBox, Position, kvPBR_BelowLabels, kvPBR_AboveLabels),
        KV_INT(PageBox, Shape, kvOTRoundRectangle, kvOTElliptical),
        KV_FLOAT(PageBox, ShapeRoundRectRatio, 0.25f, 0.4f),
        KV_INT(PageBox, TextAlignment, kvTA_Center | kvTA_Bottom, kvTA_Right | kvTA_Top),
        KV_INT(PageBox, TextFit, kvTF_Zoom, kvTF_ShrinkToFit),
        KV_FLOAT(PageBox, TextRotation, 15.0f, 300.0f),
    };
    Append(t, own);
    Append(t, ForeAndBorderFillProperties<PageBox>());
    Append(t, PictureProperties<PageBox>());
    return t;
}

template <class T> void SetAll(T &object, const PropertyTable<T> &table, int v)
{
    for (const auto &p : table) {
        try {
            p.set(object, v);
        } catch (const std::exception &e) {
            ADD_FAILURE() << p.name << " refused value " << v << ": " << e.what();
        }
    }
}

template <class T> std::vector<QVariant> GetAll(const T &object, const PropertyTable<T> &table)
{
    std::vector<QVariant> values;
    for (const auto &p : table)
        values.push_back(p.get(object));
    return values;
}

// Every property of after equals before's, except those in `fresh`, which
// equal the new object's.
template <class T>
void ExpectSame(const PropertyTable<T> &table, const std::vector<QVariant> &before, const T &after,
                const std::set<std::string> &fresh = {}, const std::vector<QVariant> &newObject = {})
{
    const auto values = GetAll(after, table);
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].name == "Name" && !fresh.empty()) {
            EXPECT_NE(values[i], before[i]) << "a pasted copy is named as a new object";
            continue;
        }
        const bool isFresh = fresh.count(table[i].name) > 0;
        const QVariant &expected = isFresh ? newObject[i] : before[i];
        EXPECT_EQ(values[i], expected) << table[i].name << (isFresh ? " (a new object's)" : "");
    }
}

// The tables' first values are none a new object has, their second values
// differ from the first: a row that does not change its property would
// prove nothing.
template <class T> void ExpectTableChangesEverything(const PropertyTable<T> &table, T &fresh, T &set)
{
    const auto a = GetAll(fresh, table);
    SetAll(set, table, 1);
    const auto b = GetAll(set, table);
    SetAll(set, table, 2);
    const auto c = GetAll(set, table);
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_NE(a[i], b[i]) << table[i].name << " keeps the new object's value";
        EXPECT_NE(b[i], c[i]) << table[i].name << " has one value only";
    }
}

class PropertyRoundTripTest : public QuillmarkTest::JobFilesTest {
protected:
    // The real editors, for the whole program (the text editor registers
    // once only).
    void SetUp() override
    {
        JobFilesTest::SetUp();
        RegisterTextEditor();
        RegisterBarcodeEditor();
        RegisterGraphicEditor();
        RegisterPageBoxEditor();
    }
    // A window with an empty job of two groups, nothing to undo.
    std::unique_ptr<MainWindow> TwoGroupWindow()
    {
        auto window = StartedWindow();
        auto &c = *window->lbpMain();
        c.LabelGroups()->Clear();
        c.PageBoxes()->Clear();
        c.LabelGroups()->Add(1);
        c.LabelGroups()->Add(1);
        window->Options().SetAutoStartEditor(false);
        window->Options().SetWarningDelete(false);
        window->Session().ResetUndo();
        window->Session().SetIsDirty(false);
        return window;
    }
};

// The kinds of label elements, each with its table, its creation and its
// editor's Cancel.
template <class T> struct ElementKind {
    PropertyTable<T> table;
    std::function<std::shared_ptr<T>(LabelGroup &)> add;
    // The typed collection's item i of the group.
    std::function<std::shared_ptr<T>(LabelGroup &, int32_t)> item;
    // Changes every property while the editor is up, then presses Cancel.
    // Answers whether the editor came up.
    std::function<std::shared_ptr<bool>(const PropertyTable<T> &, const std::shared_ptr<T> &)> cancelEdit;
    // Values a paste gives whatever the copy held.
    std::map<std::string, QVariant> pasted = {};
};

template <class E, class T> auto CancelIn(void (*press)(E &))
{
    return [press](const PropertyTable<T> &table, const std::shared_ptr<T> &object) {
        auto shown = std::make_shared<bool>(false);
        QTimer::singleShot(0, [&table, object, press, shown] {
            auto *editor = dynamic_cast<E *>(QApplication::activeModalWidget());
            ASSERT_NE(editor, nullptr);
            *shown = true;
            SetAll(*object, table, 2);
            press(*editor);
        });
        return shown;
    };
}

ElementKind<Barcode> BarcodeKind()
{
    return {BarcodeProperties(), [](LabelGroup &g) { return g.Barcodes()->Add(kvCode39, QStringLiteral("A1")); },
            [](LabelGroup &g, int32_t i) { return g.Barcodes()->Item(i); },
            CancelIn<BarcodeEditor, Barcode>([](BarcodeEditor &e) { e.ClickButton(0); })};
}

ElementKind<Text> TextKind()
{
    return {TextProperties(), [](LabelGroup &g) { return g.Texts()->Add(QStringLiteral("text")); },
            [](LabelGroup &g, int32_t i) { return g.Texts()->Item(i); },
            CancelIn<TextEditor, Text>([](TextEditor &e) { e.CancelButton()->click(); })};
}

ElementKind<Graphic> GraphicKind()
{
    return {GraphicProperties(),
            [](LabelGroup &g) { return g.Graphics()->Add(); },
            [](LabelGroup &g, int32_t i) { return g.Graphics()->Item(i); },
            CancelIn<GraphicEditor, Graphic>([](GraphicEditor &e) { e.ClickButton(0); }),
            // Pasted where no record column can hold a picture: unbound.
            {{"DataMode", QVariant(1)}}};
}

template <class T> void SaveAndLoad(const ElementKind<T> &kind)
{
    auto source = LabelPrinter::Create();
    const auto element = kind.add(*source->LabelGroups()->Add(1));
    SetAll(*element, kind.table, 1);
    const auto before = GetAll(*element, kind.table);
    QVariant image = QByteArray();
    ASSERT_EQ(source->Save(image, kvFT_Labels), kvFT_Labels);
    auto loaded = LabelPrinter::Create();
    ASSERT_EQ(loaded->Load(image), kvFT_Labels);
    ASSERT_EQ(loaded->LabelGroups()->Count(), 1);
    ExpectSame(kind.table, before, *kind.item(*loaded->LabelGroups()->Item(1), 1));
}

template <class T> void CopyAndPaste(const ElementKind<T> &kind)
{
    // The buffer without a window: copied in group 1, pasted into group 2.
    auto control = LabelPrinter::Create();
    const auto from = control->LabelGroups()->Add(1);
    const auto to = control->LabelGroups()->Add(1);
    const auto element = kind.add(*from);
    const auto newObject = GetAll(*kind.add(*to), kind.table);
    SetAll(*element, kind.table, 1);
    element->SetSelected(true);
    auto before = GetAll(*element, kind.table);
    std::set<std::string> fresh = kNotPasted;
    for (size_t i = 0; i < kind.table.size(); ++i) {
        const auto given = kind.pasted.find(kind.table[i].name);
        if (given != kind.pasted.end()) {
            before[i] = given->second;
            fresh.erase(given->first);
        }
    }
    CutCopyPaste buffer;
    buffer.SetLabelPrinter(control);
    buffer.Copy(kAreaElements, element);
    SetAll(*element, kind.table, 2); // the buffer holds a copy, not the element
    buffer.Paste(2);
    ASSERT_EQ(to->LabelElements()->Count(), 2);
    const auto pasted = kind.item(*to, 2);
    EXPECT_TRUE(pasted->Selected());
    ExpectSame(kind.table, before, *pasted, fresh, newObject);
}

template <class T> void CutAndUndo(MainWindow &window, const ElementKind<T> &kind)
{
    const auto group = window.lbpMain()->LabelGroups()->Item(1);
    const auto element = kind.add(*group);
    SetAll(*element, kind.table, 1);
    window.Session().ResetUndo();
    const auto before = GetAll(*element, kind.table);
    element->SetSelected(true);
    window.State().LastSelMov = element;
    window.State().LastGroupClicked = 1;
    window.Editing().CutMoveable();
    ASSERT_EQ(group->LabelElements()->Count(), 0);
    window.Session().Undo();
    const auto back = window.lbpMain()->LabelGroups()->Item(1);
    ASSERT_EQ(back->LabelElements()->Count(), 1);
    ExpectSame(kind.table, before, *kind.item(*back, 1));
}

template <class T> void EditAndCancel(MainWindow &window, const ElementKind<T> &kind)
{
    const auto element = kind.add(*window.lbpMain()->LabelGroups()->Item(1));
    SetAll(*element, kind.table, 1);
    window.Session().ResetUndo();
    const auto before = GetAll(*element, kind.table);
    const auto shown = kind.cancelEdit(kind.table, element);
    window.Dialogs().EditElement(element);
    ASSERT_TRUE(*shown);
    ExpectSame(kind.table, before, *element);
    EXPECT_EQ(window.lbpMain()->UndoRedo()->UndoCount(), 0);
}

template <class T> void TablesChangeEverything(const ElementKind<T> &kind)
{
    auto control = LabelPrinter::Create();
    const auto group = control->LabelGroups()->Add(1);
    ExpectTableChangesEverything(kind.table, *kind.add(*group), *kind.add(*group));
}

#define KV_ROUND_TRIPS(K)                                                                                              \
    TEST_F(PropertyRoundTripTest, K##TableSetsEveryPropertyAway)                                                       \
    {                                                                                                                  \
        TablesChangeEverything(K##Kind());                                                                             \
    }                                                                                                                  \
    TEST_F(PropertyRoundTripTest, K##SaveAndLoadGiveBackEveryProperty)                                                 \
    {                                                                                                                  \
        SaveAndLoad(K##Kind());                                                                                        \
    }                                                                                                                  \
    TEST_F(PropertyRoundTripTest, K##CopyAndPasteGiveBackEveryPropertyAPasteTakes)                                     \
    {                                                                                                                  \
        CopyAndPaste(K##Kind());                                                                                       \
    }                                                                                                                  \
    TEST_F(PropertyRoundTripTest, K##CutAndUndoGiveBackEveryProperty)                                                  \
    {                                                                                                                  \
        auto window = TwoGroupWindow();                                                                                \
        CutAndUndo(*window, K##Kind());                                                                                \
    }                                                                                                                  \
    TEST_F(PropertyRoundTripTest, K##EditAndCancelGiveBackEveryProperty)                                               \
    {                                                                                                                  \
        auto window = TwoGroupWindow();                                                                                \
        EditAndCancel(*window, K##Kind());                                                                             \
    }

KV_ROUND_TRIPS(Barcode)
KV_ROUND_TRIPS(Text)
KV_ROUND_TRIPS(Graphic)

// ----- page boxes ------------------------------------------------------------

std::shared_ptr<PageBox> AddPageBox(LabelPrinter &control)
{
    return control.PageBoxes()->Add(QStringLiteral("box"));
}

TEST_F(PropertyRoundTripTest, PageBoxTableSetsEveryPropertyAway)
{
    const auto table = PageBoxProperties();
    auto control = LabelPrinter::Create();
    ExpectTableChangesEverything(table, *AddPageBox(*control), *AddPageBox(*control));
}

TEST_F(PropertyRoundTripTest, PageBoxSaveAndLoadGiveBackEveryProperty)
{
    const auto table = PageBoxProperties();
    auto source = LabelPrinter::Create();
    const auto box = AddPageBox(*source);
    SetAll(*box, table, 1);
    const auto before = GetAll(*box, table);
    QVariant image = QByteArray();
    ASSERT_EQ(source->Save(image, kvFT_Labels), kvFT_Labels);
    auto loaded = LabelPrinter::Create();
    ASSERT_EQ(loaded->Load(image), kvFT_Labels);
    ASSERT_EQ(loaded->PageBoxes()->Count(), 1);
    ExpectSame(table, before, *loaded->PageBoxes()->Item(1));
}

TEST_F(PropertyRoundTripTest, PageBoxCopyAndPasteGiveBackEveryPropertyAPasteTakes)
{
    const auto table = PageBoxProperties();
    auto control = LabelPrinter::Create();
    const auto box = AddPageBox(*control);
    auto freshBox = AddPageBox(*control);
    const auto fresh = GetAll(*freshBox, table);
    control->PageBoxes()->Remove(2);
    SetAll(*box, table, 1);
    box->SetSelected(true);
    auto before = GetAll(*box, table);
    CutCopyPaste buffer;
    buffer.SetLabelPrinter(control);
    buffer.Copy(kAreaPageBoxes, box);
    SetAll(*box, table, 2);
    buffer.Paste(1);
    ASSERT_EQ(control->PageBoxes()->Count(), 2);
    const auto pasted = control->PageBoxes()->Item(2);
    EXPECT_TRUE(pasted->Selected());
    // Page boxes always land 2 mm right of and below their original.
    const auto g = pasted->Geometrics();
    g->PhysicalMove(g->PhysicalL() - 2, g->PhysicalT() - 2, g->PhysicalW(), g->PhysicalH());
    ExpectSame(table, before, *pasted, kNotPasted, fresh);
}

TEST_F(PropertyRoundTripTest, PageBoxCutAndUndoGiveBackEveryProperty)
{
    const auto table = PageBoxProperties();
    auto window = TwoGroupWindow();
    const auto box = AddPageBox(*window->lbpMain());
    SetAll(*box, table, 1);
    window->Session().ResetUndo();
    const auto before = GetAll(*box, table);
    box->SetSelected(true);
    window->State().LastSelMov = box;
    window->Editing().CutMoveable();
    ASSERT_EQ(window->lbpMain()->PageBoxes()->Count(), 0);
    window->Session().Undo();
    ASSERT_EQ(window->lbpMain()->PageBoxes()->Count(), 1);
    ExpectSame(table, before, *window->lbpMain()->PageBoxes()->Item(1));
}

TEST_F(PropertyRoundTripTest, PageBoxEditAndCancelGiveBackEveryProperty)
{
    const auto table = PageBoxProperties();
    auto window = TwoGroupWindow();
    const auto box = AddPageBox(*window->lbpMain());
    SetAll(*box, table, 1);
    window->Session().ResetUndo();
    const auto before = GetAll(*box, table);
    const auto shown =
        CancelIn<PageBoxEditor, PageBox>([](PageBoxEditor &e) { e.CancelButton()->click(); })(table, box);
    window->Dialogs().EditPageBox(box);
    ASSERT_TRUE(*shown);
    ExpectSame(table, before, *box);
    EXPECT_EQ(window->lbpMain()->UndoRedo()->UndoCount(), 0);
}

} // namespace

} // namespace KV_UNITY_ID
