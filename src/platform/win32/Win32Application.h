#pragma once

#include <optional>

#include "platform/Application.h"

namespace platform::win32 {

// The running program as Windows knows it, from the path of its module.
class Win32Application : public Application {
public:
    // The program file's folder, with its separator only for a drive's root ("C:\").
    Text Path() const override;
    // The program file's name without its extension.
    Text ExeName() const override;
    // The program file's name until the program sets another title.
    Text Title() const override;
    void SetTitle(const Text& title) override { title_ = title; }
    char16_t PathSeparator() const override { return u'\\'; }
    // Posts the quit message: the message loop ends, and every modal loop hands the message
    // on to the loop below it instead of running another event.
    void End() override;

private:
    std::optional<Text> title_;
};

// The full path of the running program's file.
Text ModulePath();

}  // namespace platform::win32
