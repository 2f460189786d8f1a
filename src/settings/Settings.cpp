#include "settings/Settings.h"

#include <algorithm>
#include <optional>

#include "helpers/NumberRules.h"
#include "platform/Color.h"

namespace settings {

namespace {

using platform::Text;
using platform::TextView;

// A value read with its default; an empty value stands for `whenEmpty`.
double ReadNumber(const IniAccess& ini, TextView key, TextView defaultValue, double whenEmpty) {
    const Text value = ini.ReadIni(kSection, key, defaultValue);
    return value.empty() ? whenEmpty : helpers::LeadingNumber(value);
}

// A 16-bit setting; a conversion that fails leaves the variable as it was.
void ReadFlag(const IniAccess& ini, TextView key, TextView defaultValue, std::int16_t whenEmpty,
              std::int16_t& variable) {
    const std::optional<std::int16_t> rounded =
        helpers::RoundTo16Bits(ReadNumber(ini, key, defaultValue, whenEmpty));
    if (rounded) {
        variable = *rounded;
    }
}

void ApplyColor(std::int16_t index, void (platform::TextBox::*setColor)(platform::Rgb),
                platform::TextBox& note) {
    if (const auto color = platform::PaletteColor(index)) {
        (note.*setColor)(*color);
    }
}

void LoadCaption(const IniAccess& ini, SettingsTargets targets) {
    targets.window.SetCaption(ini.ReadIni(kSection, u"Fiche_Caption", targets.window.Caption()));
    targets.app.SetTitle(targets.window.Caption());
}

// A window narrower or lower than one inch can hardly be seen or grabbed, and one of no size at
// all is never shown: a stored size below this gives this size, which the end writes back.
constexpr double kSmallestSide = 1440;

void LoadPlacement(const IniAccess& ini, platform::Window& window) {
    window.SetTop(ReadNumber(ini, u"Fiche_top", u"2970", 2970));
    window.SetLeft(ReadNumber(ini, u"Fiche_Left", u"3015", 3015));
    window.SetWidth(std::max(ReadNumber(ini, u"Fiche_width", u"6840", 6840), kSmallestSide));
    window.SetHeight(std::max(ReadNumber(ini, u"Fiche_Height", u"5190", 5190), kSmallestSide));
    if (const auto state = helpers::RoundTo16Bits(ReadNumber(ini, u"Fiche_State", u"0", 0))) {
        window.SetWindowState(*state);
    }
}

void LoadAppearance(const IniAccess& ini, SettingsTargets targets) {
    GLOBAL& global = targets.global;
    platform::TextBox& note = targets.note;

    ReadFlag(ini, u"C_Fond", u"14", 14, global.BackColorIndex);
    ApplyColor(global.BackColorIndex, &platform::TextBox::SetBackColor, note);
    ReadFlag(ini, u"C_Texte", u"0", 0, global.TextColorIndex);
    ApplyColor(global.TextColorIndex, &platform::TextBox::SetForeColor, note);
    ReadFlag(ini, u"C_Gras", u"0", 0, global.BoldFlag);
    note.SetFontBold(global.BoldFlag != 0);
    ReadFlag(ini, u"C_ital", u"0", 0, global.ItalicFlag);
    note.SetFontItalic(global.ItalicFlag != 0);
    ReadFlag(ini, u"TJV", u"-1", -1, global.AlwaysOnTop);

    // A refused name or size leaves the box's own, Arial at 8.25 points. The name the box has
    // already is not set again: that changes nothing, and finding out whether an installed font
    // answers to a name like Arial, known only as an alias, is the dearest step of a start.
    const Text savedName = ini.ReadIni(kSection, u"Police", u"Arial");
    const Text fontName = savedName.empty() ? Text(u"Arial") : savedName;
    if (fontName != note.FontName()) {
        note.SetFontName(fontName);
    }
    ReadFlag(ini, u"C_Taille", u"11", 11, global.FontSizePt);
    note.SetFontSize(global.FontSizePt);
}

}  // namespace

void LoadSettings(const IniAccess& ini, SettingsTargets targets) {
    LoadCaption(ini, targets);
    LoadPlacement(ini, targets.window);
    LoadAppearance(ini, targets);
}

std::vector<SettingValue> CurrentSettings(SettingsTargets targets, std::int16_t savedWindowState) {
    const platform::Window& window = targets.window;
    const GLOBAL& global = targets.global;
    using helpers::GeneralNumber;
    return {
        {u"Fiche_Caption", window.Caption()},
        {u"Fiche_top", GeneralNumber(window.Top())},
        {u"Fiche_Left", GeneralNumber(window.Left())},
        {u"Fiche_width", GeneralNumber(window.Width())},
        {u"Fiche_Height", GeneralNumber(window.Height())},
        {u"Fiche_State", GeneralNumber(savedWindowState)},
        {u"C_Fond", GeneralNumber(global.BackColorIndex)},
        {u"C_Texte", GeneralNumber(global.TextColorIndex)},
        {u"C_Gras", GeneralNumber(global.BoldFlag)},
        {u"C_Ital", GeneralNumber(global.ItalicFlag)},
        {u"C_Taille", GeneralNumber(global.FontSizePt)},
        {u"TJV", GeneralNumber(global.AlwaysOnTop)},
        {u"Police", targets.note.FontName()},
    };
}

void SaveSettings(IniAccess& ini, SettingsTargets targets, std::int16_t savedWindowState) {
    for (const SettingValue& setting : CurrentSettings(targets, savedWindowState)) {
        ini.WriteIni(kSection, setting.key, setting.value);
    }
    ini.Save();
}

void SaveSettingsQuietly(IniAccess& ini, const std::vector<SettingValue>& settings) {
    for (const SettingValue& setting : settings) {
        ini.WriteIniQuietly(kSection, setting.key, setting.value);
    }
    ini.SaveQuietly();
}

}  // namespace settings
