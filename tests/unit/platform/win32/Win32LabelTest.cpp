/*
 * Checks that a label sizes itself to each caption while its left and top stay where Move put
 * them. A one-line caption sets a width and height, a longer one-line caption widens it at the
 * same height, and a caption with CR LF makes it taller. The label sits in its own block, so it is
 * destroyed before its host window.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/win32/TestHost.h"
#include "platform/win32/Win32Label.h"

namespace {

TEST(Win32Label, SizesItselfToEachCaptionAndStaysInPlace) {
    const HWND host = testsupport::MakeHost();
    ASSERT_NE(host, nullptr);
    {
        platform::win32::Win32Label label(host);
        // The starting size of 15 by 15 twips is below any caption's size, so the later checks
        // that width and height exceed 15 show that the label grew.
        ASSERT_TRUE(label.Move(300, 150, 15, 15));
        const double left = label.Left();
        const double top = label.Top();

        label.SetCaption(u"Papirel");
        EXPECT_EQ(label.Caption(), u"Papirel");
        const double shortWidth = label.Width();
        const double oneLine = label.Height();
        EXPECT_GT(shortWidth, 15);
        EXPECT_GT(oneLine, 15);

        label.SetCaption(u"Papirel &version 1.0, \u00E9t\u00E9");
        EXPECT_EQ(label.Caption(), u"Papirel &version 1.0, \u00E9t\u00E9");
        EXPECT_GT(label.Width(), shortWidth);
        EXPECT_EQ(label.Height(), oneLine);

        label.SetCaption(u"deux\r\nlignes");
        EXPECT_GT(label.Height(), oneLine);
        EXPECT_EQ(label.Left(), left);
        EXPECT_EQ(label.Top(), top);
    }
    ::DestroyWindow(host);
}

}  // namespace
