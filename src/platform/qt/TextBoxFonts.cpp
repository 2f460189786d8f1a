/*
 * Decides which font names and styles a text box accepts, using only what Qt's font database and
 * font matching report.
 */
#include "platform/qt/TextBoxFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace platform::qt {

namespace {

// A name no font bears: what Qt resolves it to is the fallback for unknown names.
const QString kUnknownFamily = QStringLiteral("papirel-no-such-family");

// Gives the family Qt draws with when asked for name, taking the other attributes from like.
QString ResolvedFamily(const QString& name, const QFont& like) {
    QFont probe = like;
    probe.setFamily(name);
    return QFontInfo(probe).family();
}

bool FamilyHasFace(const QString& family, FontStyle style) {
    const QStringList styles = QFontDatabase::styles(family);
    for (const QString& face : styles) {
        // For Bold, a face matches when it weighs at least QFont::Bold; for Italic, when the
        // database marks it italic.
        const bool matches = style == FontStyle::Bold
                                 ? QFontDatabase::weight(family, face) >= QFont::Bold
                                 : QFontDatabase::italic(family, face);
        if (matches) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<QString> FamilyAnswering(const QString& name, const QFont& like) {
    if (name.trimmed().isEmpty()) {
        return std::nullopt;
    }
    const QStringList families = QFontDatabase::families();
    for (const QString& family : families) {
        if (family.compare(name, Qt::CaseInsensitive) == 0) {
            return family;
        }
    }
    // A name with no exact family is kept only when font matching gives it a different family from
    // the one a name that matches nothing gets. A substituted alias reaches its substitute, while
    // a misspelt name reaches the same fallback and is refused.
    if (ResolvedFamily(name, like) != ResolvedFamily(kUnknownFamily, like)) {
        return name;
    }
    return std::nullopt;
}

bool StyleShowable(FontStyle style, bool familyHasFace, bool scalable, bool fixedPitch) {
    if (familyHasFace) {
        return true;
    }
    // With no real face, italic needs a scalable family, and bold needs one that is also not
    // fixed-pitch. A scalable monospaced family can therefore be shown italic but not bold.
    return style == FontStyle::Italic ? scalable : scalable && !fixedPitch;
}

bool CanShowStyle(const QString& family, FontStyle style) {
    return StyleShowable(style, FamilyHasFace(family, style),
                         QFontDatabase::isSmoothlyScalable(family),
                         QFontDatabase::isFixedPitch(family));
}

}  // namespace platform::qt
