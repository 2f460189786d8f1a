#include "platform/qt/QtOperatingSystem.h"

#include <sys/stat.h>
#include <sys/utsname.h>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QUrl>
#include <QtDebug>
#include <array>
#include <cstddef>

#include "platform/TextCodec.h"
#include "platform/qt/QtText.h"

namespace platform::qt {

namespace {

constexpr int kShellStarted = 42;
constexpr int kShellFileNotFound = 2;
constexpr int kShellNoAssociation = 31;

// The toolkit's upper case of each Latin-1 character, asked once: most notes hold little else,
// and a table costs far less than a call into the toolkit for each of millions of characters.
using Latin1Table = std::array<char16_t, 256>;

const Latin1Table& Latin1UpperCase() {
    static const Latin1Table table = [] {
        Latin1Table upper{};
        for (std::size_t c = 0; c < upper.size(); ++c) {
            upper[c] = QChar(static_cast<char16_t>(c)).toUpper().unicode();
        }
        return upper;
    }();
    return table;
}

char16_t UpperCaseOf(char16_t c, const Latin1Table& latin1) {
    return c < latin1.size() ? latin1[c] : QChar(c).toUpper().unicode();
}

// Blocks of a fixed size, which the compiler tests and converts at once: a std::transform a
// character took 1.5 times the instructions on French text and 3.5 times on English (callgrind).
constexpr std::size_t kBlock = 16;

// The bits set in any character of the block.
char16_t BitsOf(const char16_t* block) {
    char16_t bits = 0;
    for (std::size_t i = 0; i < kBlock; ++i) {
        bits |= block[i];
    }
    return bits;
}

// In ASCII only a to z have an upper case, 32 below.
void UpperCaseAscii(char16_t* block) {
    for (std::size_t i = 0; i < kBlock; ++i) {
        const bool lower = static_cast<char16_t>(block[i] - u'a') < 26;
        block[i] = static_cast<char16_t>(block[i] - (lower ? 0x20 : 0));
    }
}

QStringView LeadingDigits(QStringView text) {
    qsizetype count = 0;
    while (count < text.size() && text[count] >= u'0' && text[count] <= u'9') {
        ++count;
    }
    return text.first(count);
}

}  // namespace

// Read by hand rather than with a regular expression: the expression engine's library would be
// loaded and paged in at every start for this one look at the kernel's release.
std::uint32_t PackedKernelVersion(const QString& release) {
    const QStringView majorDigits = LeadingDigits(release);
    if (majorDigits.isEmpty()) {
        return 0;
    }
    QStringView minorDigits;
    const QStringView rest = QStringView(release).sliced(majorDigits.size());
    if (rest.startsWith(u'.')) {
        minorDigits = LeadingDigits(rest.sliced(1));
    }
    const std::uint32_t major = majorDigits.toUInt() & 0xFF;
    const std::uint32_t minor = minorDigits.toUInt() & 0xFF;
    return major | minor << 8;
}

Text DateFormatSeparator(const QString& format) {
    QString separator;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'') {
            quoted = !quoted;
        } else if (quoted || c.isSpace()) {
            continue;
        } else if (c.isLetter()) {
            if (!separator.isEmpty()) {
                break;
            }
        } else {
            separator.append(c);
        }
    }
    return separator.isEmpty() ? Text(u"/") : ToText(separator);
}

QtOperatingSystem::QtOperatingSystem() = default;

QtOperatingSystem::~QtOperatingSystem() {
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
    }
}

void QtOperatingSystem::InitCommonControls() {
    if (translator_) {
        return;
    }
    auto translator = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qtbase_fr"), folder)) {
        qWarning() << "Qt's French translations (qtbase_fr.qm) were not found in" << folder;
        return;
    }
    QCoreApplication::installTranslator(translator.get());
    translator_ = std::move(translator);
}

std::uint32_t QtOperatingSystem::GetVersion() {
    utsname system{};
    if (uname(&system) != 0) {
        return 0;
    }
    return PackedKernelVersion(QString::fromLocal8Bit(system.release));
}

int QtOperatingSystem::ShellExecute(Window& /*owner*/, const Text& operation, const Text& file,
                                    int /*showMode*/) {
    const QString verb = ToQString(operation);
    if (!verb.isEmpty() && verb.compare(QStringLiteral("open"), Qt::CaseInsensitive) != 0) {
        return kShellNoAssociation;
    }
    // The file's name goes into the address as its very bytes, so that a folder whose name is
    // not UTF-8 still names it.
    const std::optional<Bytes> native = EncodeNativeName(file);
    struct stat status {};
    if (!native || native->empty() || ::stat(native->c_str(), &status) != 0) {
        return kShellFileNotFound;
    }
    QByteArray absolute = QByteArray::fromStdString(*native);
    if (!absolute.startsWith('/')) {
        absolute = QFile::encodeName(QDir::currentPath()) + '/' + absolute;
    }
    const QUrl address = QUrl::fromEncoded("file://" + absolute.toPercentEncoding("/"));
    return QDesktopServices::openUrl(address) ? kShellStarted : kShellFileNotFound;
}

Date QtOperatingSystem::Today() {
    const QDate today = QDate::currentDate();
    return Date{today.day(), today.month(), today.year()};
}

DateTime QtOperatingSystem::LocalTime() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return DateTime{Date{date.day(), date.month(), date.year()}, time.hour(), time.minute(),
                    time.second()};
}

Text QtOperatingSystem::DateSeparator() {
    return DateFormatSeparator(QLocale::system().dateFormat(QLocale::ShortFormat));
}

Text QtOperatingSystem::UpperCase(Text text) {
    const Latin1Table& latin1 = Latin1UpperCase();
    char16_t* const characters = text.data();
    const std::size_t whole = text.size() - text.size() % kBlock;
    for (std::size_t start = 0; start < whole; start += kBlock) {
        char16_t* const block = characters + start;
        const char16_t bits = BitsOf(block);
        if (bits < 0x80) {
            UpperCaseAscii(block);
        } else if (bits < latin1.size()) {
            for (std::size_t i = 0; i < kBlock; ++i) {
                block[i] = latin1[block[i]];
            }
        } else {
            for (std::size_t i = 0; i < kBlock; ++i) {
                block[i] = UpperCaseOf(block[i], latin1);
            }
        }
    }
    for (std::size_t i = whole; i < text.size(); ++i) {
        characters[i] = UpperCaseOf(characters[i], latin1);
    }
    return text;
}

Text QtOperatingSystem::LowerCase(const Text& text) {
    Text lower = text;
    for (char16_t& c : lower) {
        c = QChar(c).toLower().unicode();
    }
    return lower;
}

}  // namespace platform::qt
