#pragma once

namespace platform::qt {

// Marks the changes a text box makes itself, for as long as it lives: the box raises its change
// event once, when they are done, or not at all.
class OwnChange {
public:
    explicit OwnChange(int& depth) : depth_(depth) { ++depth_; }
    ~OwnChange() { --depth_; }
    OwnChange(const OwnChange&) = delete;
    OwnChange& operator=(const OwnChange&) = delete;

private:
    int& depth_;
};

}  // namespace platform::qt
