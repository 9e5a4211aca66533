#include "server/HttpRoutes.h"

#include <httplib.h>

#include <cstdio>

#include "server/Context.h"
#include "server/Json.h"
#include "server/Service.h"

namespace gameserver {

namespace {
std::string outcome(const Json::Value& reply) {
    if (!reply.isMember("errors")) return "ok";
    const Json::Value& first = reply["errors"][0];
    return "error " + (first.isArray() && first[0].isInt() ? std::to_string(first[0].asInt()) : std::string("?"));
}

void sendJson(httplib::Response& res, const Json::Value& reply) {
    res.status = 200;
    res.set_content(json::write(reply), "application/json");
}
}  // namespace

void logServerLine(const std::string& text) { std::fprintf(stderr, "dexamora-server: %s\n", text.c_str()); }

void addProtocolRoutes(httplib::Server& http, Service& service, const HttpRoutesOptions& options) {
    // A body may be read up to the limit; the request is then refused with the protocol's error reply.
    http.set_payload_max_length(options.maxBodyBytes * 4);
    http.Post(R"(/[A-Za-z]+)", [&service, options](const httplib::Request& req, httplib::Response& res,
                                                   const httplib::ContentReader& reader) {
        std::string body;
        bool tooLarge = false;
        const auto receive = [&](const char* data, std::size_t length) {
            if (body.size() + length > options.maxBodyBytes) {
                tooLarge = true;
                return false;
            }
            body.append(data, length);
            return true;
        };
        // A form body is read through (its parts counted against the limit) and refused: the
        // protocol's bodies are JSON objects.
        const bool form = req.is_multipart_form_data();
        if (form)
            reader([](const httplib::MultipartFormData&) { return true; }, receive);
        else
            reader(receive);
        const Json::Value reply = tooLarge ? json::error(code::kMalformed, "The body is too large")
                                  : form   ? json::error(code::kMalformed, "The body is not a JSON object")
                                           : service.post(req.path, body);
        if (options.logRequests) logServerLine("POST " + req.path + " " + outcome(reply));
        if (tooLarge) res.set_header("Connection", "close");
        sendJson(res, reply);
    });
    // A handler that throws answers the protocol's way too, and no exception's text reaches the reply.
    http.set_exception_handler([options](const httplib::Request& req, httplib::Response& res, std::exception_ptr) {
        if (options.logRequests) logServerLine(req.method + " " + req.path + " failed");
        res.headers.clear();
        sendJson(res, json::error(code::kInternal, "The server could not answer this; try again"));
    });
    // Whatever httplib refuses by itself (a huge body, an unknown path) still answers the protocol's way.
    http.set_error_handler([](const httplib::Request& req, httplib::Response& res) {
        if (req.method != "POST") return;
        sendJson(res, json::error(res.status == 413 ? code::kMalformed : code::kNotFound, "Refused request"));
    });
    http.Get("/lb/fetch", [&service, options](const httplib::Request& req, httplib::Response& res) {
        const Json::Value reply = service.leaderboard(req.get_param_value("catId"));
        if (options.logRequests) logServerLine("GET /lb/fetch " + outcome(reply));
        sendJson(res, reply);
    });
    http.Get(R"(/resource/get/bykey/([^/]+))",
             [&service, options](const httplib::Request& req, httplib::Response& res) {
                 const auto bytes = service.resource(req.matches[1]);
                 if (options.logRequests) logServerLine(std::string("GET resource ") + (bytes ? "ok" : "missing"));
                 if (!bytes) {
                     res.status = 404;
                     return;
                 }
                 res.set_content(*bytes, "application/octet-stream");
             });
    // The local social network's friends of an account, which the desktop's social network lists: everyone on this
    // server who has signed in with it.
    http.Get("/social/friends", [&service, options](const httplib::Request& req, httplib::Response& res) {
        const Json::Value reply = service.socialFriends(req.get_param_value("of"));
        if (options.logRequests) logServerLine("GET /social/friends " + outcome(reply));
        sendJson(res, reply);
    });
    // The local social network's account pictures, which the game shows for players signed in with it.
    http.Get(R"(/social/([^/]+)/picture)", [&service](const httplib::Request& req, httplib::Response& res) {
        const auto bytes = service.socialPicture(req.matches[1]);
        if (!bytes) {
            res.status = 404;
            return;
        }
        res.set_content(*bytes, "image/png");
    });
}

}  // namespace gameserver
