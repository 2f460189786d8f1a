// Starts a program and times, from the launch, the moments a person sees: its window mapped by
// the window manager, the first paint into it, and the first paint that shows dark text in the
// top of its client area; then the moment it settled, the last use of processor time before it
// stayed idle for 300 ms (a program that brings its text in after the first paint is done only
// then); then, one second after it settled, the program's proportional set size.
//
// Usage: window_watch [--no-text] -- program [arguments...]
// Prints one line: "mapped_ms painted_ms text_ms pss_kib settled_ms", then kills the program.
//
// The watcher learns of every top-level window through the root window's substructure events,
// takes the first one whose _NET_WM_PID is the child's, and follows the damage reports of
// that window (the DAMAGE extension), so no polling interval blurs the figures.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::optional<unsigned long> WindowPid(Display* display, Window window) {
    Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) != Success ||
        data == nullptr) {
        return std::nullopt;
    }
    std::optional<unsigned long> pid;
    if (count == 1 && format == 32)
        pid = *reinterpret_cast<unsigned long*>(data);
    XFree(data);
    return pid;
}

// Dark pixels in a band of the window below where a menu bar would stand, where the first
// lines of a note's text stand in every editor compared.
int DarkPixels(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return 0;
    int width = std::min(attributes.width, 400) - 8;
    int height = std::min(attributes.height, 120) - 40;
    if (width <= 0 || height <= 0)
        return 0;
    XImage* image = XGetImage(display, window, 4, 40, width, height, AllPlanes, ZPixmap);
    if (image == nullptr)
        return 0;
    int dark = 0;
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            unsigned long pixel = XGetPixel(image, x, y);
            unsigned red = (pixel >> 16) & 0xff, green = (pixel >> 8) & 0xff, blue = pixel & 0xff;
            if (red < 0x50 && green < 0x50 && blue < 0x50)
                ++dark;
        }
    }
    XDestroyImage(image);
    return dark;
}

long ProportionalSetKib(pid_t pid) {
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string key;
    long value = 0;
    while (rollup >> key) {
        if (key == "Pss:" && rollup >> value)
            return value;
        rollup.ignore(1 << 12, '\n');
    }
    return -1;
}

// The processor time the process has used so far, in clock ticks.
long CpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto close = line.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    long utime = 0, stime = 0;
    // After the name: state is field 3; utime and stime are fields 14 and 15.
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number == 14)
            utime = std::stol(field);
        else if (number == 15)
            stime = std::stol(field);
    }
    return utime + stime;
}

// When the program stopped working after its text showed: the time of the last tick of processor
// time it used before staying idle for `quiet` milliseconds. A program that fills its window in
// steps after the first paint is done only then.
double SettledAt(pid_t pid, Clock::time_point launched, double quiet) {
    long last = CpuTicks(pid);
    double lastChange = MillisecondsSince(launched);
    while (MillisecondsSince(launched) - lastChange < quiet &&
           MillisecondsSince(launched) < 60000) {
        usleep(10 * 1000);
        const long now = CpuTicks(pid);
        if (now != last) {
            last = now;
            lastChange = MillisecondsSince(launched);
        }
    }
    return lastChange;
}

int IgnoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

struct Watch {
    Display* display = nullptr;
    pid_t child = 0;
    Clock::time_point launched;
    bool wantText = true;
    std::set<Window> seen;
    Window target = None;
    Damage damage = None;
    double mapped = -1, painted = -1, text = -1;
};

void Follow(Watch& watch, Window window) {
    if (watch.target != None || !watch.seen.insert(window).second)
        return;
    XSelectInput(watch.display, window, StructureNotifyMask | PropertyChangeMask);
}

bool IsOurs(Watch& watch, Window window) {
    auto pid = WindowPid(watch.display, window);
    return pid && static_cast<pid_t>(*pid) == watch.child;
}

void TakeTarget(Watch& watch, Window window, int damageBase) {
    (void)damageBase;
    watch.target = window;
    watch.mapped = MillisecondsSince(watch.launched);
    watch.damage = XDamageCreate(watch.display, window, XDamageReportNonEmpty);
}

void OnDamage(Watch& watch) {
    XDamageSubtract(watch.display, watch.damage, None, None);
    if (watch.painted < 0)
        watch.painted = MillisecondsSince(watch.launched);
    if (watch.text < 0 && (!watch.wantText || DarkPixels(watch.display, watch.target) > 20)) {
        watch.text = MillisecondsSince(watch.launched);
    }
}

bool Done(const Watch& watch) {
    return watch.text >= 0;
}

void RunEventLoop(Watch& watch, int damageBase) {
    int fd = ConnectionNumber(watch.display);
    while (!Done(watch)) {
        while (XPending(watch.display) > 0 && !Done(watch)) {
            XEvent event;
            XNextEvent(watch.display, &event);
            if (event.type == CreateNotify) {
                Follow(watch, event.xcreatewindow.window);
            } else if (event.type == MapNotify && watch.target == None &&
                       event.xmap.window == event.xmap.event && IsOurs(watch, event.xmap.window)) {
                TakeTarget(watch, event.xmap.window, damageBase);
            } else if (event.type == damageBase + XDamageNotify) {
                OnDamage(watch);
            }
        }
        if (MillisecondsSince(watch.launched) > 60000)
            return;
        pollfd descriptor{fd, POLLIN, 0};
        poll(&descriptor, 1, 100);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    Watch watch;
    int first = 1;
    if (first < argc && std::strcmp(argv[first], "--no-text") == 0) {
        watch.wantText = false;
        ++first;
    }
    if (first < argc && std::strcmp(argv[first], "--") == 0)
        ++first;
    if (first >= argc) {
        std::fprintf(stderr, "usage: window_watch [--no-text] -- program [arguments...]\n");
        return 2;
    }
    watch.display = XOpenDisplay(nullptr);
    if (watch.display == nullptr) {
        std::fprintf(stderr, "window_watch: no display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreXErrors);
    int damageBase = 0, damageError = 0;
    if (!XDamageQueryExtension(watch.display, &damageBase, &damageError)) {
        std::fprintf(stderr, "window_watch: the X server has no DAMAGE extension\n");
        return 1;
    }
    // Reparenting moves the client window under the manager's frame: listening on the root
    // for creations and then on each new window itself catches the map wherever it happens.
    XSelectInput(watch.display, DefaultRootWindow(watch.display), SubstructureNotifyMask);
    XSync(watch.display, False);

    watch.launched = Clock::now();
    watch.child = fork();
    if (watch.child == 0) {
        execvp(argv[first], argv + first);
        _exit(127);
    }
    RunEventLoop(watch, damageBase);
    long pss = -1;
    double settled = -1;
    if (Done(watch)) {
        settled = std::max(watch.text, SettledAt(watch.child, watch.launched, 300));
        usleep(1000 * 1000);
        pss = ProportionalSetKib(watch.child);
    }
    std::printf("%.1f %.1f %.1f %ld %.1f\n", watch.mapped, watch.painted, watch.text, pss, settled);
    kill(watch.child, SIGKILL);
    waitpid(watch.child, nullptr, 0);
    XCloseDisplay(watch.display);
    return Done(watch) ? 0 : 1;
}
