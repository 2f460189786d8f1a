/*
 * Runs the main window as real Win32 windows over the memory platform and drives it with window
 * messages: sent ones for session end, closing, resolution and screen changes, and posted key
 * messages taken by the window's own loop in Run. Helpers find the bar's buttons by caption, read
 * the topmost style and look for lines in the settings file. TearDown empties the message queue so
 * posted messages of one test never reach the next. Each test starts its window before sending it
 * anything.
 */
#include "mainwindow/win32/Feuille1Window.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "mainwindow/Feuille1Design.h"
#include "mainwindow/win32/Win32MainWindowParts.h"
#include "platform/win32/MessagePump.h"

namespace {

constexpr const char16_t* kNotePath = u"/opt/notes/papirel.txt";
constexpr const char16_t* kIniPath = u"/opt/notes/papirel.ini";

class Win32Feuille1Test : public ::testing::Test, protected testsupport::Win32MainWindowParts {
protected:
    // Nothing of this window may reach the next test's message loop.
    void TearDown() override { testsupport::HandleWaitingMessages(); }

    // SendMessageW runs the window procedure before it returns, so each check after Send sees the
    // message handled.
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return ::SendMessageW(window.Form().Handle(), message, wParam, lParam);
    }
    // Reads the extended style, where the topmost band shows as WS_EX_TOPMOST.
    bool Topmost() {
        return (::GetWindowLongPtrW(window.Form().Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    }
    bool Has(const char16_t* path) const { return platform.files.files.contains(path); }
    // Requires the line's \r\n too, so Fiche_top=150 does not match Fiche_top=1500.
    bool IniHolds(const std::string& line) const {
        return Has(kIniPath) &&
               platform.files.files.at(kIniPath).find(line + "\r\n") != std::string::npos;
    }
    // The button of the bar that bears this caption.
    HWND Button(const wchar_t* caption) {
        // Reaches the callback through LPARAM, since a lambda turned into a function pointer can
        // capture nothing.
        struct Search {
            const wchar_t* caption;
            HWND found;
        } search{caption, nullptr};
        ::EnumChildWindows(
            window.Form().Handle(),
            [](HWND child, LPARAM data) {
                auto* wanted = reinterpret_cast<Search*>(data);
                // Captions longer than 31 characters would be cut; the ones looked for here fit.
                wchar_t text[32] = {};
                ::GetWindowTextW(child, text, 32);
                if (::lstrcmpW(text, wanted->caption) == 0) {
                    wanted->found = child;
                }
                // Enumeration goes on after a match, so the last child with the caption wins.
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }
    // A key pressed and let go on the focused control, as the keyboard sends it, taken by the
    // window's own message loop.
    void Press(WPARAM key) {
        // The key goes to whichever control has the focus, as the keyboard would send it; the
        // key-up lParam carries the previous-state and transition bits.
        const HWND focus = ::GetFocus();
        ::PostMessageW(focus, WM_KEYDOWN, key, 1);
        ::PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
        ::PostQuitMessage(0);
        // GetMessage takes WM_QUIT only once the other posted messages are gone, so Run handles
        // both keys before it returns.
        window.Run();
    }
};

TEST_F(Win32Feuille1Test, FirstStartShowsTheYellowNoteTopmostWithTheFocus) {
    window.Start();
    EXPECT_TRUE(::IsWindowVisible(window.Form().Handle()));
    EXPECT_TRUE(Topmost());
    EXPECT_EQ(window.Form().Caption(), u"Papirel");
    EXPECT_EQ(window.Note().BackColor(), (platform::Rgb{255, 255, 0}));
    EXPECT_EQ(window.Note().FontName(), u"Arial");
    EXPECT_TRUE(window.Note().HasFocus());
    EXPECT_FALSE(window.Unloaded());
}

TEST_F(Win32Feuille1Test, EndOfSessionRunsTheShutdownSequence) {
    window.Start();
    ::SendMessageW(window.Note().Handle(), WM_CHAR, L'a', 1);
    // Typing through WM_CHAR marks the note changed.
    EXPECT_EQ(window.Note().Tag(), u"True");

    EXPECT_EQ(Send(WM_QUERYENDSESSION), TRUE) << "the program never holds the session up";
    EXPECT_FALSE(Has(kIniPath)) << "asking is not ending: another program may refuse";
    Send(WM_ENDSESSION, FALSE);
    EXPECT_FALSE(window.Unloaded()) << "a session that goes on keeps the program";
    EXPECT_EQ(platform.app.ends, 0);

    // Only a session that really ends runs the shutdown: settings written, note saved, window
    // hidden.
    Send(WM_ENDSESSION, TRUE);
    EXPECT_TRUE(window.Unloaded());
    EXPECT_EQ(platform.app.ends, 1);
    EXPECT_TRUE(Has(kIniPath));
    EXPECT_EQ(platform.files.files.at(kNotePath), "a");
    EXPECT_FALSE(::IsWindowVisible(window.Form().Handle()));
    Send(WM_CLOSE);
    EXPECT_EQ(platform.app.ends, 1) << "the sequence runs once";
}

TEST_F(Win32Feuille1Test, TheMessageLoopPreviewsKeysForTheNoteUntilTheProgramEnds) {
    window.Start();
    ASSERT_TRUE(Topmost());
    // F12 pressed on the note, then the quit message of the end of the program.
    ::PostMessageW(window.Note().Handle(), WM_KEYDOWN, VK_F12, 1);
    ::PostQuitMessage(7);
    // Run returns the code given to PostQuitMessage, after its loop has handed F12 to the logic.
    EXPECT_EQ(window.Run(), 7);
    EXPECT_FALSE(Topmost()) << "F12 left the topmost band";
    // F12 takes the window out of the band and clears the setting in the shared state.
    EXPECT_EQ(state.Global.AlwaysOnTop, 0);
}

// Esc is a key for the note like any other: it types nothing and ends nothing.
TEST_F(Win32Feuille1Test, EscOnTheNoteLeavesTheWindowOpen) {
    window.Start();
    Press(VK_ESCAPE);
    EXPECT_FALSE(window.Unloaded());
    EXPECT_EQ(platform.app.ends, 0);
    EXPECT_TRUE(::IsWindowVisible(window.Form().Handle()));
    EXPECT_EQ(window.Note().GetText(), u"");
    EXPECT_TRUE(window.Note().HasFocus());
}

// Tab goes from the note to "©", then to Quit, then back to the note, and types nothing.
TEST_F(Win32Feuille1Test, TabGoesFromTheNoteToEachButtonInTurn) {
    window.Start();
    // Found by caption; the ampersand in the Quit caption marks its access key.
    const HWND copyright = Button(L"\u00a9");
    const HWND quit = Button(L"&Quitter");
    ASSERT_NE(copyright, nullptr);
    ASSERT_NE(quit, nullptr);
    // Each Tab moves the focus one step along this cycle.
    for (const HWND expected : {copyright, quit, window.Note().Handle()}) {
        Press(VK_TAB);
        EXPECT_EQ(::GetFocus(), expected);
    }
    EXPECT_EQ(window.Note().GetText(), u"");
    EXPECT_FALSE(window.Unloaded());
}

// Enter on a focused button presses it, as Space does.
TEST_F(Win32Feuille1Test, EnterPressesTheFocusedButton) {
    window.Start();
    ::SetFocus(Button(L"\u00a9"));
    // Enter on © opens the about box and leaves the program running; on Quitter it ends the
    // program.
    Press(VK_RETURN);
    EXPECT_EQ(aboutBoxes.created, 1) << "\"\u00a9\" opened the about box";
    EXPECT_FALSE(window.Unloaded());

    ::SetFocus(Button(L"&Quitter"));
    Press(VK_RETURN);
    EXPECT_TRUE(window.Unloaded());
    EXPECT_EQ(platform.app.ends, 1);
}

// A stored state comes back with the topmost band on or off.
TEST_F(Win32Feuille1Test, StoredStateComesBackWhateverTheBand) {
    const struct {
        const char* band;
        int state;
        bool maximized;
    } cases[] = {{"-1", 2, true}, {"0", 2, true}, {"-1", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("TJV=") + c.band + " Fiche_State=" + std::to_string(c.state));
        // Each case gets its own platform, state and window, sharing only the fixture's dialog
        // factories through std::ref.
        platform::memory::MemoryPlatform fresh;
        fresh.files.files[kIniPath] = std::string("[fiche]\r\nFiche_State=") +
                                      std::to_string(c.state) + "\r\nTJV=" + c.band + "\r\n";
        mainwindow::ProgramState freshState;
        mainwindow::win32::Feuille1Window shown{
            fresh.services(), freshState, {std::ref(findDialogs), std::ref(aboutBoxes)}};
        shown.Start();
        EXPECT_TRUE(::IsWindowVisible(shown.Form().Handle()));
        EXPECT_EQ(::IsZoomed(shown.Form().Handle()) != 0, c.maximized);
        EXPECT_EQ(shown.Form().GetWindowState(), c.state);
        ::SendMessageW(shown.Form().Handle(), WM_CLOSE, 0, 0);
        EXPECT_NE(fresh.files.files.at(kIniPath).find("Fiche_State=" + std::to_string(c.state)),
                  std::string::npos);
    }
}

// Ended while minimised from maximised, the window stores the frame it has when normal.
TEST_F(Win32Feuille1Test, EndingMinimisedFromMaximisedStoresTheNormalFrame) {
    platform.files.files[kIniPath] =
        "[fiche]\r\nFiche_top=1500\r\nFiche_Left=1500\r\nFiche_width=6840\r\n"
        "Fiche_Height=5190\r\n";
    window.Start();
    const HWND form = window.Form().Handle();
    ::ShowWindow(form, SW_MAXIMIZE);
    ::ShowWindow(form, SW_MINIMIZE);
    ASSERT_TRUE(::IsIconic(form));
    // Maximised and then minimised, the window still stores the frame it has when normal, the one
    // read at start.
    Send(WM_CLOSE);
    ASSERT_TRUE(window.Unloaded());
    for (const char* line : {"Fiche_State=1", "Fiche_top=1500", "Fiche_Left=1500",
                             "Fiche_width=6840", "Fiche_Height=5190"}) {
        EXPECT_TRUE(IniHolds(line)) << line << " in\n" << platform.files.files.at(kIniPath);
    }
}

// An untouched run writes back the place it read, to the twip, though no twip count of these
// falls on a whole pixel.
TEST_F(Win32Feuille1Test, AnUntouchedRunWritesBackThePlaceItRead) {
    platform.files.files[kIniPath] =
        "[fiche]\r\nFiche_top=1010\r\nFiche_Left=1000\r\nFiche_width=6850\r\n"
        "Fiche_Height=5200\r\n";
    window.Start();
    // At 15 twips a pixel, 1010 recomputed from pixels would come back as 1005 or 1020; the check
    // passes only when the numbers read are kept.
    Send(WM_CLOSE);
    for (const char* line :
         {"Fiche_top=1010", "Fiche_Left=1000", "Fiche_width=6850", "Fiche_Height=5200"}) {
        EXPECT_TRUE(IniHolds(line)) << line << " in\n" << platform.files.files.at(kIniPath);
    }
}

TEST_F(Win32Feuille1Test, AnotherResolutionTakesTheProposedFrameAndLaysOutAgain) {
    window.Start();
    const double fontSize = window.Note().FontSize();
    RECT proposed{100, 80, 700, 580};
    // The same resolution of 96 by 96, so only the proposed frame matters: the window takes it as
    // 600 by 500 pixels.
    Send(WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&proposed));
    RECT frame{};
    ::GetWindowRect(window.Form().Handle(), &frame);
    EXPECT_EQ(frame.left, 100);
    EXPECT_EQ(frame.top, 80);
    EXPECT_EQ(frame.right - frame.left, 600);
    EXPECT_EQ(frame.bottom - frame.top, 500);
    const auto& controls = window.Logic().Controls();
    // The note fills the inside's width and, with the button bar, its height.
    EXPECT_EQ(controls.Texte1.Width(), window.Form().ScaleWidth());
    EXPECT_EQ(controls.Texte1.Height() + controls.BarreBoutons.Height(),
              window.Form().ScaleHeight());
    // The design's height to the pixel.
    EXPECT_NEAR(controls.BarreBoutons.Height(), mainwindow::design::kBarreBoutons.height, 15);
    // At the same resolution the font size does not change.
    EXPECT_EQ(window.Note().FontSize(), fontSize);
}

// Screens unplugged, rearranged or rescaled, or a task bar moved: a window left out of reach
// comes back whole onto the screen of 1024 by 768 pixels; one within reach stays to the pixel.
TEST_F(Win32Feuille1Test, ChangedScreensBringAWindowOutOfReachBack) {
    window.Start();
    const HWND form = window.Form().Handle();
    // Places the window at the given left, sends the change, with the proposed frame only for
    // WM_DPICHANGED, and returns the left it ends with; width and top must not change.
    const auto frameAfter = [&](int left, UINT message, WPARAM wParam) {
        RECT proposed{left, 80, left + 600, 580};
        ::SetWindowPos(form, nullptr, proposed.left, proposed.top, 600, 500,
                       SWP_NOZORDER | SWP_NOACTIVATE);
        Send(message, wParam, message == WM_DPICHANGED ? reinterpret_cast<LPARAM>(&proposed) : 0);
        RECT frame{};
        ::GetWindowRect(form, &frame);
        EXPECT_EQ(frame.right - frame.left, 600);
        EXPECT_EQ(frame.top, 80);
        return frame.left;
    };
    const struct {
        UINT message;
        WPARAM wParam;
    } changes[] = {{WM_DISPLAYCHANGE, 32},
                   {WM_SETTINGCHANGE, SPI_SETWORKAREA},
                   {WM_DPICHANGED, MAKEWPARAM(96, 96)}};
    for (const auto& change : changes) {
        SCOPED_TRACE(change.message);
        EXPECT_EQ(frameAfter(100, change.message, change.wParam), 100);
        // At 4000 the window is off the 1024-pixel screen and comes back to 1024 - 600 = 424; at
        // 100 it stays.
        EXPECT_EQ(frameAfter(4000, change.message, change.wParam), 1024 - 600);
    }
    // Another setting leaves the place alone.
    EXPECT_EQ(frameAfter(4000, WM_SETTINGCHANGE, SPI_SETDESKWALLPAPER), 4000);
}

TEST_F(Win32Feuille1Test, QuitSavesTheSettingsAndEndsTheProgram) {
    window.Start();
    ::SendMessageW(window.Note().Handle(), WM_CHAR, L'z', 1);
    // Found the same way as Button does, written out here.
    HWND quit = nullptr;
    ::EnumChildWindows(
        window.Form().Handle(),
        [](HWND child, LPARAM found) {
            wchar_t caption[32] = {};
            ::GetWindowTextW(child, caption, 32);
            if (::lstrcmpW(caption, L"&Quitter") == 0) {
                *reinterpret_cast<HWND*>(found) = child;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&quit));
    ASSERT_NE(quit, nullptr);
    ::SendMessageW(quit, BM_CLICK, 0, 0);
    // BM_CLICK presses the button as a click would: the program ends once and the typed z is
    // saved.
    EXPECT_TRUE(window.Unloaded());
    EXPECT_EQ(platform.app.ends, 1);
    EXPECT_EQ(platform.files.files.at(kNotePath), "z");
    EXPECT_TRUE(Has(kIniPath));
}

}  // namespace
