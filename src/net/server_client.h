#pragma once

#include <string>
#include <string_view>

#include <cpprest/json.h>
#include <pplx/pplxtasks.h>

#include "net/server_records.h"

// The client of the multiplayer server: HTTPS with JSON bodies. Every call blocks the thread that makes it until the
// reply has been read, and throws a standard exception whose text is what the player is shown. It holds no lock:
// one thread at a time may use it.

namespace qv {

// The product's number on the server.
inline constexpr int kServerProductId = 335;
// The first number of the directory's path.
inline constexpr int kServerDirectoryList = 2;

// One request being prepared; a call builds it, sends it and drops it.
class ServerRequest_c {
 public:
  explicit ServerRequest_c(std::u16string method) : method_(std::move(method)) {}

  // Sent as "X-AUTH-TOKEN" when not empty.
  std::u16string token;
  // Sent when not null.
  web::json::value body;

  // The JSON of the reply to `path`, relative to `base`, through a client of its own.
  pplx::task<web::json::value> SendRequest(std::u16string_view base, std::u16string_view path) const;

 private:
  std::u16string method_;
};

// What the lobby fills to create a challenge.
struct challengeRequest_s {
  std::u16string fileText;          // filled from the scenario file
  std::u16string miscDataText;      // filled from the misc data
  std::u16string userMiscDataText;  // filled from the user misc data
  std::u16string title;
  int challengerSide = 0;  // the creator's side minus 1
  int startingSide = 0;    // the side that moves first, minus 1
  std::u16string miscData;
  std::u16string userMiscData;
  std::u16string challengePassword;  // empty for an open challenge
  std::string scenarioFile;

  void BuildChallengeBody(web::json::value& body);
};

// What the turn upload fills.
struct turnUpload_s {
  std::u16string fileText;
  std::u16string miscDataText;
  int gameKey = 0;
  bool gameOver = false;
  int nextUserId = 0;
  std::u16string miscData;
  std::string turnFile;

  void BuildTurnUploadBody(web::json::value& body);
};

class ServerClient_c {
 public:
  int productNumber = kServerProductId;
  // Where the server directory is; the setting "serverDirectory" when empty.
  std::u16string directoryAddress;
  int directoryListNumber = kServerDirectoryList;
  // "https://" + the server's host + "/ws"; empty until resolved.
  std::u16string baseAddress;
  std::u16string loginToken;
  std::u16string tokenExpiration;
  int userId = 0;
  std::u16string liveVersion, betaVersion, testVersion, version;
  // Challenges first, then games, in reply order.
  ServerGameList games;

  // Throws unless the reply reports success.
  static void ReadServerError(const web::json::value& reply);

  // Asks the directory for the server's host.
  void ResolveBaseUrl();
  // A non-empty e-mail address registers a new account.
  void Login(std::u16string_view userName, std::u16string_view password, std::u16string_view email = {});
  void GetGameVersion();
  // These two append to the list.
  void ListChallenges();
  void ListInstances();
  // Replaces the list.
  void RefreshLists();
  void CreateChallenge(challengeRequest_s& request);
  void LeaveChallenge(int key);
  void AcceptChallenge(int key, int side, std::u16string_view password, std::u16string_view userMiscData);
  void UploadTurnFile(turnUpload_s& upload);
  void LeaveInstance(int key);
  void DownloadTurnFile(int key, const std::string& path);

  // The first record with the key, null when none.
  std::shared_ptr<ServerGame> FindServerGameByKey(int key) const;
  // These append copies of the pointers.
  void ListOpenChallenges(ServerGameList& out) const;
  void ListMyChallenges(ServerGameList& out) const;
  void ListMyGames(ServerGameList& out) const;

 private:
  // The reply's "Result", after its error block has passed.
  web::json::value Call(std::u16string_view method, std::u16string_view path, bool withToken,
                        web::json::value body = {}) const;
  std::shared_ptr<ServerGame> FindOrThrow(int key, const char* missing) const;
  // Appends the records of a list reply.
  template <class Record>
  void AppendListed(std::u16string_view path);
};

extern ServerClient_c gServerClient;

// The text with one byte a character, or empty if any character is above 255.
std::string WideToNarrowCopy(std::u16string_view text);

}  // namespace qv
