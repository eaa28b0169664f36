/*
 * Turns each server operation into one blocking JSON request and keeps what later requests need.
 * ResolveBaseUrl has to succeed first, because Call sends to the address that it stores; Login
 * then supplies the token and the user id. The list methods fill games, and the methods that take
 * a key look it up there, so a challenge or game must have been listed before it can be acted on.
 * Operations on the server do not change games: only another listing shows their effect.
 */
#include "net/server_client.h"

#include <cpprest/http_client.h>

#include <stdexcept>

#include "engine/files/config.h"
#include "engine/text/unicode.h"
#include "net/json_fields.h"
#include "net/payload.h"

namespace qv {

ServerClient_c gServerClient;

namespace {

constexpr char kUnableToFindChallenge[] = "Unable to find challenge!";
constexpr char kUnableToFindGame[] = "Unable to find game!";
// The member of the sign-in body that carries the address of an account being registered.
constexpr char kEmailMember[] = "Email";

// Gives a reference into the reply, so the reply must be a named variable that outlives its use.
// Throws when there is no such member.
const web::json::value& ResultOf(const web::json::value& reply) { return reply.at("Result"); }

std::u16string Decimal(int value) { return ToWide(std::to_string(value)); }

}  // namespace

std::string WideToNarrowCopy(std::u16string_view text) {
  std::string narrow;
  narrow.reserve(text.size());
  for (const char16_t character : text) {
    if (character > 0xFF) return {};
    narrow.push_back(static_cast<char>(character));
  }
  return narrow;
}

// Starts the request and returns without waiting; the caller's get() waits for the reply and its
// JSON, and rethrows what failed on the way.
pplx::task<web::json::value> ServerRequest_c::SendRequest(std::u16string_view base, std::u16string_view path) const {
  web::http::http_request request(ToUtf8(method_));
  if (!token.empty()) request.headers().add("X-AUTH-TOKEN", ToUtf8(token));
  request.headers().add("Content-type", "application/json");
  request.set_request_uri(ToUtf8(path));
  if (!body.is_null()) request.set_body(body);
  // No connection outlives its request.
  auto client = std::make_shared<web::http::client::http_client>(ToUtf8(base));
  // The continuation holds a share of the client, which keeps it alive after this method has
  // returned and until the response arrives.
  return client->request(request).then(
      [client](const web::http::http_response& response) { return response.extract_json(); });
}

void ServerClient_c::ReadServerError(const web::json::value& reply) {
  if (reply.is_null()) throw std::runtime_error("Unable to contact server!");
  web::json::value message;
  // Reading an absent member with at() would throw a JSON error, so its presence is tested first.
  if (reply.is_object() && reply.has_field("Message")) message = reply.at("Message");
  if (JsonGetInt(message, "ErrorCode") == 0) return;
  throw std::runtime_error(WideToNarrowCopy(JsonGetString(message, "DebugMessage")));
}

// Returns the whole reply, not just its result; callers take that part out with ResultOf. The
// default body is null, and then no body is sent.
web::json::value ServerClient_c::Call(std::u16string_view method, std::u16string_view path, bool withToken,
                                      web::json::value body) const {
  ServerRequest_c request{std::u16string(method)};
  // Login and GetGameVersion pass false, so they work before there is a token and do not send an
  // old one.
  if (withToken) request.token = loginToken;
  request.body = std::move(body);
  const web::json::value reply = request.SendRequest(baseAddress, path).get();
  ReadServerError(reply);
  return reply;
}

// The setting is read only while directoryAddress is empty and is then kept there, so a later
// change to it has no effect until that member is cleared.
void ServerClient_c::ResolveBaseUrl() {
  if (directoryAddress.empty()) directoryAddress = FromUtf8(ReadConfigText("serverDirectory"));
  if (directoryAddress.empty())
    throw std::runtime_error("No multiplayer server is set up (\"serverDirectory\" in dat/config.json).");
  // With the default numbers the path is "2/335".
  const std::u16string path = Decimal(directoryListNumber) + u"/" + Decimal(productNumber);
  // This cannot go through Call, which sends to baseAddress, the very value being looked up.
  const web::json::value reply = ServerRequest_c(u"GET").SendRequest(directoryAddress, path).get();
  ReadServerError(reply);
  web::json::value hosts = ResultOf(reply);
  // An empty list gets one null entry, so the lookup of the host name below throws and baseAddress
  // keeps its old value. When there are several hosts, the first is taken.
  if (hosts.size() == 0) hosts[0] = web::json::value::null();
  baseAddress = u"https://" + FromUtf8(hosts.at(0).at("FQDN").as_string()) + u"/ws";
}

void ServerClient_c::Login(std::u16string_view userName, std::u16string_view password, std::u16string_view email) {
  web::json::value body = web::json::value::object();
  body["Login"] = JsonText(userName);
  body["Password"] = JsonText(password);
  // The product number travels as text here, "335" by default, but as a number in CreateChallenge.
  body["GameID"] = JsonText(Decimal(productNumber));
  body["OverrideGameID"] = 0;
  if (!email.empty()) body[kEmailMember] = JsonText(email);
  // A refusal throws out of this call, before any member is assigned, so the earlier token and
  // user id survive a failed login.
  const web::json::value reply = Call(u"POST", u"authentication/login", false, std::move(body));
  const web::json::value& result = ResultOf(reply);
  loginToken = JsonGetString(result, "Token");
  tokenExpiration = JsonGetString(result, "ExpirationDate");
  userId = JsonGetInt(result, "UserID");
}

void ServerClient_c::GetGameVersion() {
  const web::json::value reply = Call(u"GET", u"about/gameversion/" + Decimal(productNumber), false);
  const web::json::value& result = ResultOf(reply);
  liveVersion = JsonGetString(result, "LiveVersion");
  betaVersion = JsonGetString(result, "BetaVersion");
  testVersion = JsonGetString(result, "TestVersion");
  version = JsonGetString(result, "Version");
}

// Fetches one list and makes a Record from each entry of its result. New records go behind those
// already held, without a check for duplicates, so listing the same path twice holds its entries
// twice.
template <class Record>
void ServerClient_c::AppendListed(std::u16string_view path) {
  const web::json::value reply = Call(u"GET", path, true);
  // Read whole before any is kept, so that a list that fails to read leaves the client as it was.
  ServerGameList listed;
  for (const web::json::value& entry : ResultOf(reply).as_array()) listed.push_back(std::make_shared<Record>(entry));
  games.insert(games.end(), listed.begin(), listed.end());
}

void ServerClient_c::ListChallenges() { AppendListed<GameChallenge>(u"challenges/list"); }

void ServerClient_c::ListInstances() { AppendListed<GameInstance>(u"instances/list"); }

// The order of the two calls puts challenges in front of games. The old records go first, so if a
// request throws, the list holds only what was read before it. Shared pointers that others took
// earlier keep their records alive.
void ServerClient_c::RefreshLists() {
  games.clear();
  ListChallenges();
  ListInstances();
}

void challengeRequest_s::BuildChallengeBody(web::json::value& body) {
  body["Title"] = JsonText(title);
  body["Paired"] = web::json::value::boolean(false);
  body["Type"] = 0;
  body["PlayersNum"] = 2;
  body["SidesNum"] = 2;
  body["ChallengerSide"] = challengerSide;
  body["StartingSide"] = startingSide;
  // Encoding an empty text leaves its target alone, so with an empty miscData the body carries
  // whatever miscDataText already holds, which is nothing in a fresh request. The user's data and
  // the scenario file follow the same rule.
  EncodeB64Payload(miscData, miscDataText);
  body["MiscDataB64"] = JsonText(miscDataText);
  EncodeB64Payload(userMiscData, userMiscDataText);
  body["UserMiscDataB64"] = JsonText(userMiscDataText);
  body["StepMaxTime"] = 0;
  if (!challengePassword.empty()) body["ChallengePassword"] = JsonText(challengePassword);
  // An unreadable scenario throws here, before CreateChallenge has sent anything.
  ReadFileBytes(scenarioFile, fileText);
  body["FileB64"] = JsonText(fileText);
}

void ServerClient_c::CreateChallenge(challengeRequest_s& request) {
  web::json::value body = web::json::value::object();
  request.BuildChallengeBody(body);
  // The request does not know the client's product, so the client adds it to the finished body.
  body["ProductID"] = productNumber;
  Call(u"POST", u"challenges/create", true, std::move(body));
}

std::shared_ptr<ServerGame> ServerClient_c::FindOrThrow(int key, const char* missing) const {
  std::shared_ptr<ServerGame> game = FindServerGameByKey(key);
  if (game == nullptr) throw std::runtime_error(missing);
  return game;
}

// The key goes out unchanged as the challenge id, which fits because a GameChallenge uses its
// challengeId as its key.
void ServerClient_c::LeaveChallenge(int key) {
  const std::shared_ptr<ServerGame> challenge = FindOrThrow(key, kUnableToFindChallenge);
  web::json::value body = web::json::value::object();
  body["ChallengeID"] = key;
  body["SideNum"] = challenge->SideOfUser(userId);
  Call(u"POST", u"challenges/leave", true, std::move(body));
}

void ServerClient_c::AcceptChallenge(int key, int side, std::u16string_view password,
                                     std::u16string_view userMiscData) {
  // Only the check matters here: a key that is not in the list throws before anything is sent, and
  // the record itself is not used.
  FindOrThrow(key, kUnableToFindChallenge);
  web::json::value body = web::json::value::object();
  body["ChallengeID"] = key;
  body["SideNum"] = side;
  body["Password"] = JsonText(password);
  std::u16string packed;
  EncodeB64Payload(userMiscData, packed);
  body["UserMiscDataB64"] = JsonText(packed);
  Call(u"POST", u"challenges/accept", true, std::move(body));
}

void turnUpload_s::BuildTurnUploadBody(web::json::value& body) {
  body["GameOver"] = web::json::value::boolean(gameOver);
  ReadFileBytes(turnFile, fileText);
  body["FileB64"] = JsonText(fileText);
  EncodeB64Payload(miscData, miscDataText);
  body["MiscDataB64"] = JsonText(miscDataText);
}

// The game is looked up before the turn file is read, and both can throw, so a failure in either
// sends nothing.
void ServerClient_c::UploadTurnFile(turnUpload_s& upload) {
  const std::shared_ptr<ServerGame> game = FindOrThrow(upload.gameKey, kUnableToFindGame);
  web::json::value body = web::json::value::object();
  upload.BuildTurnUploadBody(body);
  body["InstanceID"] = game->InstanceId();
  body["ThisSideNum"] = game->SideOfUser(userId);
  body["NextUserID"] = upload.nextUserId;
  // Gives 0, the first side, when the next user is not among the game's players.
  body["NextSideNum"] = game->SideOfUser(upload.nextUserId);
  // The step comes from the listed copy, so it is as old as the last listing.
  body["StepNum"] = game->StepNum();
  body["SkipNotification"] = web::json::value::boolean(false);
  Call(u"POST", u"instances/file/upload/igougo", true, std::move(body));
}

void ServerClient_c::LeaveInstance(int key) {
  const std::shared_ptr<ServerGame> game = FindOrThrow(key, kUnableToFindGame);
  const int mySide = game->SideOfUser(userId);
  web::json::value body = web::json::value::object();
  body["InstanceID"] = game->InstanceId();
  body["ThisSideNum"] = mySide;
  // The leaving player is named as the next player too, with the same side in both places.
  body["NextUserID"] = userId;
  body["NextSideNum"] = mySide;
  Call(u"POST", u"instances/leave/igougo", true, std::move(body));
}

void ServerClient_c::DownloadTurnFile(int key, const std::string& path) {
  const std::shared_ptr<ServerGame> game = FindOrThrow(key, kUnableToFindGame);
  const web::json::value reply = Call(u"GET", u"instances/files/igougo/" + Decimal(game->InstanceId()), true);
  // A reply without the file throws here, before the target path is touched.
  const std::u16string file = FromUtf8(ResultOf(reply).at("FileB64").as_string());
  WriteFileBytes(path, file);
}

std::shared_ptr<ServerGame> ServerClient_c::FindServerGameByKey(int key) const {
  for (const std::shared_ptr<ServerGame>& game : games) {
    if (game->Key() == key) return game;
  }
  return nullptr;
}

namespace {

// The list mixes both kinds of record. The cast is made on a pointer, so a game instance gives
// null instead of an exception.
bool IsChallenge(const ServerGame& game) { return dynamic_cast<const GameChallenge*>(&game) != nullptr; }

}  // namespace

// Together with ListMyChallenges this splits the challenges of status 0 by whether the user is in
// them, so each lands in exactly one of the two. Neither clears out first.
void ServerClient_c::ListOpenChallenges(ServerGameList& out) const {
  for (const std::shared_ptr<ServerGame>& game : games) {
    if (IsChallenge(*game) && game->status == 0 && !game->HasPlayer(userId)) out.push_back(game);
  }
}

void ServerClient_c::ListMyChallenges(ServerGameList& out) const {
  for (const std::shared_ptr<ServerGame>& game : games) {
    if (IsChallenge(*game) && game->status == 0 && game->HasPlayer(userId)) out.push_back(game);
  }
}

// The status is not tested, so games that have ended are listed as well.
void ServerClient_c::ListMyGames(ServerGameList& out) const {
  for (const std::shared_ptr<ServerGame>& game : games) {
    if (!IsChallenge(*game) && game->HasPlayer(userId)) out.push_back(game);
  }
}

}  // namespace qv
