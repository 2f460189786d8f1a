#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace contract {

// The answers of a table of steps, one line each: what was asked, then "yes" or "no", so that
// a failure names its step.
class Answers {
public:
    void Note(const std::string& what, bool ok) { lines_.push_back(what + (ok ? " yes" : " no")); }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

// Every step answers yes.
inline void ExpectAllYes(const std::vector<std::string>& answers) {
    for (const std::string& answer : answers) {
        EXPECT_EQ(answer.substr(answer.size() - 4), " yes") << answer;
    }
}

}  // namespace contract
