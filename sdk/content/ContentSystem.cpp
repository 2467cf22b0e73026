/*
 * Serves content by key out of downloaded bundles. One SystemState, reached through S(), holds the
 * catalogue, the cache, the running fetches and weak references to loaded assets; the requests and
 * LoadAsset call Cache() first, which sets that state up on first use in a run. A request hands
 * back an Operation that ends later: from the catalogue's answer, from the end of its fetches, or
 * from the queue that AnswerDeferred empties in an input stage. Handlers that wait on an answer or
 * a fetch hold the operation weakly and do nothing once it has been released.
 */
#include "sdk/content/ContentSystem.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "engine/core/Configuration.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/net/Http.h"
#include "sdk/content/BundleFetch.h"
#include "sdk/content/Catalogue.h"
#include "sdk/content/ContentCache.h"

namespace Content {

// Shared by all copies of a handle. The system keeps only a weak reference, so the lifetime of
// this state tells CleanBundleCache whether the bundle is still in use.
struct LoadedAssetState {
  std::string key;
  std::string bundleDigest;
  std::filesystem::path path;
};

// Both getters read the state directly, so the handle must be valid: check IsValid() first after a
// load that may have failed.
const std::string& AssetHandle::key() const { return state_->key; }
const std::filesystem::path& AssetHandle::path() const { return state_->path; }

namespace {
struct SystemState {
  std::optional<ContentCache> cache;
  // Survives Reset, but Cache() reads it from the configuration again when it next builds the
  // cache.
  std::string catalogueUrl;
  std::optional<Catalogue> catalogue;
  // The catalogue in use came from the server in this run, not from the cache.
  bool catalogueFresh = false;
  // Why the last catalogue request failed.
  std::string catalogueProblem;
  HttpRequest catalogueRequest;
  Event<> catalogueAnswered;
  // Keyed by digest, so that downloads whose keys overlap share one fetch for a bundle.
  std::map<std::string, std::shared_ptr<BundleFetch>> fetches;
  // Downloads under way and the digests of the bundles each brings in.
  std::vector<std::pair<std::weak_ptr<Operation::State>, std::set<std::string>>> downloads;
  // Weak on purpose: a strong reference here would keep every loaded bundle from being cleaned.
  std::vector<std::weak_ptr<LoadedAssetState>> loaded;
  // Answers known at once, given in the next frame: no operation ends inside the call that
  // started it, so its caller always sees it running first.
  std::vector<std::function<void()>> nextFrame;
};

SystemState& S() {
  static SystemState state;
  return state;
}

// The queue is moved out before it runs. An answer that defers another one then adds to the
// emptied queue, for the next round, instead of growing the vector this loop walks.
void AnswerDeferred() {
  std::vector<std::function<void()>> answers = std::move(S().nextFrame);
  S().nextFrame.clear();
  for (auto& answer : answers) answer();
}

void Defer(std::function<void()> answer) { S().nextFrame.push_back(std::move(answer)); }

// No stored text is a normal first start and goes unlogged. In either failing case the catalogue
// stays empty until the server answers; catalogueFresh is not set here, so a size request still
// asks the server.
void LoadCachedCatalogue() {
  const auto text = S().cache->ReadCatalogue();
  if (!text) return;
  CatalogueParse parse = Catalogue::Parse(*text);
  if (parse.catalogue) {
    S().catalogue = std::move(parse.catalogue);
  } else {
    Debug::LogError("Content: the cached catalogue is refused: " + parse.error);
  }
}

// The cache of the data folder in use, set up on first use in a run, with the catalogue the last
// run kept.
const ContentCache& Cache() {
  SystemState& s = S();
  if (!s.cache) {
    // Outlives Reset, unlike the cache, so the input stage and the reset hook are added once per
    // process however many runs it has.
    static bool hooked = false;
    if (!hooked) {
      Engine::AddInputStage(&AnswerDeferred);
      Engine::AddResetHook(&ContentSystem::Reset);
      hooked = true;
    }
    s.cache.emplace(std::filesystem::path(Application::persistentDataPath()) / "content");
    s.catalogueUrl =
        Configuration::GetString("content.catalogueUrl", ContentSystem::kDefaultCatalogueUrl);
    // Reads through S().cache, so it has to come after the emplace above.
    LoadCachedCatalogue();
  }
  return *s.cache;
}

// A bundle's file is relative to the catalogue's own folder: a catalogue at
// ".../v1/catalogue.json" and the file "bundles/a.bundle" give ".../v1/bundles/a.bundle". Without
// any slash in the address, npos + 1 wraps to 0 and the file stands alone.
std::string BundleUrl(const BundleInfo& bundle) {
  const std::string& catalogue = S().catalogueUrl;
  return catalogue.substr(0, catalogue.rfind('/') + 1) + bundle.file;
}

// Only a body that parses replaces the catalogue. After a failed or refused answer the earlier one
// stays in use, fresh or not, and catalogueProblem says why.
void OnCatalogueAnswer(const HttpResponse& response) {
  SystemState& s = S();
  const std::string from = "the catalogue at " + s.catalogueUrl;
  if (!response.IsSuccessStatus()) {
    s.catalogueProblem =
        from + " cannot be fetched: " +
        (response.completed ? "the server answered " + std::to_string(response.statusCode)
                            : response.error);
  } else if (CatalogueParse parse = Catalogue::Parse(response.body); !parse.catalogue) {
    s.catalogueProblem = from + " is refused: " + parse.error;
    Debug::LogError("Content: " + s.catalogueProblem);
  } else {
    s.catalogue = std::move(parse.catalogue);
    s.catalogueFresh = true;
    s.catalogueProblem.clear();
    // Kept for the next start, which may be offline.
    Cache().WriteCatalogue(response.body);
  }
  // Raised last and for failures too: the waiting operations read the catalogue and the problem
  // set above, and would never end if a failure were silent.
  s.catalogueAnswered.Invoke();
}

// Asks the server for the catalogue unless that is under way already; `then` runs once the
// answer is in.
void RefreshCatalogue(Operation& op, std::function<void()> then) {
  SystemState& s = S();
  // Subscribed before the early return, so that a caller who joins a request under way hears its
  // answer as well. The link is kept in the operation, which clears it on ending.
  op.state().links.emplace_back(s.catalogueAnswered.Subscribe(std::move(then)));
  if (s.catalogueRequest.IsValid() && !s.catalogueRequest.isDone()) return;
  HttpRequestOptions options;
  options.timeoutSeconds = ContentSystem::kCatalogueTimeoutSeconds;
  s.catalogueRequest = Http::Get(s.catalogueUrl, std::move(options), &OnCatalogueAnswer);
}

// Meant for use once an answer is in: if the catalogue is not fresh by then, the last request
// failed and catalogueProblem holds its reason.
std::string InitialisationStatus() {
  const SystemState& s = S();
  if (s.catalogueFresh) return "catalogue from " + s.catalogueUrl;
  return s.catalogueProblem + (s.catalogue ? "; playing from the catalogue of the last run"
                                           : "; no catalogue is known yet");
}

// The bundles the keys need, each once, or why there are none.
std::string BundlesOf(const std::vector<std::string>& keys, std::vector<const BundleInfo*>& out) {
  // Two keys in bundle X and one in Y give X, Y, in the order first needed. On an error `out` may
  // be partly filled, so callers drop it. The pointers come from the current catalogue, so they
  // are used within the call and not kept across an answer.
  const SystemState& s = S();
  if (!s.catalogue) return "no catalogue is known (" + s.catalogueProblem + ")";
  for (const auto& key : keys) {
    const BundleInfo* bundle = s.catalogue->BundleOfKey(key);
    if (!bundle) return "the catalogue does not hold \"" + key + "\"";
    if (std::find(out.begin(), out.end(), bundle) == out.end()) out.push_back(bundle);
  }
  return "";
}

std::vector<const BundleInfo*> Missing(const std::vector<const BundleInfo*>& bundles) {
  std::vector<const BundleInfo*> missing;
  for (const BundleInfo* bundle : bundles) {
    if (!Cache().HasBundle(*bundle)) missing.push_back(bundle);
  }
  return missing;
}

// A missing bundle counts with its full size. With bundles of 300 and 500 bytes of which the first
// is stored, the result is 500; with both stored it is 0, which is still a success.
void AnswerSize(Operation op, const std::vector<std::string>& keys) {
  std::vector<const BundleInfo*> bundles;
  if (const std::string problem = BundlesOf(keys, bundles); !problem.empty()) {
    return op.Fail(problem);
  }
  std::int64_t size = 0;
  for (const BundleInfo* bundle : Missing(bundles)) size += static_cast<std::int64_t>(bundle->size);
  op.Succeed(size);
}

// A download under way that brings in every one of these bundles, or none.
Operation RunningDownloadOf(const std::set<std::string>& digests) {
  // Downloads that ended or were released are dropped on each lookup, so the search below meets
  // running ones only.
  auto& downloads = S().downloads;
  std::erase_if(downloads, [](const auto& d) {
    const auto state = d.first.lock();
    return !state || state->task.isDone();
  });
  // An empty set is included in every set, so without this line a request with nothing to fetch
  // would be handed some unrelated download.
  if (digests.empty()) return {};
  for (const auto& [weak, brings] : downloads) {
    // std::includes needs both ranges sorted, which std::set guarantees. A download bringing {a,
    // b, c} serves a request for {a, c} but not one for {a, d}.
    if (std::includes(brings.begin(), brings.end(), digests.begin(), digests.end())) {
      return Operation::Lock(weak);
    }
  }
  return {};
}

// The fetch under way for the bundle, or a new one.
std::shared_ptr<BundleFetch> FetchOf(const BundleInfo& bundle) {
  // operator[] makes an empty slot for a new digest. The reference stays good while it is filled,
  // since a std::map does not move its elements.
  std::shared_ptr<BundleFetch>& slot = S().fetches[bundle.sha256];
  if (slot) return slot;
  slot = std::make_shared<BundleFetch>(bundle, BundleUrl(bundle), Cache());
  // Forgotten when it ends, before the downloads that follow it hear of it, so that the next
  // download of the bundle starts afresh; those downloads keep their own reference.
  const BundleFetch* created = slot.get();
  // Captures a plain pointer, used for comparison only: a shared one would let the fetch keep
  // itself alive through its own event.
  slot->ended.Subscribe([digest = bundle.sha256, created] {
    const auto found = S().fetches.find(digest);
    // The comparison protects a newer fetch for the same digest, which can take the slot after
    // Reset has emptied the map.
    if (found != S().fetches.end() && found->second.get() == created) S().fetches.erase(found);
  });
  return slot;
}
}  // namespace

Operation ContentSystem::InitializeAsync() {
  Operation op = Operation::Create();
  Cache();
  // A failed request can still end in success here, because Cache() has already loaded the
  // catalogue of the last run if there was one.
  RefreshCatalogue(op, [weak = op.Weak()] {
    Operation op = Operation::Lock(weak);
    if (!op.IsValid()) return;
    if (S().catalogue) {
      op.Succeed(0, InitialisationStatus());
    } else {
      op.Fail(InitialisationStatus());
    }
  });
  return op;
}

Operation ContentSystem::GetDownloadSizeAsync(std::vector<std::string> keys) {
  Operation op = Operation::Create();
  Cache();
  if (S().catalogueFresh) {
    Defer([weak = op.Weak(), keys] {
      if (Operation op = Operation::Lock(weak); op.IsValid()) AnswerSize(op, keys);
    });
  } else {
    // The size is worked out whether or not the refresh succeeds; after a failure it comes from
    // the cached catalogue, if there is one.
    RefreshCatalogue(op, [weak = op.Weak(), keys] {
      if (Operation op = Operation::Lock(weak); op.IsValid()) AnswerSize(op, keys);
    });
  }
  return op;
}

Operation ContentSystem::DownloadDependenciesAsync(std::vector<std::string> keys) {
  Cache();
  std::vector<const BundleInfo*> bundles;
  if (const std::string problem = BundlesOf(keys, bundles); !problem.empty()) {
    Operation failed = Operation::Create();
    // Holds the operation itself, not a weak reference, so it lives until the failure has been
    // delivered. The lambda is mutable because Fail is not const.
    Defer([failed, problem]() mutable { failed.Fail(problem); });
    return failed;
  }
  const std::vector<const BundleInfo*> missing = Missing(bundles);
  std::set<std::string> digests;
  for (const BundleInfo* bundle : missing) digests.insert(bundle->sha256);
  if (Operation running = RunningDownloadOf(digests); running.IsValid()) return running;

  Operation op = Operation::Create();
  std::vector<std::shared_ptr<BundleFetch>> fetches;
  std::uint64_t total = 0;
  for (const BundleInfo* bundle : missing) {
    fetches.push_back(FetchOf(*bundle));
    total += bundle->size;
  }
  if (!missing.empty()) S().downloads.emplace_back(op.Weak(), digests);
  // Holding the fetches here keeps their byte counts readable after they leave S().fetches.
  // Bundles of 100 and 300 bytes with 100 and 50 received give 150 / 400 = 0.375; a total of 0
  // gives 1 and avoids the division.
  op.state().percent = [fetches, total] {
    std::uint64_t done = 0;
    for (const auto& fetch : fetches) done += fetch->bytesReceived();
    return total == 0 ? 1.0f : static_cast<float>(static_cast<double>(done) / total);
  };
  // Runs each time one of the fetches ends. A failed fetch ends the operation even while others
  // run; success waits until all are done. With no fetches the loop is skipped and `all` stays
  // true.
  const auto check = [weak = op.Weak(), fetches] {
    Operation op = Operation::Lock(weak);
    if (!op.IsValid()) return;
    bool all = true;
    for (const auto& fetch : fetches) {
      if (fetch->done() && !fetch->succeeded()) return op.Fail(fetch->error());
      all = all && fetch->done();
    }
    if (all) op.Succeed();
  };
  for (const auto& fetch : fetches) {
    op.state().links.emplace_back(fetch->ended.Subscribe(check));
  }
  // With nothing to fetch it has succeeded, which its caller hears in the next frame.
  if (fetches.empty()) Defer(check);
  return op;
}

// Works synchronously and starts no download. Each failure returns an empty handle with its
// reason, so the caller tells them apart by the text alone.
AssetLoad ContentSystem::LoadAsset(const std::string& key) {
  const ContentCache& cache = Cache();
  SystemState& s = S();
  if (!s.catalogue) return {{}, "no catalogue is known, so \"" + key + "\" cannot be found"};
  const KeyEntry* entry = s.catalogue->Key(key);
  const BundleInfo* bundle = s.catalogue->BundleOfKey(key);
  if (!entry || !bundle) return {{}, "the catalogue does not hold \"" + key + "\""};
  if (!cache.HasBundle(*bundle)) {
    return {{}, "\"" + key + "\" is in bundle " + bundle->name + ", which is not downloaded"};
  }
  std::string error;
  const auto folder = cache.Unpacked(*bundle, error);
  if (!folder) return {{}, error};
  auto state = std::make_shared<LoadedAssetState>();
  state->key = key;
  state->bundleDigest = bundle->sha256;
  state->path = *folder / entry->entry;
  std::error_code ec;
  // The error_code overload keeps a file system error from throwing; it then counts as a missing
  // entry.
  if (!std::filesystem::is_regular_file(state->path, ec)) {
    return {{}, "bundle " + bundle->name + " has no entry \"" + entry->entry + "\""};
  }
  // Registered before the handle goes out, so that a later cleaning finds the bundle in use.
  s.loaded.push_back(state);
  return {AssetHandle(state), ""};
}

// Finds the bundle by the digest the handle recorded at load time, among those the current
// catalogue names; a handle to any other bundle changes nothing.
void ContentSystem::DropUnpacked(const AssetHandle& handle) {
  if (!handle.IsValid() || !S().catalogue) return;
  for (const BundleInfo& bundle : S().catalogue->bundles) {
    if (bundle.sha256 == handle.state_->bundleDigest) Cache().DropUnpacked(bundle);
  }
}

void ContentSystem::CleanBundleCache() {
  SystemState& s = S();
  // Without a catalogue nothing is known to be stale.
  if (!s.catalogue) return;
  // If the catalogue names a and b while a handle still holds c from an earlier catalogue, `keep`
  // becomes {a, b, c} and a stored d is removed. Running fetches go in `arriving`, so that their
  // part files stay.
  std::set<std::string> keep, arriving;
  for (const BundleInfo& bundle : s.catalogue->bundles) keep.insert(bundle.sha256);
  for (const auto& weak : s.loaded) {
    if (auto held = weak.lock()) keep.insert(held->bundleDigest);
  }
  std::erase_if(s.loaded, [](const auto& weak) { return weak.expired(); });
  for (const auto& [digest, fetch] : s.fetches) arriving.insert(digest);
  Cache().Clean(keep, arriving);
}

void ContentSystem::Reset() {
  SystemState& s = S();
  // Cancelled before the state its answer would write to is cleared.
  s.catalogueRequest.Cancel();
  s.fetches.clear();
  s.downloads.clear();
  s.loaded.clear();
  s.catalogueAnswered.Clear();
  s.nextFrame.clear();
  s.catalogue.reset();
  s.catalogueFresh = false;
  s.catalogueProblem.clear();
  // The empty cache is what makes the next Cache() call start a new run, with the folder, address
  // and kept catalogue read again.
  s.cache.reset();
}

}  // namespace Content
