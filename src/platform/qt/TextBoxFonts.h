#pragma once

#include <QFont>
#include <QString>
#include <optional>

namespace platform::qt {

// Which font names a text box takes, and which styles.
//
// A name is taken when an installed family bears it (without regard to case), or when
// fontconfig answers it with a font of its own, as it answers Arial with a metric-compatible
// family: the test is that Qt resolves the name to another family than the fallback every
// unknown name gets. A name that only reaches that fallback is refused.
//
// A style is taken when the family has such a face, or when Qt can synthesise it: an oblique
// for any scalable font, an emboldened face for a scalable font that is not monospaced (Qt
// does not embolden fixed-pitch fonts, as that would change their advance).

enum class FontStyle { Bold, Italic };

// The family name to give QFont for `name`, or nothing when no installed font answers to it.
// `like` is the font whose size and style the name would take: asking in the font a box already
// shows costs nothing more than its own drawing does.
std::optional<QString> FamilyAnswering(const QString& name, const QFont& like = QFont());

bool CanShowStyle(const QString& family, FontStyle style);

// The rule behind CanShowStyle, from what the font database says of the family.
bool StyleShowable(FontStyle style, bool familyHasFace, bool scalable, bool fixedPitch);

}  // namespace platform::qt
