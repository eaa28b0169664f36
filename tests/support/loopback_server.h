#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <cpprest/json.h>

// A stand-in for the multiplayer server that a test starts on 127.0.0.1. It answers only the routes that the test
// gives it, at most `requestLimit` requests, and stops when the test ends.

namespace qv::testing {

struct ReceivedRequest {
  std::string method;
  std::string path;                            // without the address's base
  std::map<std::string, std::string> headers;  // by their names in lower case
  web::json::value body;

  bool HasHeader(const std::string& lowerCaseName) const { return headers.contains(lowerCaseName); }
};

struct CannedReply {
  int status = 200;
  std::string contentType = "application/json";
  std::string body;  // the text sent; empty for no body

  static CannedReply Json(const web::json::value& value, int status = 200) {
    return {status, "application/json", value.serialize()};
  }
  // A reply that reports success, with this "Result".
  static CannedReply Result(const web::json::value& result);
  static CannedReply Error(int code, const std::string& message, int status = 200);
};

class LoopbackServer {
 public:
  explicit LoopbackServer(int requestLimit = 64);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // "http://127.0.0.1:PORT" + base path; the client's calls append their paths to it.
  std::u16string Address(const std::string& basePath = "/ws") const;
  // The reply to "METHOD path"; a route without one gets status 404 and no body.
  void Route(const std::string& method, const std::string& path, CannedReply reply);
  std::vector<ReceivedRequest> Requests() const;

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace qv::testing
