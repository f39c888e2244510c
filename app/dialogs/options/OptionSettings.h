// The 38 program-wide settings the options dialog edits, without a window:
// each with the value found at opening (Initial), the value being edited
// (Current) and its factory value (Default). Nothing reaches the label
// view, the main window or the stored settings until ApplySettings;
// RestoreInitialSettings pushes the opening values back, so that Cancel
// after Apply leaves everything as it was before the dialog opened.
//
// Values read at opening are checked: one outside what its list or box
// offers (a hand-edited settings file, a view setting out of range) opens
// on the setting's default, so every value applied is one the targets take.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <map>

namespace kvLabelPrinter5 {
class LabelPrinter;
}

namespace Quillmark5 {

class IJobHost;
class IViewSettingsHost;

// One setting's three values.
struct OptionProperty {
    QVariant Initial;
    QVariant Current;
    QVariant Default;
};

// The pages of the options dialog.
enum OptionsPageNumber : int32_t {
    kOptionsGeneral = 0,
    kOptionsSheet = 1,
    kOptionsRulers = 2,
    kOptionsMargins = 3,
    kOptionsSelection = 4,
    kOptionsPrint = 5,
    kOptionsInterface = 6,
    kOptionsPageCount = 7,
};

// The stored settings text of a colour's last picker state:
// "OptionColor" followed by the setting's key.
QString OptionColorSettingName(const QString &key);

class OptionSettings {
public:
    // control: the main window's label view; host: its window (null: the
    // window's values are left out, for a control on its own). dialogFont
    // is the ruler font's default.
    OptionSettings(kvLabelPrinter5::LabelPrinter &control, IJobHost *host, const QFont &dialogFont);

    // Reads the 38 settings anew from their sources.
    void BuildSettings();
    // The keys in build order.
    static const QStringList &Keys();
    // The keys the Default button resets on a page, and the colour keys
    // among them (their stored picker states are cleared).
    static QStringList PageKeys(int32_t page);
    static bool IsColorKey(const QString &key);

    bool Has(const QString &key) const { return settings_.count(key) != 0; }
    // A key that does not exist raises error 5.
    const OptionProperty &Setting(const QString &key) const;
    QVariant GetCurrent(const QString &key) const { return Setting(key).Current; }
    void SetCurrent(const QString &key, const QVariant &value);
    void ResetToDefault(const QString &key);
    // Current := Default for every setting of the page, and the stored
    // picker states of its colours written as "".
    void ResetPage(int32_t page);

    // Pushes every Current value to its target in the order the targets
    // need (one redraw of the view). True when the interface language
    // changed.
    bool ApplySettings();
    // Pushes every Initial value back.
    void RestoreInitialSettings();

    // The tool palette list: entries 0..4 stand for placements 1, 2, 4, 3,
    // 5; any other placement shows entry 0, any other entry gives 0.
    static int32_t ToolBoxIndexFromValue(int32_t value);
    static int32_t ToolBoxValueFromIndex(int32_t index);

private:
    enum class Which { Initial, Current };
    void Add(const QString &key, const QVariant &initial, const QVariant &fallback);
    void Push(Which which);
    QVariant Value(const QString &key, Which which) const;

    kvLabelPrinter5::LabelPrinter &control_;
    IJobHost *host_;
    IViewSettingsHost *view_;
    QFont dialogFont_;
    std::map<QString, OptionProperty> settings_;
};

} // namespace Quillmark5
