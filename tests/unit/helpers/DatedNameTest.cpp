/*
 * Checks the dated names built from a path, a moment and an attempt number, and PutUnderDatedName,
 * which tries those names in turn through a put callback. An AlreadyExists failure moves on to the
 * next attempt, while any other failure ends the search and is returned with the path it happened
 * on.
 */
#include <gtest/gtest.h>

#include <set>

#include "helpers/DatedName.h"

namespace {

using platform::DateTime;
using platform::Text;

// DateTime lists day, month and year first, then hours, minutes and seconds.
struct DatedCase {
    DateTime moment;
    int attempt;
    const char16_t* name;
};

// Every field takes its two digits, so that the names sort by time; a name already taken
// within the same second gets a number.
TEST(DatedName, IsThePathFollowedBySortableDateAndTime) {
    // Attempt 1 adds no suffix; attempt 2 and above add "-" and the number, which may take more
    // than one digit.
    const DatedCase cases[] = {
        {{{13, 12, 2026}, 14, 30, 5}, 1, u"/n/papirel.txt.2026-12-13_14-30-05"},
        {{{1, 2, 2027}, 0, 0, 0}, 1, u"/n/papirel.txt.2027-02-01_00-00-00"},
        {{{31, 10, 2026}, 9, 7, 59}, 2, u"/n/papirel.txt.2026-10-31_09-07-59-2"},
        {{{31, 10, 2026}, 23, 59, 59}, 12, u"/n/papirel.txt.2026-10-31_23-59-59-12"},
    };
    for (const DatedCase& c : cases) {
        EXPECT_EQ(helpers::DatedName(u"/n/papirel.txt", c.moment, c.attempt), c.name);
    }
}

TEST(DatedName, PutTakesTheFirstFreeNameAndStopsAtAnyOtherFailure) {
    const DateTime moment{{13, 12, 2026}, 14, 30, 5};
    std::set<Text> taken{u"a.2026-12-13_14-30-05", u"a.2026-12-13_14-30-05-2"};
    // A fake writer: any name ending in "-4" fails for lack of space, a name already in taken
    // fails as existing, and any other name is added to taken and succeeds.
    const auto put = [&](const Text& name) -> platform::FileDone {
        const platform::FileAttempt attempt{platform::FileOperation::Write, name};
        if (name.ends_with(u"-4")) {
            return attempt.Failed(platform::FileFault::NoSpace, 28, u"No space left on device");
        }
        if (!taken.insert(name).second) {
            return attempt.Failed(platform::FileFault::AlreadyExists, 17, u"File exists");
        }
        return {};
    };
    // The plain name and "-2" are taken, so the first call stores "-3". The second call finds "-3"
    // taken as well, tries "-4", and gets the space failure back with that path.
    EXPECT_EQ(helpers::PutUnderDatedName(u"a", moment, put), u"a.2026-12-13_14-30-05-3");
    const auto full = helpers::PutUnderDatedName(u"a", moment, put);
    ASSERT_FALSE(full);
    EXPECT_EQ(full.Error().fault, platform::FileFault::NoSpace);
    EXPECT_EQ(full.Error().path, u"a.2026-12-13_14-30-05-4");
}

}  // namespace
