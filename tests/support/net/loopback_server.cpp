/*
 * Runs an HTTP listener on a loopback port, records the requests it accepts and answers them from
 * a table of canned replies. The constructor opens the listener, Route fills the table, and the
 * listener hands incoming requests to Impl::Answer, which logs them and looks up the reply. One
 * mutex guards both the table and the log, because Answer can run on the HTTP library's threads
 * while the test calls Route or Requests.
 */
#include "support/loopback_server.h"

#include <cpprest/http_listener.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <random>
#include <stdexcept>

#include "engine/text/unicode.h"

namespace qv::testing {

CannedReply CannedReply::Result(const web::json::value& result) {
  web::json::value reply = web::json::value::object();
  reply["Result"] = result;
  return Json(reply);
}

// The failure is told in the body, while the HTTP status stays 200 unless the caller passes
// another: Error(5, "x") holds an empty "Result" beside a "Message" with ErrorCode 5 and
// DebugMessage "x".
CannedReply CannedReply::Error(int code, const std::string& message, int status) {
  web::json::value reply = web::json::value::object();
  reply["Result"] = web::json::value::object();
  reply["Message"]["ErrorCode"] = code;
  reply["Message"]["DebugMessage"] = web::json::value::string(message);
  return Json(reply, status);
}

namespace {

std::string ToLower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

struct LoopbackServer::Impl {
  std::unique_ptr<web::http::experimental::listener::http_listener> listener;
  int port = 0;
  int requestLimit = 0;
  std::atomic<int> served{0};
  mutable std::mutex mutex;
  std::map<std::string, CannedReply> routes;
  std::vector<ReceivedRequest> requests;

  void Answer(web::http::http_request request) {
    // Counted before the lock, hence the atomic. With a limit of 2 the third request gets 503 and
    // is not recorded.
    if (++served > requestLimit) {
      request.reply(web::http::status_codes::ServiceUnavailable);
      return;
    }
    ReceivedRequest received;
    received.method = request.method();
    received.path = request.relative_uri().to_string();
    for (const auto& [name, value] : request.headers()) received.headers[ToLower(name)] = value;
    const std::string text = request.extract_string(true).get();
    std::error_code error;
    // With an error code to fill, parse does not throw on text that is not JSON; an empty body
    // leaves a null value.
    if (!text.empty()) received.body = web::json::value::parse(text, error);
    CannedReply reply{404, "", ""};
    {
      std::scoped_lock lock(mutex);
      requests.push_back(received);
      // The listener sits at the root, so the path still holds Address's base path: a POST to
      // "/login" under "/ws" is looked up as "POST /ws/login".
      const auto route = routes.find(received.method + " " + received.path);
      if (route != routes.end()) reply = route->second;
    }
    web::http::http_response response(static_cast<web::http::status_code>(reply.status));
    if (!reply.body.empty() || !reply.contentType.empty()) response.set_body(reply.body, reply.contentType);
    request.reply(response);
  }
};

LoopbackServer::LoopbackServer(int requestLimit) : impl_(std::make_shared<Impl>()) {
  impl_->requestLimit = requestLimit;
  std::mt19937 pick(std::random_device{}());
  for (int attempt = 0; attempt < 20 && !impl_->listener; ++attempt) {
    const int port = std::uniform_int_distribution(20'000, 60'000)(pick);
    web::http::experimental::listener::http_listener_config config;
    config.set_timeout(std::chrono::seconds(10));
    auto listener = std::make_unique<web::http::experimental::listener::http_listener>(
        "http://127.0.0.1:" + std::to_string(port), config);
    // A raw pointer, since a shared one would make Impl, which owns the listener, keep itself
    // alive.
    listener->support([impl = impl_.get()](web::http::http_request request) { impl->Answer(std::move(request)); });
    try {
      listener->open().wait();
      // Kept only once open has succeeded, which ends the loop; a port in use throws instead, and
      // the next attempt draws another.
      impl_->listener = std::move(listener);
      impl_->port = port;
    } catch (const std::exception&) {
    }
  }
  if (!impl_->listener) throw std::runtime_error("no free port on the loopback");
}

LoopbackServer::~LoopbackServer() {
  try {
    impl_->listener->close().wait();
  } catch (const std::exception&) {
  }
}

std::u16string LoopbackServer::Address(const std::string& basePath) const {
  return FromUtf8("http://127.0.0.1:" + std::to_string(impl_->port) + basePath);
}

void LoopbackServer::Route(const std::string& method, const std::string& path, CannedReply reply) {
  std::scoped_lock lock(impl_->mutex);
  impl_->routes[method + " " + path] = std::move(reply);
}

std::vector<ReceivedRequest> LoopbackServer::Requests() const {
  std::scoped_lock lock(impl_->mutex);
  return impl_->requests;
}

}  // namespace qv::testing
