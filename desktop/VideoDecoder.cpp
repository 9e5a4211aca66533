/*
 * Runs ffmpeg as a child that writes raw RGBA to a pipe, which a reader thread cuts into frames of
 * equal size. The frames gather in m_frames, and both the reader and the calls that look at them
 * hold m_mutex. The destructor ends the child first, which also frees a reader waiting on the
 * pipe.
 */
#include "desktop/VideoDecoder.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include "engine/core/Log.h"

extern char** environ;

namespace desktop {

namespace {
// A video of another shape is bordered in the dark of the sheet's first frame, not in black.
constexpr const char* kPadColour = "0x06243c";
}  // namespace

VideoDecoder::VideoDecoder(const std::string& path) {
    int pipeFds[2];
    // Both ends close by themselves in the child; the copy that adddup2 makes on its standard
    // output does not carry the flag and stays open.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        m_failed = true;
        m_finished = true;
        return;
    }
    const std::string filter = fmt::format(
        "scale={0}:{1}:force_original_aspect_ratio=decrease,pad={0}:{1}:(ow-iw)/2:(oh-ih)/2:color={2},"
        "fps={3}",
        kWidth, kHeight, kPadColour, kFramesPerSecond);
    // "file:" keeps a name that starts with a dash or names a protocol from reading as anything but a file.
    const std::string input = "file:" + path;
    const char* argv[] = {"ffmpeg",       "-nostdin", "-v",       "error",    "-i",   input.c_str(), "-an",  "-vf",
                          filter.c_str(), "-f",       "rawvideo", "-pix_fmt", "rgba", "pipe:1",      nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    const int spawned = posix_spawnp(&m_child, "ffmpeg", &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a write end, the reader would never see the end of the stream.
    close(pipeFds[1]);
    if (spawned != 0) {
        eng::log("Poke player: the ffmpeg program could not start");
        close(pipeFds[0]);
        m_child = -1;
        m_failed = true;
        m_finished = true;
        return;
    }
    // The thread now owns the read end, and read() closes it.
    m_reader = std::thread([this, fd = pipeFds[0]] { read(fd); });
}

VideoDecoder::~VideoDecoder() {
    m_stop = true;
    if (m_child > 0) kill(m_child, SIGKILL);  // our own child; stopping it early is no error to report
    // Join before the members go, as the reader uses them. The child is reaped only after the
    // kill, so its pid cannot have passed to another process.
    if (m_reader.joinable()) m_reader.join();
    if (m_child > 0) waitpid(m_child, nullptr, 0);
}

void VideoDecoder::read(int fd) {
    // 480 x 360 x 4 = 691200 bytes. A pipe hands over less at a time, so reads add up in one
    // buffer; an incomplete last frame is dropped.
    const size_t frameBytes = static_cast<size_t>(kWidth) * kHeight * 4;
    std::vector<uint8_t> frame(frameBytes);
    size_t filled = 0;
    while (!m_stop) {
        const ssize_t n = ::read(fd, frame.data() + filled, frameBytes - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        filled += static_cast<size_t>(n);
        if (filled < frameBytes) continue;
        filled = 0;
        std::lock_guard lock(m_mutex);
        if (m_frames.size() >= kMaxFrames) break;
        m_frames.push_back(frame);
    }
    close(fd);
    // Set after the last push, so a count read once this is true is final.
    m_finished = true;
}

size_t VideoDecoder::frameCount() const {
    std::lock_guard lock(m_mutex);
    return m_frames.size();
}

double VideoDecoder::duration() const { return static_cast<double>(frameCount()) / kFramesPerSecond; }

bool VideoDecoder::frameAt(double seconds, std::vector<uint8_t>& pixels) const {
    std::lock_guard lock(m_mutex);
    if (m_frames.empty()) return false;
    // Rounds down: 0.1 s x 15 = 1.5 gives frame 1. A time ahead of the decoding gets the newest
    // frame so far.
    const auto index = static_cast<size_t>(std::max(0.0, seconds) * kFramesPerSecond);
    pixels = m_frames[std::min(index, m_frames.size() - 1)];
    return true;
}

}  // namespace desktop
