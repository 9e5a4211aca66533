/*
 * Drives the shared HttpClient against small servers on the loopback interface and checks the
 * replies, what reached the server and when callbacks run. The fixture aims each request at a
 * Receiver, sends it, waits until the client is idle and then drains the main-thread queue; the
 * reply lands in the replies vector during that drain, not before. All tests use one client, so
 * TearDown puts its faults, modes and timeouts back for the next one. The servers run on threads
 * of their own, so what they record is atomic or read under a mutex.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Json.h"

using namespace eng;
using namespace std::chrono_literals;

namespace {

// Compresses the text in a single deflate call. That suffices because deflateBound sizes the
// output for the worst case first, so Z_FINISH never runs out of room and needs no loop.
std::string gzip(const std::string& text) {
    z_stream zs{};
    // Adding 16 to the 15 window bits makes zlib write a gzip header and trailer instead of its
    // own, which is what the Content-Encoding of /gzip announces.
    deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&zs, text.size()), '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    zs.avail_in = static_cast<uInt>(text.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    // The bound is an upper limit, so the unused tail of zero bytes is cut off; left in place it
    // would be sent as part of the body.
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

// A real server on a free loopback port, answering on its own threads.
class LoopbackServer {
public:
    LoopbackServer() {
        m_server.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            ++hits;
            {
                // Handlers run on the server's threads while the test thread reads these fields
                // through seen(), so both sides take the lock.
                std::lock_guard lock(m_mutex);
                m_lastUserAgent = req.get_header_value("User-Agent");
                m_lastEncoding = req.get_header_value("Accept-Encoding");
                // Joining the two headers lets one comparison check both: "yes" means X-Test came
                // alone, while a smuggled X-Injected: 1 would make it "yes1". An absent header
                // adds nothing.
                m_lastCustom = req.get_header_value("X-Test") + req.get_header_value("X-Injected");
                m_lastBody = req.body;
            }
            res.set_content(req.body, "application/json");
        });
        m_server.Get("/delay", [this](const httplib::Request& req, httplib::Response& res) {
            // Counted before the sleep, so a test can tell that a request has arrived while its
            // answer is still pending.
            ++hits;
            std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(req.get_param_value("ms"))));
            res.set_content(req.get_param_value("ms"), "text/plain");
        });
        m_server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("{\"errors\":[]}", "application/json");
        });
        m_server.Get("/gzip", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Content-Encoding", "gzip");
            res.set_content(gzip(std::string(2000, 'z') + "end"), "text/plain");
        });
        m_server.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
            // The 200 status and the promised length of 1000 go out before the body breaks off, so
            // the client sees a good status code on a failed transfer.
            res.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write(std::string(400, 'c').data(), 400);
                return false;  // the connection closes with 600 bytes still promised
            });
        });
        // One request a connection, so that stopping never waits for an idle kept-alive one.
        m_server.set_keep_alive_max_count(1);
        // Binding comes before the thread starts, so the port is known as soon as the constructor
        // returns and url() can use it.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // Waiting here keeps a test from sending too early and the destructor from stopping a
        // server that has not begun to run.
        while (!m_server.is_running())
            std::this_thread::sleep_for(1ms);
    }
    // stop() makes listen_after_bind return, which lets the join finish. The join must come before
    // the members go: handlers use them, and destroying a joinable std::thread ends the program.
    ~LoopbackServer() {
        m_server.stop();
        m_thread.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

    /// What the last request to /echo carried, read under the lock that the server's threads write it with.
    struct Seen {
        std::string userAgent, encoding, custom, body;
    };
    // Returns copies, so the caller's four strings belong to one request even if another /echo
    // arrives afterwards.
    Seen seen() {
        std::lock_guard lock(m_mutex);
        return {m_lastUserAgent, m_lastEncoding, m_lastCustom, m_lastBody};
    }

    // Counts requests to /echo and /delay only; the other paths leave it alone. Atomic, because
    // tests read and reset it while handlers add to it.
    std::atomic<int> hits{0};

private:
    std::string m_lastUserAgent, m_lastEncoding, m_lastCustom, m_lastBody;
    httplib::Server m_server;
    std::thread m_thread;
    std::mutex m_mutex;
    int m_port = 0;
};

// A loopback port that refuses connections for as long as it lives: bound, never listening.
class RefusingPort {
public:
    RefusingPort() {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays zero in the cleared address, which asks the system for any free one;
        // getsockname then tells which it gave.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) ADD_FAILURE() << "no loopback port";
        socklen_t len = sizeof addr;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
    }
    // The socket is held open until here so that no other program can take the port and start
    // answering on it.
    ~RefusingPort() { ::close(m_fd); }
    int port = 0;

private:
    int m_fd = -1;
};

// A loopback server that keeps connections alive and closes the one carrying the second request it reads, after
// reading it and before answering: the way a server dies under a request. Every other request gets "ok".
class DroppingServer {
public:
    DroppingServer() {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Listening begins before the thread does, so a client may connect at once and wait in the
        // backlog until serve() accepts it.
        if (::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(m_fd, 8) != 0)
            ADD_FAILURE() << "no loopback port";
        socklen_t len = sizeof addr;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    // Shutting the listening socket down wakes the accept that serve() blocks in; it fails,
    // serve() returns and the join ends. If a kept-alive client is still being served, the
    // one-second receive timeout ends that first.
    ~DroppingServer() {
        ::shutdown(m_fd, SHUT_RDWR);
        ::close(m_fd);
        m_thread.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    int port = 0;
    // Counts requests read in full, not connections. The test sets it back to 0 to make the next
    // request number one again.
    std::atomic<int> arrived{0};

private:
    // Serves one connection at a time. The inner loop collects bytes until a whole request is in
    // the buffer, takes it out and then answers or hangs up; other clients wait in the backlog
    // meanwhile.
    void serve() {
        for (;;) {
            const int client = ::accept(m_fd, nullptr, nullptr);
            if (client < 0) return;
            // A connection kept alive by the client ends the serving after a while, so that the server can stop.
            timeval wait{1, 0};
            ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
            // Lives as long as the connection, because one recv may bring half a request or the
            // start of the next one.
            std::string buffer;
            for (bool open = true; open;) {
                const size_t end = buffer.find("\r\n\r\n");
                if (end == std::string::npos) {
                    char bytes[4096];
                    const ssize_t n = ::recv(client, bytes, sizeof bytes, 0);
                    // Zero means the client closed; a negative value is an error, the timeout
                    // included. Either way the connection is given up and the next one accepted.
                    if (n <= 0) break;
                    buffer.append(bytes, static_cast<size_t>(n));
                    continue;
                }
                // Stays 0 for a request without a body. The header counts only if it stands before
                // the blank line, so the same text inside a body is ignored; 16 is the length of
                // "Content-Length: ", and stoul stops at the line break.
                size_t length = 0;
                if (const size_t at = buffer.find("Content-Length: "); at != std::string::npos && at < end)
                    length = std::stoul(buffer.substr(at + 16));
                // The 4 is the blank line's "\r\n\r\n". With the headers ending at 120 and a body
                // of 7 bytes, 131 bytes are needed; at 124 the loop reads on.
                if (buffer.size() < end + 4 + length) {
                    char bytes[4096];
                    const ssize_t n = ::recv(client, bytes, sizeof bytes, 0);
                    if (n <= 0) break;
                    buffer.append(bytes, static_cast<size_t>(n));
                    continue;
                }
                // Removes just this request, so that bytes of a following one stay at the front of
                // the buffer.
                buffer.erase(0, end + 4 + length);
                // The count goes up before the choice: the first request makes it 1 and gets "ok",
                // the second makes it 2 and the connection closes unanswered. A hidden retry would
                // be the third, get its "ok" and leave 3 behind for the test to notice.
                if (++arrived == 2) {
                    open = false;
                } else {
                    // The Content-Length tells the client where the reply ends while the
                    // connection stays open. MSG_NOSIGNAL turns a send to a closed client into an
                    // error instead of a signal that would end the test program.
                    const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
                    ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
                }
            }
            ::close(client);
        }
    }

    int m_fd = -1;
    std::thread m_thread;
};

// The target that callbacks are bound to. It writes through a plain pointer into a vector it does
// not own, so that vector must outlive it.
struct Receiver : Object {
    static Ref<Receiver> create(std::vector<Ref<HttpResponse>>* out) {
        Ref<Receiver> r(new Receiver);
        r->out = out;
        return r;
    }
    // Takes a reference of its own, so the response can be examined after the callback has
    // returned.
    void onReply(HttpClient*, HttpResponse* response) { out->push_back(Ref<HttpResponse>(response)); }
    std::vector<Ref<HttpResponse>>* out = nullptr;
};

class HttpClientTest : public ::testing::Test {
protected:
    // Settles first, so that replies still on their way arrive while the receiver and the vector
    // exist. The settings follow, since the client outlives the fixture.
    void TearDown() override {
        settle();
        client().clearFaults();
        client().setSynchronous(false);
        client().setHoldingReplies(false);
        client().setTimeouts(3s, 60s);
    }
    static HttpClient& client() { return HttpClient::shared(); }
    // The order matters: a drain before the workers are idle would miss the replies they have yet
    // to queue.
    static void settle() {
        client().waitForIdle();
        drainMainThreadQueue();
    }
    // Binds the request to the current receiver, so a test that has reset it must create a new one
    // before calling this again.
    Ref<HttpRequest> request(const std::string& url, std::string tag = {},
                             HttpRequest::Type type = HttpRequest::Type::Get) {
        auto r = HttpRequest::create();
        r->setUrl(url);
        r->setRequestType(type);
        r->setTag(std::move(tag));
        r->setResponseCallback(receiver.get(), &Receiver::onReply);
        return r;
    }
    // Gives the newest entry of replies, or null if there is none. Older replies are not cleared
    // here; a loop has to do that itself, or a reply that never came would be mistaken for the
    // previous one.
    Ref<HttpResponse> fetch(const std::string& url) {
        client().send(request(url));
        settle();
        return replies.empty() ? nullptr : replies.back();
    }

    LoopbackServer server;
    // Declared before the receiver, and so destroyed after it, because the receiver points into
    // it.
    std::vector<Ref<HttpResponse>> replies;
    Ref<Receiver> receiver = Receiver::create(&replies);
};

}  // namespace

TEST_F(HttpClientTest, PostSucceedsOnALaterDrainAndHoldsItsTargetUntilThen) {
    auto post = request(server.url("/echo"), "greeting", HttpRequest::Type::Post);
    // The zero byte in the middle would cut the body short wherever it was handled as a C string.
    // Taking 1 off sizeof drops just the closing zero, so "tail" has to come back in the echo.
    static constexpr char body[] = "{\"a\":\"\xc3\xa9\"}\0tail";
    post->setRequestData(body, sizeof body - 1);
    // Written out as it stands, the second entry would reach the server as two headers, the latter
    // being X-Injected.
    post->setHeaders({"X-Test: yes", "X-Bad: a\r\nX-Injected: 1"});
    // Watches the receiver without keeping it alive, which shows when the client lets go of it.
    Weak<Receiver> watch(receiver);
    client().send(post);
    receiver.reset();  // the request in flight alone keeps it now
    client().waitForIdle();
    EXPECT_TRUE(replies.empty()) << "a reply waits for the main thread";
    ASSERT_TRUE(watch.alive());
    drainMainThreadQueue();
    EXPECT_FALSE(watch.alive()) << "released once the reply was handed over";

    ASSERT_EQ(replies.size(), 1u);
    HttpResponse* reply = replies[0];
    EXPECT_TRUE(reply->isSucceed());
    EXPECT_EQ(reply->getResponseCode(), 200);
    EXPECT_EQ(reply->getResponseData(), post->getRequestData());
    EXPECT_TRUE(reply->getErrorBuffer().empty());
    // Compares pointers: the reply refers to the very request that was sent, not to a copy.
    EXPECT_EQ(reply->getHttpRequest(), post.get());
    EXPECT_EQ(reply->getHttpRequest()->getTag(), "greeting");
    const LoopbackServer::Seen seen = server.seen();
    EXPECT_EQ(seen.userAgent, "Velloquin (gzip)");
    EXPECT_NE(seen.encoding.find("gzip"), std::string::npos);
    EXPECT_NE(seen.encoding.find("deflate"), std::string::npos);
    EXPECT_EQ(seen.custom, "yes") << "a header line with a line break is dropped";
}

TEST_F(HttpClientTest, FailuresCarryTheStatusOrANegativeCode) {
    RefusingPort refusing;
    // ThreadSanitizer runs everything several times slower, the loopback server too.
#ifdef __SANITIZE_THREAD__
    constexpr int kSlower = 8;
#else
    constexpr int kSlower = 1;
#endif
    // /delay answers after 900 ms, past both limits of 500 and 250 ms. All three grow by the same
    // factor, so with 8 it is 7200 ms against 4000 and 2000.
    client().setTimeouts(kSlower * 500ms, kSlower * 250ms);
    struct Case {
        const char* what;
        std::string url;
        long code;  // 0: any negative code
    };
    const Case cases[] = {
        {"refused", "http://127.0.0.1:" + std::to_string(refusing.port) + "/", 0},
        {"too slow", server.url("/delay?ms=" + std::to_string(kSlower * 900)), 0},
        {"status 404", server.url("/missing"), 404},
        {"cut short", server.url("/cut"), 200},
        {"not http", "file:///etc/hostname", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        replies.clear();
        auto reply = fetch(c.url);
        ASSERT_TRUE(reply);
        EXPECT_FALSE(reply->isSucceed());
        if (c.code) {
            EXPECT_EQ(reply->getResponseCode(), c.code);
        } else {
            EXPECT_LT(reply->getResponseCode(), 0);
        }
        // A 404 is a complete answer, so it fails by its status and has no error text. The other
        // cases broke in the transport and must explain themselves, /cut too, although its code is
        // 200.
        EXPECT_EQ(reply->getErrorBuffer().empty(), c.code == 404);
    }
}

TEST_F(HttpClientTest, GzipBodyArrivesDecoded) {
    auto reply = fetch(server.url("/gzip"));
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->isSucceed());
    EXPECT_EQ(reply->getResponseData(), std::string(2000, 'z') + "end");
}

TEST_F(HttpClientTest, ThreeAtOnceCompleteOutOfOrderMatchedByTag) {
    const auto start = std::chrono::steady_clock::now();
    // Sent slowest first, so that finishing order is the reverse of sending order.
    for (const char* ms : {"600", "300", "0"})
        client().send(request(server.url(std::string("/delay?ms=") + ms), ms));
    settle();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(replies.size(), 3u);
    std::vector<std::string> tags;
    for (const auto& reply : replies) {
        tags.push_back(reply->getHttpRequest()->getTag());
        // /delay answers with its own ms value, which is also the tag, so a reply paired with the
        // wrong request shows up here.
        EXPECT_EQ(reply->getResponseData(), tags.back());
    }
    EXPECT_EQ(tags, (std::vector<std::string>{"0", "300", "600"}));
    // One after another they would take at least 600 + 300 = 900 ms; side by side the slowest
    // alone sets the time.
    EXPECT_LT(elapsed, 850ms) << "the three ran at once";
}

TEST_F(HttpClientTest, AResponsesRequestCanBeSentAgainUnchanged) {
    auto post = request(server.url("/echo"), "again", HttpRequest::Type::Post);
    post->setRequestData("body");
    client().send(post);
    settle();
    ASSERT_EQ(replies.size(), 1u);
    // Sends the object taken from the reply without setting anything again: address, body and
    // callback must have survived the first round.
    client().send(replies[0]->getHttpRequest());
    settle();
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(server.hits, 2);
    EXPECT_EQ(server.seen().body, "body");
    EXPECT_EQ(replies[1]->getHttpRequest(), post.get());
    EXPECT_NE(replies[0].get(), replies[1].get());
}

TEST_F(HttpClientTest, InjectedFaults) {
    using F = HttpClient::Fault;
    struct Case {
        F fault;
        int hits;  // whether the server saw the request
        bool succeeded;
        long code;  // 0: any negative code
    };
    // Refused and ServerError are made up inside the client, so the server sees nothing. The other
    // three let the request through and spoil what comes back.
    const Case cases[] = {
        {F::Refused, 0, false, 0},    {F::LostAfterSending, 1, false, 0}, {F::ServerError, 0, false, 500},
        {F::CutShort, 1, false, 200}, {F::GarbageBody, 1, true, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fault));
        replies.clear();
        server.hits = 0;
        client().injectFault(c.fault);
        auto reply = fetch(server.url("/delay?ms=0"));
        ASSERT_TRUE(reply);
        EXPECT_EQ(server.hits, c.hits);
        EXPECT_EQ(reply->isSucceed(), c.succeeded);
        if (c.code) {
            EXPECT_EQ(reply->getResponseCode(), c.code);
        } else {
            EXPECT_LT(reply->getResponseCode(), 0);
        }
        // The server's real body would be "0". No fault may let it pass, not even GarbageBody,
        // which counts as a success with code 200; a caller has to check the body as well as the
        // status.
        EXPECT_NE(reply->getResponseData(), "0");
        EXPECT_FALSE(json::parse(reply->getResponseData()));
    }
    // A rule is spent after its count and applies only to matching addresses.
    client().injectFault(F::ServerError, 1, "/gzip");
    replies.clear();
    EXPECT_TRUE(fetch(server.url("/delay?ms=0"))->isSucceed());
    EXPECT_FALSE(fetch(server.url("/gzip"))->isSucceed());
    EXPECT_TRUE(fetch(server.url("/gzip"))->isSucceed());
    // A rule may let the first matching requests pass: here the third of them fails, and only it.
    const size_t sent = client().requestsSent();
    // One failure after two passes. The /delay request does not match and uses up no pass; of the
    // four to /gzip, the first two succeed, the third fails and the fourth succeeds again.
    client().injectFault(F::ServerError, 1, "/gzip", 2);
    EXPECT_TRUE(fetch(server.url("/delay?ms=0"))->isSucceed());
    EXPECT_TRUE(fetch(server.url("/gzip"))->isSucceed());
    EXPECT_TRUE(fetch(server.url("/gzip"))->isSucceed());
    EXPECT_FALSE(fetch(server.url("/gzip"))->isSucceed());
    EXPECT_TRUE(fetch(server.url("/gzip"))->isSucceed());
    // Two to /delay would be one too many: it is one plus four to /gzip, and the one failed by the
    // rule counts as sent too.
    EXPECT_EQ(client().requestsSent() - sent, 5u);
}

TEST_F(HttpClientTest, SynchronousModeFinishesInsideSendButRepliesOnTheNextDrain) {
    client().setSynchronous(true);
    client().send(request(server.url("/delay?ms=50"), "sync"));
    // Checked right after send with no wait between: the handler slept 50 ms, yet the request is
    // already done. Only the callback is left for the drain, so it never runs inside send.
    EXPECT_EQ(client().requestsInFlight(), 0u);
    EXPECT_EQ(server.hits, 1);
    EXPECT_TRUE(replies.empty());
    drainMainThreadQueue();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_TRUE(replies[0]->isSucceed());
}

TEST_F(HttpClientTest, HeldRepliesWaitUntilChosenAndKeepTheirSendOrder) {
    client().setHoldingReplies(true);
    // Worker threads finish these in any order; the slowest is sent first.
    client().send(request(server.url("/delay?ms=80"), "a"));
    client().send(request(server.url("/delay?ms=0"), "b"));
    client().send(request(server.url("/delay?ms=30"), "c"));
    // Returns although nothing is delivered: a held reply no longer keeps the client busy.
    settle();
    EXPECT_TRUE(replies.empty()) << "held replies stay off the main-thread queue";
    ASSERT_EQ(client().heldReplies(), 3u);

    // The place is the position among the held replies in sending order, from 0: "a" is 0, "b" 1
    // and "c" 2, whichever finished first.
    client().releaseReplies([](size_t place) { return place == 1; });
    drainMainThreadQueue();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0]->getHttpRequest()->getTag(), "b");
    ASSERT_EQ(client().heldReplies(), 2u);

    client().send(request(server.url("/delay?ms=0"), "d"));
    settle();
    // Places are counted anew after each release: with "b" gone and "d" added, "a" is 0, "c" 1 and
    // "d" 2.
    client().releaseReplies([](size_t place) { return place != 1; });  // "a" and "d"; "c" stays
    drainMainThreadQueue();
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[1]->getHttpRequest()->getTag(), "a");
    EXPECT_EQ(replies[2]->getHttpRequest()->getTag(), "d");

    client().setHoldingReplies(false);  // hands over the rest
    drainMainThreadQueue();
    ASSERT_EQ(replies.size(), 4u);
    EXPECT_EQ(replies[3]->getHttpRequest()->getTag(), "c");
}

TEST_F(HttpClientTest, ShutdownDropsHeldRepliesUnanswered) {
    client().setHoldingReplies(true);
    Weak<Receiver> watch(receiver);
    client().send(request(server.url("/delay?ms=0")));
    // From here the held reply's request is the only thing keeping the receiver alive, so its end
    // proves that the reply was dropped.
    receiver.reset();
    client().waitForIdle();
    ASSERT_EQ(client().heldReplies(), 1u);
    client().shutdown();
    EXPECT_EQ(client().heldReplies(), 0u);
    EXPECT_FALSE(watch.alive());
    drainMainThreadQueue();
    EXPECT_TRUE(replies.empty());
    receiver = Receiver::create(&replies);
}

TEST_F(HttpClientTest, ShutdownAbandonsRequestsAndReleasesTheirTargets) {
    Weak<Receiver> watch(receiver);
    for (int i = 0; i < 5; ++i)  // three run, two wait
        client().send(request(server.url("/delay?ms=1500")));
    receiver.reset();
    // Polls for up to a second until three handlers have started. The count then rests at 3, as
    // the other two requests wait for a worker.
    for (int i = 0; i < 200 && server.hits < 3; ++i)
        std::this_thread::sleep_for(5ms);
    ASSERT_EQ(server.hits, 3);
    const auto start = std::chrono::steady_clock::now();
    client().shutdown();
    // The handlers sleep 1500 ms, so a shutdown that waited for their answers would go over this
    // limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1200ms) << "transfers in flight are cut";
    EXPECT_EQ(client().requestsInFlight(), 0u);
    EXPECT_FALSE(watch.alive());
    drainMainThreadQueue();
    EXPECT_TRUE(replies.empty());

    receiver = Receiver::create(&replies);
    EXPECT_TRUE(fetch(server.url("/delay?ms=0"))->isSucceed()) << "a later send starts the workers again";
}

TEST_F(HttpClientTest, ARequestWhoseConnectionDiesUnansweredReachesTheServerOnce) {
    // One worker (queue 1), so that the second request would go over the first one's kept-alive connection.
    DroppingServer dropping;
    for (const auto type : {HttpRequest::Type::Get, HttpRequest::Type::Post}) {
        SCOPED_TRACE(type == HttpRequest::Type::Get ? "GET" : "POST");
        // Starts the count again, so that the second request of this round is once more the one
        // left unanswered.
        dropping.arrived = 0;
        replies.clear();
        // Settling after each send lets the first request finish before the second goes out, which
        // leaves its connection idle and ready for reuse.
        for (int i = 0; i < 2; ++i) {
            auto r = request(dropping.url("/coins"), std::to_string(i), type);
            r->setRequestData("{\"n\":1}");
            client().send(r, 1);
            settle();
        }
        ASSERT_EQ(replies.size(), 2u);
        EXPECT_TRUE(replies[0]->isSucceed());
        EXPECT_FALSE(replies[1]->isSucceed()) << "the lost reply is the game's to retry, not the transport's";
        EXPECT_LT(replies[1]->getResponseCode(), 0);
        EXPECT_EQ(dropping.arrived, 2) << "a request reached the server twice";
        settle();
    }
}
