#pragma once
// The protocol over HTTP: how a request is read (its body up to the limit, a form refused) and which handler of the
// service answers it. The running server and the request fuzzer read requests through these same routes.

#include <cstddef>
#include <string>

namespace httplib {
class Server;
}

namespace gameserver {

class Service;

struct HttpRoutesOptions {
    std::size_t maxBodyBytes = 1u << 20;
    bool logRequests = true;  // one line per request on standard error, without bodies
};

/// Puts every route of the protocol on `http`, answered by `service`, which must outlive it.
void addProtocolRoutes(httplib::Server& http, Service& service, const HttpRoutesOptions& options);

/// One line on standard error, marked as the server's.
void logServerLine(const std::string& text);

}  // namespace gameserver
