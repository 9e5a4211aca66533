/*
 * Sends HTTP requests with libcurl and hands the replies back on the main thread. send() copies a
 * request into a Job and queues it for worker threads, or performs it at once in synchronous mode;
 * perform() transfers, finish() posts, holds or abandons the reply, and deliver() runs the
 * callback. One mutex guards queues, faults, held replies and counters, and is not held during
 * transfers or callbacks. Faults can be injected and replies held back to play out bad networks
 * and late answers. shutdown() joins the workers, and a later send() starts them anew.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace eng {

struct HttpClient::Job {
    // Main thread only: taken at the send, dropped after the reply.
    Ref<HttpRequest> request;
    HttpRequest::Callback callback;
    Ref<Object> target;
    // Copied at the send, so that the workers never read the request.
    std::string url;
    HttpRequest::Type type = HttpRequest::Type::Get;
    std::string body;
    std::vector<std::string> headers;
    std::optional<Fault> fault;
    // Fixes the order of held replies, whichever transfer ends first.
    size_t number = 0;  // in send order
    // Written by the transfer.
    bool succeeded = false;
    // The HTTP status if one arrived, otherwise a negated curl error code, or -1 when a transfer
    // without error had no status.
    long code = 0;
    std::string data;
    std::string error;
};

namespace {

// Runs once per received chunk, so it appends. Returning any other number than the bytes given
// would make curl fail the transfer.
size_t appendBody(char* bytes, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(bytes, size * count);
    return size * count;
}

int checkAbort(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A nonzero return makes curl abort the transfer, which is how shutdown() ends one that is
    // under way.
    return static_cast<std::atomic<bool>*>(flag)->load() ? 1 : 0;
}

constexpr const char* kGarbage = "\x89<html><body>502 Bad Gateway\xff\xfe</body>";

}  // namespace

HttpClient& HttpClient::shared() {
    static HttpClient instance;
    return instance;
}

// Must come before the first easy handle and before any worker thread exists; the constructor
// precedes both.
HttpClient::HttpClient() { curl_global_init(CURL_GLOBAL_DEFAULT); }

HttpClient::~HttpClient() { shutdown(); }

void HttpClient::setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total) {
    m_connectMs = static_cast<long>(connect.count());
    m_totalMs = static_cast<long>(total.count());
}

// An empty urlPart matches every URL. A count of zero or less never runs out; skip lets that many
// matching requests through first.
void HttpClient::injectFault(Fault fault, int count, std::string urlPart, int skip) {
    std::lock_guard lock(m_mutex);
    m_faults.push_back({fault, count, std::move(urlPart), skip});
}

void HttpClient::clearFaults() {
    std::lock_guard lock(m_mutex);
    m_faults.clear();
}

size_t HttpClient::requestsInFlight() const {
    std::lock_guard lock(m_mutex);
    return m_inFlight;
}

size_t HttpClient::requestsSent() const {
    std::lock_guard lock(m_mutex);
    return m_sent;
}

// The reply comes later through the main thread's queue, in synchronous mode too, so the callback
// does not run inside this call.
void HttpClient::send(HttpRequest* request, int queue) {
    ENG_MAIN_THREAD_ONLY();
    if (!request) return;
    auto job = std::make_shared<Job>();
    job->request = request;
    job->callback = request->getResponseCallback();
    // Holds the callback's target, so it still exists when the reply arrives.
    job->target = job->callback.target();
    job->url = request->getUrl();
    job->type = request->getRequestType();
    job->body = request->getRequestData();
    job->headers = request->getHeaders();

    std::unique_lock lock(m_mutex);
    // The first matching entry decides alone. With skip 1 and count 2 the first request passes,
    // the second and third get the fault, and the entry is then removed.
    for (auto it = m_faults.begin(); it != m_faults.end(); ++it) {
        if (!it->urlPart.empty() && job->url.find(it->urlPart) == std::string::npos) continue;
        if (it->skip > 0) {
            --it->skip;
            break;
        }
        job->fault = it->fault;
        // erase() invalidates the iterator, so the loop has to end right after it.
        if (it->count > 0 && --it->count == 0) m_faults.erase(it);
        break;
    }
    ++m_inFlight;
    job->number = m_sent++;
    // Undoes an earlier shutdown(). That is possible because both run on the main thread and
    // shutdown() has joined its workers by the time it returns.
    m_abort = false;
    m_stopping = false;
    if (m_synchronous) {
        // finish() locks the same mutex, so keeping it here would deadlock.
        lock.unlock();
        if (!m_syncHandle) m_syncHandle = curl_easy_init();
        perform(*job, m_syncHandle);
        finish(std::move(job));
        return;
    }
    Queue& q = m_queues[queue];
    if (q.workers.empty()) startWorkers(queue, q);
    q.waiting.push_back(std::move(job));
    lock.unlock();
    // Workers of all queues wait on this one condition; waking a single one could pick a worker of
    // another queue and leave the job lying.
    m_wake.notify_all();
}

void HttpClient::startWorkers(int queue, Queue& q) {
    // A queue other than 0 has a single worker, so its requests run one after another in the order
    // sent.
    const int count = queue == 0 ? kMainQueueWorkers : 1;
    for (int i = 0; i < count; ++i)
        q.workers.emplace_back([this, queue] { work(queue); });
}

void HttpClient::work(int queue) {
    // One handle per worker, since an easy handle must not be used by two threads at once.
    CURL* curl = curl_easy_init();
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(m_mutex);
            Queue& q = m_queues[queue];
            m_wake.wait(lock, [&] { return m_stopping || !q.waiting.empty(); });
            // Stopping wins over waiting jobs; shutdown() collects those itself.
            if (m_stopping) break;
            job = std::move(q.waiting.front());
            q.waiting.pop_front();
        }
        perform(*job, curl);
        finish(std::move(job));
    }
    curl_easy_cleanup(curl);
}

void HttpClient::perform(Job& job, void* handle) const {
    // This fault and the next answer without touching the network; the other faults let the real
    // transfer run and alter its outcome.
    if (job.fault == Fault::Refused) {
        job.code = -CURLE_COULDNT_CONNECT;
        job.error = "Connection refused";
        return;
    }
    if (job.fault == Fault::ServerError) {
        job.code = 500;
        return;
    }
    CURL* curl = static_cast<CURL*>(handle);
    if (!curl) {
        job.code = -CURLE_FAILED_INIT;
        job.error = "No transfer handle";
        return;
    }
    // Clears the previous job's options; otherwise a GET after a POST would still carry the POST
    // settings and a pointer to a body that is gone.
    curl_easy_reset(curl);
    char errors[CURL_ERROR_SIZE] = {};
    curl_slist* headers = nullptr;
    for (const auto& line : job.headers) {
        // A line break would smuggle a header, or a second request, into the exchange.
        if (line.find_first_of("\r\n") != std::string::npos) {
            log("HTTP header line with a line break not sent");
            continue;
        }
        headers = curl_slist_append(headers, line.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for timeouts, which does not work with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Each request is sent once. Over a kept-alive connection that the server closes after reading a request and
    // before answering it, the transfer library would send the same bytes again by itself; a connection of its own
    // for every request, closed afterwards, leaves resending to the game, which decides per request.
    curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, kUserAgent);
    // Curl also unpacks the answer, so job.data receives the decoded body.
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, m_connectMs.load());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, m_totalMs.load());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errors);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &job.data);
    // Without this curl does not call checkAbort at all.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, checkAbort);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&m_abort));
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (job.type == HttpRequest::Type::Post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // Curl keeps only the pointer, so the body must stay unchanged until the transfer ends.
        // The explicit size below lets it contain null bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
    }

    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // Only now, because curl reads the list during the transfer without copying it.
    curl_slist_free_all(headers);

    if (result != CURLE_OK) {
        // A timeout before any status gives -28. If the connection breaks after a 200 arrived,
        // code stays 200 while succeeded stays false.
        job.code = status > 0 ? status : -static_cast<long>(result);
        job.error = errors[0] ? errors : curl_easy_strerror(result);
    } else {
        job.code = status > 0 ? status : -1;
        // Only 200 counts as success; a 204 is delivered with its code but not as succeeded.
        job.succeeded = status == 200;
    }
    // The server has received and may have acted on the request, yet the game sees a failure: the
    // case where sending again can do something twice.
    if (job.fault == Fault::LostAfterSending) {
        job.succeeded = false;
        job.data.clear();
        job.code = -CURLE_RECV_ERROR;
        job.error = "Connection lost after sending";
    } else if (job.fault == Fault::CutShort) {
        // Nine bytes become four; the status in code stays as received.
        job.data.resize(job.data.size() / 2);
        job.succeeded = false;
        job.error = "Transfer cut short";
    } else if (job.fault == Fault::GarbageBody) {
        job.data = kGarbage;
    }
}

void HttpClient::finish(std::shared_ptr<Job> job) {
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping) {
            // Abandoned: shutdown() drops it on its own thread, where the holds it carries may be released.
            m_abandoned.push_back(std::move(job));
        } else if (m_holding) {
            // Keeps m_held sorted by number: with 2 and 5 held, 3 goes between them.
            const auto later = std::upper_bound(m_held.begin(), m_held.end(), job->number,
                                                [](size_t number, const auto& held) { return number < held->number; });
            m_held.insert(later, std::move(job));
        } else {
            // Queued before the count drops, so that waitForIdle() finds every reply waiting.
            postToMainThread([this, job = std::move(job)] { deliver(job); });
        }
        --m_inFlight;
    }
    m_idle.notify_all();
}

void HttpClient::deliver(const std::shared_ptr<Job>& job) {
    // The target and request go on the main thread, where their last reference may be dropped.
    auto response =
        HttpResponse::create(job->request, job->succeeded, job->code, std::move(job->data), std::move(job->error));
    job->callback(this, response.get());
    // Released here and not with the Job, whose last holder may be elsewhere.
    job->target.reset();
    job->request.reset();
}

void HttpClient::setHoldingReplies(bool holding) {
    {
        std::lock_guard lock(m_mutex);
        m_holding = holding;
    }
    // After the unlock, because releaseReplies() takes the mutex itself.
    if (!holding) releaseReplies();
}

bool HttpClient::isHoldingReplies() const {
    std::lock_guard lock(m_mutex);
    return m_holding;
}

size_t HttpClient::heldReplies() const {
    std::lock_guard lock(m_mutex);
    return m_held.size();
}

// The index given to choose counts the held replies in send order from 0; an empty function
// releases them all.
void HttpClient::releaseReplies(const std::function<bool(size_t)>& choose) {
    std::vector<std::shared_ptr<Job>> held;
    {
        std::lock_guard lock(m_mutex);
        // Taking the list out lets choose run without the lock, so it may call back into the
        // client.
        held.swap(m_held);
    }
    std::vector<std::shared_ptr<Job>> kept;
    for (size_t i = 0; i < held.size(); ++i) {
        if (choose && !choose(i)) {
            kept.push_back(std::move(held[i]));
        } else {
            postToMainThread([this, job = std::move(held[i])] { deliver(job); });
        }
    }
    if (kept.empty()) return;
    std::lock_guard lock(m_mutex);
    // Replies that finished while choose ran are in m_held by now; they are merged in, and the
    // sort restores send order.
    kept.insert(kept.end(), std::make_move_iterator(m_held.begin()), std::make_move_iterator(m_held.end()));
    std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a->number < b->number; });
    m_held = std::move(kept);
}

// Held replies count as finished. The replies are only queued when this returns; their callbacks
// still need the main thread to run them.
void HttpClient::waitForIdle() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [&] { return m_inFlight == 0; });
}

void HttpClient::shutdown() {
    ENG_MAIN_THREAD_ONLY();
    std::vector<std::shared_ptr<Job>> dropped;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_abort = true;
        for (auto& [number, q] : m_queues) {
            // These jobs never reach finish(), which would have lowered the count for them.
            m_inFlight -= q.waiting.size();
            for (auto& job : q.waiting)
                dropped.push_back(std::move(job));
            q.waiting.clear();
        }
    }
    m_wake.notify_all();
    for (auto& [number, q] : m_queues)
        for (auto& worker : q.workers)
            worker.join();
    m_queues.clear();
    {
        // With the workers gone nothing more is added to m_abandoned, so this sweep gets every
        // remaining job.
        std::lock_guard lock(m_mutex);
        for (auto& job : m_abandoned)
            dropped.push_back(std::move(job));
        m_abandoned.clear();
        for (auto& job : m_held)
            dropped.push_back(std::move(job));
        m_held.clear();
    }
    dropped.clear();  // outside the lock: releasing a target may run any destructor
    // Its cached connection would keep a server that is stopping waiting for it to close.
    if (m_syncHandle) curl_easy_cleanup(static_cast<CURL*>(m_syncHandle));
    m_syncHandle = nullptr;
    // Wakes a waitForIdle() whose count fell when the waiting jobs were dropped above.
    m_idle.notify_all();
}

}  // namespace eng
