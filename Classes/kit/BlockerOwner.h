#pragma once
// Who raised the blocking layer. Each screen that raises it names its own owner, a constant of its own, and lowers
// it with the same one, so that one screen's late reply or scheduled lowering never lifts another screen's layer.
// Owners are told apart by identity; the tag is what `getParentTag` reports, and several owners may share one.

class BlockerOwner {
public:
    constexpr BlockerOwner(int tag, const char* name) : m_tag(tag), m_name(name) {}
    BlockerOwner(const BlockerOwner&) = delete;
    BlockerOwner& operator=(const BlockerOwner&) = delete;

    constexpr int tag() const { return m_tag; }
    constexpr const char* name() const { return m_name; }

private:
    int m_tag;
    const char* m_name;  // for the reader and the log; distinct names keep owners from being folded together
};
