#include "app/dialogs/options/OptionSettings.h"

#include "app/host/JobHost.h"
#include "app/mainwindow/MainWindowOptions.h"
#include "app/shell/IconSizes.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "platform/ComError.h"

#include <algorithm>
#include <array>

namespace Quillmark5 {

using kvLabelPrinter5::LabelPrinter;

namespace {

// The colour defaults: OLE colours, system colours as 0x80000000 + index.
constexpr uint32_t kSysAppWorkspace = 0x8000000C;
constexpr uint32_t kSysButtonFace = 0x8000000F;
constexpr uint32_t kSysButtonText = 0x80000012;
constexpr uint32_t kSysHighlight = 0x8000000D;

// Placements of the tool palette by list entry.
constexpr std::array<int32_t, 5> kToolBoxByEntry{1, 2, 4, 3, 5};

QVariant OptionInt(int64_t value)
{
    return QVariant::fromValue(static_cast<int32_t>(value));
}

QVariant OptionColor(uint32_t color)
{
    return QVariant::fromValue(color);
}

// value when it lies within [low, high], else fallback.
QVariant OptionInRange(int64_t value, int64_t low, int64_t high, int64_t fallback)
{
    return OptionInt(value >= low && value <= high ? value : fallback);
}

int32_t OptionToInt(const QVariant &value)
{
    return value.toInt();
}

uint32_t OptionToColor(const QVariant &value)
{
    return value.toUInt();
}

} // namespace

QString OptionColorSettingName(const QString &key)
{
    return QStringLiteral("OptionColor") + key;
}

OptionSettings::OptionSettings(LabelPrinter &control, IJobHost *host, const QFont &dialogFont)
    : control_(control), host_(host), view_(host ? host->ViewSettings() : nullptr), dialogFont_(dialogFont)
{
}

const QStringList &OptionSettings::Keys()
{
    static const QStringList keys{
        "ColorBack",      "ColorEdge",        "ColorEmpty",         "ColorOutline",         "ColorPaper",
        "ShadowSize",     "EmptySpace",       "ColorRulerHBack",    "ColorRulerHFore",      "ColorRulerVBack",
        "ColorRulerVFore", "FontRuler",       "RulerView",          "MouseTracking",        "ColorMargins",
        "MarginMode",     "SelectionFillColor", "SelectionFillOpacity", "SelectionFrameMode", "SelectionFrameColor",
        "MoveContents",   "StartRow",         "StartCol",           "ResetStart",           "MaxJobPages",
        "LoadLastPrinter", "UpdateLayout",    "CropMarksMode",      "CropMarksColor",       "WarningDelete",
        "ShowToolTip",    "WarningMerge",     "EditAutoStart",      "UnitOfMeasure",        "Language",
        "MainIconSize",   "ToolbarIconSize",  "ShowToolBox"};
    return keys;
}

QStringList OptionSettings::PageKeys(int32_t page)
{
    switch (page) {
    case kOptionsGeneral: return {"WarningDelete", "ShowToolTip", "WarningMerge", "EditAutoStart"};
    case kOptionsSheet:
        return {"ColorBack", "ColorEdge", "ColorEmpty", "ColorOutline", "ColorPaper", "ShadowSize", "EmptySpace"};
    case kOptionsRulers:
        return {"ColorRulerHBack", "ColorRulerHFore", "ColorRulerVBack", "ColorRulerVFore",
                "FontRuler",       "RulerView",       "MouseTracking"};
    case kOptionsMargins: return {"ColorMargins", "MarginMode"};
    case kOptionsSelection:
        return {"SelectionFillColor", "SelectionFillOpacity", "SelectionFrameMode", "SelectionFrameColor",
                "MoveContents"};
    case kOptionsPrint:
        return {"StartRow",        "StartCol",     "ResetStart",    "MaxJobPages",
                "LoadLastPrinter", "UpdateLayout", "CropMarksMode", "CropMarksColor"};
    case kOptionsInterface: return {"MainIconSize", "ShowToolBox", "ToolbarIconSize"};
    default: return {};
    }
}

bool OptionSettings::IsColorKey(const QString &key)
{
    return key.startsWith(QLatin1String("Color")) || key == QLatin1String("SelectionFillColor") ||
           key == QLatin1String("SelectionFrameColor") || key == QLatin1String("CropMarksColor");
}

int32_t OptionSettings::ToolBoxIndexFromValue(int32_t value)
{
    const auto *found = std::find(kToolBoxByEntry.begin(), kToolBoxByEntry.end(), value);
    return found == kToolBoxByEntry.end() ? 0 : static_cast<int32_t>(found - kToolBoxByEntry.begin());
}

int32_t OptionSettings::ToolBoxValueFromIndex(int32_t index)
{
    return index >= 0 && index < static_cast<int32_t>(kToolBoxByEntry.size()) ? kToolBoxByEntry[size_t(index)] : 0;
}

void OptionSettings::Add(const QString &key, const QVariant &initial, const QVariant &fallback)
{
    settings_[key] = OptionProperty{initial, initial, fallback};
}

void OptionSettings::BuildSettings()
{
    settings_.clear();
    LabelPrinter &c = control_;
    Add("ColorBack", OptionColor(c.ColorBack()), OptionColor(kSysAppWorkspace));
    Add("ColorEdge", OptionColor(c.ColorEdge()), OptionColor(0));
    Add("ColorEmpty", OptionColor(c.ColorEmpty()), OptionColor(0xE0E0E0));
    Add("ColorOutline", OptionColor(c.ColorOutline()), OptionColor(0x808080));
    Add("ColorPaper", OptionColor(c.ColorPaper()), OptionColor(0xFFFFFF));
    // The boxes take two digits.
    Add("ShadowSize", OptionInRange(c.ShadowSize(), 0, 99, 8), OptionInt(8));
    Add("EmptySpace", OptionInRange(c.EmptySpace(), 0, 99, 12), OptionInt(12));
    Add("ColorRulerHBack", OptionColor(c.ColorRulerHBack()), OptionColor(kSysButtonFace));
    Add("ColorRulerHFore", OptionColor(c.ColorRulerHFore()), OptionColor(0x0000FF));
    Add("ColorRulerVBack", OptionColor(c.ColorRulerVBack()), OptionColor(kSysButtonFace));
    Add("ColorRulerVFore", OptionColor(c.ColorRulerVFore()), OptionColor(0xFF0000));
    Add("FontRuler", QVariant::fromValue(c.FontRuler()), QVariant::fromValue(dialogFont_));
    Add("RulerView", OptionInRange(c.RulerView(), 0, 3, 3), OptionInt(3));
    Add("MouseTracking", c.MouseTracking(), false);
    Add("ColorMargins", OptionColor(c.ColorMargins()), OptionColor(kSysButtonText));
    Add("MarginMode", OptionInRange(c.MarginMode(), 0, 5, 2), OptionInt(2));
    Add("SelectionFillColor", OptionColor(c.SelectionFillColor()), OptionColor(kSysHighlight));
    Add("SelectionFillOpacity", OptionInt(c.SelectionFillOpacity()), OptionInt(0));
    Add("SelectionFrameMode", OptionInRange(c.SelectionFrameMode(), 0, 5, 4), OptionInt(4));
    Add("SelectionFrameColor", OptionColor(c.SelectionFrameColor()), OptionColor(0x0000FF));
    // There is no older desktop to leave out: contents move by default.
    Add("MoveContents", view_ ? view_->Options().MoveContents() : ReadSetting("MoveContents", true).toBool(), true);
    // 0-based entries of the start-position lists; a start beyond the sheet
    // shows the first entry.
    Add("StartRow", OptionInRange(int64_t(c.StartRow()) - 1, 0, std::max<int64_t>(c.LabelRows() - 1, 0), 0),
        OptionInt(0));
    Add("StartCol", OptionInRange(int64_t(c.StartCol()) - 1, 0, std::max<int64_t>(c.LabelCols() - 1, 0), 0),
        OptionInt(0));
    Add("ResetStart", ReadSetting("ResetStart", false).toBool(), false);
    Add("MaxJobPages", OptionInRange(c.MaxPagesForPrintJob(), 1, 999, 100), OptionInt(100));
    Add("LoadLastPrinter", ReadSetting("LoadLastPrinter", false).toBool(), false);
    Add("UpdateLayout", ReadSetting("UpdateLayout", true).toBool(), true);
    Add("CropMarksMode", OptionInRange(c.CropMarksMode(), 0, 4, 0), OptionInt(0));
    Add("CropMarksColor", OptionColor(c.CropMarksColor()), OptionColor(0));
    if (view_) {
        MainWindowOptions &o = view_->Options();
        Add("WarningDelete", o.WarningDelete(), true);
        Add("ShowToolTip", o.ShowToolTip(), true);
        Add("WarningMerge", OptionInRange(o.WarningMerge(), 0, 2, 2), OptionInt(2));
    } else {
        Add("WarningDelete", ReadSetting("WarningDelete", true).toBool(), true);
        Add("ShowToolTip", ReadSetting("ShowToolTip", true).toBool(), true);
        Add("WarningMerge", OptionInRange(ReadSetting("WarningMerge", 2).toInt(), 0, 2, 2), OptionInt(2));
    }
    Add("EditAutoStart", ReadSetting("EditAutoStart", true).toBool(), true);
    Add("UnitOfMeasure", OptionInRange(int64_t(c.RulersMode()) - 1, 0, 1, 0), OptionInt(1));
    // The language in use is also its own default: Default never changes it.
    Add("Language", OptionInt(LanguageIndex()), OptionInt(LanguageIndex()));
    const int32_t mainDefault = DefaultIconSize(false);
    const int32_t toolDefault = DefaultIconSize(true);
    Add("MainIconSize", OptionInRange(ReadSetting("MainIconSize", mainDefault).toInt(), 0, 5, mainDefault),
        OptionInt(mainDefault));
    const int32_t toolSize = view_ ? view_->IconToolSize() : ReadSetting("ToolbarIconSize", toolDefault).toInt();
    Add("ToolbarIconSize", OptionInRange(toolSize, 0, 2, toolDefault), OptionInt(toolDefault));
    const int32_t placement = view_ ? view_->ShowToolBox() : ReadSetting("ShowToolBox", 2).toInt();
    Add("ShowToolBox", OptionInRange(placement, 1, 5, 2), OptionInt(2));
}

const OptionProperty &OptionSettings::Setting(const QString &key) const
{
    const auto found = settings_.find(key);
    if (found == settings_.end())
        throw platform::ComError(platform::kErrInvalidProcedureCall, QString(),
                                 platform::StandardErrorText(platform::kErrInvalidProcedureCall));
    return found->second;
}

void OptionSettings::SetCurrent(const QString &key, const QVariant &value)
{
    Setting(key);
    settings_[key].Current = value;
}

void OptionSettings::ResetToDefault(const QString &key)
{
    Setting(key);
    OptionProperty &p = settings_[key];
    p.Current = p.Default;
}

void OptionSettings::ResetPage(int32_t page)
{
    for (const QString &key : PageKeys(page)) {
        ResetToDefault(key);
        if (IsColorKey(key))
            StoreSetting(OptionColorSettingName(key), QString());
    }
}

QVariant OptionSettings::Value(const QString &key, Which which) const
{
    const OptionProperty &p = Setting(key);
    return which == Which::Initial ? p.Initial : p.Current;
}

bool OptionSettings::ApplySettings()
{
    const int32_t languageBefore = LanguageIndex();
    Push(Which::Current);
    return LanguageIndex() != languageBefore;
}

void OptionSettings::RestoreInitialSettings()
{
    Push(Which::Initial);
}

void OptionSettings::Push(Which which)
{
    const auto v = [&](const char *key) { return Value(QString::fromLatin1(key), which); };
    const auto color = [&](const char *key) { return OptionToColor(v(key)); };
    const auto number = [&](const char *key) { return OptionToInt(v(key)); };
    LabelPrinter &c = control_;

    // The view's settings between one ScreenUpdate off and on: one redraw.
    c.SetScreenUpdate(false);
    try {
        c.SetColorBack(color("ColorBack"));
        c.SetColorEdge(color("ColorEdge"));
        c.SetColorEmpty(color("ColorEmpty"));
        c.SetColorOutline(color("ColorOutline"));
        c.SetColorPaper(color("ColorPaper"));
        c.SetShadowSize(static_cast<int16_t>(number("ShadowSize")));
        c.SetEmptySpace(static_cast<int16_t>(number("EmptySpace")));
        c.SetColorRulerHBack(color("ColorRulerHBack"));
        c.SetColorRulerHFore(color("ColorRulerHFore"));
        c.SetColorRulerVBack(color("ColorRulerVBack"));
        c.SetColorRulerVFore(color("ColorRulerVFore"));
        c.SetFontRuler(v("FontRuler").value<QFont>());
        c.SetRulerView(number("RulerView"));
        c.SetMouseTracking(v("MouseTracking").toBool());
        c.SetColorMargins(color("ColorMargins"));
        c.SetMarginMode(number("MarginMode"));
        c.SetSelectionFillColor(color("SelectionFillColor"));
        c.SetSelectionFillOpacity(static_cast<uint8_t>(std::clamp(number("SelectionFillOpacity"), 0, 255)));
        c.SetSelectionFrameMode(number("SelectionFrameMode"));
        c.SetSelectionFrameColor(color("SelectionFrameColor"));
        if (view_)
            view_->Options().SetMoveContents(v("MoveContents").toBool());
        c.SetStartRow(static_cast<int16_t>(number("StartRow") + 1));
        c.SetStartCol(number("StartCol") + 1);
        StoreSetting("ResetStart", v("ResetStart").toBool());
        c.SetMaxPagesForPrintJob(number("MaxJobPages"));
        StoreSetting("LoadLastPrinter", v("LoadLastPrinter").toBool());
        StoreSetting("UpdateLayout", v("UpdateLayout").toBool());
        c.SetCropMarksMode(number("CropMarksMode"));
        c.SetCropMarksColor(color("CropMarksColor"));
    } catch (...) {
        c.SetScreenUpdate(true);
        throw;
    }
    c.SetScreenUpdate(true);

    if (view_) {
        MainWindowOptions &o = view_->Options();
        o.SetWarningDelete(v("WarningDelete").toBool());
        o.SetShowToolTip(v("ShowToolTip").toBool());
        o.SetWarningMerge(number("WarningMerge"));
    }
    StoreSetting("EditAutoStart", v("EditAutoStart").toBool());
    if (view_)
        view_->Options().SetAutoStartEditor(v("EditAutoStart").toBool());

    const int32_t rulersMode = number("UnitOfMeasure") + 1;
    if (c.RulersMode() != rulersMode) {
        c.SetRulersMode(rulersMode);
        if (host_) {
            host_->UpdateLayoutInfo();
            host_->UnloadCachedEditForms();
        }
    }

    const int32_t language = number("Language");
    if (language != LanguageIndex()) {
        SetLanguageIndex(language);
        StoreSetting("Language", CurrentLanguageName());
        if (host_)
            host_->LoadLanguage();
    }

    StoreSetting("MainIconSize", number("MainIconSize"));
    StoreSetting("ToolbarIconSize", number("ToolbarIconSize"));
    StoreSetting("ShowToolBox", number("ShowToolBox"));
    if (view_) {
        view_->SetIconMainSize(number("MainIconSize"));
        view_->IconLoadMain();
        view_->SetIconToolSize(number("ToolbarIconSize"));
        view_->IconLoadTool();
        view_->SetShowToolBox(number("ShowToolBox"));
        if (which == Which::Current)
            view_->ToolbarResize();
        else
            view_->FormResize();
    }
}

} // namespace Quillmark5
