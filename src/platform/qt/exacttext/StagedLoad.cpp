#include "platform/qt/exacttext/StagedLoad.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <algorithm>
#include <limits>
#include <utility>

#include "platform/qt/exacttext/BreakDocument.h"
#include "platform/qt/exacttext/OwnChange.h"

namespace platform::qt {

namespace {

// Should the window never be painted (started minimised), the rest still comes in soon.
constexpr int kLatestStartMs = 1500;

// Whether the characters on both sides of `at` belong together.
bool InsidePair(TextView text, std::size_t at) {
    if (at == 0 || at >= text.size()) {
        return false;
    }
    const char16_t before = text[at - 1];
    const char16_t after = text[at];
    return (before == u'\r' && after == u'\n') ||
           (IsHighSurrogate(before) && IsLowSurrogate(after));
}

// As many characters as the box could show were it as big as its screen, in its font, counting
// each as narrow as the narrowest letters: enough for the first screen of a window of any size.
std::size_t Screenful(const QWidget& box) {
    const QScreen* screen = box.screen();
    if (screen == nullptr) {
        return std::numeric_limits<std::size_t>::max();
    }
    const QFontMetrics metrics(box.font());
    int narrowest = metrics.averageCharWidth();
    for (const QChar narrow : {u'i', u'l', u'.', u' '}) {
        narrowest = std::min(narrowest, metrics.horizontalAdvance(narrow));
    }
    const QSize size = screen->size();
    const auto lines = static_cast<std::size_t>(size.height() / std::max(1, metrics.lineSpacing()));
    const auto columns = static_cast<std::size_t>(size.width() / std::max(1, narrowest));
    return (lines + 1) * (columns + 1);
}

bool TouchesInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::size_t StepEnd(TextView text, std::size_t from, std::size_t size) {
    const std::size_t target = std::min(text.size(), from + std::max<std::size_t>(size, 1));
    const std::size_t searchEnd = std::min(text.size(), target + std::max<std::size_t>(size, 1));
    for (std::size_t i = target; i < searchEnd; ++i) {
        if (text[i] == u'\n' || text[i] == u'\r') {
            const bool pair = text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
            return i + (pair ? 2 : 1);
        }
    }
    if (!InsidePair(text, target)) {
        return target;
    }
    return target - 1 > from ? target - 1 : target + 1;
}

StagedLoad::StagedLoad(QPlainTextEdit& box, BreakDocument& model, int& quietDepth)
    : box_(box), model_(model), quietDepth_(quietDepth) {
    stepTimer_.setSingleShot(true);
    stepTimer_.setInterval(0);
    connect(&stepTimer_, &QTimer::timeout, this, &StagedLoad::Step);
    latestStart_.setSingleShot(true);
    latestStart_.setInterval(kLatestStartMs);
    connect(&latestStart_, &QTimer::timeout, this, &StagedLoad::Step);
    Watch(&box_);
    Watch(box_.viewport());
    Watch(box_.verticalScrollBar());
}

void StagedLoad::Watch(QObject* target) {
    if (target != nullptr) {
        target->installEventFilter(this);
    }
}

void StagedLoad::ReplaceAll(Text text) {
    Complete();
    rest_ = std::move(text);
    Start();
}

void StagedLoad::ReplaceAll(EncodedText text) {
    Complete();
    undecoded_ = std::move(text);
    Start();
}

void StagedLoad::Start() {
    // Asked once: a listener that comes between the two uses must not find the first step
    // cut as if the whole text had been decoded.
    const bool whole = QAccessible::isActive();
    if (whole) {
        undecoded_.DecodeRest(rest_);
    }
    const std::size_t first =
        whole ? rest_.size() : DecodeStep(std::min(steps_.first, Screenful(box_)));
    model_.ReplaceAll(TextView(rest_).substr(0, first));
    next_ = first;
    Finish();
    if (Pending()) {
        latestStart_.start();
    }
}

void StagedLoad::Complete() {
    if (Pending()) {
        undecoded_.DecodeRest(rest_);
        Append(rest_.size());
    }
}

void StagedLoad::Step() {
    if (!Pending()) {
        return;
    }
    Append(DecodeStep(steps_.later));
    if (Pending()) {
        stepTimer_.start();
    }
}

std::size_t StagedLoad::DecodeStep(std::size_t size) {
    // StepEnd looks for a line break up to twice the size on. The decoder's pieces never end
    // between a CR and its LF nor inside a pair, so the end of what is decoded so far is as
    // good a place to stop as the end of the text.
    const std::size_t wanted = 2 * std::max<std::size_t>(size, 1);
    if (!undecoded_.AtEnd() && rest_.size() - next_ < wanted) {
        rest_.erase(0, next_);
        next_ = 0;
        while (rest_.size() < wanted && !undecoded_.AtEnd()) {
            undecoded_.DecodeNext(wanted - rest_.size(), rest_);
        }
    }
    return StepEnd(rest_, next_, size);
}

void StagedLoad::Append(std::size_t end) {
    QTextDocument& document = *box_.document();
    {
        const OwnChange own(quietDepth_);
        document.setUndoRedoEnabled(false);
        const int at = document.characterCount() - 1;
        model_.ReplacePositions(at, at, TextView(rest_).substr(next_, end - next_));
        document.setUndoRedoEnabled(true);
    }
    next_ = end;
    Finish();
}

void StagedLoad::Finish() {
    if (!Pending()) {
        Text().swap(rest_);
        next_ = 0;
        stepTimer_.stop();
        latestStart_.stop();
    }
}

bool StagedLoad::eventFilter(QObject* watched, QEvent* event) {
    if (Pending()) {
        if (TouchesInput(event->type())) {
            Complete();
        } else if (event->type() == QEvent::Paint && watched == box_.viewport() &&
                   !stepTimer_.isActive()) {
            // Started from the first paint, the steps come after the window is on screen.
            stepTimer_.start();
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace platform::qt
