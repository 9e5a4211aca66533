#pragma once
// HTTP on worker threads. Each queue is a number with its own workers (queue 0 has three, so three of its requests
// run at once and may complete in any order; any other queue has one). A reply is handed to its callback on the main
// thread, through the main-thread queue, so never during the frame that sent the request.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/HttpResponse.h"

namespace eng {

class HttpClient {
public:
    static constexpr const char* kUserAgent = "Velloquin (gzip)";
    static constexpr int kMainQueueWorkers = 3;

    /// Failures made on purpose, for tests of what a screen does with them.
    enum class Fault {
        Refused,           // never sent; no HTTP response
        LostAfterSending,  // sent and answered, but the reply is lost; no HTTP response
        ServerError,       // never sent; status 500 with an empty body
        CutShort,          // sent; the body stops halfway and the transfer fails
        GarbageBody,       // sent; the body is replaced by bytes that are no JSON
    };

    static HttpClient& shared();

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Main thread. A null request is ignored.
    void send(HttpRequest* request, int queue = 0);
    /// Blocks until no request is in flight and every reply waits in the main-thread queue.
    void waitForIdle();
    size_t requestsInFlight() const;
    /// Requests sent since start, for tests that fail each one in turn.
    size_t requestsSent() const;

    /// Runs each transfer inside send() on the calling thread (the reply still arrives through the main-thread
    /// queue), so that a stepped clock repeats exactly.
    void setSynchronous(bool synchronous) { m_synchronous = synchronous; }
    bool isSynchronous() const { return m_synchronous; }

    /// While held, finished replies wait here, in the order their requests were sent, instead of going to the
    /// main-thread queue; a stepped clock decides on which frame each is handed over. Turning it off hands over
    /// those still held.
    void setHoldingReplies(bool holding);
    bool isHoldingReplies() const;
    size_t heldReplies() const;
    /// Queues for the main thread the held replies that `choose` takes (all when empty), in the order they were
    /// sent; `choose` is asked once for each, with its place among those held.
    void releaseReplies(const std::function<bool(size_t)>& choose = {});

    /// 3 s to connect and 60 s in all, unless a test shortens them.
    void setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total);

    /// The next `count` requests whose address contains `urlPart` (any when empty) fail this way, once `skip` such
    /// requests have passed untouched; a count below 0 keeps the fault until cleared. Rules are tried in the order
    /// they were added.
    void injectFault(Fault fault, int count = 1, std::string urlPart = {}, int skip = 0);
    void clearFaults();

    /// Main thread. Abandons the transfers in flight, the waiting requests and the held replies (their callbacks are
    /// never called), stops the workers and closes their connections; later sends start them again.
    void shutdown();

private:
    struct Job;
    struct Queue {
        std::deque<std::shared_ptr<Job>> waiting;
        std::vector<std::thread> workers;
    };
    struct FaultRule {
        Fault fault;
        int count;
        std::string urlPart;
        int skip;
    };

    void startWorkers(int queue, Queue& q);
    void work(int queue);
    void perform(Job& job, void* curl) const;
    void finish(std::shared_ptr<Job> job);
    void deliver(const std::shared_ptr<Job>& job);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::map<int, Queue> m_queues;
    std::vector<FaultRule> m_faults;
    std::vector<std::shared_ptr<Job>> m_abandoned;
    std::vector<std::shared_ptr<Job>> m_held;  // by send order
    bool m_holding = false;
    size_t m_inFlight = 0;
    size_t m_sent = 0;
    bool m_stopping = false;
    std::atomic<bool> m_abort{false};
    std::atomic<long> m_connectMs{3000};
    std::atomic<long> m_totalMs{60000};
    bool m_synchronous = false;
    void* m_syncHandle = nullptr;  // reused on the main thread, for its connection cache
};

}  // namespace eng
