#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Services/Analitycs/JsonLinesAnalytics.h"
#include "Services/RemoteConfig/BackgroundWorker.h"
#include "Services/RemoteConfig/HttpClient.h"
#include "Services/RemoteConfig/HttpRemoteConfig.h"
#include "ServicesTestSupport.h"
#include "TestHttpServer.h"
#include "engine/core/Log.h"

using namespace svc;
using namespace Korrin::RemoteConfig;
using Clock = std::chrono::steady_clock;

namespace {

const std::string CONFIG =
    R"({"PorcentageAdmob":70,"IsWortiseActive":false,"AdsFrequency":"{\"EventsFrequency\":[]}"})";

std::string TempFile(const std::string& name, const std::string& text) {
  const std::string path = ::testing::TempDir() + name + "-" + std::to_string(getpid());
  std::ofstream(path) << text;
  return path;
}

// Fetches url with a fresh worker, polling as the main thread would, for at most 10 s.
struct Fetch {
  explicit Fetch(const std::string& url, float timeout = 2.0f) : config(url, timeout, worker) {
    engine::Log::SetEcho(false);
    engine::Log::BeginCapture();
    const auto start = Clock::now();
    config.FetchAsync(0.0, [this](TaskStatus s) { status = s; });
    callSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    while (!status && Clock::now() - start < std::chrono::seconds(10)) {
      worker.Poll();
      config.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    seconds = std::chrono::duration<double>(Clock::now() - start).count();
  }
  ~Fetch() {
    engine::Log::EndCapture();
    engine::Log::SetEcho(true);
  }
  void Activate() {
    config.ActivateAsync([](bool) {});
    config.Poll();
  }
  BackgroundWorker worker;
  HttpRemoteConfig config;
  std::optional<TaskStatus> status;
  double callSeconds = 0, seconds = 0;
};

}  // namespace

TEST(RemoteFetch, ReadsAFileAddressOnTheWorkerAndActivatesIt) {
  Fetch f("file://" + TempFile("svc-config.json", CONFIG));
  ASSERT_EQ(f.status, TaskStatus::Completed);
  EXPECT_EQ(f.config.Info().LastFetchStatus, LastFetchStatus::Success);
  EXPECT_DOUBLE_EQ(f.config.GetValue("PorcentageAdmob").DoubleValue(), 0.0);  // not active yet
  f.Activate();
  EXPECT_DOUBLE_EQ(f.config.GetValue("PorcentageAdmob").DoubleValue(), 70.0);
  EXPECT_FALSE(f.config.GetValue("IsWortiseActive").BooleanValue());
  EXPECT_EQ(f.config.GetValue("AdsFrequency").StringValue(), R"({"EventsFrequency":[]})");
}

TEST(RemoteFetch, ReadsAnHttpAddress) {
  TestHttpServer server(TestHttpServer::Ok(CONFIG));
  Fetch f(server.Url());
  ASSERT_EQ(f.status, TaskStatus::Completed);
  f.Activate();
  EXPECT_DOUBLE_EQ(f.config.GetValue("PorcentageAdmob").DoubleValue(), 70.0);
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].rfind("GET /config.json HTTP/1.1", 0), 0u);
}

TEST(RemoteFetch, BadAnswersFailWithOneLineAndNothingToActivate) {
  struct Case {
    std::string reply;
    TaskStatus status;
    std::string why;
  };
  const std::vector<Case> cases = {
      {TestHttpServer::Ok("{}", "500 Internal Server Error"), TaskStatus::Faulted, "HTTP status 500"},
      {TestHttpServer::Ok("[1,2,3]"), TaskStatus::Completed, "not a JSON object"},
      {TestHttpServer::Ok("{\"a\":"), TaskStatus::Completed, "not a JSON object"},
      {TestHttpServer::Ok(std::string(HttpClient::MAX_BODY_BYTES + 10, ' ')), TaskStatus::Faulted,
       "larger than"},
      // A redirect may not lead to a local file.
      {"HTTP/1.1 302 Found\r\nLocation: file:///etc/hostname\r\nContent-Length: 0\r\n\r\n",
       TaskStatus::Faulted, ""},
  };
  for (const auto& c : cases) {
    TestHttpServer server(c.reply);
    Fetch f(server.Url());
    EXPECT_EQ(f.status, c.status) << c.why;
    EXPECT_EQ(f.config.Info().LastFetchStatus, LastFetchStatus::Failure) << c.why;
    EXPECT_NE(f.config.Info().LastFetchError.find(c.why), std::string::npos)
        << f.config.Info().LastFetchError;
    EXPECT_EQ(engine::Log::Captured().size(), 1u) << c.why;
    f.Activate();
    EXPECT_EQ(f.config.GetValue("PorcentageAdmob").Source(), ValueSource::Static);
  }
}

TEST(RemoteFetch, ASilentServerTimesOutWithoutHoldingTheCaller) {
  TestHttpServer server("");
  Fetch f(server.Url(), 1.0f);
  EXPECT_EQ(f.status, TaskStatus::Faulted);
  EXPECT_LT(f.callSeconds, 0.1);
  EXPECT_GE(f.seconds, 0.9);
  EXPECT_LT(f.seconds, 5.0);
  EXPECT_NE(f.config.Info().LastFetchError.find("no answer within"), std::string::npos);
}

TEST(RemoteFetch, AClosedPortFails) {
  int port = 0;
  {
    TestHttpServer gone("");
    port = std::stoi(gone.Url().substr(17));
  }
  Fetch f("http://127.0.0.1:" + std::to_string(port) + "/x");
  EXPECT_EQ(f.status, TaskStatus::Faulted);
}

TEST(RemoteFetch, ClosingTheWorkerCancelsARunningRequestPromptly) {
  TestHttpServer server("");
  const auto start = Clock::now();
  {
    BackgroundWorker worker;
    HttpRemoteConfig config(server.Url(), 30.0f, worker);
    config.FetchAsync(0.0, [](TaskStatus) {});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 3.0);
}

TEST(RemoteFetch, NoAddressMeansTheDefaultsWithoutAFault) {
  Fetch f("");
  EXPECT_EQ(f.status, TaskStatus::Completed);
  EXPECT_EQ(f.config.Info().LastFetchStatus, LastFetchStatus::Failure);
}

TEST(Analytics, EventsAreJsonLinesInTheFileAndPostedToTheEndpoint) {
  TestHttpServer server(TestHttpServer::Ok("{}"));
  const std::string path = ::testing::TempDir() + "svc-events-" + std::to_string(getpid()) + ".jsonl";
  std::filesystem::remove(path);
  {
    BackgroundWorker worker;
    Korrin::Analytics::JsonLinesAnalytics analytics(path, server.Url("/events"), 2.0f, worker);
    analytics.LogEvent("login", {});
    analytics.LogEvent("MiniGame_Close_Memoria", {{"level_name", std::string("Memoria")}, {"value", 1.5}});
    const auto start = Clock::now();
    while (server.Requests().size() < 2 && Clock::now() - start < std::chrono::seconds(5)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  std::ifstream in(path);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]["event"], "MiniGame_Close_Memoria");
  EXPECT_EQ(lines[1]["params"]["level_name"], "Memoria");
  EXPECT_EQ(lines[1]["params"]["value"], 1.5);
  ASSERT_EQ(server.Requests().size(), 2u);
  EXPECT_NE(server.Requests()[1].find("\"value\":1.5"), std::string::npos);
  EXPECT_EQ(server.Requests()[1].rfind("POST /events", 0), 0u);
  std::filesystem::remove(path);
}

namespace {

// The app with its real cloud SDK, configured by a settings file in its data folder.
class RealCloud : public ::testing::Test {
protected:
  void Run(const std::string& settingsJson) {
    engine::TestHost::Options o;
    o.dataDir = ::testing::TempDir() + "svc-real-" + std::to_string(getpid());
    std::filesystem::remove_all(o.dataDir);
    std::filesystem::create_directories(o.dataDir);
    std::ofstream(o.dataDir + "/services.json") << settingsJson;
    dir = o.dataDir;
    host = std::make_unique<engine::TestHost>(o);
    RemoteConfigChecker::ReadyToReadRemoteConfig.Add([this] { ++ready; }, this);
    host->Start([] {
      engine::World::Current()->Instantiate(Merrowind::ServicePrefabs::AdsService);
      engine::World::Current()->Instantiate(Merrowind::ServicePrefabs::CloudServices);
      engine::World::Current()->LoadSceneNow("SvcTest/Plain");
    });
  }
  // Runs frames while real time passes, as a running app would.
  void RunFor(double seconds, const std::function<bool()>& until) {
    const auto start = Clock::now();
    while (!until() && std::chrono::duration<double>(Clock::now() - start).count() < seconds) {
      host->Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  ~RealCloud() override {
    RemoteConfigChecker::ReadyToReadRemoteConfig.RemoveAll(this);
    host.reset();
    std::filesystem::remove_all(dir);
  }
  std::unique_ptr<engine::TestHost> host;
  std::string dir;
  int ready = 0;
};

}  // namespace

TEST_F(RealCloud, AGoodAddressBringsTheValuesToTheAdvertisingService) {
  const std::string config = TempFile("svc-real.json", R"({"PorcentageAdmob":250,"AdsFrequency":
      "{\"EventsFrequency\":[{\"EventType\":0,\"TimesToShowInterstittial\":7,\"TimesToShowBanner\":0}]}"})");
  Run(R"({"remoteConfigUrl":"file://)" + config + R"("})");
  RunFor(5.0, [&] { return ready > 0; });
  ASSERT_EQ(ready, 1);
  auto* ads = Korrin::Ads::AdsInstance::Instance;
  EXPECT_EQ(ads->FrequencyData.Find(EventsToShowAds::OpenScene)->TimesToShowInterstittial, 7);
  EXPECT_TRUE(host->Logged("Admob percentage 100"));  // 250 clamped
  std::ifstream events(dir + "/analytics.jsonl");
  std::string first;
  std::getline(events, first);
  EXPECT_EQ(nlohmann::json::parse(first)["event"], "login");
}

TEST_F(RealCloud, AnUnreachableAddressLeavesTheDefaultsAndTheAppRunning) {
  TestHttpServer silent("");
  Run(R"({"remoteConfigUrl":")" + silent.Url() + R"(","remoteConfigTimeoutSeconds":1})");
  RunFor(3.0, [&] { return host->Logged("FetchAsync incomplete: Status 'Faulted'"); });
  EXPECT_TRUE(host->Logged("FetchAsync incomplete: Status 'Faulted'"));
  EXPECT_EQ(ready, 0);
  EXPECT_EQ(Korrin::Ads::AdsInstance::Instance->FrequencyData.Find(EventsToShowAds::OpenScene)
                ->TimesToShowInterstittial,
            3);
  for (const auto& line : host->LogLines()) {
    EXPECT_EQ(line.text.find("/config.json"), std::string::npos)
        << "the address's path was logged: " << line.text;
  }
}
