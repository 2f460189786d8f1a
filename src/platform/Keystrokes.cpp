/*
 * Parses keystroke texts into Keystroke values. Modifier characters accumulate into a held set, a
 * brace group is looked up among the known key names, and any other character becomes a character
 * key. The held modifiers go to the next key and are then cleared, so each applies to exactly one
 * key.
 */
#include "platform/Keystrokes.h"

#include <array>
#include <utility>

namespace platform {

namespace {

// Names match exactly and case-sensitively, so "{del}" is unknown; several spellings map to one
// key.
constexpr std::array<std::pair<const char16_t*, NamedKey>, 15> kNamedKeys = {{
    {u"DEL", NamedKey::Delete},
    {u"DELETE", NamedKey::Delete},
    {u"BS", NamedKey::Backspace},
    {u"BACKSPACE", NamedKey::Backspace},
    {u"ENTER", NamedKey::Enter},
    {u"TAB", NamedKey::Tab},
    {u"ESC", NamedKey::Escape},
    {u"HOME", NamedKey::Home},
    {u"END", NamedKey::End},
    {u"LEFT", NamedKey::Left},
    {u"RIGHT", NamedKey::Right},
    {u"UP", NamedKey::Up},
    {u"DOWN", NamedKey::Down},
    {u"INSERT", NamedKey::Insert},
    {u"INS", NamedKey::Insert},
}};

std::optional<NamedKey> KeyNamed(TextView name) {
    for (const auto& [known, key] : kNamedKeys) {
        if (name == known) {
            return key;
        }
    }
    return std::nullopt;
}

// Zero means the character is no modifier; the bits are distinct powers of two, so they can be
// ORed.
std::int16_t ModifierOf(char16_t c) {
    switch (c) {
        case u'^':
            return kCtrlBit;
        case u'+':
            return kShiftBit;
        case u'%':
            return kAltBit;
        default:
            return 0;
    }
}

}  // namespace

std::optional<std::vector<Keystroke>> ReadKeystrokes(TextView keys) {
    std::vector<Keystroke> strokes;
    std::int16_t held = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (const std::int16_t modifier = ModifierOf(keys[i]); modifier != 0) {
            // Repeated modifiers combine: "^+a" gives the key a with Ctrl|Shift, that is 2|1 = 3.
            held = static_cast<std::int16_t>(held | modifier);
            continue;
        }
        if (keys[i] == u'{') {
            // The name runs from after '{' to the next '}': "{DEL}" gives a name of length 3. A
            // missing '}' or an unknown name refuses the whole text.
            const std::size_t close = keys.find(u'}', i + 1);
            const std::optional<NamedKey> key = close == TextView::npos
                                                    ? std::nullopt
                                                    : KeyNamed(keys.substr(i + 1, close - i - 1));
            if (!key) {
                return std::nullopt;
            }
            strokes.push_back(Keystroke{key, 0, held});
            // Setting i to the brace lets the loop's ++i resume just after it.
            i = close;
        } else {
            strokes.push_back(Keystroke{std::nullopt, keys[i], held});
        }
        held = 0;
    }
    // Modifiers left at the end, as in "ab^", have no key to apply to, so the text is refused.
    if (held != 0) {
        return std::nullopt;
    }
    return strokes;
}

}  // namespace platform
