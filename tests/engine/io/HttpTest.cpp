/*
 * Drives the HTTP client against a loopback server in the same process and checks each request's
 * result, status, headers, body and error text. The server picks a canned reply by path, and the
 * test steps the engine frame by frame until the request is done, then reads its fields. The
 * static Get, Post and GetHeaders calls reach the fixture's client without being handed it. What
 * the server received and the flag that frees slow replies are shared with the test, so both are
 * touched under one mutex.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "support/LoopbackServer.hpp"
#include "support/WaitUntil.hpp"
#include "engine/app/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/io/Http.hpp"

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr const char* kDate = "Sat, 26 Dec 2026 02:00:00 GMT";

// The coroutine copies the status before it sets the flag, so a test that sees resumed as true can
// already rely on status.
struct Fetcher : Component {
  bool resumed = false;
  long status = 0;
  // The URL is taken by value because a coroutine keeps its parameters in its frame; a reference
  // to the caller's temporary string could dangle after the first suspension.
  Routine Fetch(std::string url) {
    auto request = Http::Get(url);
    co_await *request;
    status = request->status();
    resumed = true;
  }
};

class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override { engine.AddSystem(&http); }

  void TearDown() override {
    {
      // Setting the flag under the lock closes the gap between a handler's check of it and its
      // going to sleep. Without the lock the wake-up could be missed, and the handler would sit
      // out its 5 seconds.
      std::lock_guard lock(mutex);
      released = true;
    }
    release.notify_all();
  }

  // Paths are matched from top to bottom, and one that matches nothing, such as /slow, falls
  // through to the wait at the end.
  test::LoopbackServer::Reply Answer(const test::LoopbackServer::Request& req) {
    if (req.path == "/clock") return {200, {{"Date", kDate}, {"Content-Type", "text/plain"}}, "tick"};
    if (req.path == "/echo") {
      std::lock_guard lock(mutex);
      // Joins method, content type and body with bars, for example "POST|text/plain|fire and
      // forget", so one string comparison covers all three.
      received = req.method + "|" + req.headers.at("content-type") + "|" + req.body;
      return {200, {}, received};
    }
    if (req.path == "/say") return {200, {}, req.body};
    // The prefix is 8 characters long, so substr(8) leaves the number: "/status/404" answers 404.
    // The rest of the path must start with digits, or stoi throws.
    if (req.path.starts_with("/status/"))
      return {std::stoi(req.path.substr(8)), {{"Date", kDate}}, "{\"error\":\"no\"}"};
    if (req.path == "/redirect") return {302, {{"Location", "/echo"}}, "{\"success\":true}"};
    if (req.path == "/bound") return {200, {}, std::string(HttpRequest::kMaxBody, 'b')};
    // 300u << 20 is 314,572,800 bytes, thousands of times the 65536 named in the error the bound
    // test expects.
    if (req.path == "/huge") return {200, {{"Date", kDate}}, "", std::string(64 * 1024, 'h'), 300u << 20};
    if (req.path == "/endless") return {200, {{"Date", kDate}}, "{\"success\":true,", std::string(4096, ' ')};
    if (req.path == "/interim") return {200, {{"Date", kDate}}, "tick", "", 0, "HTTP/1.1 100 Continue\r\n\r\n"};
    // The target refuses connections, so a client that followed the redirect would end with a
    // connection error instead of the 301.
    if (req.path == "/moved") return {301, {{"Date", kDate}, {"Location", test::RefusedUrl()}}, "", std::string(4096, 'm')};
    std::unique_lock lock(mutex);
    // Waiting gives up the mutex, so other replies and the test can still take it. The predicate
    // ignores spurious wake-ups, and the 5 s cap ends the wait even if no release comes.
    release.wait_for(lock, 5s, [this] { return released; });
    return {200, {}, "late"};
  }

  std::string Url(const std::string& path) const { return server.Url(path); }

  // Steps the engine, as the game would, until the condition holds (bounded, in case it never does).
  template <class F>
  void StepUntil(F done) {
    // If patience runs out, the wait simply ends, and the expectations after it in the test report
    // the failure.
    test::WaitUntil(done, test::kPatience, [&] { engine.Frame(1 / 60.f); });
  }
  void Finish(const std::shared_ptr<HttpRequest>& request) {
    StepUntil([&] { return request->IsDone(); });
  }

  // Returns a copy made under the lock, so the caller can compare it while the server writes
  // again.
  std::string Received() {
    std::lock_guard lock(mutex);
    return received;
  }

  // Guards released and received.
  std::mutex mutex;
  std::condition_variable release;
  bool released = false;
  std::string received;
  // Members are destroyed in reverse order, so the server goes before the mutex, condition
  // variable and strings its callback uses. Keep it declared below them.
  test::LoopbackServer server{[this](const auto& req) { return Answer(req); }};
  Engine engine;
  Http http;
};

}  // namespace

TEST_F(HttpTest, GetReadsBodyAndHeadersWhateverTheirCase) {
  auto request = Http::Get(Url("/clock"));
  // No frame has run since Get, so the request must still be open here.
  EXPECT_EQ(request->result(), HttpResult::InProgress);
  Finish(request);
  EXPECT_EQ(request->result(), HttpResult::Success);
  EXPECT_EQ(request->status(), 200);
  EXPECT_EQ(request->error(), "");
  EXPECT_EQ(request->body(), "tick");
  EXPECT_EQ(request->GetResponseHeader("DATE"), kDate);
  EXPECT_EQ(request->GetResponseHeader("content-TYPE"), "text/plain");
  EXPECT_EQ(request->GetResponseHeader("X-Missing"), std::nullopt);
}

TEST_F(HttpTest, PostDeliversBodyAndContentType) {
  // The quote, the backslash and the three-byte UTF-8 character would each show up in the
  // comparison if the body were escaped again or re-encoded on its way.
  const std::string body = "{\"gift_code\":\"a\\\"b\\\\c\",\"name\":\"\xE5\x85\x91\"}";
  auto request = Http::Post(Url("/echo"), body, "application/json");
  Finish(request);
  EXPECT_EQ(request->result(), HttpResult::Success);
  EXPECT_EQ(Received(), "POST|application/json|" + body);
  EXPECT_EQ(request->body(), Received());
}

TEST_F(HttpTest, Only2xxIsSuccessAndOtherStatusesAreProtocolErrorsThatKeepTheBody) {
  for (int status : {200, 201, 204}) {
    auto request = Http::Get(Url("/status/" + std::to_string(status)));
    Finish(request);
    EXPECT_EQ(request->result(), HttpResult::Success) << status;
    EXPECT_EQ(request->status(), status);
  }
  for (int status : {301, 302, 400, 404, 500}) {
    auto request = Http::Get(Url("/status/" + std::to_string(status)));
    Finish(request);
    EXPECT_EQ(request->result(), HttpResult::ProtocolError) << status;
    EXPECT_EQ(request->status(), status);
    EXPECT_EQ(request->error(), "HTTP status " + std::to_string(status));
    EXPECT_EQ(request->body(), "{\"error\":\"no\"}") << status;
  }
}

TEST_F(HttpTest, RedirectIsNotFollowed) {
  auto request = Http::Get(Url("/redirect"));
  Finish(request);
  EXPECT_EQ(request->result(), HttpResult::ProtocolError);
  EXPECT_EQ(request->status(), 302);
  // The body claims success while the result is a protocol error: the status decides, not the
  // content.
  EXPECT_EQ(request->body(), "{\"success\":true}");
  EXPECT_EQ(Received(), "") << "the redirect's target was asked";
}

// A body past the bound ends the request there: the game never holds more than the bound,
// whether the answer announces 300 MB or never ends.
TEST_F(HttpTest, BodyLongerThanTheBoundFailsWithoutBeingRead) {
  // Exactly kMaxBody bytes must still pass; only a longer body is refused.
  auto bound = Http::Get(Url("/bound"));
  Finish(bound);
  EXPECT_EQ(bound->result(), HttpResult::Success);
  EXPECT_EQ(bound->body().size(), HttpRequest::kMaxBody);
  for (const char* path : {"/huge", "/endless"}) {
    // The 60 second limit is generous so that the size check ends the request, not the clock; the
    // error text below confirms which one did.
    auto request = Http::Get(Url(path), 60);
    Finish(request);
    EXPECT_EQ(request->result(), HttpResult::ConnectionError) << path;
    EXPECT_NE(request->error().find("answer body longer than 65536 bytes"), std::string::npos) << request->error();
    EXPECT_EQ(request->body(), "") << path;
  }
  EXPECT_EQ(http.pendingCount(), 0u);
}

// A headers-only request ends with the final header block, whatever follows it: a body far past the
// bound, one that never ends, or an interim 1xx block before the real answer. A redirect is such an
// answer, and is not followed (its target refuses connections).
TEST_F(HttpTest, HeadersOnlyRequestEndsWithTheHeadersWhateverTheBody) {
  const struct {
    const char* path;
    // /interim expects 200 rather than 100, so status and headers must come from the final block,
    // not the first one.
    long status;
  } cases[] = {{"/clock", 200}, {"/huge", 200}, {"/endless", 200}, {"/interim", 200}, {"/moved", 301}};
  for (const auto& c : cases) {
    auto request = Http::GetHeaders(Url(c.path), 60);
    Finish(request);
    EXPECT_EQ(request->result(), HttpResult::Success) << c.path << ": " << request->error();
    EXPECT_EQ(request->status(), c.status) << c.path;
    EXPECT_EQ(request->GetResponseHeader("Date"), kDate) << c.path;
    // Holds for /clock too, whose reply does carry the body "tick".
    EXPECT_EQ(request->body(), "") << c.path;
  }
  EXPECT_EQ(http.pendingCount(), 0u);
}

// Headers alone succeed with any final answer short of an error: 2xx and 3xx. 4xx and 5xx stay
// protocol errors, their headers kept; an interim block with nothing after it is no answer at all.
TEST_F(HttpTest, HeadersOnlyRequestSucceedsWithAnyAnswerShortOfAnError) {
  const struct {
    int status;
    HttpResult result;
  } cases[] = {
      {200, HttpResult::Success},        {204, HttpResult::Success},       {301, HttpResult::Success},
      {302, HttpResult::Success},        {303, HttpResult::Success},       {304, HttpResult::Success},
      {307, HttpResult::Success},        {308, HttpResult::Success},       {400, HttpResult::ProtocolError},
      {404, HttpResult::ProtocolError},  {500, HttpResult::ProtocolError}, {503, HttpResult::ProtocolError},
      {100, HttpResult::ConnectionError},
  };
  for (const auto& c : cases) {
    auto request = Http::GetHeaders(Url("/status/" + std::to_string(c.status)));
    Finish(request);
    EXPECT_EQ(request->result(), c.result) << c.status << ": " << request->error();
    // Without a final answer there is no status or Date header to compare, so only the result is
    // checked for the lone 100.
    if (c.result == HttpResult::ConnectionError) continue;
    EXPECT_EQ(request->status(), c.status);
    EXPECT_EQ(request->GetResponseHeader("Date"), kDate) << c.status;
    EXPECT_EQ(request->error(), c.result == HttpResult::Success ? "" : "HTTP status " + std::to_string(c.status));
  }
}

TEST_F(HttpTest, LogShowsOnlyTheStartOfALongBody) {
  std::string chinese;
  // 400 characters of 3 bytes make 1200 bytes, and /echo puts the 16 bytes of "POST|text/plain|"
  // in front, so the body is 1216 bytes long.
  for (int i = 0; i < 400; ++i) chinese += "\xE5\x85\x91";
  auto request = Http::Post(Url("/echo"), chinese, "text/plain");
  Finish(request);
  std::string shown = request->BodyForLog();
  EXPECT_LE(shown.size(), HttpRequest::kLogPrefix);
  // Backing up to a character boundary drops at most 2 bytes of a 3-byte character, so the text
  // may be no shorter than the prefix less 2.
  EXPECT_GT(shown.size(), HttpRequest::kLogPrefix - 3);
  EXPECT_TRUE(request->body().starts_with(shown));
  // UTF-8 continuation bytes have the form 10xxxxxx: 0x85 & 0xC0 is 0x80, while the lead byte 0xE5
  // gives 0xC0. The first byte left out must therefore not be a continuation.
  EXPECT_NE(static_cast<unsigned char>(request->body()[shown.size()]) & 0xC0, 0x80) << "a character was split";

  auto small = Http::Get(Url("/clock"));
  Finish(small);
  EXPECT_EQ(small->BodyForLog(), "tick");
}

// Nothing a peer sends reaches the console raw: control characters (C1 included) and stray bytes
// are written out, printable text and whole UTF-8 characters stay.
TEST_F(HttpTest, LogEscapesWhatCouldSteerTheConsole) {
  // C2 9B is well-formed UTF-8 but encodes a C1 control, so it is escaped; FF never occurs in
  // UTF-8, and the final E5 85 lacks its third byte. The literals are split before "31m" because a
  // hex escape would otherwise swallow the digits 3 and 1.
  const struct {
    std::string body, shown;
  } cases[] = {
      {"\x1b]0;title\x07\x1b[2Jok\r\n", "\\x1B]0;title\\x07\\x1B[2Jok\\x0D\\x0A"},
      {"tab\there\x7f", "tab\\x09here\\x7F"},
      {"\xC2\x9B" "31m \xE5\x85\x91 \xFF\xE5\x85", "\\xC2\\x9B" "31m \xE5\x85\x91 \\xFF\\xE5\\x85"},
      {std::string(1000, '\x1b'), [] {
         std::string all;
         // The limit counts bytes of the body, not of the output: each escape byte turns into four
         // characters, so the text shown is four times kLogPrefix long.
         for (size_t i = 0; i < HttpRequest::kLogPrefix; ++i) all += "\\x1B";
         return all;
       }()},
  };
  for (const auto& c : cases) {
    auto request = Http::Post(Url("/say"), c.body, "text/plain");
    Finish(request);
    // The body itself stays raw; only the text for the log is escaped.
    ASSERT_EQ(request->body(), c.body);
    EXPECT_EQ(request->BodyForLog(), c.shown);
  }
}

TEST_F(HttpTest, RefusedConnectionIsConnectionError) {
  auto request = Http::Get(test::RefusedUrl());
  Finish(request);
  EXPECT_EQ(request->result(), HttpResult::ConnectionError);
  EXPECT_NE(request->error(), "");
  EXPECT_EQ(http.pendingCount(), 0u);
}

TEST_F(HttpTest, OtherSchemesFailAtOnce) {
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "javascript:alert(1)", "", "http://",
                          "gopher://127.0.0.1/", "http://127.0.0.1/a b"}) {
    auto request = Http::Get(url);
    EXPECT_TRUE(request->IsDone()) << url;
    EXPECT_EQ(request->result(), HttpResult::ConnectionError) << url;
    EXPECT_NE(request->error(), "") << url;
  }
  EXPECT_EQ(http.pendingCount(), 0u);
}

TEST_F(HttpTest, TimeOutEndsTheRequestLongBeforeTheSlowAnswer) {
  auto started = std::chrono::steady_clock::now();
  auto request = Http::Get(Url("/slow"), 1);
  Finish(request);
  auto took = std::chrono::steady_clock::now() - started;
  EXPECT_EQ(request->result(), HttpResult::ConnectionError);
  // The lower bound leaves 100 ms of slack below the 1 second limit.
  EXPECT_GE(took, 900ms);
  EXPECT_LT(took, 4s);  // the server would answer after 5 s
}

TEST_F(HttpTest, AwaitingRoutineResumesOnceTheRequestEnds) {
  auto* fetcher = GameObject::New("fetcher")->AddComponent<Fetcher>();
  // A 404 shows that the wait ends when the request does, not only when it succeeds.
  fetcher->StartCoroutine(fetcher->Fetch(Url("/status/404")));
  engine.Frame(1 / 60.f);
  EXPECT_FALSE(fetcher->resumed);
  StepUntil([&] { return fetcher->resumed; });
  EXPECT_TRUE(fetcher->resumed);
  EXPECT_EQ(fetcher->status, 404);
}

TEST_F(HttpTest, RequestNobodyKeepsStillRunsToTheEnd) {
  // The returned handle is dropped at once, so the client itself must keep the request alive, and
  // pendingCount is the only way left to see it end.
  Http::Post(Url("/echo"), "fire and forget", "text/plain");
  StepUntil([&] { return http.pendingCount() == 0; });
  EXPECT_EQ(Received(), "POST|text/plain|fire and forget");
}

TEST_F(HttpTest, AbortAndShutdownEndPendingRequestsAsAborted) {
  auto aborted = Http::Get(Url("/slow"));
  // Gives the client one turn by hand before the abort. The checks after Abort run without another
  // poll, so it must take effect at once.
  http.Poll();
  aborted->Abort();
  EXPECT_EQ(aborted->result(), HttpResult::ConnectionError);
  EXPECT_EQ(aborted->error(), "aborted");
  EXPECT_EQ(http.pendingCount(), 0u);

  // A newly made client becomes the current one, so the next Get goes to it. Destroying it ends
  // its request as aborted, while the test's handle stays readable, and the fixture's client is
  // current again.
  auto other = std::make_unique<Http>();
  EXPECT_EQ(Http::Current(), other.get());
  auto pending = Http::Get(Url("/slow"));
  other->Poll();
  other.reset();
  EXPECT_EQ(pending->result(), HttpResult::ConnectionError);
  EXPECT_EQ(pending->error(), "aborted");
  EXPECT_EQ(Http::Current(), &http);
}
