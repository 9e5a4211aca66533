#pragma once
// Decodes a video file into RGBA frames of a fixed size with the ffmpeg program, run as a child process without a
// shell. Frames arrive on a reader thread and are taken on the main thread by their time.

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace desktop {

class VideoDecoder {
public:
    /// The frame of the game's own poke videos (4:3), which therefore fill it; another shape is fitted inside it.
    static constexpr int kWidth = 480, kHeight = 360, kFramesPerSecond = 15;
    /// At most this many frames are kept (40 s), so that a long file cannot fill the memory.
    static constexpr size_t kMaxFrames = 600;

    /// Starts decoding; failed() tells whether the program could start.
    explicit VideoDecoder(const std::string& path);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    bool failed() const { return m_failed; }
    /// Whether decoding has ended (the file is read whole, or decoding stopped).
    bool finished() const { return m_finished.load(); }
    size_t frameCount() const;
    /// The frame at that time since the start, or none yet; the last one once the end is reached.
    bool frameAt(double seconds, std::vector<uint8_t>& pixels) const;
    /// The length of what was decoded, in seconds; final once finished().
    double duration() const;

private:
    void read(int fd);

    pid_t m_child = -1;
    bool m_failed = false;
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::vector<std::vector<uint8_t>> m_frames;
    std::thread m_reader;
};

}  // namespace desktop
